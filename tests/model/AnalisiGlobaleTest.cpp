#include "model/AnalisiGlobale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Progetto.h"
#include "tests/model/PendioProva.h"

namespace {

double Fattore(int metodo, int strisce = 20) {
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = metodo;
  cSuperficieScorrimento s = pendio::Cerchio(strisce);
  cAnalisiGlobale a(p);
  a.AnalizzaSuperficie(1, s, 0);
  return a.FsTrovato();
}

TEST(AnalisiGlobale, PendioPubblicato) {
  const double fellenius = Fattore(0), bishop = Fattore(1), janbu = Fattore(2);
  EXPECT_NEAR(fellenius, 1.928, 0.02 * 1.928);
  EXPECT_NEAR(bishop, 2.080, 0.02 * 2.080);
  RecordProperty("janbu", std::to_string(janbu));
  std::printf("Fellenius %.4f Bishop %.4f Janbu %.4f\n", fellenius, bishop, janbu);
}

}  // namespace
