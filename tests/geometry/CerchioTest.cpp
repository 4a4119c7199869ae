#include "geometry/Cerchio.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "geometry/FlussoBinario.h"

namespace {

constexpr double pi = std::numbers::pi;

double DoubleA(const std::vector<uint8_t>& b, size_t pos) {
  uint64_t u = 0;
  for (int k = 0; k < 8; ++k) u |= uint64_t{b.at(pos + k)} << (8 * k);
  return std::bit_cast<double>(u);
}

}  // namespace

TEST(Cerchio, AngoloPuntoInZeroDuePi) {
  cCerchio c;
  c.centro = {2, 3};
  c.raggio = 5;
  const struct {
    PointR p;
    double atteso;
  } casi[] = {
      {{7, 3}, 0},          {{2, 8}, pi / 2},          {{-3, 3}, pi},
      {{2, -2}, 3 * pi / 2}, {{3, 4}, pi / 4},           {{3, 2}, 7 * pi / 4},
      {{1, 2}, 5 * pi / 4},  {{2 + 1, 3 - 1e-13}, 2 * pi - 1e-13},
  };
  for (const auto& k : casi) {
    const double a = c.AngoloPunto(k.p);
    EXPECT_NEAR(a, k.atteso, 1e-12) << k.p.x << "," << k.p.y;
    EXPECT_LT(a, 2 * pi);
  }
}

TEST(Cerchio, Accessori) {
  cCerchio c;
  EXPECT_EQ(c.Estremo(0), &c.inizio);
  EXPECT_EQ(c.Estremo(1), &c.fine);
  EXPECT_EQ(c.Estremo(-3), &c.fine);
  *c.Raggio() = 4;
  EXPECT_EQ(c.raggio, 4);
  EXPECT_EQ(c.Centro(), &c.centro);
}

TEST(Cerchio, FormaBinaria) {
  cCerchio c;
  c.arco = 1;
  c.centro = {1, 2};
  c.inizio = {3, 4};
  c.fine = {5, 6};
  c.raggio = 7;
  ScrittoreBinario w;
  EXPECT_EQ(c.Scrivi(w), 1);
  const auto& b = w.Dati();
  ASSERT_EQ(b.size(), 60u);
  EXPECT_EQ(b[0], 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(DoubleA(b, 4 + 8 * i), i + 1.0) << "offset " << 4 + 8 * i;

  cCerchio letto;
  LettoreBinario r(b);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(letto.arco, 1);
  EXPECT_EQ(letto.fine, PointR(5, 6));
  EXPECT_EQ(letto.raggio, 7);

  const std::vector<uint8_t> corto(b.begin(), b.end() - 1);
  cCerchio intatto;
  LettoreBinario rc(corto);
  EXPECT_FALSE(intatto.Leggi(rc));
  EXPECT_EQ(intatto.arco, 0);
  EXPECT_EQ(intatto.raggio, 0);
}
