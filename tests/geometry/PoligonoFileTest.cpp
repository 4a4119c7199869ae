/*
 * Checks how a polygon is written and read back, in binary and in text. An Immagine describes the
 * stored form, Byte lays it out without using cPoligono's own writer, and Letto reads the bytes
 * both from memory and through a small window, expecting the same polygon. The tests then cover
 * the byte layout, the closing rule applied on reading, the per-vertex records that must follow
 * their vertices through every edit tried here, and bad input, which must leave the polygon as it
 * was.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FlussoBinario.h"
#include "geometry/Poligono.h"

#include "PoligoniProva.h"
#include "support/SorgenteProva.h"

namespace {
namespace SPAZIO_PROVA {

// The stored form of a polygon, before it becomes bytes. Byte writes codici whatever conDati says,
// so the two must be kept in step: with the flag at 0 the list has to be empty, or bytes would be
// left over and the Finito checks in Letto would fail.
struct Immagine {
  std::vector<PointR> vertici;
  int16_t tipo = 0, soloConcavi = 1, conDati = 0;
  double raggio = 0;
  std::vector<int32_t> codici;  // one record per vertex when conDati
};

// Writes the low byte first, so 0x0102 becomes 02 01.
void Int16(ScrittoreBinario& w, int16_t v) {
  w.Byte(static_cast<uint8_t>(v & 0xFF));
  w.Byte(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Lays out a 4-byte count, 16 bytes per vertex, three 16-bit flags, an 8-byte radius and then 32
// bytes per record. The value and the point of a record are derived from its code, so code 13
// carries 1.3 and (13, 0), and a test can tell whether a record moved as a whole.
std::vector<uint8_t> Byte(const Immagine& im) {
  ScrittoreBinario w;
  w.Int(static_cast<int32_t>(im.vertici.size()));
  for (const PointR& p : im.vertici) ScriviPunto(w, p);
  Int16(w, im.tipo);
  Int16(w, im.soloConcavi);
  Int16(w, im.conDati);
  w.Double(im.raggio);
  for (const int32_t c : im.codici) {
    w.Int(c);
    // Fills the record up to offset 8, where its double begins: 4 + 4 + 8 + 16 = 32 bytes.
    w.Zeri(4);
    w.Double(c / 10.0);
    ScriviPunto(w, {static_cast<double>(c), 0});
  }
  return w.Dati();
}

// Gives an empty list when there are no records, so it can't tell that case from a polygon without
// vertices; tests that need the difference ask ConDati.
std::vector<int32_t> Codici(const cPoligono& p) {
  std::vector<int32_t> c;
  for (int i = 0; p.Dati() && i < p.NumeroVertici(); ++i) c.push_back(p.Dati()[i].codice);
  return c;
}

// Finito after each read shows that the polygon consumed its whole image and no less. The checks
// are EXPECT and not ASSERT because ASSERT can't be used in a function that returns a value.
cPoligono Letto(const std::vector<uint8_t>& b) {
  cPoligono p;
  LettoreBinario r(b);
  EXPECT_EQ(p.Leggi(r), 1);
  EXPECT_TRUE(r.Finito());
  // The same through the smallest window, where each block's bytes give way
  // to the next block's.
  SorgenteProva s(b);
  LettoreBinario f(s, s.Dimensione(), 1);
  cPoligono q;
  EXPECT_EQ(q.Leggi(f), 1);
  EXPECT_TRUE(f.Finito());
  EXPECT_EQ(Vertici(q), Vertici(p));
  EXPECT_EQ(Codici(q), Codici(p));
  return p;
}

TEST(cPoligonoFile, ImmagineBinariaCampoPerCampo) {
  cPoligono p(0, 0, 2, 1);
  p.tipoAngoli = 2;
  p.soloConcavi = 0;
  p.raggioAngoli = 0.25;
  // Set here and found to be 0 in the polygon read back, which shows that the highlight doesn't
  // travel with the file.
  p.evidenziato = 1;
  ScrittoreBinario w;
  EXPECT_EQ(p.Scrivi(w), 1);
  // No records: nothing follows the radius.
  ASSERT_EQ(w.Dimensione(), 4u + 4 * 16 + 3 * 2 + 8);
  const std::vector<uint8_t>& b = w.Dati();
  EXPECT_EQ(b[0], 4);
  double x;
  std::memcpy(&x, b.data() + 4 + 16, 8);
  EXPECT_EQ(x, 2.0);  // vertex 1 = (2, 0)
  // The count and the vertices take 4 + 4 * 16 = 68 bytes, which puts the flags at 68, 70 and 72
  // and the radius at 74. That isn't a multiple of 8, so the double is copied out with memcpy
  // rather than read through a cast pointer.
  EXPECT_EQ(b[68], 2);   // tipoAngoli
  EXPECT_EQ(b[70], 0);   // soloConcavi
  EXPECT_EQ(b[72], 0);   // conDati
  std::memcpy(&x, b.data() + 74, 8);
  EXPECT_EQ(x, 0.25);

  cPoligono letto;
  LettoreBinario r(b);
  ASSERT_EQ(letto.Leggi(r), 1);
  EXPECT_EQ(Vertici(letto), Vertici(p));
  EXPECT_EQ(letto.tipoAngoli, 2);
  EXPECT_EQ(letto.soloConcavi, 0);
  EXPECT_EQ(letto.raggioAngoli, 0.25);
  EXPECT_EQ(letto.evidenziato, 0);  // not stored: the reader's own value stays
}

TEST(cPoligonoFile, DatiDeiVerticiSeguonoChiusuraEInversione) {
  // Stored clockwise with the first vertex repeated last: the repeat closes the
  // polygon and goes, the rest is reversed, and each record stays with its vertex.
  Immagine im;
  im.vertici = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
  im.conDati = 1;
  im.codici = {10, 11, 12, 13, 14};
  const cPoligono p = Letto(Byte(im));
  EXPECT_EQ(Vertici(p), (std::vector<PointR>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  ASSERT_TRUE(p.ConDati());
  // Code 14 goes with the repeated vertex. Reversing 10, 11, 12, 13 keeps the first in place and
  // turns the others round: 10, 13, 12, 11.
  EXPECT_EQ(Codici(p), (std::vector<int32_t>{10, 13, 12, 11}));
  EXPECT_EQ(p.Dati()[1].valore, 1.3);
  EXPECT_EQ(p.Dati()[1].punto, PointR(13, 0));

  // A round trip keeps them, and the 32-byte records follow the radius.
  ScrittoreBinario w;
  p.Scrivi(w);
  EXPECT_EQ(w.Dimensione(), 4u + 4 * 16 + 6 + 8 + 4 * 32);
  EXPECT_EQ(Codici(Letto(w.Dati())), Codici(p));
}

TEST(cPoligonoFile, DatiParalleliNelleModifiche) {
  Immagine im;
  im.vertici = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  im.conDati = 1;
  im.codici = {1, 2, 3, 4};
  cPoligono p = Letto(Byte(im));
  // Chamfers vertex 2 alone. Its record, code 3, goes with it, and the two new vertices get
  // records with code 0.
  p.SmussaVertici(1, 0, 2);
  EXPECT_EQ(Codici(p), (std::vector<int32_t>{1, 2, 0, 0, 4}));
  // Rotating by one gives 2, 0, 0, 4, 1; removing index 3 then takes out the 4.
  p.RuotaVertici(1);
  p.RimuoviVertice(3);
  EXPECT_EQ(Codici(p), (std::vector<int32_t>{2, 0, 0, 1}));
  p.InvertiVerso();
  EXPECT_EQ(Codici(p), (std::vector<int32_t>{2, 1, 0, 0}));

  p.tipoAngoli = 1;
  p.raggioAngoli = 1;
  p.soloConcavi = 0;
  const cPoligono e = p.ContornoEffettivo();
  // Whatever the rounding does to the number of vertices, there must still be one record for each.
  EXPECT_EQ(static_cast<int>(Codici(e).size()), e.NumeroVertici());
  p.Svuota();
  EXPECT_FALSE(p.ConDati());
}

TEST(cPoligonoFile, LetturaDifettosaLasciaIlPoligono) {
  Immagine im;
  im.vertici = {{0, 0}, {1, 0}, {1, 1}};
  im.conDati = 1;
  im.codici = {1, 2, 3};
  const std::vector<uint8_t> buone = Byte(im);
  std::vector<uint8_t> enorme = buone;
  // The count is stored low byte first, so 03 10 00 00 reads as 0x1003 = 4099, far more than the
  // bytes that follow could hold.
  enorme[1] = 0x10;  // 4099 vertices announced
  std::vector<uint8_t> negativo = buone;
  // Sets the sign bit of the 32-bit count.
  negativo[3] = 0x80;
  // The cuts fall at different stages of the read: 30 bytes end inside the second vertex, 4 + 48 +
  // 3 = 55 inside the second flag, and the last one lacks a single byte of the third record.
  struct Caso {
    const char* nome;
    std::vector<uint8_t> b;
  } casi[] = {
      {"vuoto", {}},
      {"tronco nei vertici", {buone.begin(), buone.begin() + 30}},
      {"tronco nei flag", {buone.begin(), buone.begin() + 4 + 48 + 3}},
      {"tronco nei dati", {buone.begin(), buone.end() - 1}},
      {"conteggio oltre i byte", enorme},
      {"conteggio negativo", negativo},
  };
  for (const Caso& c : casi) {
    // Has 4 vertices while the image announces 3, so a polygon replaced before the failure was
    // noticed would show in the count.
    cPoligono p(5, 5, 6, 6);
    LettoreBinario r(c.b);
    EXPECT_EQ(p.Leggi(r), 0) << c.nome;
    EXPECT_EQ(p.NumeroVertici(), 4) << c.nome;
    EXPECT_FALSE(p.ConDati()) << c.nome;
  }
}

TEST(cPoligonoFile, FormaDiTesto) {
  // The Italian locale writes decimals with a comma, yet the text must still be read with a point.
  // If the locale isn't installed, setlocale returns null and the cases run in the current one.
  const char* it = std::setlocale(LC_ALL, "it_IT.UTF-8");
  struct Caso {
    const char* nome;
    std::string testo;
    int risultato;
    std::vector<PointR> vertici;
  } casi[] = {
      {"tre vertici così come sono", "3\n0.5  0  1  0  1  1.25  \n", 1, {{0.5, 0}, {1, 0}, {1, 1.25}}},
      {"nessun vertice", "0\n\n", 1, {}},
      {"più vertici annunciati che scritti", "4\n0  0  1  0  \n", 0, {{9, 9}}},
      {"conteggio negativo", "-2\n0  0  \n", 0, {{9, 9}}},
      {"numero illeggibile", "2\n0  x  1  1  \n", 0, {{9, 9}}},
  };
  for (const Caso& c : casi) {
    cPoligono p;
    // A vertex found in no case text: it must survive a failed read and disappear after a good
    // one, even one with no vertices.
    p.AggiungiVertice({9, 9}, 1);
    p.evidenziato = 1;
    // The stream is opened for reading only, so the text behind the const_cast isn't written to.
    FILE* f = fmemopen(const_cast<char*>(c.testo.data()), c.testo.size(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(p.LeggiTesto(f), c.risultato) << c.nome;
    std::fclose(f);
    EXPECT_EQ(Vertici(p), c.vertici) << c.nome;
    EXPECT_EQ(p.evidenziato, 1) << c.nome;
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  if (it) std::setlocale(LC_ALL, "C");
}

// Reading applies the closing rule of adding the vertices one by one, whether
// or not a vertex comes back on the first one (and wherever it does).
TEST(cPoligonoFile, LetturaComeVerticeDopoVertice) {
  const std::vector<std::vector<PointR>> casi = {
      {},
      {{1, 1}},
      {{0, 0}, {0, 1}, {1, 1}, {1, 0}},                  // clockwise, not closed: kept as stored
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
      {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}},          // closed clockwise: reversed
      {{0, 0}, {0, 1}, {0, 0}, {1, 1}, {1, 0}},          // back on the first midway
      {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 5e-7}},       // within the closing tolerance
  };
  for (const auto& v : casi) {
    cPoligono atteso;
    // The reference is built with the closing flag on at each step, and its return value is
    // ignored because a closing vertex gives 0.
    for (const PointR& p : v) atteso.AggiungiVertice(p, 1);
    Immagine im;
    im.vertici = v;
    const cPoligono senza = Letto(Byte(im));
    EXPECT_EQ(Vertici(senza), Vertici(atteso)) << v.size();
    EXPECT_FALSE(senza.ConDati());
    im.conDati = 1;
    for (size_t i = 0; i < v.size(); ++i) im.codici.push_back(static_cast<int32_t>(i));
    const cPoligono con = Letto(Byte(im));
    EXPECT_EQ(Vertici(con), Vertici(atteso)) << v.size();
    // A vertex dropped by the closing rule must take its record with it, or the lists would differ
    // in length.
    EXPECT_EQ(Codici(con).size(), Vertici(atteso).size());
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
