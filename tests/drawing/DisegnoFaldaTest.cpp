#include "drawing/DisegnoFalda.h"

#include <gtest/gtest.h>

#include "SezioneRegistrata.h"

namespace {
namespace SPAZIO_PROVA {

class DisegnoFalda : public prova::SezioneRegistrata {};

// The picture spans the ground line, the block and every water-table point,
// even one far beyond the ground.
TEST_F(DisegnoFalda, VistaComprendeTerrenoBloccoEFalda) {
  AggiornaGeometria();
  VistaContorno v = CalcolaVistaFalda(100);
  EXPECT_LE(v.xmin, -700);
  EXPECT_GE(v.xmax, 900);
  EXPECT_LE(v.ymin, -400);  // the base of the block
  EXPECT_GE(v.ymax, 150);   // the top of the profile
  EXPECT_GT(v.wx, v.xmax - v.xmin);  // with margins

  ProfiloFalda.Aggiungi(30.0, -8.0);
  v = CalcolaVistaFalda(100);
  EXPECT_EQ(v.xmax, 3000);
  EXPECT_EQ(v.ymin, -800);

  // Nothing to show: the smallest view, never one of no size.
  ProfiloMonte.Svuota();
  ProfiloFalda.Svuota();
  TerraArmata.contorno.Svuota();
  v = CalcolaVistaFalda(100);
  EXPECT_EQ(v.wx, ESTENSIONE_MINIMA_VISTA);
  EXPECT_EQ(v.wy, ESTENSIONE_MINIMA_VISTA);
}

}  // namespace SPAZIO_PROVA
}  // namespace
