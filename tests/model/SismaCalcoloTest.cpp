#include "model/SismaCalcolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
namespace SPAZIO_PROVA {

TEST(SismaCalcolo, CoordinatePiane) {
  // Reference values from an independent evaluation of the projection.
  const PointR aq = CoordinatePiane(42.35, 13.399);
  EXPECT_NEAR(aq.x, 78.082442744, 1e-8);
  EXPECT_NEAR(aq.y, 4697.60614161, 1e-7);
  const PointR mi = CoordinatePiane(45.4668, 9.1905);
  EXPECT_NEAR(mi.x, -254.689167485, 1e-8);
  EXPECT_NEAR(mi.y, 5049.1584045, 1e-7);
  // On the central meridian x is 0; east and west of it x is symmetric.
  EXPECT_NEAR(CoordinatePiane(42.0, 12.45).x, 0.0, 1e-12);
  const PointR est = CoordinatePiane(42.0, 13.45), ovest = CoordinatePiane(42.0, 11.45);
  EXPECT_NEAR(est.x, -ovest.x, 1e-9);
  EXPECT_NEAR(est.y, ovest.y, 1e-9);
  // A twentieth of a degree of latitude is about 5.56 km: the grid's step.
  EXPECT_NEAR(CoordinatePiane(42.05, 13.0).Distanza(CoordinatePiane(42.0, 13.0)), 5.56, 0.01);
}

TEST(SismaCalcolo, PuntoPiuVicinoIlPrimoTraUguali) {
  double d = 0;
  EXPECT_EQ(PuntoReticoloPiuVicino({0, 0}, {}, &d), -1);
  EXPECT_EQ(d, 1e10);
  const std::vector<PUNTO_RETICOLO> punti = {{{3, 0}, 10}, {{0, 2}, 11}, {{-2, 0}, 12}, {{0, 5}, 13}};
  EXPECT_EQ(PuntoReticoloPiuVicino({0, 0}, punti, &d), 1);
  EXPECT_EQ(d, 2.0);
  EXPECT_EQ(PuntoReticoloPiuVicino({0, 4}, punti, nullptr), 3);
}

// A square lattice of step 5.5 km in plane coordinates around N, IDs 100 + 10 i + j
// for the node N + (i, j) × step, i and j from -1 to 1.
std::vector<PUNTO_RETICOLO> Reticolo(PointR N) {
  std::vector<PUNTO_RETICOLO> r;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) r.push_back({N + PointR(i * PASSO_RETICOLO, j * PASSO_RETICOLO), 100 + 10 * i + j});
  return r;
}

TEST(SismaCalcolo, QuattroVerticiSecondoIlQuadrante) {
  struct Caso {
    const char* nome;
    PointR scarto;  // site minus nearest node, km
    int id[4];
  };
  // ID 100 is the nearest node; 110 east, 90 west, 101 north, 99 south.
  const Caso casi[] = {
      {"nord-ovest", {-1, 1}, {100, 101, 91, 90}},
      {"sud-ovest", {-1, -1}, {100, 90, 89, 99}},
      {"nord-est", {1, 1}, {100, 110, 111, 101}},
      {"sud-est", {1, -1}, {100, 99, 109, 110}},
      {"sul nodo", {0, 0}, {100, 101, 91, 90}},
  };
  for (const Caso& c : casi) {
    cParSisma s;
    s.Latitudine = 42.35;
    s.Longitudine = 13.399;
    const PointR P = CoordinatePiane(s.Latitudine, s.Longitudine);
    ScegliPuntiReticolo(s, Reticolo(P - c.scarto));
    EXPECT_EQ(s.PuntoPiano, P) << c.nome;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.IDPunti[k], c.id[k]) << c.nome << " vertice " << k;
  }
}

TEST(SismaCalcolo, VerticiMancantiOLontani) {
  cParSisma s;
  s.Latitudine = 42.35;
  s.Longitudine = 13.399;
  const PointR P = CoordinatePiane(s.Latitudine, s.Longitudine);
  // Nearest node 5.6 km away: nothing is taken, though a corner would fit.
  const std::vector<PUNTO_RETICOLO> lontani = {{P + PointR(5.6, 0), 1}, {P + PointR(5.6, 5.5), 2}, {P + PointR(-6, 0), 3}};
  ScegliPuntiReticolo(s, lontani);
  for (int32_t id : s.IDPunti) EXPECT_EQ(id, -1);
  EXPECT_EQ(s.PuntoPiano, P);

  // North-east cell: its far corner 0.99 km from where it should be is taken,
  // its north corner 1.01 km away is not, and its east corner is missing.
  const PointR N = P - PointR(1, 1);
  const std::vector<PUNTO_RETICOLO> punti = {{N, 1},
                                             {N + PointR(PASSO_RETICOLO + 0.99, PASSO_RETICOLO), 2},
                                             {N + PointR(0, PASSO_RETICOLO + 1.01), 3}};
  ScegliPuntiReticolo(s, punti);
  EXPECT_EQ(s.IDPunti[0], 1);
  EXPECT_EQ(s.IDPunti[1], -1);
  EXPECT_EQ(s.IDPunti[2], 2);
  EXPECT_EQ(s.IDPunti[3], -1);

  ScegliPuntiReticolo(s, {});
  for (int32_t id : s.IDPunti) EXPECT_EQ(id, -1);
}

cPuntoSismico Punto(int id, double lat, double lon, double ag, double F0, double Tc) {
  cPuntoSismico p;
  p.ID = id;
  p.Latitudine = lat;
  p.Longitudine = lon;
  for (int j = 0; j < NUM_PERIODI_RITORNO; ++j)
    p.Valori[static_cast<size_t>(j)] = {double(PERIODI_RITORNO[static_cast<size_t>(j)]), ag * (j + 1), 0.0, F0, Tc};
  return p;
}

TEST(SismaCalcolo, InterpolazioneConPesoInversoDellaDistanza) {
  cParSisma s;
  s.Latitudine = 42.0;
  s.Longitudine = 13.0;
  s.PuntoPiano = CoordinatePiane(42.0, 13.0);
  const cPuntoSismico vicino = Punto(1, 42.01, 13.0, 1.0, 2.0, 0.3);
  const cPuntoSismico lontano = Punto(2, 42.0, 13.05, 3.0, 2.6, 0.5);
  const double d1 = s.PuntoPiano.Distanza(CoordinatePiane(42.01, 13.0));
  const double d2 = s.PuntoPiano.Distanza(CoordinatePiane(42.0, 13.05));
  const std::vector<cPuntoSismico> punti = {vicino, lontano};
  const cPuntoSismico r = InterpolaPuntoSismico(s, punti);
  EXPECT_EQ(r.ID, -1);
  EXPECT_EQ(r.Latitudine, 42.0);
  EXPECT_EQ(r.Longitudine, 13.0);
  const double w1 = 1 / d1, w2 = 1 / d2;
  for (int j = 0; j < NUM_PERIODI_RITORNO; ++j) {
    const auto& v = r.Valori[static_cast<size_t>(j)];
    EXPECT_EQ(v.TR, PERIODI_RITORNO[static_cast<size_t>(j)]);
    EXPECT_NEAR(v.ag, (w1 * 1.0 * (j + 1) + w2 * 3.0 * (j + 1)) / (w1 + w2), 1e-12) << j;
    EXPECT_NEAR(v.F0, (w1 * 2.0 + w2 * 2.6) / (w1 + w2), 1e-12);
    EXPECT_NEAR(v.Tc, (w1 * 0.3 + w2 * 0.5) / (w1 + w2), 1e-12);
    EXPECT_EQ(v.agMS2, 0.0);
  }
}

TEST(SismaCalcolo, SitoSulPuntoDellaGrigliaPrendeIlPuntoTaleEQuale) {
  cParSisma s;
  s.Latitudine = 42.01;
  s.Longitudine = 13.0;
  s.PuntoPiano = CoordinatePiane(42.01, 13.0);
  const std::vector<cPuntoSismico> punti = {Punto(1, 42.0, 13.0, 9.0, 9.0, 9.0), Punto(7, 42.01, 13.0, 1.5, 2.5, 0.25),
                                            Punto(3, 42.0, 13.05, 9.0, 9.0, 9.0)};
  const cPuntoSismico r = InterpolaPuntoSismico(s, punti);
  EXPECT_EQ(r.ID, 7);
  EXPECT_EQ(r.Latitudine, 42.01);
  EXPECT_EQ(r.Valori[6].ag, 1.5 * 7);
  EXPECT_EQ(r.Valori[6].F0, 2.5);

  EXPECT_EQ(InterpolaPuntoSismico(s, {}).ID, -1);
  EXPECT_EQ(InterpolaPuntoSismico(s, {}).Valori[0].ag, 0.0);
}

TEST(SismaCalcolo, InterpolaLogLog) {
  EXPECT_NEAR(InterpolaLogLog(475, 2.0, 475, 3.0, 975), 2.0, 1e-14);
  EXPECT_NEAR(InterpolaLogLog(975, 2.0, 475, 3.0, 975), 3.0, 1e-14);
  // The geometric middle of the periods gives the geometric mean of the values.
  EXPECT_NEAR(InterpolaLogLog(std::sqrt(475.0 * 975.0), 2.0, 475, 8.0, 975), 4.0, 1e-12);
}

TEST(SismaCalcolo, ParametriStatoLimite) {
  // The grid values of one real point (ID 26528, near L'Aquila).
  cPuntoSismico p;
  const double ag[] = {0.78911, 1.0405, 1.2258, 1.4242, 1.6403, 1.9075, 2.6099, 3.3433, 4.5255};
  const double F0[] = {2.3995, 2.3321, 2.318, 2.3043, 2.3015, 2.3152, 2.364, 2.4001, 2.4576};
  const double Tc[] = {0.27228, 0.28125, 0.28932, 0.29671, 0.30931, 0.31802, 0.34696, 0.36415, 0.38472};
  for (size_t j = 0; j < 9; ++j) p.Valori[j] = {double(PERIODI_RITORNO[j]), ag[j], 0.0, F0[j], Tc[j]};

  struct Caso {
    const char* nome;
    int VR;
    double PVR;
    double TR, ag, F0, Tc;  // expected, worked out by hand from the values above
  };
  const Caso casi[] = {
      // TR = -50 / ln 0.19 = 30.107: just past the first period, interpolated with 50.
      {"SLO VR 50", 50, 0.81, 30.10722012, 0.790635596, 2.399022585, 0.2723416441},
      // TR = 974.786: not exactly 975, so between 475 and 975.
      {"SLC VR 50", 50, 0.05, 974.7862873, 3.343047616, 2.400088912, 0.3641446321},
      {"SLV VR 50", 50, 0.10, 474.5610791, 2.609020565, 2.363946994, 0.346927518},
      // TR = 6 becomes 30: the first record as it is.
      {"SLO VR 10", 10, 0.81, 30, 0.78911, 2.3995, 0.27228},
      // Beyond the last period: the last record.
      {"SLC VR 200", 200, 0.05, 2475, 4.5255, 2.4576, 0.38472},
      // A meaningless probability gives the first period rather than NaN.
      {"PVR 0", 50, 0.0, 30, 0.78911, 2.3995, 0.27228},
  };
  for (const Caso& c : casi) {
    cParSisma s;
    s.VR = c.VR;
    PARAMETRI_SISMICI r;
    r.agMS2 = -1.0;
    ParametriStatoLimite(r, s, p, c.PVR);
    EXPECT_NEAR(r.TR, c.TR, 1e-7) << c.nome;
    EXPECT_NEAR(r.ag, c.ag, 1e-8) << c.nome;
    EXPECT_NEAR(r.F0, c.F0, 1e-8) << c.nome;
    EXPECT_NEAR(r.Tc, c.Tc, 1e-8) << c.nome;
    EXPECT_EQ(r.agMS2, -1.0) << c.nome;  // left to the caller
  }

  // An empty point has no periods to interpolate between: zeros, not garbage.
  cParSisma s;
  PARAMETRI_SISMICI r;
  ParametriStatoLimite(r, s, cPuntoSismico(), 0.10);
  EXPECT_NEAR(r.TR, 474.5610791, 1e-7);
  EXPECT_EQ(r.ag, 0.0);
  EXPECT_EQ(r.Tc, 0.0);
}

TEST(SismaCalcolo, CoefficienteUso) {
  const struct {
    int classe;
    double cu;
  } casi[] = {{0, 0.7}, {1, 1.0}, {2, 1.5}, {3, 2.0}, {-1, 1.0}, {4, 1.0}};
  for (const auto& c : casi) EXPECT_EQ(CoefficienteUso(c.classe), c.cu) << c.classe;
}

TEST(SismaCalcolo, ZonaIsole) {
  const struct {
    const char* nome;
    double lat, lon;
    int zona;
  } casi[] = {
      {"Cagliari", 39.22, 9.12, 1},
      {"Portoferraio", 42.71, 10.31, 1},
      {"Favignana", 37.93, 12.33, 1},
      {"Lampedusa", 35.5, 12.6, 1},
      {"Ponza", 40.9, 12.96, 1},
      {"Ventotene (oltre il rettangolo di Ponza)", 40.9, 13.3, 2},
      {"Ustica", 38.7, 13.18, 3},
      {"Tremiti", 42.12, 15.5, 3},
      {"Filicudi", 38.57, 14.56, 4},
      {"Lipari", 38.47, 14.95, 5},
      {"Roma", 41.89, 12.48, 0},
      {"sul bordo della Sardegna (limiti esclusi)", 38.8, 9.0, 0},
      {"tra le zone 4 e 5", 38.6, 14.75, 0},
  };
  for (const auto& c : casi) {
    int zona = -7;
    const cPuntoSismico p = ZonaIsole(c.lat, c.lon, &zona);
    EXPECT_EQ(zona, c.zona) << c.nome;
    EXPECT_EQ(p.ID, -1) << c.nome;
    EXPECT_EQ(p.Latitudine, -1.0) << c.nome;
    EXPECT_EQ(p.Valori[8].TR, c.zona ? 2475.0 : 0.0) << c.nome;
  }

  int zona = 0;
  const cPuntoSismico z2 = ZonaIsole(40.9, 13.3, &zona);
  EXPECT_EQ(z2.Valori[6].TR, 475.0);
  EXPECT_EQ(z2.Valori[6].ag, 0.600);
  EXPECT_EQ(z2.Valori[6].F0, 2.92);
  EXPECT_EQ(z2.Valori[6].Tc, 0.476);
  const cPuntoSismico z5 = ZonaIsole(38.47, 14.95, &zona);
  EXPECT_EQ(z5.Valori[0].ag, 0.618);
  EXPECT_EQ(z5.Valori[3].Tc, 0.290);
  EXPECT_EQ(z5.Valori[8].F0, 2.76);
  const cPuntoSismico z4 = ZonaIsole(38.57, 14.56, &zona);
  EXPECT_EQ(z4.Valori[8].ag, 4.077);
  EXPECT_EQ(z4.Valori[4].F0, 2.70);
}

}  // namespace SPAZIO_PROVA
}  // namespace
