/*
 * Checks a single reinforcement layer: its defaults, its binary and text forms, equality, and the
 * geometry derived from it. Most tests start from one sample with recognisable values and compare
 * whole binary images, so a change to any written field is noticed. The binary and text readers
 * follow the same rule: the type index must be below the number of types given, and a refused read
 * leaves the object as it was.
 */
#include "model/Rinforzo.h"

#include <gtest/gtest.h>

#include <functional>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// The values are exact binary fractions, so they can be compared without tolerance. Type 2 needs a
// reader that is told of at least three types.
cRinforzo RinforzoDistinto() {
  cRinforzo r;
  r.tipologia = 2;
  r.y = -1.5;
  r.L = 3.25;
  r.Lrv = 0.5;
  r.Lro = 1.0;
  r.valore1 = 7.5;
  r.valore2 = 8.5;
  r.indice1 = 11;
  r.indice2 = 12;
  r.inizio = {-2.75, -1.5};
  r.fds = 0.625;
  r.fpo = 0.875;
  // The outline of a layer with its wrap: inner end, start, top of the wrap, end of the return.
  for (PointR p : {PointR(0.5, -1.5), PointR(-2.75, -1.5), PointR(-2.75, -1.0), PointR(-1.75, -1.0)})
    r.contorno.AggiungiVertice(p, 1);
  return r;
}

std::vector<uint8_t> Immagine(const cRinforzo& r) {
  ScrittoreBinario w;
  r.ScriviRinforzo(w);
  return w.Dati();
}

TEST(Rinforzo, Predefinito) {
  const cRinforzo r;
  EXPECT_EQ(r.tipologia, 0);
  EXPECT_EQ(r.y, 0.0);
  EXPECT_EQ(r.L, 0.0);
  EXPECT_EQ(r.indice1, -1);
  EXPECT_EQ(r.indice2, -1);
  EXPECT_EQ(r.inizio, PointR(0.0, 0.0));
  // An import from text that lacks the line with these two factors ends up with the same 0.9.
  EXPECT_EQ(r.fds, 0.9);
  EXPECT_EQ(r.fpo, 0.9);
  EXPECT_TRUE(r.contorno.Vuoto());
}

TEST(Rinforzo, TracciatoBinario) {
  const cRinforzo r = RinforzoDistinto();
  const std::vector<uint8_t> img = Immagine(r);
  // Four vertices of 16 bytes plus 18 bytes around them make 82.
  const size_t poligono = 4 + 4 * 16 + 3 * 2 + 8;
  // The 76 bytes before the polygon are an integer, six doubles, two integers and two doubles: 4 +
  // 48 + 8 + 16. With the two factors after it the image is 76 + 82 + 16 = 174 bytes.
  ASSERT_EQ(img.size(), 76 + poligono + 16);
  EXPECT_EQ(IntA(img, 0), 2);
  const double doubles[] = {-1.5, 3.25, 0.5, 1.0, 7.5, 8.5};
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(DoubleA(img, 4 + 8 * k), doubles[k]) << k;
  EXPECT_EQ(IntA(img, 52), 11);
  EXPECT_EQ(IntA(img, 56), 12);
  EXPECT_EQ(DoubleA(img, 60), -2.75);
  EXPECT_EQ(DoubleA(img, 68), -1.5);
  EXPECT_EQ(IntA(img, 76), 4);
  EXPECT_EQ(DoubleA(img, 80), 0.5);
  // The polygon varies in length, so the factors have no fixed offset: here they fall at 158 and
  // 166.
  EXPECT_EQ(DoubleA(img, 76 + poligono), 0.625);
  EXPECT_EQ(DoubleA(img, 76 + poligono + 8), 0.875);

  cRinforzo l;
  l.contorno.AggiungiVertice({9, 9}, 1);  // replaced, not added to
  LettoreBinario lr(img);
  ASSERT_TRUE(l.LeggiRinforzo(lr, 3));
  EXPECT_TRUE(lr.Finito());
  EXPECT_EQ(Immagine(l), img);
  // The equality below ignores indice1 and indice2, so it takes the image comparison and this
  // check to cover them.
  EXPECT_EQ(l.indice1, 11);
  EXPECT_TRUE(l == r);
}

TEST(Rinforzo, LetturaRifiutataLasciaIlRinforzo) {
  const std::vector<uint8_t> img = Immagine(RinforzoDistinto());
  const std::vector<uint8_t> prima = Immagine(cRinforzo());
  // Cuts the image at each possible length; fields decoded before the cut must not reach the
  // object.
  for (size_t n = 0; n < img.size(); ++n) {
    cRinforzo r;
    LettoreBinario lr(img.data(), n);
    EXPECT_FALSE(r.LeggiRinforzo(lr)) << n;
    EXPECT_EQ(Immagine(r), prima) << n;
  }
  // The type index must name one of the types.
  const struct {
    int32_t tipologia;
    int numeroTipologie;
    bool ok;
  } casi[] = {{2, 3, true}, {0, 1, true}, {2, 2, false}, {-1, 3, false}, {0, 0, false}};
  // Valid means 0 <= index < count: 2 passes with three types and fails with two, and with no
  // types even 0 fails.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.tipologia);
    std::vector<uint8_t> b = img;
    // Overwrites just the leading integer; the rest of the image stays valid, so the index alone
    // decides the outcome.
    Codifica(b, 0, Tipo::Int, c.tipologia);
    cRinforzo r;
    LettoreBinario lr(b);
    EXPECT_EQ(r.LeggiRinforzo(lr, c.numeroTipologie), c.ok);
    EXPECT_EQ(lr.Ok(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(Immagine(r), prima);
    }
  }
}

TEST(Rinforzo, Uguaglianza) {
  const struct {
    const char* nome;
    std::function<void(cRinforzo&)> cambia;
    // Three changes keep the objects equal: the two indices are not compared, and an outline that
    // starts from another vertex is the same outline. The start point has no tolerance, since
    // 1e-12 is already a difference.
    bool uguali;
  } casi[] = {
      {"indice1", [](auto& r) { r.indice1 = 5; }, true},
      {"indice2", [](auto& r) { r.indice2 = 5; }, true},
      {"contorno in altro ordine", [](auto& r) { r.contorno.RuotaVertici(2); }, true},
      {"tipologia", [](auto& r) { r.tipologia = 0; }, false},
      {"y", [](auto& r) { r.y += 0.01; }, false},
      {"L", [](auto& r) { r.L += 0.01; }, false},
      {"Lrv", [](auto& r) { r.Lrv += 0.01; }, false},
      {"Lro", [](auto& r) { r.Lro += 0.01; }, false},
      {"valore1", [](auto& r) { r.valore1 += 1; }, false},
      {"valore2", [](auto& r) { r.valore2 += 1; }, false},
      {"inizio", [](auto& r) { r.inizio.x += 1e-12; }, false},
      {"fds", [](auto& r) { r.fds += 0.1; }, false},
      {"fpo", [](auto& r) { r.fpo += 0.1; }, false},
      {"contorno", [](auto& r) { r.contorno[3]->x += 0.1; }, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const cRinforzo a = RinforzoDistinto();
    cRinforzo b(a);  // deep copy
    c.cambia(b);
    EXPECT_EQ(a == b, c.uguali);
    // The last case writes through a vertex pointer of the copy; if the two shared their vertices,
    // the original would change here.
    EXPECT_TRUE(a == RinforzoDistinto());
  }
}

TEST(Rinforzo, PresaESegmento) {
  const cRinforzo r = RinforzoDistinto();  // bounding rectangle x -2.75 .. 0.5, y -1.5 .. -1.0
  const struct {
    PointR p;
    bool dentro;
  } casi[] = {
      {{0.0, -1.25}, true},
      {{-2.75, -1.5}, true},   // corner
      {{-1.0, -1.0}, true},    // top edge, outside the outline itself
      {{0.51, -1.25}, false},
      {{0.0, -0.99}, false},
  };
  // The test is on the bounding rectangle, edges included, and not on the outline.
  for (const auto& c : casi) EXPECT_EQ(r.Contiene(c.p), c.dentro) << c.p.x << " " << c.p.y;
  // An empty outline has no rectangle to hit, so even the origin, its default start, is outside.
  EXPECT_FALSE(cRinforzo().Contiene({0.0, 0.0}));

  // Runs from the start point along the length at constant y: -2.75 + 3.25 = 0.5.
  const cSegmento s = r.Segmento();
  EXPECT_EQ(s.A, PointR(-2.75, -1.5));
  EXPECT_EQ(s.B, PointR(0.5, -1.5));
}

TEST(Rinforzo, Testo) {
  // Eleven values in order: type, y, L, Lrv, Lro, valore1, valore2, indice1, indice2, then x and y
  // of the start.
  const std::string riga = "1 -2.5 3 0.4 1.2 5 6 7 8 -3 -2.5\n";
  const std::string poligono = "3\n0  0  1  0  1  1  \n";
  const struct {
    const char* nome;
    std::string testo;
    // Nonzero means the text goes from the first line straight to the polygon, without the line of
    // the two factors.
    int importa;
    bool ok;
  } casi[] = {
      {"completo", riga + "0.6 0.7\n" + poligono, 0, true},
      {"importazione, senza attriti", riga + poligono, 1, true},
      {"attriti malformati", riga + "0.6 x\n" + poligono, 0, false},
      {"campo malformato", "1 -2.5 3 0.4 abc 5 6 7 8 -3 -2.5\n" + poligono, 1, false},
      {"testo finito", "1 -2.5 3 0.4 1.2 5 6 7 8 -3\n", 1, false},
      {"poligono corto", riga + "3\n0  0  1  0\n", 1, false},
      {"tipologia oltre quelle presenti", "4" + riga.substr(1) + poligono, 1, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cRinforzo r;
    FileTesto f(c.testo);
    // Three types are present, so the line that begins with 4 is refused although it is well
    // formed.
    ASSERT_EQ(r.LeggiRinforzoTesto(f, c.importa, 3), c.ok);
    if (!c.ok) {
      // Holds for the short polygon too, where the whole first line had already been read
      // correctly.
      EXPECT_EQ(Immagine(r), Immagine(cRinforzo()));
      continue;
    }
    EXPECT_EQ(r.tipologia, 1);
    EXPECT_EQ(r.y, -2.5);
    EXPECT_EQ(r.L, 3.0);
    EXPECT_EQ(r.Lrv, 0.4);
    EXPECT_EQ(r.Lro, 1.2);
    EXPECT_EQ(r.valore1, 5.0);
    EXPECT_EQ(r.valore2, 6.0);
    EXPECT_EQ(r.indice1, 7);
    EXPECT_EQ(r.indice2, 8);
    EXPECT_EQ(r.inizio, PointR(-3.0, -2.5));
    EXPECT_EQ(r.fds, c.importa ? 0.9 : 0.6);
    EXPECT_EQ(r.fpo, c.importa ? 0.9 : 0.7);
    EXPECT_EQ(r.contorno.NumeroVertici(), 3);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
