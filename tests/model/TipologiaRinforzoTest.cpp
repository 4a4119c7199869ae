/*
 * Tests a reinforcement type record and the global array of such records: defaults, stiffness,
 * equality, binary image and reading from text. Most tests fill a record with TipologiaDistinta,
 * turn it into bytes with Immagine and read those bytes back whole, cut or altered. The image and
 * == cover different fields: the image holds colour and name but not the friction coefficients, ==
 * the reverse, so a test that must see everything uses both. The array tests change the global
 * TipologieRinforzo, so each declares a TipologieSalvate before touching it.
 */
#include "model/TipologiaRinforzo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// Every value set here differs from its default, so a field that a reader skips shows up. The
// force-strain diagram keeps its three default points; with one and two points in the others, the
// three lists have different lengths and cannot be swapped unnoticed.
cTipologiaRinforzo TipologiaDistinta() {
  cTipologiaRinforzo t;
  t.colore = 0x00A0B0C0;
  std::strcpy(t.nome, "Geogriglia 80");
  t.LTDS = 8000.5;
  t.FSGiunzione = 1.1;
  t.FSChimico = 1.2;
  t.FSBiologico = 1.3;
  t.FSAmbientali = 1.4;
  t.FSAggiuntivo = 1.5;
  t.LTDSP = 2500.25;
  t.attrito1 = 0.7;
  t.attrito2 = 0.8;
  t.usaDiagrammaFpo = 1;
  t.usaDiagrammaFds = 2;
  t.diagrammaFpo.Aggiungi(0.0, 0.6);
  t.diagrammaFds.Aggiungi(0.0, 0.5);
  t.diagrammaFds.Aggiungi(100.0, 0.4);
  return t;
}

// Also serves as a comparison that notices colour and name, which == ignores. It cannot notice a
// change in attrito1 or attrito2.
std::vector<uint8_t> Immagine(const cTipologiaRinforzo& t) {
  ScrittoreBinario w;
  t.ScriviTipologia(w);
  return w.Dati();
}

// Keeps the project's array of types as it was around a test.
class TipologieSalvate {
public:
  TipologieSalvate() : salvate_(TipologieRinforzo) {}
  // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
  ~TipologieSalvate() { TipologieRinforzo = salvate_; }

private:
  std::vector<cTipologiaRinforzo> salvate_;
};

TEST(TipologiaRinforzo, Predefinita) {
  cTipologiaRinforzo t;
  EXPECT_EQ(t.colore, 128);
  EXPECT_STREQ(t.nome, "rinforzo 1");
  EXPECT_EQ(t.LTDS, 4000.0);
  EXPECT_EQ(t.FSGiunzione, 1.0);
  EXPECT_EQ(t.FSChimico, 1.0);
  EXPECT_EQ(t.FSBiologico, 1.0);
  EXPECT_EQ(t.FSAmbientali, 1.3);
  EXPECT_EQ(t.FSAggiuntivo, 1.0);
  // 4000 divided by the product of the five factors, here just 1.3, gives 3076.923; the default is
  // that value rounded to two decimals, compared exactly.
  EXPECT_EQ(t.LTDSP, 3076.92);
  EXPECT_EQ(t.attrito1, 0.9);
  EXPECT_EQ(t.attrito2, 0.9);
  ASSERT_EQ(t.diagrammaForzaDeformazione.Numero(), 3);
  EXPECT_EQ(*t.diagrammaForzaDeformazione[1], PointR(10.0, 4000.0));
  EXPECT_EQ(*t.diagrammaForzaDeformazione[2], PointR(20.0, 4000.0));
  EXPECT_TRUE(t.diagrammaFpo.Vuota());
  EXPECT_EQ(t.usaDiagrammaFpo, 0);
  EXPECT_EQ(t.usaDiagrammaFds, 0);

  // Back to the defaults: the force-strain diagram is replaced, the friction diagrams stay.
  cTipologiaRinforzo d = TipologiaDistinta();
  d.diagrammaForzaDeformazione.Aggiungi(50.0, 1.0);
  d.InizializzaTipologia();
  // Still unequal, because the two points added to diagrammaFds survive the reset.
  EXPECT_FALSE(d == cTipologiaRinforzo());
  EXPECT_EQ(d.diagrammaForzaDeformazione, t.diagrammaForzaDeformazione);
  EXPECT_EQ(d.diagrammaFds.Numero(), 2);
  EXPECT_EQ(d.LTDSP, 3076.92);
  EXPECT_STREQ(d.nome, "rinforzo 1");
}

// The expected value is force over strain at the second point, times 100: 4000 / 10 * 100 = 40000
// and 1000 / 5 * 100 = 20000. With fewer than two points, or a zero strain that would divide by
// zero, the result is 0.
TEST(TipologiaRinforzo, Rigidezza) {
  const struct {
    const char* nome;
    std::vector<PointR> punti;
    double attesa;
  } casi[] = {
      {"predefinita", {{0, 0}, {10, 4000}, {20, 4000}}, 40000.0},
      {"secondo punto", {{0, 0}, {5, 1000}}, 20000.0},
      {"un solo punto", {{10, 4000}}, 0.0},
      {"nessun punto", {}, 0.0},
      {"deformazione nulla", {{0, 0}, {0, 4000}}, 0.0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cTipologiaRinforzo t;
    t.diagrammaForzaDeformazione.Svuota();
    for (const PointR& p : c.punti) t.diagrammaForzaDeformazione.Aggiungi(p);
    EXPECT_EQ(t.Rigidezza(), c.attesa);
  }
}

TEST(TipologiaRinforzo, TracciatoBinario) {
  const cTipologiaRinforzo t = TipologiaDistinta();
  const std::vector<uint8_t> img = Immagine(t);
  // 132 fixed bytes, then three lists, each a 4-byte count followed by 16 bytes per point: 52 + 20
  // + 36, so 240 in all.
  ASSERT_EQ(img.size(), 132u + (4 + 3 * 16) + (4 + 16) + (4 + 2 * 16));
  EXPECT_EQ(IntA(img, 0), 0x00A0B0C0);
  EXPECT_STREQ(reinterpret_cast<const char*>(&img[4]), "Geogriglia 80");
  // The name field takes bytes 4 to 67, so this is its last byte, past the end of the short name.
  EXPECT_EQ(img[67], 0);
  const double doubles[] = {8000.5, 1.1, 1.2, 1.3, 1.4, 1.5, 2500.25};
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(DoubleA(img, 68 + 8 * k), doubles[k]) << k;
  EXPECT_EQ(IntA(img, 124), 1);
  EXPECT_EQ(IntA(img, 128), 2);
  EXPECT_EQ(IntA(img, 132), 3);
  EXPECT_EQ(DoubleA(img, 136 + 16 + 8), 4000.0);  // force of the second point
  // The first list starts at 132 and takes 4 + 48 bytes, which puts the second count at 184. That
  // list takes 4 + 16, which puts the third at 204.
  EXPECT_EQ(IntA(img, 184), 1);
  EXPECT_EQ(DoubleA(img, 196), 0.6);
  EXPECT_EQ(IntA(img, 204), 2);
  EXPECT_EQ(DoubleA(img, 232), 0.4);

  // The friction coefficients are not stored: the reader keeps its own.
  cTipologiaRinforzo l;
  l.attrito1 = 0.25;
  l.attrito2 = 0.5;
  LettoreBinario r(img);
  ASSERT_TRUE(l.LeggiTipologia(r, 20190131));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(Immagine(l), img);
  EXPECT_EQ(l.attrito1, 0.25);
  EXPECT_EQ(l.attrito2, 0.5);
  // == compares the friction coefficients, so they must be matched by hand before the records can
  // be equal.
  l.attrito1 = t.attrito1;
  l.attrito2 = t.attrito2;
  EXPECT_TRUE(l == t);
}

TEST(TipologiaRinforzo, ColoreSoloDaiFileDopoLaData) {
  const std::vector<uint8_t> conColore = Immagine(TipologiaDistinta());
  // The colour is the first four bytes, so dropping them gives the older layout, where the name
  // comes first.
  const std::vector<uint8_t> senzaColore(conColore.begin() + 4, conColore.end());
  const struct {
    // The boundary lies between 20151221 and 20151222. Below it the reader must consume no colour
    // bytes and leave the 77 set beforehand.
    int32_t versione;
    const std::vector<uint8_t>& img;
    int32_t colore;
  } casi[] = {
      {20151221, senzaColore, 77},
      {20100101, senzaColore, 77},
      {20151222, conColore, 0x00A0B0C0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.versione);
    cTipologiaRinforzo t;
    t.colore = 77;
    LettoreBinario r(c.img);
    ASSERT_TRUE(t.LeggiTipologia(r, c.versione));
    EXPECT_TRUE(r.Finito());
    EXPECT_EQ(t.colore, c.colore);
    EXPECT_STREQ(t.nome, "Geogriglia 80");
    EXPECT_EQ(t.diagrammaFds.Numero(), 2);
  }
}

TEST(TipologiaRinforzo, LetturaTroncataLasciaLaTipologia) {
  const std::vector<uint8_t> img = Immagine(TipologiaDistinta());
  const cTipologiaRinforzo prima;
  // Every shorter length is tried, from no bytes to one short, so the cut falls inside each field
  // and list. A failed read must not leave a half-filled record.
  for (size_t n = 0; n < img.size(); ++n) {
    cTipologiaRinforzo t;
    LettoreBinario r(img.data(), n);
    EXPECT_FALSE(t.LeggiTipologia(r, 20190131)) << n;
    EXPECT_EQ(Immagine(t), Immagine(prima)) << n;
  }
  // A list count beyond the bytes present.
  std::vector<uint8_t> corrotta = img;
  // Offset 132 is the count of the first list. A million points would need 16,000,000 bytes, and
  // the image has 240.
  Codifica(corrotta, 132, Tipo::Int, 1000000);
  cTipologiaRinforzo t;
  LettoreBinario r(corrotta);
  EXPECT_FALSE(t.LeggiTipologia(r, 20190131));
  EXPECT_EQ(Immagine(t), Immagine(prima));
}

TEST(TipologiaRinforzo, Uguaglianza) {
  const struct {
    const char* nome;
    std::function<void(cTipologiaRinforzo&)> cambia;
    // Only colour and name may change without making two types unequal.
    bool uguali;
  } casi[] = {
      {"colore", [](auto& t) { t.colore = 5; }, true},
      {"nome", [](auto& t) { std::strcpy(t.nome, "altro"); }, true},
      {"LTDS", [](auto& t) { t.LTDS += 1; }, false},
      {"FSGiunzione", [](auto& t) { t.FSGiunzione += 1; }, false},
      {"FSChimico", [](auto& t) { t.FSChimico += 1; }, false},
      {"FSBiologico", [](auto& t) { t.FSBiologico += 1; }, false},
      {"FSAmbientali", [](auto& t) { t.FSAmbientali += 1; }, false},
      {"FSAggiuntivo", [](auto& t) { t.FSAggiuntivo += 1; }, false},
      {"LTDSP", [](auto& t) { t.LTDSP += 1; }, false},
      {"attrito1", [](auto& t) { t.attrito1 += 1; }, false},
      {"attrito2", [](auto& t) { t.attrito2 += 1; }, false},
      {"diagramma forza", [](auto& t) { t.diagrammaForzaDeformazione[2]->y = 1; }, false},
      {"diagramma fpo", [](auto& t) { t.diagrammaFpo.Aggiungi(1, 1); }, false},
      {"diagramma fds", [](auto& t) { t.diagrammaFds.Svuota(); }, false},
      {"usaDiagrammaFpo", [](auto& t) { t.usaDiagrammaFpo = 0; }, false},
      {"usaDiagrammaFds", [](auto& t) { t.usaDiagrammaFds = 0; }, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const cTipologiaRinforzo a = TipologiaDistinta();
    cTipologiaRinforzo b = a;  // deep copy
    c.cambia(b);
    EXPECT_EQ(a == b, c.uguali);
    // Changing the copy must not reach the original through a shared diagram.
    EXPECT_EQ(a, TipologiaDistinta());
  }
}

TEST(TipologiaRinforzo, Testo) {
  // The three diagrams in reading order, each a count and then its points: three, one and none.
  const std::string liste = "3\n0  0\n10  5000\n20  5000\n1\n0  0.6\n0\n";
  const struct {
    const char* nome;
    std::string testo;
    int importa;
    bool ok;
    // A null pointer stands for 63 letters n, the longest name that fits the 64-byte field with
    // its terminator; the 64-letter name is cut to that. In the text an & stands for a space, so
    // two in a row give two spaces.
    const char* nomeAtteso;
  } casi[] = {
      {"completo", "Geo&griglia&&80 8000 1.1 1.2 1.3 1.4 1.5 2500\n0.7 0.8 1 0\n" + liste, 0, true,
       "Geo griglia  80"},
      {"importazione: la prima riga soltanto", "Rete 8000 1.1 1.2 1.3 1.4 1.5 2500\n", 1, true, "Rete"},
      {"nome lungo quanto il campo", std::string(63, 'n') + " 8000 1.1 1.2 1.3 1.4 1.5 2500\n", 1, true,
       nullptr},
      {"nome più lungo del campo, tagliato", std::string(64, 'n') + " 8000 1.1 1.2 1.3 1.4 1.5 2500\n", 1, true,
       nullptr},
      {"numero mancante", "Rete 8000 1.1 1.2 1.3 1.4 1.5\n", 1, false, ""},
      {"numero malformato", "Rete 8000 1.1 x 1.3 1.4 1.5 2500\n", 1, false, ""},
      {"riga degli attriti mancante", "Rete 8000 1.1 1.2 1.3 1.4 1.5 2500\n", 0, false, ""},
      {"diagramma corto", "Rete 8000 1.1 1.2 1.3 1.4 1.5 2500\n0.7 0.8 1 0\n3\n0  0\n", 0, false, ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cTipologiaRinforzo t;
    t.colore = 99;
    const cTipologiaRinforzo prima = t;
    FileTesto f(c.testo);
    ASSERT_EQ(t.LeggiTipologiaTesto(f, c.importa), c.ok);
    if (!c.ok) {
      // The image shows that colour and name are untouched, and == on the next line adds the
      // friction coefficients.
      EXPECT_EQ(Immagine(t), Immagine(prima));
      EXPECT_EQ(t, prima);
      continue;
    }
    EXPECT_STREQ(t.nome, c.nomeAtteso ? c.nomeAtteso : std::string(63, 'n').c_str());
    EXPECT_EQ(t.colore, 99);
    EXPECT_EQ(t.LTDS, 8000.0);
    EXPECT_EQ(t.FSGiunzione, 1.1);
    EXPECT_EQ(t.FSAmbientali, 1.4);
    EXPECT_EQ(t.FSAggiuntivo, 1.5);
    EXPECT_EQ(t.LTDSP, 2500.0);
    // An import reads the first line only, so the friction coefficients and diagrams keep the
    // values they had.
    if (c.importa) {
      EXPECT_EQ(t.attrito1, 0.9);
      EXPECT_EQ(t.diagrammaForzaDeformazione, prima.diagrammaForzaDeformazione);
    } else {
      EXPECT_EQ(t.attrito1, 0.7);
      EXPECT_EQ(t.attrito2, 0.8);
      EXPECT_EQ(t.usaDiagrammaFpo, 1);
      EXPECT_EQ(t.usaDiagrammaFds, 0);
      EXPECT_EQ(t.diagrammaForzaDeformazione[1]->y, 5000.0);
      EXPECT_EQ(t.diagrammaFpo.Numero(), 1);
      EXPECT_TRUE(t.diagrammaFds.Vuota());
    }
  }
}

TEST(TipologieRinforzo, CreaELibera) {
  TipologieSalvate s;
  CreaTipologie(3);
  ASSERT_EQ(TipologieRinforzo.size(), 3u);
  EXPECT_EQ(Immagine(TipologieRinforzo[0]), Immagine(cTipologiaRinforzo()));
  // The others are zero-filled, not defaults.
  const std::vector<uint8_t> zero = Immagine(TipologieRinforzo[2]);
  // 132 fixed bytes plus three list counts of 4 bytes, all lists being empty.
  ASSERT_EQ(zero.size(), 132u + 12u);
  EXPECT_TRUE(std::all_of(zero.begin(), zero.end(), [](uint8_t b) { return b == 0; }));
  // Checked directly because the image does not hold it; a default type would have 0.9.
  EXPECT_EQ(TipologieRinforzo[1].attrito1, 0.0);
  CreaTipologie(0);
  EXPECT_TRUE(TipologieRinforzo.empty());
  CreaTipologie(1);
  LiberaTipologie();
  EXPECT_TRUE(TipologieRinforzo.empty());
}

TEST(TipologieRinforzo, ArrayBinario) {
  TipologieSalvate s;
  TipologieRinforzo = {TipologiaDistinta(), cTipologiaRinforzo()};
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviTipologie(w, 2));
  const std::vector<uint8_t> img = w.Dati();
  // The array image is just the records end to end, with no count in front, so the caller must
  // supply the count when reading.
  EXPECT_EQ(img, [] {
    std::vector<uint8_t> v = Immagine(TipologiaDistinta());
    const std::vector<uint8_t> b = Immagine(cTipologiaRinforzo());
    v.insert(v.end(), b.begin(), b.end());
    return v;
  }());
  ScrittoreBinario nulla;
  // A count above the array's size or below zero is refused before any byte is written.
  EXPECT_FALSE(ScriviTipologie(nulla, 3));
  EXPECT_FALSE(ScriviTipologie(nulla, -1));
  EXPECT_EQ(nulla.Dimensione(), 0u);

  // Starts from one type, so that reading two shows the old array being replaced.
  CreaTipologie(1);
  LettoreBinario r(img);
  ASSERT_TRUE(LeggiTipologie(r, 2, 20190131));
  EXPECT_TRUE(r.Finito());
  ASSERT_EQ(TipologieRinforzo.size(), 2u);
  EXPECT_EQ(Immagine(TipologieRinforzo[0]), Immagine(TipologiaDistinta()));
  // Read types start zero-filled: the friction coefficients the file lacks are 0.
  EXPECT_EQ(TipologieRinforzo[1].attrito1, 0.0);
  EXPECT_EQ(TipologieRinforzo[1].attrito2, 0.0);

  // A count of zero succeeds and empties the array, even with bytes left in the stream.
  LettoreBinario vuoto(img);
  ASSERT_TRUE(LeggiTipologie(vuoto, 0, 20190131));
  EXPECT_TRUE(TipologieRinforzo.empty());
}

TEST(TipologieRinforzo, ConteggiEFlussiCorrottiRifiutati) {
  TipologieSalvate s;
  TipologieRinforzo = {TipologiaDistinta()};
  const std::vector<uint8_t> img = Immagine(TipologiaDistinta());
  // Each case must fail, mark the reader as not Ok and leave the existing array as it was. The
  // second asks for two types from bytes that hold one; the last lacks a single byte.
  const struct {
    const char* nome;
    int n;
    size_t byte;
  } casi[] = {
      {"conteggio negativo", -1, img.size()},
      {"più tipologie di quante ne entrino", 2, img.size()},
      {"conteggio enorme", 2000000000, img.size()},
      {"flusso troncato", 1, img.size() - 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    LettoreBinario r(img.data(), c.byte);
    EXPECT_FALSE(LeggiTipologie(r, c.n, 20190131));
    EXPECT_FALSE(r.Ok());
    ASSERT_EQ(TipologieRinforzo.size(), 1u);
    EXPECT_EQ(Immagine(TipologieRinforzo[0]), img);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
