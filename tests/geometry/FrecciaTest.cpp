/*
 * Checks the five points of an arrow, in real and in screen coordinates: base, tip, two barbs and
 * the tip again, so that a single polyline draws the shaft and a closed head.
 */
#include "geometry/Freccia.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {
namespace SPAZIO_PROVA {

TEST(Freccia, PuntiRuotatiInSensoOrario) {
  struct Caso {
    const char* nome;
    double angolo;
    PointR attesi[5];
  };
  // A base away from the origin shows that the rotation is about the base itself.
  const PointR base(1, 2);
  const Caso casi[] = {
      {"lungo +x", 0, {{1, 2}, {11, 2}, {10, 2.5}, {10, 1.5}, {11, 2}}},
      {"verso il basso", std::numbers::pi / 2, {{1, 2}, {1, -8}, {1.5, -7}, {0.5, -7}, {1, -8}}},
      {"verso -x", std::numbers::pi, {{1, 2}, {-9, 2}, {-8, 1.5}, {-8, 2.5}, {-9, 2}}},
  };
  for (const Caso& c : casi) {
    PointR out[5];
    // The head scales with the length: for 10 the barbs are 1 back from the tip and 0.5 to each
    // side. Angles turn clockwise, so π/2 sends the tip from (11, 2) to (1, -8).
    PuntiFreccia(out, base, 10, c.angolo);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(out[i].x, c.attesi[i].x, 1e-12) << c.nome << " " << i;
      EXPECT_NEAR(out[i].y, c.attesi[i].y, 1e-12) << c.nome << " " << i;
    }
  }
}

TEST(Freccia, PuntiSchermo) {
  struct Caso {
    TPoint p1, p2;
    TPoint attesi[5];
  };
  // Length 100 puts the barbs at 90 with half-width (100 / 10) * 0.5 = 5. Coinciding ends have no
  // direction, and the five points must then collapse onto the start.
  const Caso casi[] = {
      {{0, 0}, {100, 0}, {{0, 0}, {100, 0}, {90, -5}, {90, 5}, {100, 0}}},
      // Length 25: barbs at 23 (22.5 rounded up), half-width (25 / 10) * 0.5 = 1.
      {{0, 0}, {0, 25}, {{0, 0}, {0, 25}, {1, 23}, {-1, 23}, {0, 25}}},
      {{10, 10}, {10, 10}, {{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}}},
  };
  for (const Caso& c : casi) {
    TPoint out[5];
    PuntiFrecciaSchermo(c.p1, c.p2, out);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(out[i].x, c.attesi[i].x) << i;
      EXPECT_EQ(out[i].y, c.attesi[i].y) << i;
    }
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
