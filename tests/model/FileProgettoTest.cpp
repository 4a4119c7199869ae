// The project file: its layout record by record, the round trip of every
// record, files of older versions, damaged files, and the read and write of
// the open project with their messages.
#include <gtest/gtest.h>


#include <cstdio>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>

#include "displacement/ProgettoLavoro.h"
#include "support/ProgettoCampione.h"
#include "ProgettoTracciato.h"
#include "displacement/GestioneModelli.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/LimiteFile.h"
#include "support/SorgenteProva.h"
#include "platform/FileInLettura.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using Byte = std::vector<uint8_t>;
using campione::CasoVersione;
using campione::FileVersione;
using campione::Record;
using campione::Tracciato;
using campione::Unisci;

// Adds up the sizes of the records before the first one with this name, so for a repeated name
// such as "Carico" it gives the first. An unknown name fails the test but still returns 0, and the
// caller carries on with that offset.
size_t Offset(const std::vector<Record>& v, const std::string& nome) {
  size_t off = 0;
  for (const Record& r : v) {
    if (r.nome == nome) return off;
    off += r.byte.size();
  }
  ADD_FAILURE() << "no record " << nome;
  return 0;
}

// Where two images of the sample part, by record, for a readable failure.
std::string Differenza(const Byte& a, const Byte& b, const std::vector<Record>& t) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Callers compare the result with this exact word, so it must stay the same here and in the
  // expectations.
  if (i == a.size() && i == b.size()) return "uguali";
  size_t inizio = 0;
  // The record sizes come from t, not from the images. The name and inner offset are therefore
  // right only when t describes the same project that was written.
  for (const Record& r : t) {
    if (i < inizio + r.byte.size()) return r.nome + " +" + std::to_string(i - inizio);
    inizio += r.byte.size();
  }
  return "oltre la fine, byte " + std::to_string(i);
}

// Overwrites four bytes in the machine's byte order without a range check: off + 4 must not pass
// the end of b.
void ScriviInt(Byte& b, size_t off, int32_t x) { std::memcpy(&b[off], &x, 4); }

// Start of the DatiProgetto record, the same 252 the layout test finds. Tests add a field's offset
// inside the record to it, for instance 252 + 64 for the building code.
constexpr size_t OffsetDatiProgetto = 252;

// The details of the read go to the caller's object when one is given, otherwise to a local one
// that is dropped on return.
EsitoLettura Leggi(const Byte& b, Progetto& q, LetturaProgetto* lettura = nullptr) {
  LetturaProgetto l;
  return LeggiProgettoDaMemoria(b.data(), b.size(), q, lettura ? *lettura : l);
}

Progetto Nuovo() { return ProgettoNuovo(Progetto{}); }

// --- Layout ---

TEST(FileProgetto, NuovoProgettoRecordPerRecord) {
  const Progetto p = Nuovo();
  const std::vector<Record> tracciato = Tracciato(p);
  const Byte file = campione::Scrivi(p);
  ASSERT_EQ(file, Unisci(tracciato));

  size_t off = 0;
  for (const Record& r : tracciato) {
    SCOPED_TRACE(r.nome + " at " + std::to_string(off));
    // A dimensione of zero marks a record without a fixed size, which is left out of this check.
    if (r.dimensione) {
      EXPECT_EQ(r.byte.size(), r.dimensione);
    }
    off += r.byte.size();
  }
  // The header takes 17 bytes of magic, 3 of padding and two 4-byte integers, so the first record
  // after it starts at 28. The next offsets follow from the sizes: 28 + 192 = 220 and 220 + 32 =
  // 252.
  const std::pair<const char*, size_t> inizi[] = {
      {"DatiGenerali", 28}, {"Unita", 220}, {"DatiProgetto", 252}, {"DatiColata", 364}, {"ProfiloMonte", 444},
      {"Tipologia", 464}};
  for (const auto& [nome, atteso] : inizi) EXPECT_EQ(Offset(tracciato, nome), atteso) << nome;

  // The string is built up to the first zero byte, so this also proves that the magic ends at byte
  // 17.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "MM ORSEK VELMO 14");
  EXPECT_TRUE(std::all_of(file.begin() + 17, file.begin() + 20, [](uint8_t c) { return c == 0; }));
  int32_t x;
  std::memcpy(&x, &file[20], 4);
  EXPECT_EQ(x, 20190131);
  std::memcpy(&x, &file[24], 4);
  EXPECT_EQ(x, 0);
  // A new project: building code 4, two soils, two strata, no loads, two of
  // the three conditions, one point of profile.
  for (auto [campo, valore] : {std::pair{64, 4}, {12, 2}, {28, 2}, {40, 0}, {44, 2}, {4, 1}, {60, 0}}) {
    // The first number of each pair is the field's offset inside DatiProgetto, the second the
    // value expected there.
    std::memcpy(&x, &file[OffsetDatiProgetto + static_cast<size_t>(campo)], 4);
    EXPECT_EQ(x, valore) << "DatiProgetto at " << campo;
  }
  EXPECT_EQ(std::count_if(tracciato.begin(), tracciato.end(), [](const Record& r) { return r.nome == "Carico"; }), 0);
  EXPECT_EQ(std::count_if(tracciato.begin(), tracciato.end(), [](const Record& r) { return r.nome == "Condizione"; }),
            2);
  // 3544 bytes up to the caption lists, the default block of 154, 3344 after it.
  EXPECT_EQ(file.size(), 7042u);
}

TEST(FileProgetto, CampioneRecordPerRecordConRisultati) {
  const Progetto p = campione::Crea();
  EXPECT_EQ(campione::Scrivi(p), Unisci(Tracciato(p)));
}

// --- Round trip ---

struct CasoGiro {
  const char* nome;
  campione::Dimensioni dimensioni;
};

TEST(FileProgetto, OgniRecordTornaUgualeDopoLettura) {
  const CasoGiro casi[] = {
      {"spinta con risultati", {}},
      {"senza risultati", {.risultati = false}},
      {"impatto colate", {.tipoStruttura = STRUTTURA_IMPATTO_COLATE}},
      {"impatto massi", {.tipoStruttura = STRUTTURA_IMPATTO_MASSI}},
      {"nessun rinforzo", {.rinforzi = 0, .combinazioni = 1}},
  };
  for (const CasoGiro& c : casi) {
    SCOPED_TRACE(c.nome);
    const Progetto p = campione::Crea(c.dimensioni);
    const Byte b1 = campione::Scrivi(p);
    ASSERT_FALSE(b1.empty());
    // The target is a new project, not a copy of the sample, so whatever matches afterwards must
    // have come from the bytes.
    Progetto q = Nuovo();
    ASSERT_EQ(Leggi(b1, q), EsitoLettura::Letto);
    // Writing the project again and comparing images covers whatever is stored, without a list of
    // fields here to keep up to date. On a mismatch the message names the record and the offset
    // inside it.
    EXPECT_EQ(Differenza(campione::Scrivi(q), b1, Tracciato(p)), "uguali");
    // Read as a file is, a window at a time, down to a window of one byte.
    for (size_t finestra : {size_t{1}, size_t{4096}}) {
      SorgenteProva s(b1);
      LettoreBinario r(s, b1.size(), finestra);
      Progetto f = Nuovo();
      LetturaProgetto l;
      ASSERT_EQ(LeggiProgettoDa(r, f, l), EsitoLettura::Letto) << finestra;
      EXPECT_EQ(Differenza(campione::Scrivi(f), b1, Tracciato(p)), "uguali") << finestra;
    }
    // These look at the project itself, because a reader and a writer that agreed on leaving
    // something out would still give equal images.
    EXPECT_EQ(q.dati.numeroRinforzi, c.dimensioni.rinforzi);
    EXPECT_EQ(q.risultati.errori.size(), c.dimensioni.risultati ? 2u : 0u);
    EXPECT_EQ(q.risultati.composte.size(), c.dimensioni.risultati ? 3u : 0u);
    // Of the cases above, only the STRUTTURA_IMPATTO_COLATE one fills this array; for the others
    // it must come back empty.
    EXPECT_EQ(q.risultati.impatto.size(), c.dimensioni.tipoStruttura == STRUTTURA_IMPATTO_COLATE ? 4u : 0u);
    EXPECT_EQ(q.capacitaCondizioni, 3);
    ASSERT_TRUE(q.accelerogrammi);
    EXPECT_EQ(q.accelerogrammi->Nome(1), "irpinia");
    EXPECT_STREQ(q.datiGenerali.impresa, "Impresa è");
    EXPECT_EQ(q.didascalieGrafica.Numero(), 2);
  }
}

// The sizes of the result arrays and their counters must agree after a read. With three
// combinations, both combinazioniSpinte and combinazioniRisultati have to come back as 3.
TEST(FileProgetto, RisultatiLettiConOrdineDeiCerchiEContatori) {
  const Progetto p = campione::Crea({.combinazioni = 3});
  Progetto q = Nuovo();
  ASSERT_EQ(Leggi(campione::Scrivi(p), q), EsitoLettura::Letto);
  const RisultatiProgetto& r = q.risultati;
  EXPECT_EQ(r.ordineCerchi.size(), 3u);
  EXPECT_EQ(r.ordineCerchi, p.risultati.ordineCerchi);
  EXPECT_EQ(r.combinazioniSpinte, 3);
  EXPECT_EQ(r.combinazioniRisultati, 3);
  EXPECT_EQ(r.rinforziRisultati, 3);
  EXPECT_EQ(r.spinte[1].cuneiStaticiFacciata->size(), 3u);
  // A result with the code CODICE_ISOLATA has no reinforcements of its own, so its list comes back
  // empty and not filled with blank entries.
  EXPECT_EQ(r.globali[0].codice, CODICE_ISOLATA);
  EXPECT_TRUE(r.globali[0].rinforzi.empty());
  EXPECT_EQ(r.doppioCuneo[2].fs.size(), 1u);
  EXPECT_EQ(q.dati.numeroErrori, 2);
}

TEST(FileProgetto, BarrieraTornaAllaNormativaZero) {
  Progetto p = campione::Crea({.tipoStruttura = STRUTTURA_IMPATTO_MASSI});
  Byte b = campione::Scrivi(p);
  // Puts another building code into an otherwise valid file. For this type of structure the reader
  // does not refuse it: it reads the file and sets the code to NORMATIVA_DM88_TA.
  ScriviInt(b, OffsetDatiProgetto + 64, NORMATIVA_NTC08_A2);
  Progetto q = Nuovo();
  ASSERT_EQ(Leggi(b, q), EsitoLettura::Letto);
  EXPECT_EQ(q.dati.normativa, NORMATIVA_DM88_TA);
}

// --- Older versions ---

TEST(FileProgetto, VersioniPrecedentiConIRecordChePortano) {
  Progetto p = campione::Crea();
  p.opzioniGrafiche.DidascalieVecchioFormato = 2;
  // With 0 in the source project, the 1 expected for versions up to 20160829 can only come from
  // the read itself, not from the value set here.
  p.opzioniAnalisi.incrementaSuperfici = 0;
  // What an older file lacks keeps the value of the project being replaced.
  Progetto base = campione::Crea({.risultati = false});
  // These values differ from those of p, so the checks below can tell a value read from the file
  // from one kept from the project being replaced.
  base.colata.altezza = 9.0;
  base.opzioniAvanzate.sforziCrescenti = 0;
  base.opzioniAvanzate.resistenzaMinima = 1;
  // Supplies the expected value of the factors an older file does not hold.
  const Progetto nuovo = ProgettoNuovo(base);

  // The dates go in pairs around a change of layout. For example, 20151203 still has 296 bytes of
  // factors and 20151204 has 360. Moving a limit in the reader by one day makes one row of a pair
  // fail.
  const CasoVersione casi[] = {
      {20151125, false, false, false, false, true, 296}, {20151126, true, false, false, false, true, 296},
      {20151203, true, false, false, false, true, 296},  {20151204, true, false, false, false, true, 360},
      {20151206, true, false, false, false, true, 360},  {20151207, true, false, false, false, true, 392},
      {20151215, true, false, false, false, true, 392},  {20151216, true, true, false, false, true, 392},
      {20151221, true, true, false, false, true, 392},   {20151222, true, true, false, true, true, 392},
      {20151227, true, true, false, true, true, 392},    {20151228, true, true, true, true, true, 392},
      {20160829, true, true, true, true, true, 392},     {20160830, true, true, true, true, false, 392},
      {20190131, true, true, true, true, false, 392},
  };
  for (const CasoVersione& c : casi) {
    SCOPED_TRACE(c.versione);
    // A fresh target for each version, so values read from one file cannot pass for those of the
    // next.
    Progetto q = ProgettoNuovo(base);
    LetturaProgetto l;
    ASSERT_EQ(Leggi(FileVersione(p, c), q, &l), EsitoLettura::Letto);
    EXPECT_EQ(l.intestazione.versione, c.versione);
    EXPECT_EQ(q.colata.altezza, c.colata ? p.colata.altezza : 9.0);
    EXPECT_EQ(q.didascalieGrafica.Numero(), c.liste ? 2 : 0);
    EXPECT_EQ(q.opzioniAvanzate.sforziCrescenti, c.avanzate ? p.opzioniAvanzate.sforziCrescenti : 0);
    // Base holds 1 here and the file 0: a 0 shows that the record was read, a 1 that the old value
    // was kept.
    EXPECT_EQ(q.opzioniAvanzate.resistenzaMinima, c.avanzate ? 0 : 1);
    EXPECT_EQ(q.tipologie[1].colore, c.colore ? 0x123456 : 0);
    EXPECT_EQ(q.opzioniAnalisi.incrementaSuperfici, c.incrementa ? 1 : 0);
    // Factor 48 lies at 384 (only in the longest sets), factor 40 at 320.
    EXPECT_EQ(q.coeffStatici[48], c.byteCoefficienti == 392 ? 1.625 : nuovo.coeffStatici[48]);
    // A factor takes 8 bytes, so the sets of 296, 360 and 392 bytes hold 37, 45 and 49 of them.
    // Factor 35 ends at byte 288 and is therefore in even the shortest set.
    EXPECT_EQ(q.coeffSismici[35], p.coeffSismici[35]);
    EXPECT_EQ(q.coeffSismici[40], c.byteCoefficienti >= 360 ? p.coeffSismici[40] : nuovo.coeffSismici[40]);
    EXPECT_STREQ(q.parSisma.Comune, "Bolzano");
    EXPECT_EQ(q.risultati.composte.size(), 3u);
    EXPECT_EQ(q.accelerogrammi->GetCount(), 2);
  }
}

// Names with accents are Windows-1252 on file, one byte a character, as the
// earlier program wrote them; its files read back as the same text.
TEST(FileProgetto, TestiInWindows1252) {
  Progetto p = campione::Crea();
  std::snprintf(p.terreni[0].nome, sizeof p.terreni[0].nome, "Argilla pi\u00F9 limo");
  std::snprintf(p.parSisma.Comune, sizeof p.parSisma.Comune, "Forl\u00EC");
  std::snprintf(p.datiGenerali.progetto, sizeof p.datiGenerali.progetto, "\u00E0\u00E8\u00EC\u00F2\u00F9 30\u00B0");
  p.opzioniGrafiche.DidascalieVecchioFormato = 2;  // the old caption area the older file holds
  const std::vector<Record> t = Tracciato(p);
  const Byte b = Unisci(t);
  // Cuts n raw bytes out of the image, counted from the start of the named record. They are
  // compared undecoded, since decoding would hide the encoding under test.
  auto campo = [&](const std::string& record, size_t offset, size_t n) {
    const size_t da = Offset(t, record) + offset;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(da), b.begin() + static_cast<std::ptrdiff_t>(da + n));
  };
  // The explicit length keeps the closing zero in the expected string: 16 characters and the
  // terminator make 17. An accent takes one byte here, so the count of characters is also the
  // count of bytes.
  EXPECT_EQ(campo("Terreno", 0, 17), std::string("Argilla pi\xF9 limo\0", 17));
  EXPECT_EQ(campo("ParSisma", 64, 6), std::string("Forl\xEC\0", 6));
  EXPECT_EQ(campo("DatiGenerali", 0, 10), std::string("\xE0\xE8\xEC\xF2\xF9 30\xB0\0", 10));
  // The record keeps the 192 bytes that the layout test finds between 28 and 220, whatever accents
  // its texts hold.
  EXPECT_EQ(t[1].byte.size(), 192u);

  // An older file holding those bytes.
  Progetto q = Nuovo();
  // The same project in the oldest layout of the version test, so the conversion of texts is
  // checked there as well as in the current one.
  ASSERT_EQ(Leggi(FileVersione(p, {20151125, false, false, false, false, true, 296}), q), EsitoLettura::Letto);
  EXPECT_STREQ(q.terreni[0].nome, "Argilla pi\u00F9 limo");
  EXPECT_STREQ(q.parSisma.Comune, "Forl\u00EC");
  EXPECT_STREQ(q.datiGenerali.progetto, "\u00E0\u00E8\u00EC\u00F2\u00F9 30\u00B0");

  // A name that fills its field with accents takes twice the bytes in memory:
  // cut at a character, it still writes and reads back the same.
  Byte pieno = b;
  // Fills the name up to its last byte but one and leaves that last byte, the terminator, as it
  // was.
  std::memset(&pieno[Offset(t, "Terreno")], 0xE8, TERRENO::LUNGHEZZA_NOME - 1);
  Progetto r = Nuovo();
  ASSERT_EQ(Leggi(pieno, r), EsitoLettura::Letto);
  std::string atteso;
  // Thirty-one characters of two bytes take 62 bytes, and the terminator follows. Cutting at a
  // byte count instead could leave half a character at the end.
  for (int i = 0; i < 31; ++i) atteso += "\u00E8";
  EXPECT_EQ(r.terreni[0].nome, atteso);
  Progetto s = Nuovo();
  ASSERT_EQ(Leggi(campione::Scrivi(r), s), EsitoLettura::Letto);
  // The shortened name must be stable: a second write and read may not shorten it further.
  EXPECT_EQ(campione::Scrivi(s), campione::Scrivi(r));
}

TEST(FileProgetto, MagicoDellaVersione12) {
  Byte b = campione::Scrivi(campione::Crea());
  // Byte 16 is the last digit of the magic, so "14" becomes "12". The header handed back keeps the
  // text found in the file, not the current one.
  b[16] = '2';
  Progetto q = Nuovo();
  LetturaProgetto l;
  ASSERT_EQ(Leggi(b, q, &l), EsitoLettura::Letto);
  EXPECT_STREQ(l.intestazione.magico, "MM ORSEK VELMO 12");
}

// A later date than this program's is a layout this program cannot know; a
// date that is no real day is damage, not news from a newer version.
TEST(FileProgetto, VersioniPiuRecentiORifiutate) {
  const Byte b = campione::Scrivi(campione::Crea());
  // The calendar check has to come before the comparison of dates. VersioneProgramma + 1 is
  // 20190132 and 20261301 has a month 13: both are greater than the program's date, yet they count
  // as damage. 29 February is accepted in 2016, a leap year, and refused in 2015.
  const std::pair<int32_t, EsitoLettura> casi[] = {
      {VersioneProgramma, EsitoLettura::Letto},  {20160229, EsitoLettura::Letto},
      {VersioneProgramma + 1, EsitoLettura::Danneggiato}, {20190201, EsitoLettura::Recente},
      {20260101, EsitoLettura::Recente},         {0, EsitoLettura::Danneggiato},
      {-20150101, EsitoLettura::Danneggiato},    {20151300, EsitoLettura::Danneggiato},
      {20151132, EsitoLettura::Danneggiato},     {20150229, EsitoLettura::Danneggiato},
      {20151100, EsitoLettura::Danneggiato},     {INT32_MAX, EsitoLettura::Danneggiato},
      {20261301, EsitoLettura::Danneggiato},
  };
  for (const auto& [versione, esito] : casi) {
    SCOPED_TRACE(versione);
    Byte v = b;
    ScriviInt(v, 20, versione);
    Progetto q = Nuovo();
    EXPECT_EQ(Leggi(v, q), esito);
  }
}

// --- Damaged files ---

TEST(FileProgetto, OgniTroncamentoERifiutato) {
  // The sample is kept small because the loop below reads the file twice for each possible length,
  // so the work grows with the square of its size.
  const Byte b = campione::Scrivi(campione::Crea({.rinforzi = 1, .combinazioni = 1, .superficiGlobali = 1, .superficiComposte = 1}));
  // Stops one byte short of the whole file, the only length that is allowed to succeed.
  for (size_t n = 0; n < b.size(); ++n) {
    Progetto q = Nuovo();
    const EsitoLettura e = Leggi(Byte(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)), q);
    ASSERT_NE(e, EsitoLettura::Letto) << "read with " << n << " of " << b.size() << " bytes";
    // Below the minimum size the outcome must be exactly TroppoCorto; from there on, anything but
    // a successful read is accepted.
    if (n < DimensioneMinimaFile) {
      ASSERT_EQ(e, EsitoLettura::TroppoCorto);
    }
    // A file that had its length when opened and lost its end while read.
    SorgenteProva s(b, n);
    LettoreBinario r(s, b.size(), 64);
    Progetto f = Nuovo();
    LetturaProgetto l;
    ASSERT_NE(LeggiProgettoDa(r, f, l), EsitoLettura::Letto) << "read with " << n << " of " << b.size() << " bytes";
  }
}

// The fault receives the records together with the image, so it can find its place by record name
// and not by a fixed offset.
struct Guasto {
  const char* nome;
  std::function<void(Byte&, const std::vector<Record>&)> applica;
};

TEST(FileProgetto, ConteggiELunghezzeImpossibiliSonoRifiutati) {
  const Progetto p = campione::Crea();
  const std::vector<Record> t = Tracciato(p);
  // Makes a fault that writes x into one field of DatiProgetto. The inner lambda captures by value
  // because campo and x are gone by the time it runs.
  auto dato = [](size_t campo, int32_t x) {
    return [=](Byte& b, const std::vector<Record>&) { ScriviInt(b, OffsetDatiProgetto + campo, x); };
  };
  // Conditions are numbered from zero, so a load of condition 3 is one past the last of the
  // sample's three. Counts such as 1 << 30 ask for far more records than the image has bytes, and
  // negative ones must not turn into huge unsigned sizes.
  const Guasto guasti[] = {
      {"terreni negativi", dato(12, -1)},
      {"terreni enormi", dato(12, 0x7FFFFFFF)},
      {"tipologie enormi", dato(4, 50000000)},
      {"combinazioni enormi", dato(48, 1000000)},
      {"errori enormi", dato(56, 100000000)},
      {"errori negativi", dato(56, -3)},
      {"normativa sconosciuta", dato(64, 9)},
      {"tipo struttura sconosciuto", dato(104, 3)},
      {"flag risultati 2", dato(60, 2)},
      {"carico di una condizione che non c'è", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "Carico"), 3); }},
      {"profilo enorme", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "ProfiloMonte"), 1 << 30); }},
      {"nome di accelerogramma lungo",
       [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "Accelerogrammi") + 4, 5000); }},
      {"nome di accelerogramma negativo",
       [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "Accelerogrammi") + 4, -1); }},
      {"accelerogrammi enormi", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "Accelerogrammi"), 1 << 28); }},
      {"superfici composte enormi",
       [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "Risultati") + 2 * 28 + 56, 1 << 29); }},
      {"didascalie enormi", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "DidascalieGrafica"), 1 << 27); }},
      {"colate oltre il limite", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "DatiColata") + 8, 101); }},
      {"maglia dei centri enorme", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "MagliaCentri") + 160, 1 << 20); }},
      {"maglia dei centri negativa", [](Byte& b, const auto& t) { ScriviInt(b, Offset(t, "MagliaCentri") + 164, -1); }},
  };
  for (const Guasto& g : guasti) {
    SCOPED_TRACE(g.nome);
    // The image is built anew for each fault so that faults do not pile up, while t stays intact
    // and keeps giving the right offsets.
    Byte b = Unisci(t);
    g.applica(b, t);
    Progetto q = Nuovo();
    EXPECT_EQ(Leggi(b, q), EsitoLettura::Danneggiato);
  }
}

// --- The open project and the disk ---

class FileSuDisco : public ::testing::Test {
protected:
  // The open project, the read options and the status are global, so each test starts by setting
  // them again. The folder "/prima/" is a marker: tests of refused files check that it is still
  // there.
  void SetUp() override {
    OpzioniLettura = OPZIONI_LETTURA{};
    ProgettoCorrente = campione::Crea({.risultati = false});
    StatusFile.cartellaProgetto = "/prima/";
  }
  // Closes the project and restores the options, since a change such as leggiRisultati = 0 would
  // otherwise reach the next test.
  void TearDown() override {
    ChiudiLavoro();
    OpzioniLettura = OPZIONI_LETTURA{};
  }
  // Writes the bytes as they are, without going through ScriviProgetto, so that damaged images and
  // those of other versions can be put on disk.
  fs::path Salva(const std::string& nome, const Byte& b) {
    const fs::path f = dir / nome;
    ScriviTuttoIlFile(f, b);
    return f;
  }
  CartellaTemporanea dir;
  // Being a member, it exists before SetUp and until after TearDown. Its list grows through the
  // whole test, so a test that counts messages after several steps clears it in between.
  MessaggiRegistrati messaggi;
};

TEST_F(FileSuDisco, FileRifiutatiDallaVerifica) {
  const Byte valido = campione::Scrivi(campione::Crea());
  Byte corto(valido.begin(), valido.begin() + 191);
  Byte estraneo = valido;
  // Byte 3 is the O of ORSEK, so the file has a valid length and only the magic is wrong.
  estraneo[3] = 'X';
  fs::create_directories(dir / "cartella.vlm");
  // Each cause has its own message: a missing path, a path that exists but is a folder, a file too
  // short, and one with a foreign magic.
  const std::pair<fs::path, std::string> casi[] = {
      {dir / "manca.vlm", "File inesistente: " + (dir / "manca.vlm").string()},
      {dir / "cartella.vlm", "Errore nell'apertura del file !!"},
      {Salva("corto.vlm", corto), "File dati non valido!!"},
      {Salva("estraneo.vlm", estraneo), "Il file selezionato non è un file dati di VELMO"},
  };
  const Byte prima = campione::Scrivi(ProgettoCorrente);
  for (const auto& [file, testo] : casi) {
    SCOPED_TRACE(file.string());
    messaggi.mostrati.clear();
    EXPECT_EQ(LeggiProgetto(file), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, testo);
    EXPECT_EQ(messaggi.mostrati[0].titolo, TITOLO_APPLICAZIONE);
  }
  // Compared once after all the refusals: none of them may have changed the open project.
  EXPECT_EQ(campione::Scrivi(ProgettoCorrente), prima);
}

// A file cut short by another program after it was opened is read to its new
// end and refused there, not read past it; it is no system error.
TEST_F(FileSuDisco, FileAccorciatoDopoLApertura) {
  const Byte b = campione::Scrivi(campione::Crea());
  const fs::path f = Salva("accorciato.vlm", b);
  FileInLettura file;
  // Leaves the file open in the variable passed in, so the cut below falls on a file that has
  // already been accepted.
  ASSERT_EQ(VerificaFileProgetto(f, file), 1);
  fs::resize_file(f, b.size() / 2);
  LettoreBinario r(file, file.Dimensione(), 256);
  Progetto q = Nuovo();
  LetturaProgetto l;
  EXPECT_EQ(LeggiProgettoDa(r, q, l), EsitoLettura::Danneggiato);
  EXPECT_FALSE(file.ErroreDiLettura());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(FileSuDisco, FileDanneggiatoLasciaIlProgettoApertoComEra) {
  const Byte prima = campione::Scrivi(ProgettoCorrente);
  Byte b = campione::Scrivi(campione::Crea());
  // Only the last ten bytes are missing, so the damage comes to light after nearly everything has
  // been read. The open project must not be filled while reading, or it would be left half
  // replaced.
  b.resize(b.size() - 10);
  const fs::path f = Salva("danneggiato.vlm", b);
  EXPECT_EQ(LeggiProgetto(f), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Il file " + f.string() + " è danneggiato o incompleto: progetto non letto.");
  EXPECT_EQ(campione::Scrivi(ProgettoCorrente), prima);
  EXPECT_EQ(StatusFile.cartellaProgetto, fs::path("/prima/"));
}

TEST_F(FileSuDisco, VersioneSenzaUnGiornoVeroDettaDanneggiata) {
  Byte b = campione::Scrivi(campione::Crea());
  // As a number 20181300 is lower than the program's version, so a plain comparison would accept
  // it as an older file.
  ScriviInt(b, 20, 20181300);
  const fs::path f = Salva("mese13.vlm", b);
  EXPECT_EQ(LeggiProgetto(f), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Il file " + f.string() + " è danneggiato o incompleto: progetto non letto.");
}

TEST_F(FileSuDisco, FileDiUnaVersionePiuRecenteRifiutato) {
  const Byte prima = campione::Scrivi(ProgettoCorrente);
  Byte b = campione::Scrivi(campione::Crea());
  // A real day after the program's own date: this gets the message about a newer version, not the
  // one about damage.
  ScriviInt(b, 20, 20240615);
  const fs::path f = Salva("recente.vlm", b);
  EXPECT_EQ(LeggiProgetto(f), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Il file " + f.string() + " è stato scritto da una versione più recente del programma: progetto non letto.");
  EXPECT_EQ(campione::Scrivi(ProgettoCorrente), prima);
  EXPECT_EQ(StatusFile.cartellaProgetto, fs::path("/prima/"));
}

TEST_F(FileSuDisco, ScritturaELetturaDelProgettoAperto) {
  ProgettoCorrente = campione::Crea();
  const fs::path f = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(f), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  const Byte scritto = LeggiTuttoIlFile(f);
  // The expected image uses IntestazioneFile, the header of the open project, because the header
  // is part of the bytes compared.
  EXPECT_EQ(scritto, campione::Scrivi(ProgettoCorrente, IntestazioneFile));
  // The list of numerical models goes beside the project, with the same name and the extension
  // mds.
  EXPECT_TRUE(fs::exists(dir / "Muro.mds"));

  // Closing and starting again empties the open project, so what is checked after the read can
  // only come from the disk.
  ChiudiLavoro();
  InizializzaLavoro();
  ASSERT_EQ(LeggiProgetto(f), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(campione::Scrivi(ProgettoCorrente, IntestazioneFile), scritto);
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 1);
  EXPECT_EQ(NumErroriCalcolo(), 2);
  // Appending an empty path adds the closing separator, the form in which the project folder is
  // kept.
  EXPECT_EQ(StatusFile.cartellaProgetto, dir.Percorso() / "");
}

TEST_F(FileSuDisco, UnFileDellaVersione12SiRiscriveCome14) {
  Byte b = campione::Scrivi(campione::Crea());
  b[16] = '2';
  b[18] = b[19] = 'x';  // after the terminator: not part of the magic
  ScriviInt(b, 20, 20170101);
  // The integer at 24 has to survive reading and saving, whereas the version at 20 is replaced by
  // the program's own on saving.
  ScriviInt(b, 24, 77);
  const fs::path f = Salva("vecchio.vlm", b);
  ASSERT_EQ(LeggiProgetto(f), 1);
  ASSERT_EQ(ScriviProgetto(f), 1);
  const Byte riscritto = LeggiTuttoIlFile(f);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(riscritto.data())), "MM ORSEK VELMO 14");
  // The two x bytes put after the terminator must not be carried over: the padding is written as
  // zeros again.
  EXPECT_TRUE(std::all_of(riscritto.begin() + 17, riscritto.begin() + 20, [](uint8_t c) { return c == 0; }));
  int32_t x;
  std::memcpy(&x, &riscritto[20], 4);
  EXPECT_EQ(x, VersioneProgramma);
  std::memcpy(&x, &riscritto[24], 4);
  EXPECT_EQ(x, 77);
}

TEST_F(FileSuDisco, CorrezioneDellaVersioneAzzeraLAnalisi) {
  Progetto p = campione::Crea();
  p.opzioniAnalisi.formaSuperficie = 1;
  p.opzioniAnalisi.metodoStabilita = 2;
  INTESTAZIONE_FILE vecchia;
  // The day before the change: 20180124 has its analysis reset, while 20180125, at the end of this
  // test, is read unchanged.
  vecchia.versione = 20180124;
  const fs::path f = Salva("vecchio.vlm", campione::Scrivi(p, vecchia));
  ASSERT_EQ(LeggiProgetto(f), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Analisi azzerata!\nControllare le impostazioni di analisi.");
  // The file does contain results. They are dropped along with the two settings, so the flag, the
  // error count and the arrays must all be empty together.
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);
  EXPECT_EQ(NumErroriCalcolo(), 0);
  EXPECT_TRUE(SuperficiComposte.empty());
  EXPECT_EQ(OpzioniAnalisi.formaSuperficie, 0);
  EXPECT_EQ(OpzioniAnalisi.metodoStabilita, -1);
  // The fix-up concerns that file: the user's options stay as they were, so
  // the next file comes with its results, and a save keeps them.
  EXPECT_EQ(OpzioniLettura.leggiRisultati, 1);
  EXPECT_EQ(OpzioniLettura.leggiModelli, 1);
  messaggi.mostrati.clear();
  const fs::path g = Salva("nuovo.vlm", campione::Scrivi(campione::Crea()));
  ASSERT_EQ(LeggiProgetto(g), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 1);
  ASSERT_EQ(ScriviProgetto(g), 1);
  // Reads the saved file into a separate project, to see that the results reached the disk and are
  // not merely still in memory.
  Progetto q = Nuovo();
  ASSERT_EQ(Leggi(LeggiTuttoIlFile(g), q), EsitoLettura::Letto);
  EXPECT_EQ(q.dati.risultatiPresenti, 1);
  EXPECT_EQ(q.risultati.composte.size(), 3u);

  // From the day of the change on, the same settings are read as they are.
  vecchia.versione = 20180125;
  ASSERT_EQ(LeggiProgetto(Salva("recente.vlm", campione::Scrivi(p, vecchia))), 1);
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 1);
  EXPECT_EQ(OpzioniAnalisi.metodoStabilita, 2);
}

TEST_F(FileSuDisco, ScritturaFallitaLasciaIlVecchioFile) {
  const fs::path f = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(f), 1);
  const Byte vecchio = LeggiTuttoIlFile(f);
  // With 40 reinforcements and 12 combinations the new file is much larger than the first, so it
  // is sure to pass the limit of 100 bytes more set below.
  ProgettoCorrente = campione::Crea({.rinforzi = 40, .combinazioni = 12});

  int esito;
  {
    // A file-size limit below the new file makes the write itself fail.
    LimiteDimensioneFile limite(vecchio.size() + 100);
    ASSERT_TRUE(limite.Attivo());
    esito = ScriviProgetto(f);
  }

  EXPECT_EQ(esito, 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.starts_with("Impossibile salvare il progetto.")) << messaggi.mostrati[0].testo;
  // The old file must be whole, byte for byte, which rules out writing the new one directly over
  // it.
  EXPECT_EQ(LeggiTuttoIlFile(f), vecchio);
  // Files whose name starts with a dot are the temporary ones; a failed save has to remove its
  // own.
  for (const auto& e : fs::directory_iterator(dir.Percorso()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "temporary file left: " << e.path();
}

// The counts follow the arrays: a count left behind by a resize cannot make
// the file hold fewer records than the project. Only what would make the file
// unreadable (a load of a condition that does not count) refuses to write.
TEST_F(FileSuDisco, ConteggiDagliArrayERifiutoDiUnFileIlleggibile) {
  // Both cases leave a count that disagrees with its array: the first changes the count alone, the
  // second the array alone.
  DatiProgetto.numeroTerreni = 5;
  TipologieRinforzo.push_back(TipologieRinforzo.front());  // resized, count untouched
  const int tipologie = static_cast<int>(TipologieRinforzo.size());
  const fs::path f = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(f), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  // Saving corrects the count in the open project too, not only in the file.
  EXPECT_EQ(DatiProgetto.numeroTerreni, static_cast<int>(Terreni.size()));
  Progetto letto = Nuovo();
  ASSERT_EQ(Leggi(LeggiTuttoIlFile(f), letto), EsitoLettura::Letto);
  EXPECT_EQ(letto.terreni.size(), Terreni.size());
  EXPECT_EQ(static_cast<int>(letto.tipologie.size()), tipologie);

  ASSERT_FALSE(Carichi.empty());
  // Conditions go from 0 to numeroCondizioni - 1, so this is the first number that does not exist.
  // A file holding it would be refused on reading.
  Carichi[0].condizione = DatiProgetto.numeroCondizioni;
  const fs::path g = dir / "Illeggibile.vlm";
  EXPECT_EQ(ScriviProgetto(g), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Impossibile salvare il progetto: dati incoerenti (carichi).\nIl progetto non è stato salvato.");
  // The check comes before any writing, so a refused save does not even leave an empty file.
  EXPECT_FALSE(fs::exists(g));
}

TEST_F(FileSuDisco, RisultatiNonPiuCoerentiScartatiConUnMessaggio) {
  ProgettoCorrente = campione::Crea();
  // The results were computed for one combination fewer, so they no longer match the data. This
  // does not stop the save: it goes through without them and says so.
  CombinazioniCalcolo.push_back(CombinazioniCalcolo.front());
  const fs::path f = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(f), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "I risultati dell'analisi non corrispondono più ai dati e sono stati scartati; i dati sono stati salvati.");
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);
  Progetto letto = Nuovo();
  ASSERT_EQ(Leggi(LeggiTuttoIlFile(f), letto), EsitoLettura::Letto);
  EXPECT_EQ(letto.combinazioniCalcolo.size(), CombinazioniCalcolo.size());
}

TEST_F(FileSuDisco, ElencoDeiModelliConIGuastiSegnalati) {
  const fs::path f = dir / "Muro.vlm";
  // A folder with the name of the list makes writing the list fail, whatever rights the user has.
  fs::create_directories(dir / "Muro.mds");  // the list cannot be written there
  EXPECT_EQ(ScriviProgetto(f), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.starts_with("Impossibile salvare l'elenco dei modelli numerici."));
  // The project is not written without its list: the two go together.
  EXPECT_FALSE(fs::exists(f));

  // The folder is empty, so remove is enough to free the name for the list.
  fs::remove(dir / "Muro.mds");
  ASSERT_EQ(ScriviProgetto(f), 1);
  // Reading is more tolerant than writing: with a list it cannot read, the project is still opened
  // and returns 1, with one message to warn the user.
  ScriviTesto(dir / "Muro.mds", "non un elenco");
  messaggi.mostrati.clear();
  EXPECT_EQ(LeggiProgetto(f), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(messaggi.mostrati[0].testo.starts_with("Elenco dei modelli numerici non letto."));
}

TEST_F(FileSuDisco, OpzioniDiLetturaSenzaRisultati) {
  const fs::path f = Salva("Muro.vlm", campione::Scrivi(campione::Crea()));
  OpzioniLettura.leggiRisultati = 0;
  // Starts from 1 so that the 0 expected after the read proves it was reset, and was not simply
  // zero all along.
  ElencoModelli.ModelliPresenti = 1;
  ASSERT_EQ(LeggiProgetto(f), 1);
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);
  EXPECT_EQ(DatiProgetto.numeroErrori, 0);
  EXPECT_TRUE(VerificheEsterne.empty());
  EXPECT_EQ(ElencoModelli.ModelliPresenti, 0);
  EXPECT_TRUE(messaggi.mostrati.empty());
  // The models were not read, but the user's options are as the user set them.
  EXPECT_EQ(OpzioniLettura.leggiRisultati, 0);
  EXPECT_EQ(OpzioniLettura.leggiModelli, 1);
}

TEST_F(FileSuDisco, NuovoProgettoComeChiudereEInizializzare) {
  ProgettoCorrente = campione::Crea();
  // Computed before closing, because ProgettoNuovo starts from the project being replaced and
  // keeps some of its values; after ChiudiLavoro that project is gone.
  const Byte atteso = campione::Scrivi(ProgettoNuovo(ProgettoCorrente));
  ChiudiLavoro();
  InizializzaLavoro();
  EXPECT_EQ(campione::Scrivi(ProgettoCorrente), atteso);
}

}  // namespace SPAZIO_PROVA
}  // namespace
