/*
 * Checks the intersection of infinite lines and of segments, where the return value says which
 * segments contain the point and the point itself comes back through pointers.
 */
#include "geometry/Intersezioni.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

TEST(Intersezioni, RetteParalleleSottoLaTolleranza) {
  double x = 7, y = 7;
  // Determinant 1e-7.
  EXPECT_EQ(IntersezioneRette(0, 0, 1, 0, 0, 0, 1, 1e-7, &x, &y), 0);
  // Parallel lines leave the outputs untouched, so the initial 7 survives.
  EXPECT_EQ(x, 7);
  EXPECT_EQ(IntersezioneRette(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  // The point (5, 0) lies beyond the first pair of points: they define a line, not a segment.
  EXPECT_EQ(IntersezioneRette(0, 0, 1, 0, 5, -1, 5, 3, &x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 0);
}

TEST(Intersezioni, Segmenti) {
  struct Caso {
    const char* nome;
    PointR a1, a2, b1, b2;
    int atteso;
    PointR x;
  };
  const Caso casi[] = {
      {"incrocio a meta'", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 3, {1, 1}},
      {"fuori da entrambi", {0, 0}, {1, 1}, {3, 0}, {4, -1}, 0, {1.5, 1.5}},
      {"solo su A", {0, 0}, {4, 0}, {1, 1}, {1, 2}, 1, {1, 0}},
      {"solo su B", {1, 1}, {1, 2}, {0, 0}, {4, 0}, 2, {1, 0}},
      {"a T sull'estremo di A", {0, 0}, {1, 0}, {1, -1}, {1, 1}, 3, {1, 0}},
      {"oltre A di meno di mezzo millesimo", {0, 0}, {1, 0}, {1.0004, -1}, {1.0004, 1}, 3, {1.0004, 0}},
      {"oltre A di piu' di mezzo millesimo", {0, 0}, {1, 0}, {1.0006, -1}, {1.0006, 1}, 2, {1.0006, 0}},
      {"prima di A", {0, 0}, {1, 0}, {-0.0001, -1}, {-0.0001, 1}, 2, {-0.0001, 0}},
      {"oltre B di 1e-9", {0, -1}, {0, 1}, {-1, 0}, {-1e-9, 0}, 3, {0, 0}},
      {"oltre B di 1e-7", {0, -1}, {0, 1}, {-1, 0}, {-1e-7, 0}, 1, {0, 0}},
  };
  // The result adds 1 when the point is on A and 2 when it is on B, so 3 is a real crossing. The
  // tolerance is not symmetric: past the end of A 0.0004 is accepted, before its start 0.0001 is
  // not, and past the end of B the limit lies between 1e-9 and 1e-7.
  for (const Caso& c : casi) {
    PointR x(99, 99);
    EXPECT_EQ(IntersezioneSegmenti(c.a1, c.a2, c.b1, c.b2, &x), c.atteso) << c.nome;
    EXPECT_NEAR(x.x, c.x.x, 1e-12) << c.nome;
    EXPECT_NEAR(x.y, c.x.y, 1e-12) << c.nome;
  }
  PointR x(99, 99);
  // Parallel segments also return 0 but leave x alone, whereas a crossing outside both segments
  // returns 0 and still writes the point.
  EXPECT_EQ(IntersezioneSegmenti({0, 0}, {1, 0}, {0, 1}, {1, 1}, &x), 0);
  EXPECT_EQ(x, PointR(99, 99));
}

}  // namespace SPAZIO_PROVA
}  // namespace
