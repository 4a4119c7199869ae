/*
 * Tests how a block computes, adds, generates and searches its reinforcement layers, using the
 * default block, 3 m wide and 4 m high. Helpers build a block with layers at given levels and the
 * settings; CalcolaRinforzi then derives length, wrap and outline of a layer from them. Adding,
 * inserting and generating take the same settings, and their tests check the levels chosen. The
 * queries at the end run on layers with no calculation before them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/ProgettoDati.h"
#include "model/RinforzoRisultati.h"
#include "model/TerraArmata.h"

namespace {
namespace SPAZIO_PROVA {

// The default block: facing at x = -3 from 0 down to -4, back at x = 0.
cTerraArmata Blocco(std::vector<double> quote, double Lrv = 0.0, double L = 0.0) {
  cTerraArmata b;
  b.ImpostaPredefinita();
  for (const double y : quote) {
    cRinforzo r;
    r.y = y;
    r.Lrv = Lrv;
    r.L = L;
    r.inizio = {0.0, y};
    b.rinforzi.push_back(r);
  }
  return b;
}

// The wrap height is the second argument but the last member of the settings, so the braces do not
// follow the parameter order.
ImpostazioniRinforzi Progetto(int tipoCalcolo, double risvolto = 0.5, int lunghezza = 0, int struttura = 0) {
  return {tipoCalcolo, lunghezza, struttura, risvolto};
}

std::vector<PointR> Vertici(const cPoligono& p) {
  std::vector<PointR> v;
  for (int i = 0; i < p.NumeroVertici(); ++i) v.push_back(*p[i]);
  return v;
}

TEST(TerraArmataRinforzi, RisvoltiInProgetto) {
  cTerraArmata b = Blocco({-0.5, -1.0});
  b.rinforzi[0].Lro = 1.0;
  b.CalcolaRinforzi(-1, Progetto(1));
  // The first layer has 0.5 m above it and its wrap stops 0.05 m below the top: 0.45. The second
  // has 0.5 m up to the first layer and gets the full 0.5.
  EXPECT_DOUBLE_EQ(b.rinforzi[0].Lrv, 0.45);
  EXPECT_DOUBLE_EQ(b.rinforzi[1].Lrv, 0.5);
  EXPECT_DOUBLE_EQ(b.rinforzi[0].L, 3.0);
  EXPECT_EQ(b.rinforzi[0].y, -0.5);
  const std::vector<PointR> attesi = {{0.0, -0.5}, {-3.0, -0.5}, {-3.0, -0.05}, {-2.0, -0.05}};
  ASSERT_EQ(Vertici(b.rinforzi[0].contorno).size(), attesi.size());
  for (size_t i = 0; i < attesi.size(); ++i) EXPECT_TRUE(PuntiCoincidenti(*b.rinforzi[0].contorno[static_cast<int>(i)], attesi[i])) << i;
}

TEST(TerraArmataRinforzi, CasiDiLunghezzaERisvolto) {
  struct Caso {
    const char* nome;
    std::vector<double> quote;
    ImpostazioniRinforzi imp;
    double Lrv, L;
    double y, LrvAtteso, LAtteso;  // of the last layer
  };
  // With calculation type 0 the layer's own wrap is kept, even when zero. With the length setting
  // at 1 the layer's own length is kept, even beyond the 3 m of the block; zero means the full
  // width.
  const Caso casi[] = {
      {"verifica senza risvolto: resta", {-1.0}, Progetto(0), 0.0, 0.0, -1.0, 0.0, 3.0},
      {"verifica con risvolto proprio", {-1.0}, Progetto(0), 0.3, 0.0, -1.0, 0.3, 3.0},
      {"lunghezza definita", {-1.0}, Progetto(0, 0.5, 1), 0.0, 2.0, -1.0, 0.0, 2.0},
      {"lunghezza definita nulla: tutto il blocco", {-1.0}, Progetto(0, 0.5, 1), 0.0, 0.0, -1.0, 0.0, 3.0},
      {"lunghezza oltre il blocco", {-1.0}, Progetto(0, 0.5, 1), 0.0, 5.0, -1.0, 0.0, 5.0},
      // Two layers at one level: the second is not lifted above the first.
      {"stessa quota del precedente", {-1.0, -1.0}, Progetto(1), 0.0, 0.0, -1.0, 0.0, 3.0},
  };
  for (const Caso& c : casi) {
    cTerraArmata b = Blocco(c.quote, c.Lrv, c.L);
    b.CalcolaRinforzi(-1, c.imp);
    const cRinforzo& r = b.rinforzi.back();
    EXPECT_DOUBLE_EQ(r.y, c.y) << c.nome;
    EXPECT_NEAR(r.Lrv, c.LrvAtteso, 1e-12) << c.nome;
    EXPECT_DOUBLE_EQ(r.L, c.LAtteso) << c.nome;
  }
}

TEST(TerraArmataRinforzi, QuotaFuoriDalBloccoLasciaLoStrato) {
  cTerraArmata b = Blocco({-6.0}, 0.2, 1.5);
  const cRinforzo prima = b.rinforzi[0];
  b.CalcolaRinforzi(0, Progetto(1));
  EXPECT_EQ(b.rinforzi[0], prima);
}

TEST(TerraArmataRinforzi, BarrieraRisvoltaAncheAMonte) {
  cTerraArmata b = Blocco({-1.0});
  b.rinforzi[0].Lro = 0.5;
  b.CalcolaRinforzi(-1, Progetto(1, 0.5, 0, STRUTTURA_IMPATTO_COLATE));
  const std::vector<PointR> v = Vertici(b.rinforzi[0].contorno);
  // Six vertices instead of four: the extra two are the wrap at the back, which starts Lro = 0.5 m
  // inside the block.
  ASSERT_EQ(v.size(), 6u);
  EXPECT_TRUE(PuntiCoincidenti(v[0], {-0.5, -0.5}));
  EXPECT_TRUE(PuntiCoincidenti(v[1], {0.0, -0.5}));
}

TEST(TerraArmataRinforzi, AggiungiInserisciElimina) {
  cTerraArmata b = Blocco({});
  EXPECT_EQ(b.AggiungiRinforzo(nullptr, Progetto(1)), 1);
  EXPECT_EQ(b.rinforzi[0].y, -0.5);
  EXPECT_DOUBLE_EQ(b.rinforzi[0].L, 3.0);
  EXPECT_EQ(b.AggiungiRinforzo(nullptr, Progetto(1)), 2);
  EXPECT_EQ(b.rinforzi[1].y, -1.0);
  EXPECT_EQ(b.InserisciRinforzo(1, nullptr, Progetto(1)), 3);
  EXPECT_EQ(b.rinforzi[1].y, -0.75);
  // Before the first layer the new one goes just under the top, not halfway as between two layers,
  // where -0.5 and -1.0 gave -0.75.
  EXPECT_EQ(b.InserisciRinforzo(0, nullptr, Progetto(1)), 4);
  EXPECT_EQ(b.rinforzi[0].y, -0.01);
  EXPECT_EQ(b.RinforziOrdinati(), 1);
  EXPECT_EQ(b.EliminaRinforzo(7), 4);
  EXPECT_EQ(b.EliminaRinforzo(0), 3);
  EXPECT_EQ(Blocco({}).EliminaRinforzo(0), 0);
  // Near the foundation a new layer goes halfway down to it.
  cTerraArmata basso = Blocco({-3.8});
  basso.AggiungiRinforzo(nullptr, Progetto(1));
  EXPECT_DOUBLE_EQ(basso.rinforzi[1].y, -3.9);
}

TEST(TerraArmataRinforzi, Generazione) {
  cTerraArmata b = Blocco({-1.0});
  // Old layers are replaced: -1.0 is no multiple of 0.4. Nine fit, down to -3.6; a tenth would lie
  // on the foundation at -4.
  EXPECT_EQ(b.GeneraRinforzi(0, 0, 0.4, 0.4, 0.4, 0.0, 0.3, 0.4, 0.8, 0.7, Progetto(1)), 9);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(b.rinforzi[static_cast<size_t>(i)].y, -0.4 * (i + 1), 1e-9) << i;
  EXPECT_EQ(b.rinforzi[3].fpo, 0.8);
  EXPECT_EQ(b.rinforzi[3].fds, 0.7);
  EXPECT_DOUBLE_EQ(b.rinforzi[3].L, 3.0);
  EXPECT_EQ(b.GeneraRinforzi(0, 1, 0.4, 0.4, 0.4, 2.0, 0.3, 0.4, 0.8, 0.7, Progetto(1, 0.5, 1)), 9);
  EXPECT_DOUBLE_EQ(b.rinforzi[3].L, 2.0);
}

TEST(TerraArmataRinforzi, Interrogazioni) {
  cTerraArmata b = Blocco({-1.0, -2.0, -1.5});
  // -1.25 is equally far from -1.0 and -1.5; the lower index wins.
  EXPECT_EQ(b.RinforzoPiuVicino(-1.25), 0);
  EXPECT_EQ(b.RinforzoPiuVicino(-1.6), 2);
  EXPECT_EQ(Blocco({}).RinforzoPiuVicino(-1.0), -1);
  EXPECT_EQ(b.RinforziOrdinati(), 0);
  EXPECT_EQ(Blocco({-1.0, -1.0}).RinforziOrdinati(), 1);
  EXPECT_EQ(b.AssegnaTipologia(2), 3);
  EXPECT_EQ(b.rinforzi[2].tipologia, 2);
  const Vettore q = b.QuoteRinforzi();
  EXPECT_EQ(*q[1], -2.0);

  // Indexed by layer, then by combination. With no force the answer is -1 and somma is overwritten
  // with 0; afterwards combination 1 sums to 5 against 4 for combination 0.
  std::vector<std::vector<RisultatiRinforzo>> ris(3, std::vector<RisultatiRinforzo>(2));
  double somma = -1.0;
  EXPECT_EQ(b.CombinazioneSforzoMassimo(&somma, ris), -1);
  EXPECT_EQ(somma, 0.0);
  ris[0][1].valori[MECCANISMO_PLANARE] = 5.0;
  ris[2][0].valori[MECCANISMO_PLANARE] = 4.0;
  EXPECT_EQ(b.CombinazioneSforzoMassimo(&somma, ris), 1);
  EXPECT_EQ(somma, 5.0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
