/*
 * Checks the line that bounds a soil stratum: its binary record, its text form, its construction
 * from two points, and the search for the soil at a point. Esempio is the common reference, and
 * the binary and text tests must both arrive at the same bytes. A failed read has to leave the
 * record as it was.
 */
#include "model/Superficie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OpzioniTracciato.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// The values are exact in binary, so the tests can compare with equality. Soil 3 needs at least
// four soils when read back. The text in the Testo test repeats these numbers and must change with
// them.
cSuperficie Esempio() {
  cSuperficie s;
  s.P1 = {-1.5, -4.25};
  s.P2 = {2.5, -3.75};
  s.inclinazione = 7.5;
  s.terreno = 3;
  s.spessore = 4.5;
  s.puntoLontano = {120.5, -80.25};
  return s;
}

TEST(Superficie, TracciatoEPredefiniti) {
  const std::vector<uint8_t> img = Immagine(cSuperficie{});
  ASSERT_EQ(img.size(), cSuperficie::Dimensione);
  const struct {
    size_t off;
    Tipo tipo;
    double valore;
  } predefiniti[] = {{0, Tipo::Double, 0.0},  {8, Tipo::Double, 0.0},  {16, Tipo::Double, 1.0},
                     {24, Tipo::Double, 0.0}, {32, Tipo::Double, 0.0}, {40, Tipo::Int, 0},
                     {44, Tipo::Int, 0},      {48, Tipo::Double, 2.0}, {56, Tipo::Double, 1e10},
                     {64, Tipo::Double, 1e10}};
  for (const auto& p : predefiniti) EXPECT_EQ(Decodifica(img, p.off, p.tipo), p.valore) << "offset " << p.off;

  const cSuperficie s = Esempio();
  const std::vector<uint8_t> e = Immagine(s);
  const struct {
    size_t off;
    Tipo tipo;
    double valore;
  } valori[] = {{0, Tipo::Double, -1.5}, {8, Tipo::Double, -4.25}, {16, Tipo::Double, 2.5},
                {24, Tipo::Double, -3.75}, {32, Tipo::Double, 7.5}, {40, Tipo::Int, 3},
                {44, Tipo::Int, 0},        {48, Tipo::Double, 4.5}, {56, Tipo::Double, 120.5},
                {64, Tipo::Double, -80.25}};
  for (const auto& v : valori) EXPECT_EQ(Decodifica(e, v.off, v.tipo), v.valore) << "offset " << v.off;

  cSuperficie l;
  LettoreBinario r(e);
  // The 4 is the number of soils, so index 3 is the last one accepted.
  ASSERT_TRUE(l.Leggi(r, 4));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(Immagine(l), e);
}

TEST(Superficie, LetturaRifiutataLasciaIlRecord) {
  const std::vector<uint8_t> e = Immagine(Esempio());
  std::vector<uint8_t> negativo = e;
  // Offset 40 holds the soil index, as in the tables above.
  Codifica(negativo, 40, Tipo::Int, -1);
  const struct {
    const char* nome;
    std::vector<uint8_t> img;
    int terreni;
  } casi[] = {
      {"troncato", std::vector<uint8_t>(e.begin(), e.end() - 1), 4},
      {"terreno oltre quelli presenti", e, 3},
      {"terreno negativo", negativo, 4},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cSuperficie s;
    LettoreBinario r(c.img);
    EXPECT_FALSE(s.Leggi(r, c.terreni));
    EXPECT_EQ(Immagine(s), Immagine(cSuperficie{}));
  }
}

TEST(Superficie, CostruttoreDaDuePunti) {
  // The line rises 2 over 2, hence pi / 4. At x = 5 it is at -2 + 5 = 3.
  const cSuperficie s({0.0, -2.0}, {2.0, 0.0}, 1);
  EXPECT_DOUBLE_EQ(s.inclinazione, std::numbers::pi / 4);  // radians
  EXPECT_EQ(s.terreno, 1);
  EXPECT_EQ(s.spessore, 2.0);
  EXPECT_EQ(s.puntoLontano, PointR(2.0, 0.0));
  EXPECT_DOUBLE_EQ(s.QuotaInAscissa(5.0), 3.0);   // beyond P2 the line goes on
  EXPECT_DOUBLE_EQ(s.QuotaInAscissa(-1.0), -3.0);
}

TEST(Superficie, Testo) {
  // The second row puts the soil before the inclination, the reverse of the binary record.
  const std::string testo = "-1.5 -4.25 2.5 -3.75\n3 7.5 4.5\n120.5 -80.25\n";
  {
    cSuperficie s;
    FileTesto f(testo);
    ASSERT_TRUE(s.LeggiTesto(f, 4));
    EXPECT_EQ(Immagine(s), Immagine(Esempio()));
  }
  const struct {
    const char* nome;
    std::string testo;
  } cattivi[] = {
      {"riga mancante", "-1.5 -4.25 2.5 -3.75\n3 7.5 4.5\n"},
      {"numero malformato", "-1.5 -4.25 x -3.75\n3 7.5 4.5\n120.5 -80.25\n"},
      {"terreno oltre quelli presenti", "-1.5 -4.25 2.5 -3.75\n4 7.5 4.5\n120.5 -80.25\n"},
  };
  for (const auto& c : cattivi) {
    SCOPED_TRACE(c.nome);
    cSuperficie s;
    FileTesto f(c.testo);
    EXPECT_FALSE(s.LeggiTesto(f, 4));
    EXPECT_EQ(Immagine(s), Immagine(cSuperficie{}));
  }
}

TEST(Superficie, TerrenoInPunto) {
  // Three strata from the top down: a line falling 1 in 10, then two levels.
  cSuperficie strati[3] = {cSuperficie({0.0, 0.0}, {10.0, -1.0}, 5), cSuperficie({0.0, -3.0}, {1.0, -3.0}, 6),
                           cSuperficie({0.0, -6.0}, {1.0, -6.0}, 7)};
  // At x = 5 the first line is at -0.5. A point on it belongs to the first stratum, while a point
  // on a lower line belongs to the stratum below.
  const struct {
    PointR p;
    int indice;
    int terreno;
  } casi[] = {
      {{5.0, 2.0}, 0, 5},   {{5.0, -0.5}, 0, 5},  // on the first line
      {{5.0, -0.6}, 1, 6},  {{5.0, -2.9}, 1, 6},
      {{5.0, -3.0}, 2, 7},  // on a lower line: the stratum below it
      {{5.0, -4.0}, 2, 7},  {{5.0, -50.0}, 2, 7},  // below every line: the last stratum
  };
  for (const auto& c : casi) {
    // A value the search does not return, so an index left unwritten is noticed.
    int indice = -9;
    EXPECT_EQ(TerrenoInPunto(strati, c.p, &indice), c.terreno) << c.p.x << " " << c.p.y;
    EXPECT_EQ(indice, c.indice) << c.p.x << " " << c.p.y;
  }
  int indice = 0;
  // With no strata both the soil and the index are -1.
  EXPECT_EQ(TerrenoInPunto({}, {0.0, 0.0}, &indice), -1);
  EXPECT_EQ(indice, -1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
