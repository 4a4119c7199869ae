#include "model/CarichiCondizioni.h"

#include <gtest/gtest.h>

#include "model/Progetto.h"

namespace {

TEST(CarichiCondizioni, PerCondizione) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.numeroCondizioni = 3;
  EXPECT_EQ(CondizioneUltimoCarico(p), -1);
  EXPECT_EQ(CondizioniConCarichi(p), 0);
  p.carichi.resize(3);
  p.carichi[0].condizione = 2;
  p.carichi[1].condizione = 1;
  p.carichi[2].condizione = 2;
  EXPECT_EQ(CarichiCondizione(p, 2), (std::vector<int>{0, 2}));
  EXPECT_EQ(NumeroCarichiCondizione(p, 0), 0);
  EXPECT_EQ(CondizioneUltimoCarico(p), 2);
  std::vector<int> indici;
  EXPECT_EQ(CondizioniConCarichi(p, &indici), 2);
  EXPECT_EQ(indici, (std::vector<int>{1, 2}));
  RinumeraCondizioniCarichi(p, 1);
  EXPECT_EQ(p.carichi[0].condizione, 1);
  EXPECT_EQ(p.carichi[1].condizione, 1);
}

TEST(CarichiCondizioni, ValoreDistribuito) {
  CaricoProfilo c;
  c.xi = 1.0;
  c.xf = 3.0;
  c.qi = 10.0;
  c.qf = 30.0;
  struct Caso {
    double x, atteso;
  };
  for (const Caso k : {Caso{0.5, 0.0}, Caso{0.9996, 20.0}, Caso{2.0, 40.0}, Caso{3.0, 60.0}, Caso{3.01, 0.0}})
    EXPECT_NEAR(ValoreCaricoDistribuito(c, k.x, 2.0), k.atteso, 0.05) << k.x;
  c.xf = c.xi;  // no length: its start intensity, never a division by zero
  EXPECT_EQ(ValoreCaricoDistribuito(c, 1.0, 1.0), 10.0);
}

}  // namespace
