// Reinforcement options, centres grid, drawing options and fonts, debris-flow data.
#include <gtest/gtest.h>

#include "OpzioniTracciato.h"
#include "model/OpzioniColata.h"
#include "model/OpzioniGrafiche.h"
#include "model/OpzioniMagliaCentri.h"
#include "model/OpzioniRinforzi.h"
#include "model/TerraArmata.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// Ints come in pairs here, as at 16 and 20, so each double falls on a multiple of 8 without any
// gap.
std::vector<Campo<OPZIONI_RINFORZI>> CampiRinforzi() {
  using R = OPZIONI_RINFORZI;
  return {
      CAMPO(0, risvoltoMassimo, 0.6),    CAMPO(8, risvoltoOrizzontaleMinimo, 1.0), CAMPO(16, parametro16, 2),
      CAMPO(20, passoCostante, 1),       CAMPO(24, passoMinimo, 0.4),              CAMPO(32, passoMassimo, 0.6),
      CAMPO(40, tipologia, 0),           CAMPO(44, rinforziSecondari, 1),          CAMPO(48, lunghezzaSecondari, 1.0),
      CAMPO(56, interasseSecondari, 0.6), CAMPO(64, fsSfilamento, 3.0),            CAMPO(72, fsScorrimentoDiretto, 1.5),
      CAMPO(80, fsTrazione, 1.3),        CAMPO(88, fsScorrimentoRisvolto, 1.3),
  };
}

// Single ints before a double leave four unused bytes, at 36, 180, 220, 236, 324 and 356. Offsets
// therefore cannot be worked out by adding up field sizes alone, and a new field must not be
// placed by that sum.
std::vector<Campo<MAGLIA_CENTRI>> CampiMaglia() {
  using R = MAGLIA_CENTRI;
  return {
      CAMPO(0, parametri0[0], 1),        CAMPO(4, parametri0[1], 1),        CAMPO(8, parametri0[2], 3),
      CAMPO(12, parametri0[3], 1),       CAMPO(16, raggioVariabile, 0),     CAMPO(20, parametri20[0], 0),
      CAMPO(24, parametri20[1], 0),      CAMPO(28, parametri20[2], 0),      CAMPO(32, parametri20[3], 1),
      CAMPO(40, raggioIniziale, 5.0),    CAMPO(48, parametri48[0], 0.0),    CAMPO(56, parametri48[1], 0.0),
      CAMPO(64, parametri48[2], 0.0),    CAMPO(72, parametri48[3], 0.0),    CAMPO(80, parametri48[4], 10.0),
      CAMPO(88, parametri48[5], 10.0),   CAMPO(96, parametri48[6], 0.0),    CAMPO(104, parametri48[7], 0.0),
      CAMPO(112, parametri48[8], 10.0),  CAMPO(120, parametri48[9], 10.0),  CAMPO(128, x0, -5.0),
      CAMPO(136, y0, 1.0),               CAMPO(144, dx, 0.5),               CAMPO(152, dy, 0.5),
      CAMPO(160, nx, 10),                CAMPO(164, ny, 10),                CAMPO(168, incrementoRaggio, 0.5),
      CAMPO(176, numeroIncrementi, 20),  CAMPO(184, parametri184[0], 7.0),  CAMPO(192, parametri184[1], 0.0),
      CAMPO(200, parametri184[2], 1.3),  CAMPO(208, parametri184[3], 1.3),  CAMPO(216, parametro216, 1),
      CAMPO(224, parametro224, 1.0),     CAMPO(232, parametro232, 20),      CAMPO(240, parametri240[0], 0.0),
      CAMPO(248, parametri240[1], 0.0),  CAMPO(256, parametri240[2], 0.3333333333333333),
      CAMPO(264, parametri264[0], 0),    CAMPO(268, parametri264[1], 1),    CAMPO(272, parametri264[2], 1),
      CAMPO(276, parametri264[3], 1),    CAMPO(280, parametri264[4], 1),    CAMPO(284, parametri264[5], 1),
      CAMPO(288, parametri264[6], 0),    CAMPO(292, parametri264[7], 0),    CAMPO(296, parametri296[0], 0.0),
      CAMPO(304, parametri296[1], 0.0),  CAMPO(312, parametri312[0], 0),    CAMPO(316, parametri312[1], 0),
      CAMPO(320, parametri312[2], 0),    CAMPO(328, parametri328[0], 0.0),  CAMPO(336, parametri328[1], 0.0),
      CAMPO(344, parametri344[0], 0),    CAMPO(348, parametri344[1], 1),    CAMPO(352, parametri344[2], 1),
      CAMPO(360, parametri360[0], 0.0),  CAMPO(368, parametri360[1], 0.0),  CAMPO(376, parametri360[2], 0.0),
      CAMPO(384, parametri360[3], 0.0),
  };
}

// The int at 104 is followed by four unused bytes before the double at 112. The eight bytes at
// 152, by contrast, are real data, added one by one after the named fields.
std::vector<Campo<OPZIONI_GRAFICHE>> CampiGrafiche() {
  using R = OPZIONI_GRAFICHE;
  std::vector<Campo<R>> c = {
      CAMPO(0, DidascalieVecchioFormato, 0), CAMPO(4, MostraDidascalie, 1),   CAMPO(8, Riservato8, 0),
      CAMPO(12, Riservato12, 1),             CAMPO(16, MostraValoriCarichi, 1), CAMPO(20, ScalaAutomatica, 1),
      CAMPO(24, ScalaCarichiConcentrati, 1000.0),  CAMPO(32, ScalaCarichiDistribuiti, 1000.0),
      CAMPO(40, DistanzaQuoteOrizzontali, 100.0),  CAMPO(48, DistanzaQuoteVerticali, 100.0),
      CAMPO(56, DistanzaQuoteOrizzontaliSuccessive, 50.0), CAMPO(64, DistanzaQuoteVerticaliSuccessive, 50.0),
      CAMPO(72, QuotatureTotali, 1),         CAMPO(76, QuotatureParziali, 0), CAMPO(80, QuotatureTotaliInput, 0),
      CAMPO(84, QuotatureParzialiInput, 0),  CAMPO(88, QuotaStrati, 0),       CAMPO(92, MostraEtichetteTerreni, 1),
      CAMPO(96, FillaturaTerreni, 1),        CAMPO(100, IndicaQuoteRinforzi, 1), CAMPO(104, QuotaLunghezzeRinforzi, 0),
      CAMPO(112, AscissaLineaQuote, 0.25),   CAMPO(120, PassoGrigliaX, 1.0),  CAMPO(128, PassoGrigliaY, 1.0),
      CAMPO(136, SnapAttivo, 1),             CAMPO(140, GrigliaVisibile, 1),  CAMPO(144, ColoreGriglia, 0xC0C0C0),
      CAMPO(148, EtichetteValoriProgetto, 0), CAMPO(160, ScalaDeformata, 1.0), CAMPO(168, ScalaSforziRinforzi, 1.0),
      CAMPO(176, ScalaTensioniInterfaccia, 1.0), CAMPO(184, AmpiezzaDiagramma, 1.0),
      CAMPO(192, AmpiezzaDiagrammaModello, 1.0), CAMPO(200, TipoDiagramma, 0), CAMPO(204, MostraIndeformata, 0),
      CAMPO(208, MostraNodi, 1),             CAMPO(212, Riservato212, 0),
  };
  // Each byte becomes a field of its own with its index captured by value, so a failure can be
  // traced to the exact offset.
  for (size_t i = 0; i < 8; ++i)  // reserved bytes survive a round trip
    c.push_back({152 + i, Tipo::Byte, 0.0, [i](const R& r) { return static_cast<double>(r.Riservati152[i]); }});
  return c;
}

// numeroColate ends at 12 and the next double starts at 16, so four bytes are unused. The 24
// reserved bytes from 56 complete a record of 80.
std::vector<Campo<DATI_COLATA>> CampiColata() {
  using R = DATI_COLATA;
  std::vector<Campo<R>> c = {
      CAMPO(0, altezza, 3.0),         CAMPO(8, numeroColate, 3),     CAMPO(16, pesoFluido, 2000.0),
      CAMPO(24, pesoDeposito, 2000.0), CAMPO(32, angoloAttrito, 0.0), CAMPO(40, riservato40, 0.0),
      CAMPO(48, velocita, 1.0),
  };
  for (size_t i = 0; i < 24; ++i)
    c.push_back({56 + i, Tipo::Byte, 0.0, [i](const R& r) { return static_cast<double>(r.riservati56[i]); }});
  return c;
}

TEST(OpzioniRinforzi, TracciatoEValoriIniziali) { VerificaTracciato(CampiRinforzi()); }

TEST(OpzioniRinforzi, TestoCinqueRighe) {
  // The five lines list all 14 fields of the record, in offset order, so the text form leaves
  // nothing at its previous value.
  VerificaTesto(CampiRinforzi(), {{0, 8}, {16, 20}, {24, 32}, {40, 44}, {48, 56, 64, 72, 80, 88}},
                LeggiOpzioniRinforziTesto);
}

TEST(MagliaCentri, TracciatoEValoriIniziali) { VerificaTracciato(CampiMaglia()); }

TEST(MagliaCentri, TestoCinqueRighe) {
  // Offsets of each text line. Lines with fields of one type are generated with a fixed step of 4
  // or 8; the third and fifth mix ints and doubles, so their offsets are written out. The lines
  // hold 9, 15, 14, 8 and 14 values, 60 in all.
  std::vector<std::vector<size_t>> righe(5);
  for (size_t o = 0; o <= 32; o += 4) righe[0].push_back(o);
  for (size_t o = 40; o <= 152; o += 8) righe[1].push_back(o);
  righe[2] = {160, 164, 168, 176, 184, 192, 200, 208, 216, 224, 232, 240, 248, 256};
  for (size_t o = 264; o <= 292; o += 4) righe[3].push_back(o);
  righe[4] = {296, 304, 312, 316, 320, 328, 336, 344, 348, 352, 360, 368, 376, 384};
  const auto campi = CampiMaglia();
  ASSERT_EQ(ValoriTesto(campi, righe).size(), campi.size());  // the text holds the whole record
  VerificaTesto(campi, righe, LeggiMagliaCentriTesto);
}

TEST(MagliaCentri, CentriPerRigheDiYCostante) {
  MAGLIA_CENTRI m;
  m.x0 = -2.0;
  m.y0 = 3.0;
  m.dx = 0.5;
  m.dy = 0.25;
  m.nx = 2;
  m.ny = 3;
  const LPointR p = PuntiMagliaCentri(m);
  // x runs fastest: with nx 2 the third point goes back to x = -2 and rises by dy to 3.25. Steps
  // of 0.5 and 0.25 are exact in binary, so the points can be compared with plain equality.
  const PointR attesi[] = {{-2.0, 3.0}, {-1.5, 3.0}, {-2.0, 3.25}, {-1.5, 3.25}, {-2.0, 3.5}, {-1.5, 3.5}};
  ASSERT_EQ(p.Numero(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(*p[i], attesi[i]) << i;
  // A count of zero or less in either direction gives an empty list, not an error.
  m.ny = 0;
  EXPECT_EQ(PuntiMagliaCentri(m).Numero(), 0);
  // Restored to 3 so that the negative nx alone accounts for the empty result.
  m.ny = 3;
  m.nx = -1;
  EXPECT_EQ(PuntiMagliaCentri(m).Numero(), 0);
}

TEST(OpzioniGrafiche, TracciatoEValoriIniziali) { VerificaTracciato(CampiGrafiche()); }

TEST(FontDisegno, TracciatoDelleVenti) {
  FONT_DISEGNO d;
  const std::vector<uint8_t> zero = Immagine(d);
  ASSERT_EQ(zero.size(), FONT_DISEGNO::Dimensione);
  // Checked on every byte, so a new record must also have its font names and reserved bytes
  // cleared.
  EXPECT_EQ(zero, std::vector<uint8_t>(FONT_DISEGNO::Dimensione, 0));

  // The last of the twenty views is used because a wrong size for one view would add up to the
  // largest shift there.
  FONT_VISTA& v = d.viste[19];
  v.testo.lfHeight = -13;
  v.testo.lfWeight = 700;
  v.testo.lfItalic = 1;
  v.testo.lfPitchAndFamily = 2;
  std::strcpy(v.testo.lfFaceName, "Times New Roman");
  v.quote.lfEscapement = 900;
  v.quote.lfCharSet = 0xEE;
  v.coloreTesto = 0x0000FF;
  v.coloreQuote = 0x808080;
  d.riservati[7] = 9;
  const std::vector<uint8_t> img = Immagine(d);
  // A view takes 128 bytes: 60 for the testo font, 60 for the quote font and 4 for each colour, at
  // 120 and 124. View 19 thus starts at 2432, the views end at 2560, and riservati[7] falls on
  // byte 2567.
  const size_t base = 19 * 128;
  EXPECT_EQ(Decodifica(img, base + 0, Tipo::Int), -13);
  EXPECT_EQ(Decodifica(img, base + 16, Tipo::Int), 700);
  // Within a font, five 4-byte ints come first, so the single-byte fields start at 20 with
  // lfItalic, lfPitchAndFamily is at 27 and the face name starts at 28.
  EXPECT_EQ(img[base + 20], 1);
  EXPECT_EQ(img[base + 27], 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[base + 28])), "Times New Roman");
  // Past the 60 bytes of the first font; lfEscapement comes after the height and the width, hence
  // the 8.
  EXPECT_EQ(Decodifica(img, base + 60 + 8, Tipo::Int), 900);
  EXPECT_EQ(img[base + 60 + 23], 0xEE);
  EXPECT_EQ(Decodifica(img, base + 120, Tipo::Int), 0x0000FF);
  EXPECT_EQ(Decodifica(img, base + 124, Tipo::Int), 0x808080);
  EXPECT_EQ(img[2567], 9);

  FONT_DISEGNO l;
  LettoreBinario r(img);
  ASSERT_TRUE(l.Leggi(r));
  EXPECT_EQ(Immagine(l), img);
  FONT_DISEGNO intatto;
  // One byte short, so everything but the last reserved byte could be read. The record must still
  // come out untouched, which the comparison with the all-zero image confirms.
  LettoreBinario rc(img.data(), img.size() - 1);
  EXPECT_FALSE(intatto.Leggi(rc));
  EXPECT_EQ(Immagine(intatto), zero);
}

TEST(FontDisegno, NomeSenzaTerminatoreTagliatoAlCampo) {
  std::vector<uint8_t> img(FONT_DISEGNO::Dimensione, 0);
  // Fills the whole 32-byte face name of the first view, leaving no room for a terminator. The
  // reader has to keep 31 characters and end the string itself, or using the name would run on
  // into the next font.
  std::fill(img.begin() + 28, img.begin() + 60, 'A');
  FONT_DISEGNO d;
  LettoreBinario r(img);
  ASSERT_TRUE(d.Leggi(r));
  EXPECT_EQ(std::string(d.viste[0].testo.lfFaceName), std::string(31, 'A'));
}

TEST(DatiColata, TracciatoEValoriIniziali) {
  VerificaTracciato(CampiColata());
  DATI_COLATA d;
  // Moved away from the default, so the 3.0 below can only come from the reset.
  d.altezza = 9.0;
  InizializzaDatiColata(d);
  EXPECT_EQ(d.altezza, 3.0);
  EXPECT_EQ(ModelloImpattoIniziale, 1);
  EXPECT_EQ(FattoreCorrettivoImpattoIniziale, 2.0);
}

TEST(DatiColata, QuoteDeiDepositi) {
  const struct {
    const char* nome;
    double altezza;
    int colate;
    double y0;
    // Number of steps above y0, so the list has one level more. With -1 it becomes numeroColate +
    // 1: three flows give four steps and five levels.
    int n;
    // The step is altezza / numeroColate, whatever n is: 4.0 / 2 = 2, so three steps reach 6. With
    // no flows the step is the whole height, which avoids a division by zero and gives 0 and 3.
    std::vector<double> attese;
  } casi[] = {
      {"tutte le colate", 3.0, 3, 0.0, -1, {0, 1, 2, 3, 4}},
      {"n dato", 3.0, 3, -1.0, 2, {-1, 0, 1}},
      {"n zero", 3.0, 3, 2.0, 0, {2}},
      {"passo per il numero di colate, non per k", 4.0, 2, 0.0, 3, {0, 2, 4, 6}},
      {"nessuna colata: un solo passo", 3.0, 0, 0.0, -1, {0, 3}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    DATI_COLATA d;
    d.altezza = c.altezza;
    d.numeroColate = c.colate;
    const Lista<double> q = QuoteColate(d, c.y0, c.n);
    // Stops the case on a wrong length, since the loop below would otherwise index past the end of
    // attese.
    ASSERT_EQ(q.Numero(), static_cast<int>(c.attese.size()));
    for (int i = 0; i < q.Numero(); ++i) EXPECT_DOUBLE_EQ(*q[i], c.attese[static_cast<size_t>(i)]) << i;
  }
}

TEST(DatiColata, UguaglianzaSuTuttiICampiDelFile) {
  const DATI_COLATA base;
  EXPECT_TRUE(base == DATI_COLATA{});
  DATI_COLATA d;
  d.riservati56[23] = 1;  // reserved bytes count: the file would differ
  EXPECT_FALSE(d == base);
  // Copying base clears the reserved byte, so velocita is the only difference left.
  d = base;
  d.velocita = 1.5;
  EXPECT_FALSE(d == base);
}

TEST(DatiColata, LimiteDellAltezzaEFattoreDelModello) {
  cTerraArmata blocco;
  // A block with no outline gives a height of 0.
  EXPECT_EQ(AltezzaMassimaColata(blocco), 0.0);
  // The outline runs from y = -1 to 5.5, so the limit is the difference, 6.5, and not the top
  // coordinate.
  for (PointR p : {PointR{0, -1}, PointR{4, -1}, PointR{4, 5.5}, PointR{0, 5.5}}) blocco.contorno.AggiungiVertice(p, 0);
  EXPECT_EQ(AltezzaMassimaColata(blocco), 6.5);
  // The factor depends on the model number: 9 for model 0 and 3 for model 1.
  EXPECT_EQ(FattoreCorrettivoDelModello(0), 9.0);
  EXPECT_EQ(FattoreCorrettivoDelModello(1), 3.0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
