#include "model/CarichiGeometria.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/LPointR.h"
#include "geometry/Poligono.h"
#include "model/Progetto.h"

namespace {
namespace SPAZIO_PROVA {

LPointR Lista(std::initializer_list<PointR> punti) {
  LPointR l;
  for (const PointR& q : punti) l.Aggiungi(q);
  return l;
}

CaricoProfilo Concentrato(double x, double fh, double fv) {
  CaricoProfilo c;
  c.tipo = 1;
  c.x = x;
  c.fh = fh;
  c.fv = fv;
  return c;
}

CaricoProfilo Distribuito(double xi, double xf, double qi, double qf) {
  CaricoProfilo c;
  c.xi = xi;
  c.xf = xf;
  c.qi = qi;
  c.qf = qf;
  return c;
}

// The default block (3 m wide, 4 m high, top of the facing at the origin's
// level, facing at x = -3) with a rising profile.
Progetto Sezione(double quotaValle, double inclinazioneValle) {
  Progetto p;
  InizializzaProgetto(p);
  p.profiloMonte = Lista({{5, 0}, {10, 5}});
  p.dati.quotaValle = quotaValle;
  p.dati.inclinazioneValle = inclinazioneValle;
  AggiornaGeometria(p);
  return p;
}

TEST(CarichiGeometria, InterpolaOrdinata) {
  const LPointR sezione = Lista({{-7, -4}, {-3, -4}, {-3, 0}, {0, 0}, {5, 2}});
  const LPointR aDestra = Lista({{2, 1}, {4, 3}});
  const LPointR paretePrima = Lista({{0, -4}, {0, 0}, {3, 0}});
  struct Caso {
    const LPointR* punti;
    double x, y;
  } casi[] = {
      {&sezione, -10, -4},   // the first segment extended
      {&sezione, -3, -4},    // the first segment holding x wins over the wall
      {&sezione, -1, 0},     {&sezione, 2.5, 1},
      {&sezione, 7.5, 3},    // the last segment extended
      {&aDestra, 1, 0},      // before a list right of the origin: the origin's ground
      {&aDestra, 1.996, 0.996},  // in cm already on the first segment
      {&paretePrima, -1, 0},     // a wall: its higher end, never a division by zero
      {&paretePrima, 0, 0},
  };
  for (const Caso& c : casi) EXPECT_NEAR(InterpolaOrdinata(*c.punti, c.x), c.y, 1e-12) << c.x;
  EXPECT_EQ(InterpolaOrdinata(LPointR{}, 3), 0.0);
  EXPECT_EQ(InterpolaOrdinata(Lista({{2, 7}}), -3), 7.0);
}

TEST(CarichiGeometria, PuntoSulProfilo) {
  Progetto p;
  InizializzaProgetto(p);
  p.profiloMonte = Lista({{2, 1}, {6, 1}});
  struct Caso {
    PointR q;
    int atteso;
  } casi[] = {{{4, 1}, 1}, {{4, 1.0004}, 1}, {{4, 1.002}, 0}, {{1, 0}, 1}, {{1, 0.5}, 0}};
  for (const Caso& c : casi) EXPECT_EQ(PuntoSulProfilo(p, c.q), c.atteso) << c.q.x << " " << c.q.y;
}

TEST(CarichiGeometria, QuotaDelTerrenoSottoIlCarico) {
  const double t10 = std::tan(10.0 * 3.14159265358979323846 / 180.0);
  struct Caso {
    const char* nome;
    double quotaValle, inclinazione;
    CaricoProfilo carico;
    double quota;
  } casi[] = {
      {"sul profilo", 1, 0, Concentrato(7.5, 0, 1), 2.5},
      {"distribuito: la più alta delle due", 1, 0, Distribuito(-1, 7.5, 1, 1), 2.5},
      {"sulla sommità", 1, 0, Concentrato(-2, 0, 1), 0},
      {"a valle, terreno rialzato", 1, 0, Concentrato(-5, 0, 1), -3},
      {"a valle, terreno al piede", 0, 0, Concentrato(-5, 0, 1), -4},
      {"oltre l'inizio del terreno a valle", 1, 10, Concentrato(-20, 0, 1), -3 - 17 * t10},
  };
  for (Caso& c : casi) {
    Progetto p = Sezione(c.quotaValle, c.inclinazione);
    EXPECT_NEAR(QuotaCarico(p, c.carico), c.quota, 1e-9) << c.nome;
    EXPECT_NEAR(c.carico.quota, c.quota, 1e-9) << c.nome;
  }
  // Every load at once; a load left of the toe moves the start of the downstream ground.
  Progetto p = Sezione(1, 0);
  p.carichi = {Concentrato(7.5, 0, 1), Distribuito(-20, -10, 1, 1)};
  AggiornaQuoteCarichi(p);
  EXPECT_NEAR(p.carichi[0].quota, 2.5, 1e-12);
  EXPECT_NEAR(p.carichi[1].quota, -3, 1e-12);
  EXPECT_EQ(p.puntoInizioValle.x, -20);
}

TEST(CarichiGeometria, ScaleAutomatiche) {
  Progetto p;
  InizializzaProgetto(p);
  p.opzioniGrafiche.ScalaCarichiConcentrati = 7;
  p.opzioniGrafiche.ScalaCarichiDistribuiti = 9;
  p.carichi = {Concentrato(1, -300, 200), Concentrato(2, 0, 100)};
  p.opzioniGrafiche.ScalaAutomatica = 0;
  ScaleCarichiAutomatiche(p);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiConcentrati, 7);
  p.opzioniGrafiche.ScalaAutomatica = 1;
  ScaleCarichiAutomatiche(p);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiConcentrati, 300);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiDistribuiti, 9);  // no distributed load: kept
  p.carichi.push_back(Distribuito(0, 1, -50, 40));
  ScaleCarichiAutomatiche(p);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiDistribuiti, 50);
}

TEST(CarichiGeometria, QuotaMassima) {
  Progetto p;
  InizializzaProgetto(p);
  p.profiloMonte = Lista({{5, -1}, {9, -2}});
  double terreno = 0;
  EXPECT_EQ(QuotaMassimaCarichi(p, &terreno), QUOTA_CARICHI_MINIMA);
  EXPECT_EQ(terreno, QUOTA_CARICHI_MINIMA);
  EXPECT_EQ(QuotaMassima(p), 0.0);  // never below 0

  p.opzioniGrafiche.ScalaCarichiConcentrati = 1000;
  p.opzioniGrafiche.ScalaCarichiDistribuiti = 0;  // stands for 1000
  p.carichi = {Concentrato(6, 0, -500), Distribuito(5, 6, 20, 30)};
  p.carichi[0].quota = 2;
  p.carichi[1].quota = 2.4;
  EXPECT_NEAR(QuotaMassimaCarichi(p, &terreno), 2.5, 1e-12);
  EXPECT_EQ(terreno, 2.4);
  EXPECT_EQ(QuotaMassima(p), 0.0);  // the loads count only with results
  p.dati.risultatiPresenti = 1;
  EXPECT_NEAR(QuotaMassima(p), 2.5, 1e-12);
  p.profiloMonte = Lista({{5, 4}});
  EXPECT_EQ(QuotaMassima(p), 4.0);
}

TEST(CarichiGeometria, PuntoPiuVicino) {
  const LPointR punti = Lista({{0, 0}, {1, 0}, {1, 0}});
  cPoligono quadrato;
  for (const PointR& v : {PointR(0, 0), PointR(2, 0), PointR(2, 2), PointR(0, 2)}) quadrato.AggiungiVertice(v, 1);
  EXPECT_EQ(PuntoPiuVicino({0.9, 0.1}, &punti, &quadrato, 1.0), 1);  // the list first; first of equals
  EXPECT_EQ(PuntoPiuVicino({0.9, 0.1}, &punti, nullptr, 0.05), -1);
  EXPECT_EQ(PuntoPiuVicino({1.9, 2.1}, nullptr, &quadrato, 0.5), 2);
  EXPECT_EQ(PuntoPiuVicino({1.0, 1.0}, nullptr, &quadrato, 0.5), -1);
  EXPECT_EQ(PuntoPiuVicino({0, 0}, nullptr, nullptr, 1.0), -1);
}

TEST(CarichiGeometria, AgganciaGriglia) {
  OPZIONI_GRAFICHE o;
  o.PassoGrigliaX = 0.5;
  o.PassoGrigliaY = 0.25;
  struct Caso {
    int snap;
    double passoY, scala;
    PointR atteso;
  } casi[] = {
      {1, 0.25, 100, {1.5, -0.25}},
      {0, 0.25, 100, {1.3, -0.2}},
      {1, 0.0, 100, {1.5, -0.2}},  // no step: that coordinate as it is
      {1, 0.25, 0, {150, -25}},    // no scale: taken as 1
  };
  for (const Caso& c : casi) {
    o.SnapAttivo = c.snap;
    o.PassoGrigliaY = c.passoY;
    const PointR q = AgganciaGriglia(o, 130, -20, c.scala);
    EXPECT_NEAR(q.x, c.atteso.x, 1e-12);
    EXPECT_NEAR(q.y, c.atteso.y, 1e-12);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
