/*
 * Checks the small numeric helpers: rounding to int, minimum and maximum, flag bits, cyclic
 * indices, angles and string splitting. Most tests run a table of cases through one helper and
 * name the failing input. For rounding, MessaggiRegistrati collects the warnings shown while it is
 * alive, so both the result and the presence or absence of a message are checked.
 */
#include "geometry/Numerica.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

TEST(Numerica, ArrotondaMetaInSu) {
  struct Caso {
    double valore, scala;
    int atteso;
  };
  // Halves go towards plus infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2. With a
  // scale, 1.23456 x 1000 = 1234.56 gives 1235.
  const Caso casi[] = {
      {0.49, 1, 0},  {0.5, 1, 1},   {-0.5, 1, 0},   {-0.51, 1, -1}, {1.2, 10, 12},
      {2.5, 1, 3},   {-2.5, 1, -2}, {-2.51, 1, -3}, {0.0, 1e9, 0},  {1.23456, 1000, 1235},
  };
  MessaggiRegistrati messaggi;
  for (const Caso& c : casi) {
    EXPECT_EQ(Arrotonda(c.valore, c.scala), c.atteso) << c.valore << " x " << c.scala;
    EXPECT_EQ(ArrotondaReale(c.valore * c.scala), c.atteso) << c.valore << " x " << c.scala;
  }
  EXPECT_EQ(Arrotonda(7.6), 8);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST(Numerica, ArrotondaFuoriScalaAvvisaEStaNelCampoInt) {
  struct Caso {
    double valore;
    int atteso;
    bool avviso;
  };
  // The warning starts at a magnitude of 2147483647, even where the result is still exact. NaN
  // gives 0 silently.
  const Caso casi[] = {
      {2147483646.4, 2147483646, false},
      {2147483647.0, INT_MAX, true},
      {1e12, INT_MAX, true},
      {-1e12, INT_MIN, true},
      {-2147483647.0, -2147483647, true},
      {HUGE_VAL, INT_MAX, true},
      {std::nan(""), 0, false},
  };
  for (const Caso& c : casi) {
    // A fresh recorder for each case, so messages do not add up across cases.
    MessaggiRegistrati messaggi;
    EXPECT_EQ(Arrotonda(c.valore, 1), c.atteso) << c.valore;
    ASSERT_EQ(messaggi.mostrati.size(), c.avviso ? 1u : 0u) << c.valore;
    if (c.avviso) {
      EXPECT_EQ(messaggi.mostrati[0].testo, "Morlavessi");
      EXPECT_EQ(messaggi.mostrati[0].titolo, TITOLO_APPLICAZIONE);
    }
  }
  // The scale takes part in the range test.
  MessaggiRegistrati messaggi;
  // 3e6 alone fits an int, but 3e6 x 1000 = 3e9 does not.
  EXPECT_EQ(Arrotonda(3e6, 1000), INT_MAX);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST(Numerica, MinMax) {
  EXPECT_EQ(Min(2.0, -1.0), -1.0);
  EXPECT_EQ(Max(2.0, -1.0), 2.0);
  EXPECT_EQ(Min(3, 4), 3);
  EXPECT_EQ(Max(3, 4), 4);
  EXPECT_EQ(Quadrato(-3.0), 9.0);
  double a = 1, b = 2;
  Scambia(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(Numerica, BitDiUnaParolaDiFlag) {
  int flags = 0;
  ImpostaBit(&flags, 0);
  ImpostaBit(&flags, 5);
  ImpostaBit(&flags, 33);  // modulo 32: bit 1
  EXPECT_EQ(flags, 0b100011);
  EXPECT_TRUE(BitAttivo(flags, 5));
  EXPECT_FALSE(BitAttivo(flags, 4));
  ImpostaBit(&flags, 31);
  EXPECT_LT(flags, 0);
  EXPECT_FALSE(BitAttivo(flags, 31));  // reads as clear
  EXPECT_TRUE(BitAttivo(flags, 0));
}

TEST(Numerica, IndiciCiclici) {
  struct Caso {
    int indice, n;
    int precedente, successivo;
  };
  // The result is also written back to the index. A count of 0 gives -1 both ways, and a start of
  // -1 steps into range: back to 2, forward to 0.
  const Caso casi[] = {{0, 3, 2, 1}, {2, 3, 1, 0}, {1, 3, 0, 2}, {0, 1, 0, 0}, {5, 0, -1, -1}, {-1, 3, 2, 0}};
  for (const Caso& c : casi) {
    int i = c.indice;
    EXPECT_EQ(IndicePrecedente(&i, c.n), c.precedente) << c.indice << "/" << c.n;
    EXPECT_EQ(i, c.precedente);
    i = c.indice;
    EXPECT_EQ(IndiceSuccessivo(&i, c.n), c.successivo) << c.indice << "/" << c.n;
    EXPECT_EQ(i, c.successivo);
  }
}

TEST(Numerica, AngoloDaSenoCoseno) {
  constexpr double pi = std::numbers::pi;
  struct Caso {
    double seno, coseno, atteso;
  };
  // Angles run from 0 up to 2π, so a negative atan2 gains a full turn. A cosine of 0.99995 with
  // zero sine still gives 0.
  const Caso casi[] = {
      {0, 1, 0},        {0, 0.99995, 0},  {0, -1, pi},        {1, 0, pi / 2},     {-1, 0, 3 * pi / 2},
      {-0.0, 1, 0},     {0.6, 0.8, std::atan2(0.6, 0.8)},     {-0.6, -0.8, std::atan2(-0.6, -0.8) + 2 * pi},
  };
  for (const Caso& c : casi) EXPECT_DOUBLE_EQ(AngoloDaSenoCoseno(c.seno, c.coseno), c.atteso) << c.seno << ", " << c.coseno;
  // Not a unit pair, so only the quadrant is checked.
  const double quarto = AngoloDaSenoCoseno(-0.5, 0.8);
  EXPECT_GT(quarto, 3 * pi / 2);
  EXPECT_LT(quarto, 2 * pi);
}

TEST(Numerica, DividiStringa) {
  using V = std::vector<std::string>;
  struct Caso {
    const char* testo;
    const char* sep;
    V inOrdine;
  };
  // An empty piece is kept at the start or between separators, but a final separator adds none. An
  // empty separator leaves the text whole.
  const Caso casi[] = {
      {"a;;b;", ";", {"a", "", "b"}},
      {"a;b", ";", {"a", "b"}},
      {";a", ";", {"", "a"}},
      {"", ";", {}},
      {"senza", ";", {"senza"}},
      {"uno<>due<>", "<>", {"uno", "due"}},
      {"a;b", "", {"a;b"}},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(DividiStringa(c.testo, c.sep, 1), c.inOrdine) << c.testo;
    // Mode 0 yields the same pieces, last first.
    const V rovescio(c.inOrdine.rbegin(), c.inOrdine.rend());
    EXPECT_EQ(DividiStringa(c.testo, c.sep, 0), rovescio) << c.testo;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
