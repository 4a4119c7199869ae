/*
 * Converts between the fixed units in which values are held and the units chosen by the user, and
 * formats values and unit names for display. The choice is a set of indices reached through a
 * pointer that a project may redirect. Each use first passes the indices through a range check, so
 * a bad one falls back instead of reading outside a table. Ordinary quantities are divided by a
 * factor built from the tables, while angles have a path of their own because a slope is not
 * proportional to its angle.
 */
#include "controls/Unita.h"

#include <cmath>

#include "controls/FormatoNumeri.h"
#include "platform/FlussoBinario.h"

namespace {
UNITA_MISURA unitaSenzaProgetto;
// Never null: linking null returns to the local set. Only the address is kept, so a linked set
// must outlive its use.
UNITA_MISURA* unitaAttive = &unitaSenzaProgetto;
}  // namespace

UNITA_MISURA& UnitaAttive() { return *unitaAttive; }

void CollegaUnitaAttive(UNITA_MISURA* unita) { unitaAttive = unita ? unita : &unitaSenzaProgetto; }


// The order within each group is that of the columns in the factor tables, and the groups follow
// the offsets below. A new unit must enter names, factors and counts together.
const char* const NomiUnita[] = {
    "\u00B0", "rad", "%",                                                 // angles
    "m", "cm", "mm", "Yrd", "ft", "inch",                                 // lengths
    "kg", "T", "kN", "N", "MN", "lb", "Kips",                             // forces
    "kg/cmq", "kg/mq", "T/mq", "N/cmq", "N/mmq", "Pa", "kPa", "MPa",      // pressures
    "lb/inchq", "lb/ftq",
};

const double FattoriLunghezza[3][NUM_UNITA_LUNGHEZZA] = {
    {1, 0.01, 0.001, 0.9144, 0.3048, 0.0254},
    {100, 1, 0.1, 91.44, 30.48, 2.54},
    {1000, 10, 1, 914.4, 304.8, 25.4},
};

// The base is kg in the first row and T in the second.
const double FattoriForza[2][NUM_UNITA_FORZA] = {
    {1, 1000, 101.97, 0.10197, 101970, 0.45359243, 453.59243},
    {0.001, 1, 0.10197, 0.00010197, 101.97, 0.00045359243, 0.45359243},
};

// The base is kg/cmq in the first row and kg/mq in the second.
const double FattoriPressione[2][NUM_UNITA_PRESSIONE] = {
    {1, 0.0001, 0.1, 0.10197, 10.197, 1.0197e-05, 0.010197, 10.197, 0.070307, 0.000488243},
    {10000, 1, 1000, 1019.7, 101970, 0.10197, 101.97, 101970, 703.07, 4.88243},
};

// The slope has no constant factor and holds 1 here; angle values themselves go through
// ConvertiAngolo.
const double FattoriAngolo[NUM_UNITA_ANGOLO] = {1, 0.017453292519943295, 1};

namespace {

constexpr int OFFSET_ANGOLI = 0;
constexpr int OFFSET_LUNGHEZZE = OFFSET_ANGOLI + NUM_UNITA_ANGOLO;
constexpr int OFFSET_FORZE = OFFSET_LUNGHEZZE + NUM_UNITA_LUNGHEZZA;
constexpr int OFFSET_PRESSIONI = OFFSET_FORZE + NUM_UNITA_FORZA;

constexpr double GRADI_RADIANTI = 0.017453292519943295;  // pi / 180
constexpr int ANG_PENDENZA = 2;       // the slope unit among the angle units
constexpr double ANGOLO_RETTO = 90.0;  // degrees: no slope from here on

int Valido(int indice, int numero, int predefinito) {
  return indice >= 0 && indice < numero ? indice : predefinito;
}

}  // namespace

// The order of the fields is the stored layout, eight integers, and must stay the same as in
// Leggi.
void UNITA_MISURA::Scrivi(ScrittoreBinario& s) const {
  for (int32_t v : {L1, L2, L3, F1, F2, P1, P2, ANG}) s.Int(v);
}

bool UNITA_MISURA::Leggi(LettoreBinario& l) {
  UNITA_MISURA letto;
  for (int32_t* campo : {&letto.L1, &letto.L2, &letto.L3, &letto.F1, &letto.F2, &letto.P1,
                         &letto.P2, &letto.ANG})
    *campo = l.Int();
  // Nothing is assigned after a short read. After a good one, indices out of range are replaced
  // before they reach the set.
  if (!l.Ok()) return false;
  *this = UnitaValide(letto);
  return true;
}

void ResetUnita(UNITA_MISURA& unita) { unita = UNITA_MISURA{}; }

// Each index is judged alone: a bad one takes the default of its own field and leaves the other
// choices untouched.
UNITA_MISURA UnitaValide(const UNITA_MISURA& u) {
  const UNITA_MISURA d;
  UNITA_MISURA v;
  v.L1 = Valido(u.L1, NUM_UNITA_LUNGHEZZA, d.L1);
  v.L2 = Valido(u.L2, NUM_UNITA_LUNGHEZZA, d.L2);
  v.L3 = Valido(u.L3, NUM_UNITA_LUNGHEZZA, d.L3);
  v.F1 = Valido(u.F1, NUM_UNITA_FORZA, d.F1);
  v.F2 = Valido(u.F2, NUM_UNITA_FORZA, d.F2);
  v.P1 = Valido(u.P1, NUM_UNITA_PRESSIONE, d.P1);
  v.P2 = Valido(u.P2, NUM_UNITA_PRESSIONE, d.P2);
  v.ANG = Valido(u.ANG, NUM_UNITA_ANGOLO, d.ANG);
  return v;
}

const char* NomeAngolo(int i) { return NomiUnita[OFFSET_ANGOLI + Valido(i, NUM_UNITA_ANGOLO, 0)]; }
const char* NomeLunghezza(int i) {
  return NomiUnita[OFFSET_LUNGHEZZE + Valido(i, NUM_UNITA_LUNGHEZZA, 0)];
}
const char* NomeForza(int i) { return NomiUnita[OFFSET_FORZE + Valido(i, NUM_UNITA_FORZA, 0)]; }
const char* NomePressione(int i) {
  return NomiUnita[OFFSET_PRESSIONI + Valido(i, NUM_UNITA_PRESSIONE, 0)];
}

// The factor is the size of the display unit in base units, so callers divide by it. Compound
// quantities combine the factors as their dimensions do: with T and m, a QAREA factor is 1000 / (1
// * 1) = 1000.
double FattoreUnita(TipoUnita tipo, const int* ndecIn, int* ndecOut) {
  const UNITA_MISURA u = UnitaValide(UnitaAttive());
  const double Lm = FattoriLunghezza[0][u.L1];
  const double Lc = FattoriLunghezza[1][u.L2];
  const double Fk = FattoriForza[0][u.F1];
  double f = 1;
  switch (tipo) {
    case LUNG1: f = Lm; break;
    case LUNG2: f = Lc; break;
    case LUNG3: f = FattoriLunghezza[2][u.L3]; break;
    case FORZA1: f = Fk; break;
    case FORZA2: f = FattoriForza[1][u.F2]; break;
    case PRESS1: f = FattoriPressione[0][u.P1]; break;
    case PRESS2: f = FattoriPressione[1][u.P2]; break;
    case QLINEARE: f = Fk / Lm; break;
    case QAREA: f = Fk / (Lm * Lm); break;
    case MOMENTO: f = Fk * Lm; break;
    case PESO: f = Fk / (Lm * Lm * Lm); break;
    case AREA: f = Lc * Lc; break;
    case VOLUME: f = Lm * Lm * Lm; break;
    case INERZIA: f = Lc * Lc * Lc * Lc; break;
    case WRES: f = Lc * Lc * Lc; break;
    case RIG_ASS: f = Fk / Lc; break;
    // The angle factor multiplies because the angle is in the denominator: a stiffness per degree
    // divided by 0.01745 becomes the larger one per radian.
    case RIG_ROT: f = Lm * Fk * FattoriAngolo[u.ANG]; break;
    case WINKLER: f = FattoriPressione[0][u.P1] / Lc; break;
    case AREA1: f = Lm * Lm; break;
    case ANGOLI:
    case UDIM:
    default: f = 1; break;
  }
  if (ndecOut) {
    // Decimals follow the factor's nearest power of ten, so precision survives the change of unit.
    // Two decimals in kg become five in T (factor 1000), and two in m become none in cm (factor
    // 0.01). A null `ndecIn` counts as 0.
    const int n = (ndecIn ? *ndecIn : 0) + static_cast<int>(std::floor(std::log10(f) + 0.5));
    *ndecOut = n >= 1 ? n : 0;
  }
  return f;
}

// Works in place between degrees and the chosen unit. For the slope, 45 degrees become 100 *
// tan(45) = 100 %, and 100 % goes back through atan(1) to 45.
void ConvertiAngolo(double* valore, int toDisplay) {
  const int ang = UnitaValide(UnitaAttive()).ANG;
  if (ang == 0) return;
  if (ang == 1) {
    *valore = toDisplay ? *valore * GRADI_RADIANTI : *valore / GRADI_RADIANTI;
  } else if (toDisplay) {
    *valore = 100 * std::tan(*valore * GRADI_RADIANTI);
  } else {
    *valore = std::atan(*valore * 0.01) / GRADI_RADIANTI;
  }
}

// The negated comparison is also true for NaN, which then counts as an angle without a slope.
bool AngoloSenzaPendenza(double gradi) {
  return UnitaValide(UnitaAttive()).ANG == ANG_PENDENZA && !(std::fabs(gradi) < ANGOLO_RETTO);
}

std::string FormattaValore(double valore, TipoUnita tipo, int ndec) {
  if (tipo == ANGOLI) {
    // This must come before the conversion, as the tangent at or beyond a right angle gives no
    // meaningful slope. Angles keep `ndec` as given.
    if (AngoloSenzaPendenza(valore)) return TESTO_SENZA_PENDENZA;
    ConvertiAngolo(&valore, 1);
    return FormatoFisso(valore, ndec);
  }
  int decimali = 0;
  // 2500 kg shown in T with `ndec` 2 is divided by 1000 and gets five decimals: 2.50000.
  const double f = FattoreUnita(tipo, &ndec, &decimali);
  return FormatoFisso(valore / f, decimali);
}

// The names are composed from the same units that FattoreUnita combines, so a change to one switch
// must be matched in the other or a value would carry the wrong unit.
std::string NomeUnita(TipoUnita tipo) {
  const UNITA_MISURA u = UnitaValide(UnitaAttive());
  const std::string L1 = NomeLunghezza(u.L1), L2 = NomeLunghezza(u.L2);
  const std::string F1 = NomeForza(u.F1), P1 = NomePressione(u.P1);
  switch (tipo) {
    case LUNG1: return L1;
    case LUNG2: return L2;
    case LUNG3: return NomeLunghezza(u.L3);
    case FORZA1: return F1;
    case FORZA2: return NomeForza(u.F2);
    case PRESS1: return P1;
    case PRESS2: return NomePressione(u.P2);
    case ANGOLI: return NomeAngolo(u.ANG);
    case QLINEARE: return F1 + "/" + L1;
    case QAREA: return F1 + "/" + L1 + "q";
    case MOMENTO: return F1 + L1;
    case PESO: return F1 + "/" + L1 + "c";
    case AREA: return L2 + "q";
    case VOLUME: return L1 + "c";
    case INERZIA: return L2 + "^4";
    case WRES: return L2 + "^3";
    case RIG_ASS: return F1 + "/" + L2;
    case RIG_ROT: return F1 + L1 + "/" + NomeAngolo(u.ANG);
    case WINKLER: return P1 + "/" + L2;
    case AREA1: return L1 + "q";
    case UDIM:
    default: return {};
  }
}

std::string EtichettaUnita(TipoUnita tipo) {
  const std::string nome = NomeUnita(tipo);
  // A quantity without a unit keeps an empty label instead of showing "[]".
  return nome.empty() ? nome : "[" + nome + "]";
}
