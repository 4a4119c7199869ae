/*
 * Checks how loads along a line add up to an outline of points. DiagrammaCarichi starts from a
 * list of loads and the multipliers that pick from it, while SommaCaricoDiagramma adds one load to
 * an outline that already exists. The helpers build loads and multipliers, and AttesiPunti
 * compares the result with the expected points.
 */
#include "model/DiagrammaCarichi.h"

#include <gtest/gtest.h>

#include "model/Carichi.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

CaricoProfilo Distribuito(double xi, double xf, double qi, double qf) {
  CaricoProfilo c;
  c.xi = xi;
  c.xf = xf;
  c.qi = qi;
  c.qf = qf;
  return c;
}

// The multiplier is held as an integer in ten-thousandths, so 0.5 becomes 5000; the cast drops any
// finer fraction.
MoltiplicatoreCarico Per(int carico, double m) { return {carico, static_cast<int>(m * 10000)}; }

// A wrong size ends only this helper, before the loop could index past the shorter vector; the
// calling test goes on to its next case.
void AttesiPunti(const std::vector<PointR>& d, const std::vector<PointR>& attesi, const char* nome) {
  ASSERT_EQ(d.size(), attesi.size()) << nome;
  for (size_t i = 0; i < d.size(); ++i) {
    EXPECT_NEAR(d[i].x, attesi[i].x, 1e-9) << nome << " " << i;
    EXPECT_NEAR(d[i].y, attesi[i].y, 1e-9) << nome << " " << i;
  }
}

// Adjacent and nested loads keep their own intensities: a jump is two points
// at one abscissa, and the outline's area is the loads' (no error shown).
TEST(DiagrammaCarichi, RisultanteChiusa) {
  CaricoProfilo concentrato;
  concentrato.tipo = 1;
  concentrato.fv = 100;
  const std::vector<CaricoProfilo> carichi = {
      Distribuito(0, 2, 10, 10),  Distribuito(2, 4, 20, 20), Distribuito(0, 4, 10, 10),
      Distribuito(1, 3, 0, 20),   Distribuito(0, 2, 0, 20),  concentrato,
      Distribuito(5, 5, 30, 30),  // no length
  };
  // In "annidati" the second load is halved, rising from 0 at 1 to 10 at 3. Over the constant 10
  // that gives 20 at 3, then a drop back to 10.
  struct Caso {
    const char* nome;
    std::vector<MoltiplicatoreCarico> voci;
    std::vector<PointR> attesi;
  } casi[] = {
      {"uno", {Per(0, 1)}, {{0, 10}, {2, 10}, {2, 0}, {0, 0}}},
      {"contigui", {Per(0, 1), Per(1, 1)}, {{0, 10}, {2, 10}, {2, 20}, {4, 20}, {4, 0}, {0, 0}}},
      {"annidati", {Per(2, 1), Per(3, 0.5)}, {{0, 10}, {1, 10}, {3, 20}, {3, 10}, {4, 10}, {4, 0}, {0, 0}}},
      {"da zero", {Per(4, 1)}, {{0, 0}, {2, 20}, {2, 0}}},
      {"solo altri carichi", {Per(5, 1), Per(6, 1), Per(99, 1), Per(-1, 1)}, {}},
  };
  for (const Caso& c : casi) {
    MessaggiRegistrati messaggi;
    AttesiPunti(DiagrammaCarichi(carichi, c.voci), c.attesi, c.nome);
    EXPECT_TRUE(messaggi.mostrati.empty()) << c.nome;
  }
}

TEST(DiagrammaCarichi, SommaSuUnDiagrammaEsistente) {
  std::vector<PointR> d = {{0, 0}, {4, 8}};
  // The outline runs as y = 2x, so it is 2 and 4 at the load's ends; the load adds 10 * 2 = 20,
  // giving 22 and 24.
  SommaCaricoDiagramma(d, Distribuito(1, 2, 10, 10), 2.0);
  AttesiPunti(d, {{0, 0}, {1, 2}, {1, 22}, {2, 24}, {2, 4}, {4, 8}}, "dentro");
  const std::vector<PointR> prima = d;
  SommaCaricoDiagramma(d, Distribuito(3, 3, 10, 10), 1.0);
  AttesiPunti(d, prima, "senza lunghezza");
}

}  // namespace SPAZIO_PROVA
}  // namespace
