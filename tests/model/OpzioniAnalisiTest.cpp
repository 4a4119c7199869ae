/*
 * Describes two option records as tables of offset, field and initial value, and checks the binary
 * image, the defaults, the comparison and the text form against them. The tables are the reference
 * for the file layout: a field that is moved, retyped or given another default has to be changed
 * there too. The text tests arrange the same offsets into lines, so the expected image is built
 * from the same table that produced the text.
 */
#include "model/OpzioniAnalisi.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// Offsets jump where an int is followed by a double, which starts on a multiple of 8:
// metodoStabilita ends at 12 and coeffIntensitaSismica begins at 16. Bytes in such gaps belong to
// no field.
std::vector<Campo<OPZIONI_ANALISI>> CampiAnalisi() {
  using R = OPZIONI_ANALISI;
  return {
      CAMPO(0, metodoSpinta, 0), CAMPO(4, metodoPortanza, 1), CAMPO(8, metodoStabilita, 1),
      CAMPO(16, coeffIntensitaSismica, 7.0), CAMPO(24, parametro24, 0.0), CAMPO(32, fsRibaltamento, 1.5),
      CAMPO(40, fsScorrimento, 1.3), CAMPO(48, fsPortanza, 2.0), CAMPO(56, fsStabilitaGlobale, 1.3),
      CAMPO(64, parametro64, 1.0), CAMPO(72, parametri72[0], 0), CAMPO(76, parametri72[1], 0),
      CAMPO(80, parametri72[2], 0), CAMPO(84, parametri72[3], 1), CAMPO(88, parametro88, 0.0),
      CAMPO(96, parametro96, 2.0), CAMPO(104, parametri104[0], 0), CAMPO(108, parametri104[1], 25),
      CAMPO(112, parametri104[2], 0), CAMPO(116, parametri104[3], 1), CAMPO(120, parametri104[4], 0),
      CAMPO(124, parametri104[5], 0), CAMPO(128, parametri104[6], 0), CAMPO(132, parametri104[7], 0),
      CAMPO(136, parametri104[8], 0), CAMPO(144, parametro144, 50.0),
      CAMPO(152, fsStabilitaGlobaleSismica, 1.3), CAMPO(160, fsComposta, 1.3),
      CAMPO(168, fsCompostaSismica, 1.3), CAMPO(176, formaSuperficie, 1),
      CAMPO(180, incrementaSuperfici, 0), CAMPO(184, escludiPrimoRinforzo, 0),
      CAMPO(188, parametri188[0], 0), CAMPO(192, parametri188[1], 0), CAMPO(200, parametri200[0], 0.0),
      CAMPO(208, parametri200[1], 0.0), CAMPO(216, parametri200[2], 0.0), CAMPO(224, parametri200[3], 0.0),
      CAMPO(232, meccanismoPlanare, 1), CAMPO(236, meccanismoDoppioCuneo, 1),
      CAMPO(240, meccanismoRotazionale, 1),
  };
}

// Eight ints in a row with no gaps, from offset 0 to 28.
std::vector<Campo<OPZIONI_AVANZATE>> CampiAvanzate() {
  using R = OPZIONI_AVANZATE;
  return {
      CAMPO(0, ricercaSquilibrio, 1),        CAMPO(4, superficieBilineare, 1), CAMPO(8, soloSpostamentiOrizzontali, 1),
      CAMPO(12, contaRisvolto, 1),           CAMPO(16, resistenzaMinima, 1),   CAMPO(20, verificaRisvoltoSuperiore, 1),
      CAMPO(24, sforziCrescenti, 1),         CAMPO(28, riservato, 0),
  };
}

// Lines of the text form, by offset.
const std::vector<std::vector<size_t>> RigheAnalisi = {
    {0, 4, 8},
    {16, 24, 32, 40, 48, 56, 64},
    {72, 76, 80, 84},
    {88, 96},
    {104, 108, 112, 116, 120, 124, 128, 132, 136},
    {144, 152, 160, 168},
    {176},
};
// Kept apart from RigheAnalisi because only mode 0 reads this line.
const std::vector<size_t> RigaMeccanismi = {232, 236, 240};

TEST(OpzioniAnalisi, TracciatoEValoriIniziali) { VerificaTracciato(CampiAnalisi()); }

TEST(OpzioniAnalisi, IlRipristinoLasciaIParametriDellAnalisi) {
  OPZIONI_ANALISI o;
  // The values in parametri188 and parametri200 must outlive the reset, while fsComposta and
  // metodoStabilita, spoiled below, must return to 1.3 and 1.
  o.parametri188[1] = 7;
  o.parametri200[3] = 2.5;
  o.fsComposta = 9.0;
  o.metodoStabilita = -1;
  InizializzaOpzioniAnalisi(o);
  EXPECT_EQ(o.parametri188[1], 7);
  EXPECT_EQ(o.parametri200[3], 2.5);
  EXPECT_EQ(o.fsComposta, 1.3);
  EXPECT_EQ(o.metodoStabilita, 1);
}

TEST(OpzioniAnalisi, ConfrontoCampoPerCampo) {
  const OPZIONI_ANALISI a;
  // Every slot counts, kept parameters included.
  for (const auto& c : CampiAnalisi()) {
    std::vector<uint8_t> img = Immagine(a);
    // Changes one field at a time to its default plus one and reads the image back, so a field
    // left out of the comparison shows up by its offset. The comparison returns 1 for equal and 0
    // for different.
    Codifica(img, c.offset, c.tipo, c.iniziale + 1);
    OPZIONI_ANALISI b;
    LettoreBinario r(img);
    ASSERT_TRUE(b.Leggi(r));
    EXPECT_EQ(ConfrontaOpzioniAnalisi(a, b), 0) << "offset " << c.offset;
  }
  EXPECT_EQ(ConfrontaOpzioniAnalisi(a, OPZIONI_ANALISI{}), 1);
  // Fillers do not: a stored image with junk in them still compares equal.
  std::vector<uint8_t> img = Immagine(a);
  // These bytes follow the ints at 8, 136, 192 and 240, and no field covers them.
  for (size_t pad : {12u, 140u, 196u, 244u}) img[pad] = 0xAB;
  OPZIONI_ANALISI b;
  LettoreBinario r(img);
  ASSERT_TRUE(b.Leggi(r));
  EXPECT_EQ(ConfrontaOpzioniAnalisi(a, b), 1);
}

TEST(OpzioniAnalisi, TestoNeiDueModi) {
  const auto campi = CampiAnalisi();
  std::vector<std::vector<size_t>> righe = RigheAnalisi;
  righe.push_back(RigaMeccanismi);
  auto valori = ValoriTesto(campi, righe);
  OPZIONI_ANALISI base;
  base.parametri200[0] = 4.5;  // not in the text: kept

  {  // mode 0: seven lines, the shape as read
    OPZIONI_ANALISI o = base;
    FileTesto f(Testo(campi, righe, valori));
    ASSERT_TRUE(LeggiOpzioniAnalisiTesto(o, f, 0));
    EXPECT_EQ(Immagine(o), ImmagineCon(campi, base, valori));
  }
  {  // mode 1: no mechanism line, circular shape forced; what follows is not read
    OPZIONI_ANALISI o = base;
    FileTesto f(Testo(campi, righe, valori));
    ASSERT_TRUE(LeggiOpzioniAnalisiTesto(o, f, 1));
    auto attesi = valori;
    // Mode 1 sets formaSuperficie to 1 whatever the text holds at that place.
    attesi[176] = 1;
    // Without an expected value of their own, the mechanism fields are compared with those of
    // base.
    for (size_t off : RigaMeccanismi) attesi.erase(off);
    EXPECT_EQ(Immagine(o), ImmagineCon(campi, base, attesi));
    int prossimo = 0;
    // Reading on from the same stream shows where the reader stopped: the next number must be the
    // first of the mechanism line, ready for whoever reads after it.
    EXPECT_EQ(std::fscanf(f, "%d", &prossimo), 1);
    EXPECT_EQ(prossimo, static_cast<int>(valori[232]));
  }
}

TEST(OpzioniAnalisi, TestoCortoOMalformatoNonCambiaNulla) {
  const auto campi = CampiAnalisi();
  const auto valori = ValoriTesto(campi, RigheAnalisi);
  const std::string buono = Testo(campi, RigheAnalisi, valori);
  const struct {
    const char* nome;
    std::string testo;
    int modo;
  } casi[] = {
      {"senza la riga dei meccanismi", buono, 0},
      {"troncato a metà", buono.substr(0, buono.size() / 2), 1},
      {"numero malformato", "0 1 x\n" + buono.substr(buono.find('\n') + 1), 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    OPZIONI_ANALISI o;
    FileTesto f(c.testo);
    EXPECT_FALSE(LeggiOpzioniAnalisiTesto(o, f, c.modo));
    // The truncated text has valid lines before the cut, so values have to be stored only once the
    // whole read has succeeded; otherwise some fields would differ from the defaults here.
    EXPECT_EQ(ConfrontaOpzioniAnalisi(o, OPZIONI_ANALISI{}), 1);
  }
}

TEST(OpzioniAnalisi, TestoConLaVirgolaDecimaleDellUtente) {
  // setlocale returns null when the locale is not installed, and the test is then skipped instead
  // of passing without having tried a decimal comma.
  const char* it = std::setlocale(LC_ALL, "it_IT.UTF-8");
  if (!it) GTEST_SKIP() << "no comma-decimal locale installed";
  const auto campi = CampiAnalisi();
  const auto valori = ValoriTesto(campi, RigheAnalisi);
  OPZIONI_ANALISI o;
  FileTesto f(Testo(campi, RigheAnalisi, valori));
  const bool ok = LeggiOpzioniAnalisiTesto(o, f, 1);
  // The locale belongs to the whole process. It is restored before the ASSERT, because a failed
  // ASSERT returns at once and would leave the comma in force for the tests that follow.
  std::setlocale(LC_ALL, "C");
  ASSERT_TRUE(ok);
  EXPECT_EQ(o.fsComposta, valori.at(160));
}

TEST(OpzioniAvanzate, TracciatoEValoriIniziali) {
  VerificaTracciato(CampiAvanzate());
  OPZIONI_AVANZATE o;
  o.sforziCrescenti = 0;
  InizializzaOpzioniAvanzate(o);
  EXPECT_EQ(o.sforziCrescenti, 1);
  // The named pair moves the same eight ints.
  ScrittoreBinario w;
  ScriviOpzioniAvanzate(o, w);
  EXPECT_EQ(w.Dati(), Immagine(o));
  OPZIONI_AVANZATE l;
  // Preset to a value unlike the stored 0, so the check below proves that even the last int is
  // read.
  l.riservato = 5;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(LeggiOpzioniAvanzate(l, r));
  EXPECT_EQ(l.riservato, 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
