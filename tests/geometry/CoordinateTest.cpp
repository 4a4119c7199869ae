/*
 * Checks the plane geometry helpers: conversion between local and global axes, distance and
 * membership against a line or segment, rounding to screen points, point lookup, angles and signed
 * areas. The line helpers take their direction from the order of the two points, and left of that
 * direction is positive. Tolerances are probed with values on both sides of the limit.
 */
#include "geometry/Coordinate.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
namespace SPAZIO_PROVA {

void Vicini(const PointR& a, const PointR& b, const char* nome, double toll = 1e-12) {
  EXPECT_NEAR(a.x, b.x, toll) << nome;
  EXPECT_NEAR(a.y, b.y, toll) << nome;
}

TEST(Coordinate, LocaliEGlobaliUnaInversaDellAltra) {
  struct Caso {
    const char* nome;
    PointR p1, p2, q, locale;
  };
  // Along (0.6, 0.8) from (1, 1): 3 along and 2 to the left is (1.2, 4.6).
  const Caso casi[] = {
      {"obliquo, a sinistra", {1, 1}, {4, 5}, {1.2, 4.6}, {3, 2}},
      {"obliquo, a destra", {1, 1}, {4, 5}, {1 + 1.8 + 1.6, 1 + 2.4 - 1.2}, {3, -2}},
      {"verso -x", {0, 0}, {-2, 0}, {-1, -1}, {1, 1}},
      {"dietro l'origine", {0, 0}, {0, 3}, {0, -2}, {-2, 0}},
  };
  // In the second case 3 along (0.6, 0.8) is (1.8, 2.4) and 2 to the right is (1.6, -1.2). p2
  // gives the direction, not a scale: its distance of 5 does not alter the local 3.
  for (const Caso& c : casi) {
    Vicini(CoordinateLocali(c.p1, c.p2, c.q), c.locale, c.nome);
    Vicini(CoordinateGlobali(c.p1, c.p2, c.locale), c.q, c.nome);
  }
}

TEST(Coordinate, DistanzaDaRettaConSegnoEZeroSottoLaTolleranza) {
  const PointR a(0, 0), b(2, 0);
  EXPECT_DOUBLE_EQ(DistanzaDaRetta(a, b, {1, 3}), 3);
  // Swapping the two points reverses the direction, so the same point is now on the right and the
  // sign flips.
  EXPECT_DOUBLE_EQ(DistanzaDaRetta(b, a, {1, 3}), -3);
  // A tiny distance becomes exactly 0, so a caller can compare with 0; 2e-9 is already returned as
  // it is.
  EXPECT_EQ(DistanzaDaRetta(a, b, {1, 5e-10}), 0.0);
  EXPECT_EQ(DistanzaDaRetta(a, b, {1, 2e-9}), 2e-9);
}

TEST(Coordinate, PuntoSuSegmento) {
  struct Caso {
    const char* nome;
    PointR p;
    bool atteso;
  };
  const PointR a(0, 0), b(1, 0);
  const Caso casi[] = {
      {"estremo B", {1, 0}, true},
      {"estremo A", {0, 0}, true},
      {"in mezzo", {0.5, 0}, true},
      {"1e-10 oltre B", {1 + 1e-10, 0}, true},
      {"1e-8 oltre B", {1 + 1e-8, 0}, false},
      {"1e-8 prima di A", {-1e-8, 0}, false},
      {"1e-8 di lato", {0.5, 1e-8}, false},
      {"5e-10 di lato", {0.5, 5e-10}, true},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(PuntoSuSegmento(a, b, c.p), c.atteso) << c.nome;
    // The same test on the segment turned end for end.
    EXPECT_EQ(PuntoSuSegmento(b, a, PointR(1 - c.p.x, -c.p.y)), c.atteso) << c.nome << " (inverso)";
  }
  // A segment of zero length still contains its own point, and must not fail on the missing
  // direction.
  EXPECT_TRUE(PuntoSuSegmento(a, a, a));
  EXPECT_FALSE(PuntoSuSegmento(a, a, {1, 1}));
}

TEST(Coordinate, SegmentoParalleloASinistra) {
  PointR q1, q2;
  SegmentoParallelo({0, 0}, {2, 0}, 1.5, &q1, &q2);
  Vicini(q1, {0, 1.5}, "q1");
  Vicini(q2, {2, 1.5}, "q2");
  // Along +y the left side is -x, so the offset lowers x.
  SegmentoParallelo({0, 0}, {0, 2}, 1, &q1, &q2);
  Vicini(q1, {-1, 0}, "q1 verticale");
  Vicini(q2, {-1, 2}, "q2 verticale");
}

TEST(Coordinate, PuntiSchermo) {
  EXPECT_EQ(CoordinateGlobaliSchermo(0, 0, 10, 0, 9, -1), (TPoint{9, -1}));
  // Along (0, 25), 23 forward and -1 to the left, that is 1 to the right, is (1, 23).
  EXPECT_EQ(CoordinateGlobaliSchermo(0, 0, 0, 25, 23, -1), (TPoint{1, 23}));
  EXPECT_EQ(DistanzaSchermo({0, 0}, {3, 4}), 5);
  EXPECT_EQ(DistanzaSchermo({0, 0}, {1, 1}), 1);
  const PointR punti[] = {{2.5, -2.5}, {0.25, 1.5}};
  TPoint schermo[2];
  ConvertiPunti(2, punti, schermo, 1.0);
  // Halves round upwards, not away from zero: 2.5 gives 3 but -2.5 gives -2.
  EXPECT_EQ(schermo[0], (TPoint{3, -2}));
  EXPECT_EQ(schermo[1], (TPoint{0, 2}));
}

TEST(Coordinate, TrovaPuntoIlPrimoEntroLaTolleranza) {
  const PointR punti[] = {{0, 0}, {1, 1}, {1, 1 + 5e-7}, {2, 2}};
  // The point is 4e-7 from index 1 and 1e-7 from index 2: the earlier match wins over the nearer
  // one.
  EXPECT_EQ(TrovaPunto({1, 1 + 4e-7}, 4, punti), 1);
  EXPECT_EQ(IndicePunto(4, punti, {2, 2 + 9e-7}), 3);
  EXPECT_EQ(TrovaPunto({2, 2 + 1e-6}, 4, punti), -1);
  EXPECT_EQ(TrovaPunto({0, 0}, 0, nullptr), -1);
}

TEST(Coordinate, AngoloTraPunti) {
  constexpr double pi = std::numbers::pi;
  const PointR v(1, 1);
  // Measured counterclockwise from the third argument's arm to the first's: from +x to +y is π/2,
  // and exchanging the arms gives the remaining 3π/2.
  EXPECT_DOUBLE_EQ(AngoloTraPunti({1, 2}, v, {2, 1}), pi / 2);
  EXPECT_DOUBLE_EQ(AngoloTraPunti({2, 1}, v, {1, 2}), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(AngoloTraPunti({0, 1}, v, {2, 1}), pi);
  EXPECT_DOUBLE_EQ(AngoloTraPunti({3, 1}, v, {2, 1}), 0.0);
  EXPECT_NEAR(AngoloTraPunti({2, 2}, v, {2, 1}), pi / 4, 1e-15);
}

TEST(Coordinate, AreaEBaricentro) {
  const PointR antiorario[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  const PointR orario[] = {{0, 0}, {0, 1}, {2, 1}, {2, 0}};
  const PointR triangolo[] = {{0, 0}, {3, 0}, {0, 3}};
  const PointR allineati[] = {{0, 0}, {1, 1}, {2, 2}};
  PointR g(9, 9);
  EXPECT_DOUBLE_EQ(AreaPoligono(antiorario, 4, &g), 2);
  Vicini(g, {1, 0.5}, "rettangolo");
  EXPECT_DOUBLE_EQ(AreaPoligono(orario, 4, &g), -2);
  Vicini(g, {1, 0.5}, "rettangolo orario");
  EXPECT_DOUBLE_EQ(AreaPoligono(triangolo, 3, &g), 4.5);
  Vicini(g, {1, 1}, "triangolo");
  EXPECT_EQ(AreaPoligono(allineati, 3, &g), 0.0);
  // Zero area cannot serve as a divisor, so the centroid is set to the origin, replacing the (1,
  // 1) left by the triangle.
  EXPECT_EQ(g, PointR(0, 0));
  EXPECT_DOUBLE_EQ(AreaPoligono(triangolo, 3), 4.5);
}

}  // namespace SPAZIO_PROVA
}  // namespace
