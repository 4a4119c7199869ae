/*
 * Checks Gauss, Lobatto and Newton-Cotes rules on [-1, 1], each returned as an LPointR with the
 * node in x and the weight in y. Known tables are compared first, then each rule integrates powers
 * of x and is held to its degree of exactness. Point counts a rule does not offer must give an
 * empty list.
 */
#include "geometry/Integrazione.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Applies the rule to x^grado as the sum of weight times node power. Gauss 2 on x² gives 2 · 1/3 =
// 2/3.
double Integra(const LPointR& regola, int grado) {
  double s = 0;
  for (const PointR& p : regola) s += p.y * std::pow(p.x, grado);
  return s;
}

// Integral of x^grado over [-1, 1]: odd powers cancel, and even ones give 2 / (grado + 1), so 2/3
// for x².
double Esatto(int grado) { return grado % 2 ? 0.0 : 2.0 / (grado + 1); }

// The count is checked before indexing, and the fatal assertion requires this helper to return
// void.
void Ascendente(const LPointR& l, int n, const char* nome) {
  ASSERT_EQ(l.Numero(), n) << nome;
  for (int i = 1; i < n; ++i) EXPECT_LT(l[i - 1]->x, l[i]->x) << nome << " " << n;
}

TEST(Integrazione, NodiEPesiNoti) {
  struct Caso {
    const char* nome;
    LPointR regola;
    std::vector<PointR> attesi;
  };
  const double r35 = std::sqrt(0.6), r15 = std::sqrt(0.2), r37 = std::sqrt(3.0 / 7);
  const Caso casi[] = {
      {"Gauss 1", PuntiGauss(1), {{0, 2}}},
      {"Gauss 2", PuntiGauss(2), {{-1 / std::sqrt(3.0), 1}, {1 / std::sqrt(3.0), 1}}},
      {"Gauss 3", PuntiGauss(3), {{-r35, 5.0 / 9}, {0, 8.0 / 9}, {r35, 5.0 / 9}}},
      {"Gauss 7, estremo", PuntiGauss(7), {{-0.9491079123427585, 0.1294849661688697}}},
      {"Lobatto 2", PuntiLobatto(2), {{-1, 1}, {1, 1}}},
      {"Lobatto 3", PuntiLobatto(3), {{-1, 1.0 / 3}, {0, 4.0 / 3}, {1, 1.0 / 3}}},
      {"Lobatto 4", PuntiLobatto(4), {{-1, 1.0 / 6}, {-r15, 5.0 / 6}, {r15, 5.0 / 6}, {1, 1.0 / 6}}},
      {"Lobatto 5", PuntiLobatto(5), {{-1, 0.1}, {-r37, 49.0 / 90}, {0, 32.0 / 45}, {r37, 49.0 / 90}, {1, 0.1}}},
      {"Newton-Cotes 2", PuntiNewtonCotes(2), {{-1, 1}, {1, 1}}},
      {"Newton-Cotes 3", PuntiNewtonCotes(3), {{-1, 1.0 / 3}, {0, 4.0 / 3}, {1, 1.0 / 3}}},
      {"Newton-Cotes 4", PuntiNewtonCotes(4), {{-1, 0.25}, {-1.0 / 3, 0.75}, {1.0 / 3, 0.75}, {1, 0.25}}},
      {"Newton-Cotes 5",
       PuntiNewtonCotes(5),
       {{-1, 7.0 / 45}, {-0.5, 32.0 / 45}, {0, 12.0 / 45}, {0.5, 32.0 / 45}, {1, 7.0 / 45}}},
  };
  for (const Caso& c : casi) {
    // At least, not exactly: an entry may list just the first nodes, as Gauss 7 does with its
    // outermost one.
    ASSERT_GE(c.regola.Numero(), static_cast<int>(c.attesi.size())) << c.nome;
    for (size_t i = 0; i < c.attesi.size(); ++i) {
      EXPECT_NEAR(c.regola[static_cast<int>(i)]->x, c.attesi[i].x, 1e-15) << c.nome << " nodo " << i;
      EXPECT_NEAR(c.regola[static_cast<int>(i)]->y, c.attesi[i].y, 1e-15) << c.nome << " peso " << i;
    }
  }
}

TEST(Integrazione, GradoDiEsattezzaDiOgniRegola) {
  for (int n = 1; n <= 7; ++n) {
    const LPointR g = PuntiGauss(n);
    Ascendente(g, n, "Gauss");
    for (int d = 0; d <= 2 * n - 1; ++d) EXPECT_NEAR(Integra(g, d), Esatto(d), 1e-14) << "Gauss " << n << " x^" << d;
    // One power further the rule must miss, which shows that the degree is 2n - 1 and no higher.
    // Gauss 2 on x^4 gives 2/9 instead of 2/5.
    EXPECT_GT(std::fabs(Integra(g, 2 * n) - Esatto(2 * n)), 1e-6) << "Gauss " << n;
  }
  for (int n = 2; n <= 7; ++n) {
    const LPointR l = PuntiLobatto(n);
    Ascendente(l, n, "Lobatto");
    EXPECT_EQ(l[0]->x, -1.0);
    EXPECT_EQ(l[n - 1]->x, 1.0);
    // Fixing both ends at -1 and 1 costs two degrees against Gauss: 3 points are exact up to x³.
    for (int d = 0; d <= 2 * n - 3; ++d) EXPECT_NEAR(Integra(l, d), Esatto(d), 1e-14) << "Lobatto " << n << " x^" << d;
  }
  for (int n = 2; n <= 5; ++n) {
    const LPointR c = PuntiNewtonCotes(n);
    Ascendente(c, n, "Newton-Cotes");
    // With an odd number of points symmetry adds a degree: 3 points reach x³, and so do 4.
    const int grado = n % 2 ? n : n - 1;
    for (int d = 0; d <= grado; ++d) EXPECT_NEAR(Integra(c, d), Esatto(d), 1e-15) << "Newton-Cotes " << n << " x^" << d;
  }
}

TEST(Integrazione, LobattoOltreSetteEquispaziatoConPesiDelTrapezio) {
  const LPointR l = PuntiLobatto(9);
  Ascendente(l, 9, "Lobatto 9");
  // Nine points are 2 / 8 = 0.25 apart. Inner weights equal the spacing and the ends take half, so
  // the sum is 7 · 0.25 + 2 · 0.125 = 2, the length of the interval.
  for (int i = 0; i < 9; ++i) {
    EXPECT_DOUBLE_EQ(l[i]->x, -1.0 + i * 0.25);
    EXPECT_DOUBLE_EQ(l[i]->y, i == 0 || i == 8 ? 0.125 : 0.25);
  }
}

TEST(Integrazione, NumeriDiPuntiNonDisponibili) {
  // Must exist before the calls, since it collects the messages they show.
  MessaggiRegistrati messaggi;
  EXPECT_TRUE(PuntiGauss(0).Vuota());
  EXPECT_TRUE(PuntiGauss(8).Vuota());
  EXPECT_TRUE(PuntiLobatto(1).Vuota());
  // Gauss and Lobatto refuse silently, while Newton-Cotes also shows a message for each refused
  // count.
  EXPECT_TRUE(messaggi.mostrati.empty());
  // The nearest values outside the accepted range of 2 to 5.
  for (int n : {1, 6}) {
    EXPECT_TRUE(PuntiNewtonCotes(n).Vuota());
  }
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Integrazione di newton Cotes : numero punti integrazione non disponibili");
}

}  // namespace SPAZIO_PROVA
}  // namespace
