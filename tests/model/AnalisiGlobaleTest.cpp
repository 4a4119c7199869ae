#include "model/AnalisiGlobale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Progetto.h"
#include "tests/model/PendioProva.h"

namespace {
namespace SPAZIO_PROVA {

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

TEST(AnalisiGlobale, StrisceAffiancateDallaPrimaIntersezione) {
  Progetto p = pendio::Progetto();
  cSuperficieScorrimento s = pendio::Cerchio(20);
  cAnalisiGlobale a(p);
  a.AnalizzaSuperficie(1, s, 0);
  ASSERT_EQ(s.strisce.size(), 20u);
  for (size_t i = 0; i < s.strisce.size(); ++i) {
    EXPECT_FALSE(s.strisce[i].Vuota()) << i;
    EXPECT_NEAR(s.strisce[i].xMin, s.P1.x + i * s.larghezzaStrisce, 1e-9) << i;
    EXPECT_NEAR(s.strisce[i].xMax - s.strisce[i].xMin, s.larghezzaStrisce, 1e-9) << i;
  }
  // Strips that miss the sliding mass stay empty in their place.
  cSuperficieScorrimento larga = pendio::Cerchio(20);
  larga.numeroStrisce = 24;
  cAnalisiGlobale b(p);
  b.AnalizzaSuperficie(1, larga, 0);
  ASSERT_EQ(larga.strisce.size(), 24u);
  for (size_t i = 20; i < 24; ++i) EXPECT_TRUE(larga.strisce[i].Vuota()) << i;
}

TEST(AnalisiGlobale, StrisceComeTagliateUnaAUna) {
  // The slices of a circle are the strips cut one by one from the band of
  // the sliding mass, vertex for vertex, however many there are.
  for (const int n : {7, 20, 100}) {
    Progetto p = pendio::Progetto();
    cSuperficieScorrimento s = pendio::Cerchio(n);
    cAnalisiGlobale a(p);
    a.AnalizzaSuperficie(1, s, 0);
    const double h = s.altezzaStrisce, w = s.larghezzaStrisce, basso = s.P1.y - 2 * h, alto = s.P1.y + 2 * h;
    const cPoligono fascia = s.poligono.TagliaStriscia({s.P1.x, basso}, {s.P1.x + 1.0, basso}, alto - basso);
    ASSERT_EQ(s.strisce.size(), static_cast<size_t>(n));
    double x = s.P1.x;
    for (int i = 0; i < n; ++i, x += w) {
      cPoligono atteso = fascia.TagliaStriscia({x + w, basso}, {x + w, alto}, w);
      if (atteso.NumeroVertici() < 3 || atteso.Area() < 1e-5) atteso.Svuota();
      const cPoligono& c = s.strisce[static_cast<size_t>(i)].contorno;
      ASSERT_EQ(c.NumeroVertici(), atteso.NumeroVertici()) << n << " " << i;
      for (int k = 0; k < c.NumeroVertici(); ++k) EXPECT_EQ(*c[k], *atteso[k]) << n << " " << i << " " << k;
    }
  }
}

TEST(AnalisiGlobale, SiSommaSoloSulleStrisceEsistenti) {
  // Fewer slices than the methods' 20, and more: no read past the array, and
  // the slices past 20 do not count.
  for (const int metodo : {0, 1, 2}) {
    const double f12 = Fattore(metodo, 12);
    EXPECT_TRUE(std::isfinite(f12) && f12 > 1.0 && f12 < 3.0) << metodo << " " << f12;
    Progetto p = pendio::Progetto();
    p.opzioniAnalisi.metodoStabilita = metodo;
    cSuperficieScorrimento s = pendio::Cerchio(20);
    cAnalisiGlobale a(p);
    a.AnalizzaSuperficie(1, s, 0);
    const double f20 = a.FsTrovato();
    cStriscia pesante = s.strisce.back();
    pesante.peso *= 1000.0;
    s.strisce.insert(s.strisce.end(), 10, pesante);
    double F = 0.0;
    int stato = 0;
    const double f30 = metodo == 0 ? a.Fellenius(s) : metodo == 1 ? a.Bishop(s) : (a.Janbu(s, -1, 0, 0, F, stato), F);
    EXPECT_NEAR(f30, f20, 1e-4) << metodo;
  }
}

// Slices set by hand, for the methods' fixed returns.
cStriscia Striscia(double alfa, double phiGradi, double peso) {
  cStriscia t;
  const double c = std::cos(alfa), s = std::sin(alfa);
  for (const PointR v : {PointR{0, 0}, PointR{c, s}, PointR{c, s + 2}, PointR{0, 2}}) t.contorno.AggiungiVertice(v, 1);
  t.iBase1 = t.contorno.CercaVertice({0, 0});
  t.iBase2 = t.contorno.CercaVertice({c, s});
  t.xMin = std::min(0.0, c);
  t.xMax = std::max(0.0, c);
  t.alfa = alfa;
  t.b = 1.0;
  t.phi = phiGradi * GRADI_RADIANTI;
  t.peso = peso;
  t.baricentro = {c / 2, s / 2 + 1};
  return t;
}

TEST(AnalisiGlobale, RitorniFissi) {
  Progetto p = pendio::Progetto();
  cAnalisiGlobale a(p);
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.cerchio.raggio = 10.0;
  s.cerchio.centro = {0, 10};

  // Only empty slices: nothing drives.
  s.strisce.assign(3, cStriscia());
  EXPECT_EQ(a.Fellenius(s), FS_FELLENIUS_NULLO);
  EXPECT_EQ(a.Bishop(s), FS_NON_CONVERGENTE);
  double F = 0;
  int stato = -1;
  EXPECT_EQ(a.Janbu(s, -1, 0, 0, F, stato), 0);
  EXPECT_EQ(stato, JANBU_NULLO);
  EXPECT_EQ(F, FS_JANBU_FALLITO);
  s.strisce.clear();
  EXPECT_EQ(a.Janbu(s, -1, 0, 0, F, stato), 0);
  EXPECT_EQ(stato, JANBU_NULLO);

  // m-alpha vanishes at F = 1 for alpha = phi - 90 degrees: a fixed return, not NaN.
  s.strisce = {Striscia(-60 * GRADI_RADIANTI, 30, 1000)};
  EXPECT_EQ(a.Bishop(s), FS_NON_CONVERGENTE);
  // A vertical base has no force balance.
  s.strisce = {Striscia(std::acos(-1.0) / 2, 30, 1000)};
  EXPECT_EQ(a.Janbu(s, -1, 0, 0, F, stato), 0);
  EXPECT_EQ(stato, JANBU_NULLO);

  // A log spiral whose weight turns the wrong way.
  cSuperficieScorrimento spirale;
  spirale.tipo = SUPERFICIE_SPIRALE;
  spirale.spirale.centro = {5, 10};
  spirale.strisce = {Striscia(0.3, 30, 1000)};
  EXPECT_EQ(a.SpiraleLogaritmica(spirale), FS_NON_CONVERGENTE);
  // Turning the right way with no cohesion nor reinforcement: 0.
  spirale.spirale.centro = {-5, 10};
  EXPECT_EQ(a.SpiraleLogaritmica(spirale), 0.0);
}

TEST(AnalisiGlobale, JanbuNegativo) {
  Progetto p = pendio::Progetto();
  cAnalisiGlobale a(p);
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CUNEO;
  // A base rising to the left under a driving weight: the balance gives F < 0.
  s.strisce = {Striscia(-0.4, 10, 1000)};
  s.strisce[0].coesione = 100;
  double F = 0;
  int stato = -1;
  ASSERT_EQ(a.Janbu(s, -1, 0, 0, F, stato), 1);
  EXPECT_EQ(stato, JANBU_NEGATIVO);
  EXPECT_GT(F, 1e8);
  EXPECT_EQ(s.strisce[0].Xl, 0.0);
}

TEST(AnalisiGlobale, CuneoTogliLeStrisceVuote) {
  Progetto p = pendio::Progetto();
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CUNEO;
  s.codice = CODICE_ISOLATA;
  for (const PointR v : {PointR{0, -1}, PointR{10, -1}, PointR{10, 5}, PointR{0, 0}}) s.poligono.AggiungiVertice(v, 1);
  s.P1 = {0, 0};
  s.P2 = {10, 5};
  s.altezzaStrisce = 2;
  for (const double x : {0.0, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0, 14.0}) s.valori.Aggiungi(x);
  s.numeroStrisce = 7;
  cAnalisiGlobale a(p);
  a.AnalizzaSuperficie(1, s, 0);
  ASSERT_EQ(s.numeroStrisce, 5);
  ASSERT_EQ(s.strisce.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(s.strisce[i].xMin, 2.0 * static_cast<double>(i), 1e-9) << i;
  EXPECT_TRUE(std::isfinite(a.FsTrovato()));
}

}  // namespace SPAZIO_PROVA
}  // namespace
