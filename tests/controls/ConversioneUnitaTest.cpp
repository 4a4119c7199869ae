/*
 * Converts values between units and compares the results with known figures, both as numbers and
 * as the text shown to the user. Known conversions pick their rows by unit name and go through the
 * text function; the coherence test runs through the whole of every page by index and works on
 * plain numbers. Slopes and general number formatting have their own tables. Tests that compare
 * text create a UnitaIniziali first, since the decimal separator is a setting shared by later
 * formatting calls.
 */
#include "controls/ConversioneUnita.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

// Finds a row by its exact label, spaces included. An unknown label records a failure and returns
// -1 without stopping the test, so the remaining cases still run.
int Indice(int pagina, const char* voce) {
  const std::vector<const char*>& v = Pagina(pagina).da;
  for (size_t i = 0; i < v.size(); ++i)
    if (std::string(v[i]) == voce) return static_cast<int>(i);
  ADD_FAILURE() << voce;
  return -1;
}

// The rows the tool is known by, on every page.
TEST(ConversioneUnita, RigheNote) {
  UnitaIniziali unita;
  struct Caso {
    int pagina;
    const char* da;
    const char* a;
    double valore;
    const char* atteso;
  } casi[] = {
      {CONV_FORZE, "chilogrammi   (Kg)", "Newton         (N)", 1, "9.80665"},
      {CONV_FORZE, "Newton         (N)", "chilogrammi   (Kg)", 10, "1.0197"},
      {CONV_FORZE, "grammi           (g)", "MNewton      (MN)", 1, "9.80665E-0009"},
      {CONV_PRESSIONI, "Kg/cm  \u00B2", "kPa", 1, "98.0665"},
      {CONV_PRESSIONI, "atm", "Pa", 1, "101325"},
      {CONV_PRESSIONI, "kPa", "Kg/m  \u00B2", 1, "101.97"},
      {CONV_PESI, "g/cm \u00B3", "kN/m \u00B3", 1, "9.80665"},
      {CONV_PESI, "kN/m \u00B3", "Kg/m \u00B3", 1, "101.97"},
      {CONV_LUNGHEZZE, "piedi        (ft)", "metri        (m)", 1, "0.3048"},
      {CONV_LUNGHEZZE, "metri        (m)", "centimetri (cm)", 2.5, "250"},
      {CONV_SUPERFICI, "piedi quadri        (ft \u00B2)", "pollici quadri       (in \u00B2)", 1, "144"},
      {CONV_VOLUMI, "metri cubi         (m \u00B3)", "millimetri cubi   (mm \u00B3)", 1, "1000000000"},
      {CONV_ANGOLI, "Centesimali      (gon)", "Sessagesimali  (\u00B0)", 100, "90"},
      {CONV_PORTATE, "litri/sec", "metri cubi/ora", 1, "3.6"},
      {CONV_VELOCITA, "Km/ora", "metri/sec", 1, "0.277777777778"},
      {CONV_VELOCITA, "metri/sec", "cm/sec", 0.5, "50"},
  };
  for (const Caso& c : casi) {
    const int da = Indice(c.pagina, c.da), a = Indice(c.pagina, c.a);
    EXPECT_EQ(TestoConversione(c.pagina, da, a, c.valore), c.atteso) << c.da << " -> " << c.a;
  }
}

// Going there and back, and through a third unit, lands within the 1e-3 that
// the stored values (9.80665 one way, 0.10197 the other) allow: a wrong entry
// in any table shows here.
TEST(ConversioneUnita, TabelleCoerenti) {
  for (int p = 0; p < NUM_PAGINE_CONVERSIONE; ++p) {
    const int n = static_cast<int>(Pagina(p).da.size());
    // One index is used below for both the source and the target list, so their sizes must match
    // before the loops start.
    ASSERT_EQ(Pagina(p).a.size(), Pagina(p).da.size());
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(Converti(p, i, i, 1.0), 1.0) << Pagina(p).titolo << " " << i;
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) {
          const double diretto = Converti(p, i, k, 1.0);
          const double passando = Converti(p, j, k, Converti(p, i, j, 1.0));
          // The ratio makes the tolerance relative, whatever the size of the factor. With k equal
          // to i this is the round trip: 9.80665 * 0.10197 = 0.99998, well inside 1e-3.
          EXPECT_NEAR(passando / diretto, 1.0, 1e-3) << Pagina(p).titolo << " " << i << " " << j << " " << k;
        }
    }
  }
  EXPECT_EQ(Converti(CONV_FORZE, 9, 0, 1.0), 0.0);  // outside the table
  EXPECT_EQ(Converti(CONV_VELOCITA, 0, -1, 1.0), 0.0);
}

// The slope is 100 times the tangent, so 45 degrees gives 100. The range has to be checked on the
// angle itself: 400 degrees has the positive tangent of 40 and would otherwise pass for a slope of
// about 84.
TEST(ConversioneUnita, Pendenza) {
  UnitaIniziali unita;
  struct Caso {
    int da;
    double valore;
    const char* atteso;
  } casi[] = {
      {0, 45, "100"},          {0, 0, "0"},
      {0, 90, "Verticale"},    {1, 100, "Verticale"},  // gon
      {0, 95, "Impossibile"},  {0, 400, "Impossibile"},  // never the negative tangent
      {2, 2.0, "Impossibile"},  // radians: 114.6 degrees
  };
  for (const Caso& c : casi) EXPECT_EQ(TestoPendenza(c.da, c.valore), c.atteso) << c.valore;
}

// With 12 significant digits, 1E11 still fits in plain form while 1E12 needs 13 and takes an
// exponent, padded to four digits. Among small values 0.00001 stays plain and 9.80665e-06 does
// not.
TEST(ConversioneUnita, FormatoGenerale) {
  UnitaIniziali unita;
  struct Caso {
    double valore;
    const char* atteso;
  } casi[] = {
      {0, "0"},
      {1.5, "1.5"},
      {-2.25, "-2.25"},
      {100000000000.0, "100000000000"},
      {1e12, "1E+0012"},
      {0.00001, "0.00001"},
      {9.80665e-06, "9.80665E-0006"},
      {2.0 / 3.0, "0.666666666667"},
  };
  for (const Caso& c : casi) EXPECT_EQ(FormatoGenerale(c.valore, 12, 4), c.atteso) << c.valore;
  // Changed after the loop, because the table expects a point; the comma must also appear in the
  // exponent form.
  ImpostaSeparatoreDecimale(',');
  EXPECT_EQ(FormatoGenerale(9.80665, 12, 4), "9,80665");
  EXPECT_EQ(FormatoGenerale(1.25e-7, 12, 4), "1,25E-0007");
}

}  // namespace SPAZIO_PROVA
}  // namespace
