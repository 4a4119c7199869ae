/*
 * Checks the unit system that turns stored values into what the user sees: factors, labels,
 * decimals, angle conversion and the binary image in files. UnitaAttive returns the shared active
 * system by reference, so a test assigns to it and then calls the functions, which read it. Each
 * index in that system picks a unit from a table. Damaged indices, set in memory or read from a
 * file, must fall back to the default unit of their own field.
 */
#include "controls/Unita.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/UnitaIniziali.h"
#include "controls/FormatoNumeri.h"
#include "platform/FlussoBinario.h"

namespace {
namespace SPAZIO_PROVA {

class Unita : public ::testing::Test {
  UnitaIniziali iniziali_;
};

// Arguments are indices into the unit tables, in the order the fields are written to file. For
// lengths 0 is m, 1 cm, 2 mm, 4 ft and 5 inch.
UNITA_MISURA Sistema(int L1, int L2, int L3, int F1, int F2, int P1, int P2, int ANG) {
  UNITA_MISURA u;
  u.L1 = L1, u.L2 = L2, u.L3 = L3, u.F1 = F1, u.F2 = F2, u.P1 = P1, u.P2 = P2, u.ANG = ANG;
  return u;
}

TEST_F(Unita, FattoriEdEtichetteDiOgniTipo) {
  const UNITA_MISURA iniziale;
  // ft, inch, mm / kN, MN / kPa, T/mq / radians.
  const UNITA_MISURA estero = Sistema(4, 5, 2, 2, 4, 6, 2, 1);
  // A factor is the size of the chosen unit measured in the default one: 1 kN is 101.97 kg and 1
  // ft is 0.3048 m. Compound types combine these, so QAREA in kN/ftq is 101.97 / 0.3048^2, about
  // 1097.6. ANGOLI stays at 1 even in radians, because a slope or an angle is changed by
  // ConvertiAngolo and not by a factor.
  const double kN = 101.97, ft = 0.3048, inch = 2.54, rad = M_PI / 180;
  struct Caso {
    const char* nome;
    UNITA_MISURA unita;
    TipoUnita tipo;
    double fattore;
    const char* etichetta;
  } casi[] = {
      {"LUNG1", iniziale, LUNG1, 1, "[m]"},
      {"LUNG2", iniziale, LUNG2, 1, "[cm]"},
      {"LUNG3", iniziale, LUNG3, 1, "[mm]"},
      {"FORZA1", iniziale, FORZA1, 1, "[kg]"},
      {"FORZA2", iniziale, FORZA2, 1, "[T]"},
      {"PRESS1", iniziale, PRESS1, 1, "[kg/cmq]"},
      {"PRESS2", iniziale, PRESS2, 1, "[kg/mq]"},
      {"ANGOLI", iniziale, ANGOLI, 1, "[\u00B0]"},
      {"UDIM", iniziale, UDIM, 1, ""},
      {"QLINEARE", iniziale, QLINEARE, 1, "[kg/m]"},
      {"QAREA", iniziale, QAREA, 1, "[kg/mq]"},
      {"MOMENTO", iniziale, MOMENTO, 1, "[kgm]"},
      {"PESO", iniziale, PESO, 1, "[kg/mc]"},
      {"AREA", iniziale, AREA, 1, "[cmq]"},
      {"VOLUME", iniziale, VOLUME, 1, "[mc]"},
      {"INERZIA", iniziale, INERZIA, 1, "[cm^4]"},
      {"WRES", iniziale, WRES, 1, "[cm^3]"},
      {"RIG_ASS", iniziale, RIG_ASS, 1, "[kg/cm]"},
      {"RIG_ROT", iniziale, RIG_ROT, 1, "[kgm/\u00B0]"},
      {"WINKLER", iniziale, WINKLER, 1, "[kg/cmq/cm]"},
      {"AREA1", iniziale, AREA1, 1, "[mq]"},
      {"fuori enumerazione", iniziale, static_cast<TipoUnita>(21), 1, ""},
      {"LUNG1 ft", estero, LUNG1, ft, "[ft]"},
      {"LUNG2 inch", estero, LUNG2, inch, "[inch]"},
      {"FORZA1 kN", estero, FORZA1, kN, "[kN]"},
      {"FORZA2 MN", estero, FORZA2, 101.97, "[MN]"},
      {"PRESS1 kPa", estero, PRESS1, 0.010197, "[kPa]"},
      {"PRESS2 T/mq", estero, PRESS2, 1000, "[T/mq]"},
      {"ANGOLI rad", estero, ANGOLI, 1, "[rad]"},
      {"QLINEARE", estero, QLINEARE, kN / ft, "[kN/ft]"},
      {"QAREA", estero, QAREA, kN / (ft * ft), "[kN/ftq]"},
      {"MOMENTO", estero, MOMENTO, kN * ft, "[kNft]"},
      {"PESO", estero, PESO, kN / (ft * ft * ft), "[kN/ftc]"},
      {"AREA", estero, AREA, inch * inch, "[inchq]"},
      {"VOLUME", estero, VOLUME, ft * ft * ft, "[ftc]"},
      {"INERZIA", estero, INERZIA, std::pow(inch, 4), "[inch^4]"},
      {"WRES", estero, WRES, std::pow(inch, 3), "[inch^3]"},
      {"RIG_ASS", estero, RIG_ASS, kN / inch, "[kN/inch]"},
      {"RIG_ROT", estero, RIG_ROT, ft * kN * rad, "[kNft/rad]"},
      {"WINKLER", estero, WINKLER, 0.010197 / inch, "[kPa/inch]"},
      {"AREA1", estero, AREA1, ft * ft, "[ftq]"},
  };
  for (const Caso& c : casi) {
    UnitaAttive() = c.unita;
    // The tolerance is relative because the factors run from about 0.004 (kPa/inch) to about 3601
    // (kN/ftc).
    EXPECT_NEAR(FattoreUnita(c.tipo), c.fattore, 1e-12 * c.fattore) << c.nome;
    EXPECT_EQ(EtichettaUnita(c.tipo), c.etichetta) << c.nome;
    const std::string e = c.etichetta;
    // The name is the label without its brackets. An empty label has none to strip, and substr(1)
    // on an empty string would throw.
    EXPECT_EQ(NomeUnita(c.tipo), e.empty() ? e : e.substr(1, e.size() - 2)) << c.nome;
  }
}

TEST_F(Unita, DecimaliAdattatiAlFattore) {
  struct Caso {
    TipoUnita tipo;
    UNITA_MISURA unita;
    int ndecIn, ndecOut;
  } casi[] = {
      {LUNG1, Sistema(1, 1, 2, 0, 1, 0, 1, 0), 2, 0},  // m shown in cm
      {LUNG1, Sistema(2, 1, 2, 0, 1, 0, 1, 0), 1, 0},  // m in mm: 1 - 3 < 1
      {LUNG1, Sistema(4, 1, 2, 0, 1, 0, 1, 0), 2, 1},  // m in ft: one fewer
      {FORZA1, Sistema(0, 1, 2, 1, 1, 0, 1, 0), 0, 3},  // kg in T
      {LUNG1, UNITA_MISURA{}, 3, 3},
      {UDIM, Sistema(4, 1, 2, 1, 1, 0, 1, 0), 2, 2},
      {ANGOLI, Sistema(0, 1, 2, 0, 1, 0, 1, 2), 2, 2},
  };
  for (const Caso& c : casi) {
    UnitaAttive() = c.unita;
    int out = -1;
    // The decimals follow the size of the factor so that the precision shown stays similar: m in
    // cm takes two away, kg in T adds three, and the result does not go below 0.
    FattoreUnita(c.tipo, &c.ndecIn, &out);
    EXPECT_EQ(out, c.ndecOut) << c.tipo << " " << c.ndecIn;
  }
}

TEST_F(Unita, FormattaValoreNegliEsempi) {
  UnitaAttive().L1 = 1;  // cm
  EXPECT_EQ(FormattaValore(2.5, LUNG1, 2), "250");
  UnitaAttive().F1 = 1;  // T
  // 1500 kg are 1.5 T, and the 0 decimals asked for in kg become 3 in T. The point is therefore
  // the decimal separator, not a thousands mark, as the comma below confirms.
  EXPECT_EQ(FormattaValore(1500, FORZA1, 0), "1.500");
  ImpostaSeparatoreDecimale(',');
  EXPECT_EQ(FormattaValore(1500, FORZA1, 0), "1,500");
  ImpostaSeparatoreDecimale('.');
  UnitaAttive().ANG = 2;  // slope %: decimals kept as given
  // The slope is 100 times the tangent: 45 degrees give 100, and -89 give -5728.996, shown as
  // -5729.00.
  EXPECT_EQ(FormattaValore(45, ANGOLI, 2), "100.00");
  EXPECT_EQ(FormattaValore(-89, ANGOLI, 2), "-5729.00");
  // From a right angle on there is no slope, on either side.
  for (const double gradi : {90.0, 95.0, 180.0, -90.0, -95.0})
    EXPECT_EQ(FormattaValore(gradi, ANGOLI, 2), "Impossibile") << gradi;
  UnitaAttive().ANG = 1;
  // Radians have no limit at the right angle: 95 * pi / 180 is 1.658.
  EXPECT_EQ(FormattaValore(95, ANGOLI, 2), "1.66");
  ResetUnita(UnitaAttive());
  EXPECT_EQ(FormattaValore(95, ANGOLI, 2), "95.00");
  EXPECT_EQ(FormattaValore(1.23456, UDIM, 3), "1.235");
  EXPECT_EQ(FormattaValore(-7, PESO, 1), "-7.0");
}

TEST_F(Unita, AngoliAndataERitorno) {
  for (int ang : {0, 1, 2}) {
    UnitaAttive().ANG = ang;
    for (double gradi : {-60.0, -0.5, 0.0, 12.5, 45.0, 89.0}) {
      double v = gradi;
      // Converts in place: 1 goes from degrees to the active unit and 0 comes back. The angles
      // stop short of 90 because a slope has no value there.
      ConvertiAngolo(&v, 1);
      ConvertiAngolo(&v, 0);
      EXPECT_NEAR(v, gradi, 1e-12) << ang;
    }
  }
  UnitaAttive().ANG = 1;
  double v = 180;
  ConvertiAngolo(&v, 1);
  EXPECT_DOUBLE_EQ(v, M_PI);
  UnitaAttive().ANG = 2;
  v = 45;
  ConvertiAngolo(&v, 1);
  EXPECT_NEAR(v, 100, 1e-12);
}

// A damaged unit system must neither read outside the tables nor show nonsense.
TEST_F(Unita, IndiciFuoriTabellaValgonoLaUnitaPredefinita) {
  // Every index lies outside its table, some below 0 and some past the end.
  UnitaAttive() = Sistema(99, -1, 6, 7, -5, 10, 1000, 3);
  for (int t = 0; t < NUM_TIPI_UNITA; ++t) {
    const auto tipo = static_cast<TipoUnita>(t);
    EXPECT_EQ(FattoreUnita(tipo), 1.0) << t;
    // Swaps a default system in just long enough to read the label expected for this type, then
    // puts the damaged one back for the real check.
    UNITA_MISURA predefinito;
    std::swap(predefinito, UnitaAttive());
    const std::string attesa = EtichettaUnita(tipo);
    std::swap(predefinito, UnitaAttive());
    EXPECT_EQ(EtichettaUnita(tipo), attesa) << t;
  }
  double v = 30;
  ConvertiAngolo(&v, 1);
  EXPECT_EQ(v, 30);
  EXPECT_STREQ(NomeLunghezza(6), "m");
}

TEST_F(Unita, ImmagineSuFileTrentaduebyte) {
  const UNITA_MISURA u = Sistema(4, 5, 2, 2, 4, 9, 0, 2);
  ScrittoreBinario w;
  u.Scrivi(w);
  // Eight indices of four bytes each. Reading single bytes at offsets 0, 20 and 28 also pins the
  // low byte first.
  ASSERT_EQ(w.Dimensione(), UNITA_MISURA::DIMENSIONE_FILE);
  EXPECT_EQ(w.Dati()[0], 4);   // L1 first
  EXPECT_EQ(w.Dati()[20], 9);  // P1 sixth
  EXPECT_EQ(w.Dati()[28], 2);  // ANG last

  UNITA_MISURA letto;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(letto.Leggi(r));
  // Compares the whole objects, so an index lost on the way to the file or back would show.
  EXPECT_EQ(std::memcmp(&letto, &u, sizeof u), 0);
}

TEST_F(Unita, LetturaConIndiciGuastiOTroncata) {
  ScrittoreBinario w;
  // In field order L2 is 6, F1 is -1 and P2 is 10, all outside their tables; the other five are
  // valid and must be kept.
  for (int32_t v : {0, 6, 2, -1, 1, 0, 10, 2}) w.Int(v);
  // Starts from values unlike the expected ones, so a field that Leggi skipped would be noticed.
  UNITA_MISURA u = Sistema(4, 4, 4, 4, 4, 4, 4, 1);
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(u.Leggi(r));
  EXPECT_EQ(u.L2, 1);  // 6 lengths: index 6 is outside
  EXPECT_EQ(u.F1, 0);
  EXPECT_EQ(u.P2, 1);
  EXPECT_EQ(u.ANG, 2);
  EXPECT_EQ(u.L3, 2);

  const UNITA_MISURA prima = u;
  // One byte short of the full image, so only the last index is incomplete. The read must still
  // change nothing, not even the seven indices that were there.
  LettoreBinario corto(w.Dati().data(), 31);
  EXPECT_FALSE(u.Leggi(corto));
  EXPECT_EQ(std::memcmp(&u, &prima, sizeof u), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
