#include "model/PoligonoTerreno.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/OpzioniColata.h"
#include "model/Progetto.h"

namespace {
namespace SPAZIO_PROVA {

TEST(PoligonoTerreno, AnalisiChiudeIlTerrenoSottoProfiloEBlocco) {
  Progetto p;
  InizializzaProgetto(p);
  const cPoligono g = PoligonoTerrenoAnalisi(p);
  // From the profile's far end back along it, the block's top and facing, the downstream ground.
  const std::vector<PointR> attesi = {{1005, 0}, {5, 0}, {0, 0}, {-3, 0}, {-3, -4}, {-1003, -4}, {-1003, -1004}, {1005, -1004}};
  ASSERT_EQ(g.NumeroVertici(), static_cast<int>(attesi.size()));
  for (int i = 0; i < g.NumeroVertici(); ++i) EXPECT_TRUE(PuntiCoincidenti(*g[i], attesi[static_cast<size_t>(i)])) << i;
  EXPECT_GT(g.Area(), 0.0);
  p.profiloMonte.Svuota();
  EXPECT_TRUE(PoligonoTerrenoAnalisi(p).Vuoto());
}

TEST(PoligonoTerreno, SempliceGiraAttornoAlBlocco) {
  Progetto p;
  InizializzaProgetto(p);
  const cPoligono g = PoligonoTerrenoSemplice(p);
  const std::vector<PointR> attesi = {{1005, 0}, {5, 0}, {0, 0}, {0, -4}, {-3, -4}, {-3, 0}, {-1003, -4}, {-1003, -1004}, {1005, -1004}};
  ASSERT_EQ(g.NumeroVertici(), static_cast<int>(attesi.size()));
  for (int i = 0; i < g.NumeroVertici(); ++i) EXPECT_TRUE(PuntiCoincidenti(*g[i], attesi[static_cast<size_t>(i)])) << i;
  EXPECT_TRUE(g.Semplice());
}

TEST(PoligonoTerreno, UnPoligonoPerStrato) {
  Progetto p;
  InizializzaProgetto(p);
  p.strati[1].inclinazione = 45.0;
  const std::vector<cPoligono> parti = PoligoniTerreno(p);
  ASSERT_EQ(parti.size(), 2u);
  EXPECT_NEAR(parti[0].Area(), 20.0, 1e-9);
  EXPECT_NEAR(parti[1].Area(), 10.0, 1e-9);
  EXPECT_EQ(p.strati[0].P1, PointR(0, -4));
  EXPECT_EQ(p.strati[1].P1, PointR(0, -6));
  EXPECT_NEAR(p.strati[1].P2.y, -5.0, 1e-12);
}

// The default block (3 x 4 m) on strata 4 and 2 m thick, profile to x = 5: the
// ground reaches the points where slip surfaces leave the section, never
// the air in front of the facing.
TEST(PoligonoTerreno, StratiEstesiFinoAlleSuperfici) {
  struct Caso {
    const char* nome;
    PointR sinistra, destra;
    double quotaValle, area0, area1;
  } casi[] = {
      {"nessuna", {}, {}, 0, 20, 10},
      {"a destra", {}, {8, 0}, 0, 32, 16},
      {"a sinistra", {-10, -4}, {}, 0, 20, 30},
      {"entrambe", {-10, -4}, {8, 0}, 0, 32, 36},
      {"dentro la sezione", {-5, -4}, {4, 0}, 0, 20, 10},
      {"terreno a valle rialzato", {-10, -3}, {}, 1, 27, 30},
  };
  for (const Caso& c : casi) {
    Progetto p;
    InizializzaProgetto(p);
    p.dati.quotaValle = c.quotaValle;
    AggiornaGeometria(p);
    const std::vector<cPoligono> parti = PoligoniTerreno(p, c.sinistra, c.destra);
    ASSERT_EQ(parti.size(), 2u) << c.nome;
    EXPECT_NEAR(std::fabs(parti[0].Area()), c.area0, 1e-9) << c.nome;
    EXPECT_NEAR(std::fabs(parti[1].Area()), c.area1, 1e-9) << c.nome;
    for (const cPoligono& q : parti) EXPECT_FALSE(q.PuntoInterno({-5, -2}, 0)) << c.nome;  // air
  }
}

// The deposits of three flows on the default block (3 x 4 m, bottom at -4), as
// the section drawing asks for them: the levels reached after two steps,
// the ground 2 m below the block first, then reversed.
TEST(PoligonoTerreno, ColateDietroIlBlocco) {
  Progetto p;
  InizializzaProgetto(p);
  Lista<double> quote = QuoteColate(p.colata, -4.0, 2);
  quote.Inserisci(0, -6.0);
  quote.Inverti();
  const std::vector<cPoligono> colate = PoligoniColate(p, quote);
  ASSERT_EQ(colate.size(), 3u);
  const double aree[] = {3.0, 3.0, 12.0};  // two bands behind the block, the ground across under it
  for (size_t i = 0; i < colate.size(); ++i) {
    EXPECT_NEAR(colate[i].Area(), aree[i], 1e-9) << i;
    EXPECT_NEAR(colate[i].Massimo().x, 3.0, 1e-12) << i;
  }
  EXPECT_NEAR(colate[0].Minimo().x, 0.0, 1e-12);
  EXPECT_NEAR(colate[2].Minimo().x, -3.0, 1e-12);

  Lista<double> uguali;
  uguali.Aggiungi(-2.0);
  uguali.Aggiungi(-2.0);
  EXPECT_TRUE(PoligoniColate(p, uguali).empty());
  p.terraArmata.Svuota();
  EXPECT_TRUE(PoligoniColate(p, quote).empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
