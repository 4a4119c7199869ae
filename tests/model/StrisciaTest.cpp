/*
 * Checks the weight, base and forces of a slice, and how slices are emptied, searched and joined.
 * InizializzaStriscia gives a slice its polygon, then Caratteristiche fills in the rest from an
 * Ambiente, which supplies the soils, the block outline and, in one test, the loads. Expected
 * weights are sums of unit weight times area, so each case can be worked out by hand from the
 * rectangle and the lines that cut it.
 */
#include "model/Striscia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/Terreno.h"
#include "model/Superficie.h"

namespace {
namespace SPAZIO_PROVA {

// Vertices keep the order given. The slices below are listed from the lower left corner, so their
// first two vertices are the ends of the base.
cPoligono Poligono(std::initializer_list<PointR> punti) {
  cPoligono p;
  for (const PointR& q : punti) p.AggiungiVertice(q, 1);
  return p;
}

cPoligono Rettangolo(double x1, double y1, double x2, double y2) {
  return Poligono({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

// Horizontal stratum line at y over soil t, directed towards +x.
cSuperficie Livello(double y, int t) { return cSuperficie({0.0, y}, {1.0, y}, t); }

// Soils by index: {unit weight, saturated unit weight}; 2 is the block's fill.
struct Ambiente {
  // The soil index is the position in this list, the same number that Livello stores as its
  // stratum's soil.
  std::vector<std::pair<double, double>> pesi = {{1800.0, 2000.0}, {1600.0, 2100.0}, {1900.0, 2200.0}};
  // Written by the callback even when a test declares its Ambiente const. The lambda holds a
  // non-const this, so only mutable makes that write valid.
  mutable std::vector<int> combinazioni;
  cPoligono blocco = Rettangolo(-3.0, -4.0, 0.0, 0.0);
  AmbienteStriscia a;

  // The callback keeps this and the settings keep the address of blocco, so a copied Ambiente
  // would still refer to the one it came from. The tests build each one in place.
  Ambiente() {
    // The combination is recorded before the index is checked, so a lookup that fails is recorded
    // too.
    a.terrenoProgetto = [this](int t, int c, TERRENO& out) {
      combinazioni.push_back(c);
      if (t < 0 || t >= static_cast<int>(pesi.size())) return false;
      out.peso = pesi[static_cast<size_t>(t)].first;
      out.pesoSaturo = pesi[static_cast<size_t>(t)].second;
      out.fi = 30.0;
      out.coesione = 0.1;
      return true;
    };
    a.contornoBlocco = &blocco;
    a.terrenoRiempimento = 2;
  }
};

// The final 0.0 is the safety factor. It leaves T uncomputed, which does not matter here since
// only the weight is returned.
double Peso(const Ambiente& amb, const cPoligono& p, std::vector<cSuperficie> strati, int blocco = 0,
            std::vector<PointR> falda = {}, double x = 1.0) {
  cStriscia s;
  InizializzaStriscia(s, p);
  s.Caratteristiche(amb.a, blocco, strati, 0, falda, x, 0.0);
  return s.peso;
}

// A line splits the slice and its soil takes the part above it, then the next line works on what
// remains. With lines at -0.5 and -1 the 2 by 2 square gives area 1 to the first soil, 1 to the
// second, and the last 2 to the second again.
TEST(Striscia, PesoPerStrati) {
  const Ambiente amb;
  const cPoligono quadrato = Rettangolo(0.0, -2.0, 2.0, 0.0);  // area 4
  const struct {
    const char* nome;
    std::vector<cSuperficie> strati;
    double peso;
  } casi[] = {
      {"uno strato, qualunque la sua linea", {Livello(-1.0, 1)}, 1600.0 * 4},
      {"due strati: sopra e sotto la prima linea", {Livello(-1.0, 0), Livello(-5.0, 1)}, 1800.0 * 2 + 1600.0 * 2},
      {"tutta sotto la prima linea", {Livello(1.0, 0), Livello(-1.0, 1)}, 1600.0 * 4},
      {"tutta sopra la prima linea", {Livello(-3.0, 1), Livello(-4.0, 0)}, 1600.0 * 4},
      {"la parte sotto l'ultima linea va all'ultimo strato",
       {Livello(-0.5, 0), Livello(-1.0, 1)},
       1800.0 * 1 + 1600.0 * 1 + 1600.0 * 2},
      {"linea da destra a sinistra: il terreno sta alla sua sinistra, sotto",
       {cSuperficie({1.0, -1.0}, {0.0, -1.0}, 0), Livello(-5.0, 1)},
       1800.0 * 2 + 1600.0 * 2},
      {"linea inclinata", {cSuperficie({0.0, 0.0}, {2.0, -2.0}, 0), Livello(-5.0, 1)}, 1800.0 * 2 + 1600.0 * 2},
      {"nessuno strato", {}, 0.0},
      {"linea mai tracciata: tutto a quello strato",
       {Livello(-1.0, 1), cSuperficie({0.0, 0.0}, {0.0, 0.0}, 0), Livello(-1.5, 1)},
       1600.0 * 2 + 1800.0 * 2},
  };
  for (const auto& c : casi) EXPECT_NEAR(Peso(amb, quadrato, c.strati), c.peso, 1e-6) << c.nome;
}

// The x argument changes only the part under water: at 1 it weighs the saturated 2000, at 0 it
// weighs 1000, while the dry part stays at 1800. Half under water with x = 0 gives 1000 * 2 + 1800
// * 2 = 5600.
TEST(Striscia, PesoConLaFalda) {
  const Ambiente amb;
  const std::vector<cSuperficie> uno = {Livello(-10.0, 0)};
  const std::vector<PointR> falda = {{-10.0, -1.0}, {10.0, -1.0}};
  const struct {
    const char* nome;
    cPoligono p;
    std::vector<PointR> falda;
    double x;
    double peso;
  } casi[] = {
      {"metà sommersa", Rettangolo(0.0, -2.0, 2.0, 0.0), falda, 1.0, 2000.0 * 2 + 1800.0 * 2},
      {"metà sommersa, x = 0", Rettangolo(0.0, -2.0, 2.0, 0.0), falda, 0.0, 1000.0 * 2 + 1800.0 * 2},
      {"tutta sommersa, 2 mq", Rettangolo(0.0, -3.0, 1.0, -1.0), falda, 1.0, 4000.0},
      {"tutta sommersa, x = 0", Rettangolo(0.0, -3.0, 1.0, -1.0), falda, 0.0, 2000.0},
      {"sopra la falda", Rettangolo(0.0, -1.0, 2.0, 0.0), falda, 1.0, 1800.0 * 2},
      {"un solo punto di falda non fa linea", Rettangolo(0.0, -2.0, 2.0, 0.0), {{0.0, 5.0}}, 1.0, 1800.0 * 4},
  };
  for (const auto& c : casi) EXPECT_NEAR(Peso(amb, c.p, uno, 0, c.falda, c.x), c.peso, 1e-6) << c.nome;
}

TEST(Striscia, PesoConIlBlocco) {
  // The block ends at x = 0, so it cuts this slice into two halves of area 2.
  const Ambiente amb;
  // Half in the block (fill soil), half outside over three levels of the ground.
  const cPoligono s = Rettangolo(-1.0, -2.0, 1.0, 0.0);
  const std::vector<cSuperficie> strati = {Livello(-1.0, 0), Livello(-1.5, 1)};
  // Outside: 1 above -1, 0.5 between the lines, and the 0.5 below the last
  // line, which keeps the last stratum's soil.
  EXPECT_NEAR(Peso(amb, s, strati, 1), 1900.0 * 2 + 1800.0 * 1 + 1600.0 * 0.5 + 1600.0 * 0.5, 1e-6);
  // Wholly in the block.
  EXPECT_NEAR(Peso(amb, Rettangolo(-2.0, -2.0, -1.0, 0.0), strati, 1), 1900.0 * 2, 1e-6);
  // Without the block flag the block is not looked at.
  EXPECT_NEAR(Peso(amb, s, strati, 0), 1800.0 * 2 + 1600.0 * 1 + 1600.0 * 1, 1e-6);
  // A block without fill layers: its pieces weigh nothing.
  Ambiente senza;
  // With no fill soil the 1900 * 2 of the half inside the block drops out, and the half outside
  // weighs the same as before.
  senza.a.terrenoRiempimento = -1;
  EXPECT_NEAR(Peso(senza, s, strati, 1), 1800.0 * 1 + 1600.0 * 0.5 + 1600.0 * 0.5, 1e-6);
}

TEST(Striscia, BaseEForze) {
  Ambiente amb;
  // The callback receives the two upper corners, left then right. It returns the horizontal load
  // in x and the vertical one in y.
  amb.a.carichi = [](const PointR& sx, const PointR& dx) {
    EXPECT_EQ(sx, PointR(0.0, 1.0));
    EXPECT_EQ(dx, PointR(2.0, 1.0));
    return PointR(100.0, 500.0);
  };
  // Inclined base from (0, -2) to (2, -1); area 5, of which 3 below the water at 0.
  cStriscia s;
  // The sides are 3 and 2 high over a width of 2, hence area 5. Below the water they are 2 and 1
  // high, hence 3.
  InizializzaStriscia(s, Poligono({{0.0, -2.0}, {2.0, -1.0}, {2.0, 1.0}, {0.0, 1.0}}));
  const std::vector<cSuperficie> strati = {Livello(-10.0, 0)};
  const std::vector<PointR> falda = {{-5.0, 0.0}, {5.0, 0.0}};
  s.Caratteristiche(amb.a, 0, strati, 3, falda, 1.0, 1.5);

  EXPECT_EQ(s.PuntoBase1(), PointR(0.0, -2.0));
  EXPECT_EQ(s.PuntoBase2(), PointR(2.0, -1.0));
  EXPECT_EQ(s.xMin, 0.0);
  EXPECT_EQ(s.xMax, 2.0);
  const double r5 = std::sqrt(5.0);
  EXPECT_DOUBLE_EQ(s.b, r5);
  EXPECT_DOUBLE_EQ(s.alfa, std::atan2(1.0, 2.0));
  EXPECT_DOUBLE_EQ(s.area, 5.0);
  EXPECT_NEAR(s.peso, 2000.0 * 3 + 1800.0 * 2, 1e-6);
  EXPECT_DOUBLE_EQ(s.u, 1500.0);  // 1.5 m of water over the middle of the base
  EXPECT_DOUBLE_EQ(s.phi, 30.0 * GRADI_RADIANTI);
  EXPECT_DOUBLE_EQ(s.coesione, 1000.0);
  EXPECT_EQ(s.carico, PointR(100.0, 500.0));
  EXPECT_EQ(s.puntoCarico, PointR(1.0, 1.0));
  // Weight 9600 and load 500 act through the cosine 2 / r5, the horizontal 100 through the sine 1
  // / r5, and the water pressure over the base length is taken off. That gives about 5724, and T
  // about 3694 once divided by the factor 1.5.
  const double n = (2.0 * (9600.0 + 500.0) + 100.0) / r5 - 1500.0 * r5;
  EXPECT_NEAR(s.N, n, 1e-6);
  EXPECT_NEAR(s.T, (std::tan(s.phi) * n + r5 * 1000.0) / 1.5, 1e-6);
  for (int c : amb.combinazioni) EXPECT_EQ(c, 3);

  EXPECT_NEAR(s.DirezioneBase().x, 2.0 / r5, 1e-12);
  EXPECT_NEAR(s.NormaleBase().x, 1.0 / r5, 1e-12);  // turned clockwise
  EXPECT_NEAR(s.NormaleBase().y, -2.0 / r5, 1e-12);
  EXPECT_NEAR(s.DistanzaDaBase({1.0, -1.5 + r5}), 2.0, 1e-9);  // left of the base: above
  EXPECT_NEAR(s.AscissaSuBase({3.0, -1.5 + 1.0}), r5, 1e-9);    // (2, 1) along the base from its middle

  // Water below the base: no pore pressure, never a negative one. F = 0
  // leaves T as it was.
  s.T = 77.0;
  // The same slice is computed again, so u must be brought back from 1500 to 0 and not left over.
  s.Caratteristiche(amb.a, 0, strati, 3, std::vector<PointR>{{-5.0, -9.0}, {5.0, -9.0}}, 1.0, 0.0);
  EXPECT_EQ(s.u, 0.0);
  EXPECT_EQ(s.T, 77.0);
}

TEST(Striscia, SuoloDellaBaseNelBlocco) {
  // Each soil has its own friction angle: 10, 20, 30 degrees.
  Ambiente a;
  // Replaces the callback set by the constructor, so the angle in phi tells which soil the base
  // was given: index 2 gives 30 degrees, index 1 gives 20.
  a.a.terrenoProgetto = [](int t, int, TERRENO& out) {
    out.fi = 10.0 * (t + 1);
    return true;
  };
  cStriscia s;
  InizializzaStriscia(s, Rettangolo(-1.0, -2.0, -0.5, 0.0));  // base inside the block
  const std::vector<cSuperficie> strati = {Livello(-10.0, 1)};
  s.Caratteristiche(a.a, 1, strati, 0, {}, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(s.phi, 30.0 * GRADI_RADIANTI);  // the fill's soil
  s.Caratteristiche(a.a, 0, strati, 0, {}, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(s.phi, 20.0 * GRADI_RADIANTI);  // the stratum's
}

TEST(Striscia, VuotaEContenimento) {
  const Ambiente amb;
  cStriscia s;
  s.peso = 5.0;
  s.u = 7.0;
  // Without a polygon the weight is set to zero and the pore pressure keeps its old value.
  s.Caratteristiche(amb.a, 1, std::vector<cSuperficie>{Livello(0.0, 0)}, 0, {}, 1.0, 1.0);
  EXPECT_EQ(s.peso, 0.0);
  EXPECT_EQ(s.u, 7.0);
  EXPECT_FALSE(s.Contiene({0.0, 0.0}));

  InizializzaStriscia(s, Rettangolo(0.0, 0.0, 1.0, 1.0));
  EXPECT_TRUE(s.Contiene({0.5, 0.5}));
  EXPECT_TRUE(s.Contiene({1.0, 0.5}));  // on an edge
  EXPECT_FALSE(s.Contiene({1.5, 0.5}));
  s.Svuota();
  EXPECT_TRUE(s.Vuota());
  EXPECT_EQ(s.iBase1, -1);
  EXPECT_EQ(s.area, 0.0);
}

TEST(Striscia, Unisci) {
  const Ambiente amb;
  const std::vector<cSuperficie> strati = {Livello(-10.0, 0)};
  cStriscia a, b;
  InizializzaStriscia(a, Rettangolo(0.0, 0.0, 1.0, 1.0));
  InizializzaStriscia(b, Rettangolo(1.0, 0.0, 3.0, 1.0));
  a.Caratteristiche(amb.a, 0, strati, 0, {}, 1.0, 0.0);
  b.Caratteristiche(amb.a, 0, strati, 0, {}, 1.0, 0.0);
  // Set by hand because this Ambiente has no load callback. The sum after joining must then be
  // exactly this load.
  b.carico = {0.0, 9.0};
  const double baseA = a.b;
  // The centroid is weighted by the weights: (1800 * 0.5 + 3600 * 2) / 5400 = 1.5. The base stays
  // that of the slice joined into.
  a.Unisci(b);
  EXPECT_DOUBLE_EQ(a.area, 3.0);
  EXPECT_DOUBLE_EQ(a.peso, 1800.0 * 3);
  EXPECT_DOUBLE_EQ(a.baricentro.x, 1.5);
  EXPECT_DOUBLE_EQ(a.baricentro.y, 0.5);
  EXPECT_EQ(a.carico, PointR(0.0, 9.0));
  EXPECT_DOUBLE_EQ(a.contorno.Area(), 3.0);
  EXPECT_EQ(a.b, baseA);

  // Slices that weigh nothing keep a centroid by area.
  cStriscia c, d;
  // Caratteristiche is not called, so both weights are zero and a mean by weight would divide by
  // zero. By area it is (1 * 0.5 + 2 * 2) / 3 = 1.5.
  InizializzaStriscia(c, Rettangolo(0.0, 0.0, 1.0, 1.0));
  InizializzaStriscia(d, Rettangolo(1.0, 0.0, 3.0, 1.0));
  c.Unisci(d);
  EXPECT_DOUBLE_EQ(c.baricentro.x, 1.5);
}

}  // namespace SPAZIO_PROVA
}  // namespace
