/*
 * Checks a plane point type: when two points coincide, how one is rounded to a screen pixel, its
 * normal and unit vector, the scaled array copy and the binary form. The tests share no state. The
 * last one writes a record through a field list, compares it with bytes put together by hand, then
 * reads it back.
 */
#include "geometry/PointR.h"

#include <gtest/gtest.h>

#include "platform/Campi.h"
#include "platform/FlussoBinario.h"

namespace {
namespace SPAZIO_PROVA {

TEST(PointR, CoincidenzaStrettamenteSottoLaTolleranza) {
  EXPECT_TRUE(PuntiCoincidenti({0, 0}, {std::sqrt(0.99e-16), 0}));
  EXPECT_FALSE(PuntiCoincidenti({0, 0}, {1e-8, 0}));  // squared distance exactly 1e-16
}

TEST(PointR, PuntoSchermoArrotondaLaMetaInSu) {
  // Halves go towards plus infinity, so 2.5 gives 3 but -2.5 gives -2; rounding away from zero
  // would give -3.
  EXPECT_EQ(PointR(2.5, -2.5).PuntoSchermo(1.0), (TPoint{3, -2}));
  EXPECT_EQ(PointR(1.24, 0.26).PuntoSchermo(10.0), (TPoint{12, 3}));
}

TEST(PointR, NormaleADestraEVettoreNulloSenzaNaN) {
  const PointR n = PointR(0, 2).Normale();  // going up, the right-hand side is +x
  EXPECT_DOUBLE_EQ(n.x, 1.0);
  EXPECT_DOUBLE_EQ(n.y, 0.0);
  EXPECT_GT(ProdottoVettoriale({1, 0}, {0, 1}), 0.0);
  // Dividing by a zero length would give NaN, and NaN equals nothing, so these equalities rule it
  // out too.
  EXPECT_EQ(PointR().Versore(), PointR());
  EXPECT_EQ(PointR().Normale(), PointR());
}

TEST(PointR, DefVetPointRCopiaEScala) {
  const PointR src[2] = {{1, 2}, {3, 4}};
  PointR* v = DefVetPointR(2, src, 2.0);
  EXPECT_EQ(v[1], PointR(6, 8));
  // The array is released with free, not delete[], and belongs to the caller.
  std::free(v);
  EXPECT_EQ(DefVetPointR(0, src), nullptr);
}

TEST(PointR, ImmagineBinariaSedicibyteXPrima) {
  ScrittoreBinario w;
  ScriviPunto(w, {1.0, 2.0});
  ASSERT_EQ(w.Dimensione(), 16u);
  EXPECT_EQ(w.Dati()[7], 0x3F);   // 1.0 = 3FF0...
  EXPECT_EQ(w.Dati()[15], 0x40);  // 2.0 = 4000...
}

// A point in a record's field list is its two doubles.
TEST(PointR, CampoDiUnRecord) {
  struct Segnaposto {
    PointR p{1.5, -2};
    int32_t n = 4;
  } s;
  auto campiSegnaposto = [](auto& r, auto& v) {
    v(r.p);
    v(r.n);
  };
  ScrittoreBinario w;
  campi::Scrivi(w, s, campiSegnaposto);
  ScrittoreBinario attesa;
  ScriviPunto(attesa, s.p);
  attesa.Int(4);
  EXPECT_EQ(w.Dati(), attesa.Dati());
  // Starts from values unlike those in s, so the equalities below prove that both fields were
  // read.
  Segnaposto letto{{0, 0}, 0};
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(campi::Leggi(r, letto, campiSegnaposto));
  EXPECT_EQ(letto.p, s.p);
  EXPECT_TRUE(campi::Uguali(s, letto, campiSegnaposto));
}

}  // namespace SPAZIO_PROVA
}  // namespace
