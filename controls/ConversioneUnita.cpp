/*
 * Converts a value between two units of a page and writes the result as text. A page number and
 * two list positions select the factor: Converti reads it from a square table (row from, column
 * to), or, for flow rates and velocities, goes through a common base unit. TestoConversione and
 * TestoPendenza build on Converti and share FormatoGenerale for the final text. The unit names in
 * Pagina and the factors here are tied only by position, so a unit must be added, removed or moved
 * in both at once.
 */
#include "controls/ConversioneUnita.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "controls/FormatoNumeri.h"
#include "controls/Unita.h"
#include "geometry/Numerica.h"
#include "platform/LocaleC.h"

// One number per page, starting at 1. Converti doesn't read it: the value to convert is passed in.
// A page added without its own 1 here would start at 0.
double ValoriConversione[NUM_PAGINE_CONVERSIONE] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

using Riga = std::vector<double>;
using Tabella = std::vector<Riga>;

// The tables the program always had, as stored (1 N = 0.10197 kg one way,
// 1 kg = 9.80665 N the other).
const Tabella FORZE = {
    {1, 0.001, 1e-06, 0.00980665, 9.80665e-06, 9.80665e-09, 0.0022046223, 980.665, 2.2046223e-06},
    {1000, 1, 0.001, 9.80665, 0.00980665, 9.80665e-06, 2.2046223, 980665, 0.0022046223},
    {1000000, 1000, 1, 9806.65, 9.80665, 0.00980665, 2204.6223, 980665000, 2.2046223},
    {101.97, 0.10197, 0.00010197, 1, 0.001, 1e-06, 0.22481, 100000, 0.00022481},
    {101970, 101.97, 0.10197, 1000, 1, 0.001, 224.81, 100000000, 0.22481},
    {101970000, 101970, 101.97, 1000000, 1000, 1, 224810, 1e+11, 224.81},
    {453.59243, 0.45359243, 0.00045359243, 4.44822, 0.00444822, 4.44822e-06, 1, 444822, 0.001},
    {0.0010197, 1.0197e-06, 1.0197e-09, 1e-05, 1e-08, 1e-11, 2.2481e-06, 1, 2.2481e-09},
    {453592.43, 453.59243, 0.45359243, 4448.22, 4.44822, 0.00444822, 1000, 444822000, 1},
};

// Row is the unit converted from, column the unit converted to: 3 inches to centimetres is 3 *
// 2.54 = 7.62. Each direction has its own rounded factor, so going there and back need not return
// the same number: 1 inch gives 0.083333 feet, which gives 0.999996 inches.
const Tabella LUNGHEZZE = {
    {1, 0.1, 0.001, 0.039370079, 0.0032808399},
    {10, 1, 0.01, 0.39370079, 0.032808399},
    {1000, 100, 1, 39.370079, 3.2808399},
    {25.4, 2.54, 0.0254, 1, 0.083333},
    {304.8, 30.48, 0.3048, 12, 1},
};

const Tabella SUPERFICI = {
    {1, 0.01, 1e-06, 0.0015500031, 1.076387e-05},
    {100, 1, 0.0001, 0.15500031, 0.001076387},
    {1000000, 10000, 1, 1550.0031, 10.76387},
    {645.16, 6.4516, 0.00064516, 1, 0.0069444},
    {92903.04, 929.0304, 0.09290304, 144, 1},
};

const Tabella VOLUMI = {
    {1, 0.001, 1e-09, 6.1023744e-05, 3.5314667e-08},
    {1000, 1, 1e-06, 0.061023744, 3.5314667e-05},
    {1000000000, 1000000, 1, 61023.74, 35.314667},
    {16387.064, 16.387064, 1.6387064e-05, 1, 0.0005787037},
    {28316847, 28316.847, 0.028316847, 1728, 1},
};

// Order is degrees, gon, radians: 100 gon * 0.9 = 90 degrees.
const Tabella ANGOLI = {
    {1, 1.111111111, 0.017453292},
    {0.9, 1, 0.015707963},
    {57.29577951, 63.66197724, 1},
};
// Position of degrees in ANGOLI; TestoPendenza relies on it, so it must follow any reordering of
// that table.
constexpr int GRADI = 0;

// The unit-weight and pressure tables follow one rule: each unit is a size in
// the kilogram-force system or in the newton system, and crossing from one to
// the other multiplies by 9.80665 (kg to N) or by 0.10197 (N to kg).
constexpr double KG_IN_N = 9.80665, N_IN_KG = 0.10197;
// A unit's size within its own system only; PerRegola adds the crossing factor when two units
// differ in system.
struct Misura {
  bool newton;
  double dimensione;  // kg/m^2 (kg/m^3), or N/m^2 (N/m^3)
};

// Builds the full square table from the sizes. From t/m2 (1000 kg) to kPa (1000 N) the factor is
// 1000 * 9.80665 / 1000 = 9.80665. The diagonal is set to exactly 1, so converting a unit to
// itself leaves the value unchanged.
Tabella PerRegola(const std::vector<Misura>& unita) {
  Tabella t(unita.size(), Riga(unita.size()));
  for (size_t i = 0; i < unita.size(); ++i)
    for (size_t j = 0; j < unita.size(); ++j) {
      double passaggio = 1;
      // The two crossing factors are not exact inverses: their product is about 0.999984, so a
      // round trip between systems loses a little.
      if (unita[i].newton != unita[j].newton) passaggio = unita[i].newton ? N_IN_KG : KG_IN_N;
      t[i][j] = i == j ? 1 : unita[i].dimensione * passaggio / unita[j].dimensione;
    }
  return t;
}

constexpr double LIBBRA = 0.45359243;  // kg
// Square inch and square foot in m2, to turn pounds per area into kg/m2: a pound per square foot
// is 0.45359243 / 0.09290304, about 4.882.
constexpr double POLLICE2 = 0.00064516, PIEDE2 = 0.09290304;
constexpr double POLLICE3 = 1.6387064e-05, PIEDE3 = 0.028316847;

// The list follows the order of the pressure names in Pagina. Rows 0, 4 and 13 are then replaced,
// so the rule still decides conversions from every other unit, including those into these three.
Tabella Pressioni() {
  Tabella t = PerRegola({
      {false, 10000}, {false, 1}, {false, 1e7}, {false, 1000},                   // Kg/cm2 Kg/m2 t/cm2 t/m2
      {true, 10000}, {true, 1}, {true, 1e7}, {true, 1000}, {true, 1e10}, {true, 1e6},  // N, kN, MN
      {true, 1}, {true, 1000}, {true, 1e6},                                      // Pa kPa MPa
      {false, 10332.3},                                                          // atm
      {false, LIBBRA / PIEDE2}, {false, LIBBRA / POLLICE2}, {false, 1000 * LIBBRA / PIEDE2},
      {true, 1e-05},  // dyn/m2
  });
  // The rows the program stored as they stand.
  t[0] = {1, 10000, 0.001, 10, 9.80665, 98066.5, 0.00980665, 98.0665, 9.80665e-06,
          0.0980665, 98066.5, 98.0665, 0.0980665, 0.96784, 2048.1614, 14.223, 2.0481614, 9806650000};
  // A replaced row needs as many entries as the table has rows, because Converti checks the column
  // against the row count and not against the row's own length. Values differ slightly from the
  // rule: N/cm2 to atm is 0.0987 here, against about 0.09869.
  t[4] = {0.10197, 1019.7, 0.00010197, 1.0197, 1, 10000, 0.001, 10, 1e-06,
          0.01, 10000, 10, 0.01, 0.0987, 208.86, 1.45, 0.20886, 1000000000};
  t[13] = {1.03323, 10332.3, 0.00103323, 10.3323, 10.1325, 101325, 0.0101325, 101.325, 1.01325e-05,
           0.101325, 101325, 101.325, 0.101325, 1, 2116.22, 14.696, 2.11622, 1.01325e+10};
  return t;
}

// Same scheme as Pressioni, in the order of the unit-weight names, with rows 0 and 6 replaced. For
// N/cm3 to lb/in3 the stored 3.685 stands where the rule would give about 3.684.
Tabella Pesi() {
  Tabella t = PerRegola({
      {false, 1000}, {false, 0.001}, {false, 1e6}, {false, 1}, {false, 1e9}, {false, 1000},  // g, Kg, t
      {true, 1e6}, {true, 1}, {true, 1e9}, {true, 1000}, {true, 1e12}, {true, 1e6},        // N, kN, MN
      {false, LIBBRA / POLLICE3}, {false, LIBBRA / PIEDE3},
  });
  t[0] = {1, 1000000, 0.001, 1000, 1e-06, 1, 0.00980665, 9806.65, 9.80665e-06,
          9.80665, 9.80665e-09, 0.00980665, 0.036127292, 62.427961};
  t[6] = {101.97, 101970000, 0.10197, 101970, 0.00010197, 101.97, 1, 1000000, 0.001,
          1000, 1e-06, 1, 3.685, 6365.4};
  return t;
}

// Amounts in one cubic metre per hour, and in one metre per second.
constexpr double PIEDI_IN_METRO = 3.2808399;
// The two depth units assume the flow is spread over one square metre: 1 m3/h is 24 m3 a day, thus
// 24000 mm a day and, times 365, 8760000 mm a year.
const Riga PORTATE = {1, 24, 1 / 3.6, 1000, 24000, 1000 / 3.6, 24000, 8760000, 35.31466672, 16.95104003};
const Riga VELOCITA = {1,
                       3600,
                       86400,
                       100,
                       360000,
                       8640000,
                       100 / 2.54,
                       3600 * 100 / 2.54,
                       PIEDI_IN_METRO,
                       3600 * PIEDI_IN_METRO,
                       86400 * PIEDI_IN_METRO,
                       3.6};

// The two computed tables are built once, on the first call. A page without a table gets the empty
// one, which makes the range checks in Converti fail and the result 0.
const Tabella& TabellaDi(int pagina) {
  static const Tabella pressioni = Pressioni(), pesi = Pesi(), vuota;
  switch (pagina) {
    case CONV_FORZE: return FORZE;
    case CONV_PRESSIONI: return pressioni;
    case CONV_PESI: return pesi;
    case CONV_LUNGHEZZE: return LUNGHEZZE;
    case CONV_SUPERFICI: return SUPERFICI;
    case CONV_VOLUMI: return VOLUMI;
    case CONV_ANGOLI: return ANGOLI;
    default: return vuota;
  }
}

bool Dentro(int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; }

// Angles are compared in thousandths of a degree.
constexpr double MILLESIMI = 1000.0;
constexpr double ANGOLO_VERTICALE = 90.0;

}  // namespace

// An out-of-range page is clamped to the first or last one, whereas Converti answers 0 for it. The
// order of the entries below is therefore the page numbering itself.
const DescrizionePagina& Pagina(int pagina) {
  static const std::vector<const char*> forze = {
      "grammi           (g)", "chilogrammi   (Kg)", "tonnellate      (t)", "Newton         (N)",
      "kNewton       (kN)",   "MNewton      (MN)",  "libbre             (lb)", "dina               (dyn)",
      "Kips               (klb)"};
  static const std::vector<const char*> pressioni = {
      "Kg/cm  \u00B2", "Kg/m  \u00B2", "t/cm \u00B2", "t/m \u00B2", "N/cm  \u00B2", "N/m  \u00B2",
      "kN/cm  \u00B2", "kN/m  \u00B2", "MN/cm  \u00B2", "MN/m  \u00B2", "Pa", "kPa", "MPa", "atm",
      "lb/ft  \u00B2", "lb/in  \u00B2", "Klb/ft  \u00B2", "dyn/m \u00B2"};
  static const std::vector<const char*> pesi = {
      "g/cm \u00B3",  "g/m \u00B3",  "Kg/cm \u00B3", "Kg/m \u00B3",  "t/cm \u00B3",  "t/m \u00B3",  "N/cm \u00B3",
      "N/m \u00B3",   "kN/cm \u00B3", "kN/m \u00B3", "MN/cm \u00B3", "MN/m \u00B3", "lb/in \u00B3", "lb/ft \u00B3"};
  static const std::vector<const char*> lunghezze = {"millimetri   (mm)", "centimetri (cm)", "metri        (m)",
                                                     "pollici       (in)", "piedi        (ft)"};
  static const std::vector<const char*> superfici = {
      "millimetri quadri   (mm \u00B2)", "centimetri quadri (cm \u00B2)", "metri quadri        (m \u00B2)",
      "pollici quadri       (in \u00B2)", "piedi quadri        (ft \u00B2)"};
  static const std::vector<const char*> volumi = {
      "millimetri cubi   (mm \u00B3)", "centimetri cubi (cm \u00B3)", "metri cubi         (m \u00B3)",
      "pollici cubi        (in \u00B3)", "piedi cubi         (ft \u00B3)"};
  // Angles alone have separate lists for the two sides; both must name the same units in the same
  // order, since one table serves them.
  static const std::vector<const char*> angoliDa = {"Sessagesimali  (\u00B0)", "Centesimali      (gon)",
                                                    "Radianti           (rad)"};
  static const std::vector<const char*> angoliA = {"Sessagesimali  (\u00B0)", "Centesiamli      (gon)",
                                                   "Radianti          (rad)"};
  static const std::vector<const char*> portate = {
      "metri cubi/ora", "metri cubi/giorno", "litri/sec", "litri/ora", "litri/giorno", "cmc/sec",
      "altezza millimetri/giorno", "altezza millimetri/anno", "piedi cubici/ora", "pollici cubi/sec"};
  static const std::vector<const char*> velocita = {
      "metri/sec", "metri/ora", "metri/giorno", "cm/sec",    "cm/ora",     "cm/giorno",
      "pollici/sec", "pollici/ora", "piedi/sec", "piedi/ora", "piedi/giorno", "Km/ora"};
  static const DescrizionePagina pagine[NUM_PAGINE_CONVERSIONE] = {
      {"Forze", forze, forze, 1, 3, 7, 1e20},
      {"Pressioni", pressioni, pressioni, 1, 5, 2, 1e20},
      {"Pesi", pesi, pesi, 3, 7, 2, 1e20},
      {"Lunghezze", lunghezze, lunghezze, 2, 1, 2, 1e20},
      {"Superfici", superfici, superfici, 2, 1, 2, 1e20},
      {"Volumi", volumi, volumi, 2, 1, 2, 1e20},
      {"Angoli", angoliDa, angoliA, 0, 2, 2, 400},
      {"Portate", portate, portate, 0, 0, 7, 1e20},
      {"Velocit\u00E0/Permeabilit\u00E0", velocita, velocita, 0, 0, 7, 1e20},
  };
  return pagine[std::clamp(pagina, 0, NUM_PAGINE_CONVERSIONE - 1)];
}

// Returns 0 for an unknown page or unit, which a caller can't tell apart from a converted zero.
double Converti(int pagina, int da, int a, double valore) {
  if (pagina == CONV_PORTATE || pagina == CONV_VELOCITA) {
    const Riga& f = pagina == CONV_PORTATE ? PORTATE : VELOCITA;
    if (!Dentro(da, f.size()) || !Dentro(a, f.size())) return 0;
    // Dividing by the source amount gives the base unit, and multiplying gives the target: 36 km/h
    // is 36 / 3.6 = 10 m/s, then times 100 is 1000 cm/s.
    return valore / f[static_cast<size_t>(da)] * f[static_cast<size_t>(a)];
  }
  const Tabella& t = TabellaDi(pagina);
  if (!Dentro(da, t.size()) || !Dentro(a, t.size())) return 0;
  return valore * t[static_cast<size_t>(da)][static_cast<size_t>(a)];
}

// Twelve significant digits, with exponents padded to four digits.
std::string TestoConversione(int pagina, int da, int a, double valore) {
  return FormatoGenerale(Converti(pagina, da, a, valore), 12, 4);
}

// Gives the slope in percent for an angle in any of the angle units: 50 gon is 45 degrees and
// reads 100. Vertical and steeper angles are settled first, because the tangent is unbounded near
// 90 degrees and turns negative beyond it. Comparing whole thousandths lets 1.5708 radians, about
// 90.0002 degrees, count as vertical.
std::string TestoPendenza(int da, double valore) {
  const int gradi = Arrotonda(Converti(CONV_ANGOLI, da, GRADI, valore), MILLESIMI);
  const int verticale = Arrotonda(ANGOLO_VERTICALE, MILLESIMI);
  if (gradi == verticale) return "Verticale";
  if (gradi > verticale) return TESTO_SENZA_PENDENZA;
  // From the degrees by pi / 180 rather than the table's rounded radians, so
  // that 45 degrees reads a slope of 100.
  return FormatoGenerale(100 * std::tan(Converti(CONV_ANGOLI, da, GRADI, valore) * M_PI / 180), 12, 4);
}

// Writes a number with at most the given significant digits, dropping trailing zeros, in plain or
// exponent form. Precision is held to 1-17 and the exponent's minimum width to 0-4.
std::string FormatoGenerale(double valore, int precisione, int cifreEsponente) {
  precisione = std::clamp(precisione, 1, 17);
  cifreEsponente = std::clamp(cifreEsponente, 0, 4);
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore < 0 ? "-INF" : "INF";
  // Negative zero also ends here, so no "-0" is written for it.
  if (valore == 0) return "0";
  // The mantissa rounded to the precision, and its decimal exponent.
  const std::string e = FormatoC("%.*e", precisione - 1, valore);
  const auto posE = e.find('e');
  // The exponent is read from the rounded text because rounding can raise it: at precision 6,
  // 999999.9 becomes 1.00000e+06, so its exponent is 6 and the exponent form is chosen.
  const int esponente = std::atoi(e.c_str() + posE + 1);
  std::string testo;
  // At precision 12, 123456789012 (exponent 11) stays plain while 1e12 becomes 1E+0012 with four
  // exponent digits. At the small end 0.00001 is still plain and 0.000001 is not.
  if (esponente < precisione && std::fabs(valore) >= 1e-5) {
    // Decimals are what the precision leaves after the integer digits: 1234.5 at precision 12 gets
    // 12 - 1 - 3 = 8, giving 1234.50000000, trimmed to 1234.5.
    testo = FormatoC("%.*f", std::max(0, precisione - 1 - esponente), valore);
    // Zeros are stripped only when there is a decimal point; otherwise 100 would shrink to 1.
    if (testo.find('.') != std::string::npos) {
      testo.erase(testo.find_last_not_of('0') + 1);
      if (testo.back() == '.') testo.pop_back();
    }
  } else {
    std::string mantissa = e.substr(0, posE);
    if (mantissa.find('.') != std::string::npos) {
      mantissa.erase(mantissa.find_last_not_of('0') + 1);
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    std::string cifre = std::to_string(std::abs(esponente));
    // Pads only: an exponent already longer than the minimum keeps all its digits.
    if (static_cast<int>(cifre.size()) < cifreEsponente)
      cifre.insert(0, static_cast<size_t>(cifreEsponente) - cifre.size(), '0');
    testo = mantissa + (esponente < 0 ? "E-" : "E+") + cifre;
  }
  const char sep = SeparatoreDecimale();
  // The local separator goes in last, since the trimming above searches for '.'.
  if (sep != '.') std::replace(testo.begin(), testo.end(), '.', sep);
  return testo;
}
