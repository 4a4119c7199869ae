/*
 * Checks how reals become text, in fixed or exponential form, and how typed text becomes reals and
 * integers. Formatting and reading share one decimal separator: ImpostaSeparatoreDecimale fixes
 * it, and 0 hands the choice back to the C library's locale. The fixture therefore pins a point
 * before a test and releases it afterwards. Tables hold one case per row, and the last test stacks
 * the user's choice, the C locale and a LocaleC guard to show which of them wins.
 */
#include "controls/FormatoNumeri.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "platform/LocaleC.h"

namespace {
namespace SPAZIO_PROVA {

class FormatoNumeri : public ::testing::Test {
protected:
  // The tables spell their numbers with a point, so without this the outcome would depend on the
  // machine's locale.
  void SetUp() override { ImpostaSeparatoreDecimale('.'); }
  void TearDown() override { ImpostaSeparatoreDecimale(0); }
};

TEST_F(FormatoNumeri, FissoArrotondaComeSiLegge) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    double v;
    int dec;
    const char* atteso;
  } casi[] = {
      {2.675, 2, "2.68"},  // 2.67499999... in binary: rounded at 15 digits first
      {1.005, 2, "1.01"},
      {0.1 + 0.2, 17, "0.30000000000000000"},
      {-2.5, 0, "-3"},     // halves away from zero
      {0.5, 0, "1"},
      {0.49, 0, "0"},
      {9.996, 2, "10.00"},  // carry into a new digit
      {0.006, 2, "0.01"},
      {0.004, 2, "0.00"},
      {-0.001, 2, "0.00"},  // no negative zero
      {-0.0, 1, "0.0"},
      {0.0, 0, "0"},
      {123456.789, 1, "123456.8"},
      {1e-20, 3, "0.000"},
      {999999999999999.0, 0, "999999999999999"},
      {1e15, 2, "1E+15"},  // more integer digits than the precision
      {-1.5, -3, "-2"},    // decimals below 0 count as 0
      {inf, 2, "INF"},
      {-inf, 2, "-INF"},
      {std::nan(""), 2, "NAN"},
  };
  for (const Caso& c : casi) EXPECT_EQ(FormatoFisso(c.v, c.dec), c.atteso) << c.v << " " << c.dec;
  // A third argument of 12 does not force twelve digits: one decimal is still what comes out.
  EXPECT_EQ(FormatoFisso(100.0, 1, 12), "100.0");
  EXPECT_EQ(FormatoFisso(-12.34, 1, 12), "-12.3");
}

TEST_F(FormatoNumeri, EsponenzialeConDueCifreDiEsponente) {
  // The second argument counts significant digits, not decimals: 3 turns -12345 into -1.23E+04,
  // and 1 leaves no separator in 5E-300.
  EXPECT_EQ(FormatoEsponenziale(0.0001, 2), "1.0E-04");
  EXPECT_EQ(FormatoEsponenziale(-12345.0, 3), "-1.23E+04");
  EXPECT_EQ(FormatoEsponenziale(5e-300, 1), "5E-300");
  ImpostaSeparatoreDecimale(',');
  EXPECT_EQ(FormatoEsponenziale(0.00015, 2), "1,5E-04");
}

TEST_F(FormatoNumeri, LetturaDiCioCheSiDigita) {
  struct Caso {
    const char* testo;
    bool ok;
    double v;
  } casi[] = {
      {"1.5", true, 1.5},   {" -2.25 ", true, -2.25}, {"+3", true, 3},    {"1.", true, 1},
      {".5", true, 0.5},    {"1E3", true, 1000},      {"1e-3", true, 1e-3}, {"-1.5E+2", true, -150},
      {"", false, 0},       {"-", false, 0},          {".", false, 0},    {"1E", false, 0},
      {"1E-", false, 0},    {"E3", false, 0},         {"1,5", false, 0},  {"1.2.3", false, 0},
      {"abc", false, 0},    {"inf", false, 0},        {"nan", false, 0},  {"0x10", false, 0},
      {"1E999", false, 0},  {"1 2", false, 0},
  };
  for (const Caso& c : casi) {
    // 42 marks an untouched output: a refused text such as "1E999", too large for a double, must
    // leave the caller's value as it was.
    double v = 42;
    EXPECT_EQ(LeggiReale(c.testo, &v), c.ok) << c.testo;
    EXPECT_EQ(v, c.ok ? c.v : 42) << c.testo;
  }
  ImpostaSeparatoreDecimale(',');
  double v = 0;
  EXPECT_TRUE(LeggiReale("1,5", &v));
  EXPECT_EQ(v, 1.5);
  // With a comma in force the point is refused, not skipped as a thousands mark, which would give
  // 15.
  EXPECT_FALSE(LeggiReale("1.5", &v));
}

TEST_F(FormatoNumeri, LetturaDiInteri) {
  struct Caso {
    const char* testo;
    bool ok;
    int v;
  } casi[] = {
      {"12", true, 12},           {" -7 ", true, -7},          {"+0", true, 0},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
      {"0000000000012", true, 12}, {"2147483648", false, 0},   {"99999999999999999999", false, 0},
      {"", false, 0},             {"-", false, 0},             {"1.0", false, 0},
      {"1E3", false, 0},
  };
  // The value is limited, not the length: thirteen digits with leading zeros read as 12, while
  // 2147483648, one past the largest int, is refused.
  for (const Caso& c : casi) {
    int v = 42;
    EXPECT_EQ(LeggiIntero(c.testo, &v), c.ok) << c.testo;
    EXPECT_EQ(v, c.ok ? c.v : 42) << c.testo;
  }
}

// What is shown follows the user's locale; text made while a file is being
// written under a LocaleC guard has a point whatever the user chose.
TEST_F(FormatoNumeri, SeparatoreDelUtenteMaiNeiFile) {
  ImpostaSeparatoreDecimale(0);
  // A null return means the locale was not set, so the test can stop here with nothing to put
  // back.
  if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "no it_IT.UTF-8 locale";
  EXPECT_EQ(SeparatoreDecimale(), ',');
  EXPECT_EQ(FormatoFisso(2.5, 1), "2,5");
  ImpostaSeparatoreDecimale(',');
  {
    LocaleC c;
    EXPECT_EQ(SeparatoreDecimale(), '.');
    EXPECT_EQ(FormatoFisso(2.5, 1), "2.5");
    double v = 0;
    EXPECT_TRUE(LeggiReale("3.5", &v));
    EXPECT_EQ(v, 3.5);
  }
  EXPECT_EQ(SeparatoreDecimale(), ',');
  // Put back by hand, since the C locale is process-wide and would otherwise carry over into later
  // tests.
  std::setlocale(LC_ALL, "C");
  ImpostaSeparatoreDecimale(0);
  EXPECT_EQ(SeparatoreDecimale(), '.');
  ImpostaSeparatoreDecimale(',');
  EXPECT_EQ(SeparatoreDecimale(), ',');  // as the Qt layer says, whatever the C library's
}

}  // namespace SPAZIO_PROVA
}  // namespace
