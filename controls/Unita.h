#pragma once
// Units of measure. Every quantity is kept in a fixed internal unit of its kind
// and converted only to be shown or typed: a value v is shown as v / f and a
// typed d is stored as d * f, where f = FattoreUnita(kind) is the number of
// internal units in one display unit. Angles are the exception: the slope unit
// is not proportional, so they go through ConvertiAngolo.
//
// The display units are the eight indices of `UnitaAttive()`, program-wide and
// saved with the project. An index outside its table (only a damaged file or a
// bug can put one there) counts as the default unit of its entry.
#include <cstdint>
#include <string>

class ScrittoreBinario;
class LettoreBinario;

// Quantity kinds; the numbers are stored in files and dialog layouts.
enum TipoUnita : int {
  LUNG1 = 0,   // length, m
  LUNG2 = 1,   // length, cm
  LUNG3 = 2,   // length, mm
  FORZA1 = 3,  // force, kg
  FORZA2 = 4,  // force, T
  PRESS1 = 5,  // pressure, kg/cmq
  PRESS2 = 6,  // pressure, kg/mq
  ANGOLI = 7,  // angle, degrees
  UDIM = 8,    // dimensionless
  QLINEARE = 9,
  QAREA = 10,
  MOMENTO = 11,
  PESO = 12,
  AREA = 13,
  VOLUME = 14,
  INERZIA = 15,
  WRES = 16,
  RIG_ASS = 17,
  RIG_ROT = 18,
  WINKLER = 19,
  AREA1 = 20,
};
constexpr int NUM_TIPI_UNITA = 21;

// Sizes of the unit tables; a unit index is a column of its table.
constexpr int NUM_UNITA_ANGOLO = 3;      // degrees, radians, slope %
constexpr int NUM_UNITA_LUNGHEZZA = 6;   // m, cm, mm, Yrd, ft, inch
constexpr int NUM_UNITA_FORZA = 7;       // kg, T, kN, N, MN, lb, Kips
constexpr int NUM_UNITA_PRESSIONE = 10;  // kg/cmq ... lb/ftq
constexpr int ANGOLO_PENDENZA = 2;       // the slope unit

// The project's unit system: the display unit index of each basic kind.
struct UNITA_MISURA {
  int32_t L1 = 0;   // LUNG1, lengths 0..5
  int32_t L2 = 1;   // LUNG2
  int32_t L3 = 2;   // LUNG3
  int32_t F1 = 0;   // FORZA1, forces 0..6
  int32_t F2 = 1;   // FORZA2
  int32_t P1 = 0;   // PRESS1, pressures 0..9
  int32_t P2 = 1;   // PRESS2
  int32_t ANG = 0;  // ANGOLI, 0..2

  // File image: the eight indices as little-endian int32, in this order.
  static constexpr size_t DIMENSIONE_FILE = 32;
  void Scrivi(ScrittoreBinario& s) const;
  // Reads the 32 bytes; an index outside its table becomes the default unit of
  // its entry. A short read fails and leaves the record as it was.
  bool Leggi(LettoreBinario& l);
};

// The units values are shown in: program-wide, changed only by the units
// dialog, the project reader and ResetUnita. They belong to the open project
// (`UnitaCorrenti`, model/Progetto.h), which links them here at start-up; a
// program without a project reads defaults of its own.
UNITA_MISURA& UnitaAttive();
// Links the units read above (null: the defaults of this folder).
void CollegaUnitaAttive(UNITA_MISURA* unita);

// Back to m, cm, mm, kg, T, kg/cmq, kg/mq, degrees: every factor 1.
void ResetUnita(UNITA_MISURA& unita);

// The same record with every index inside its table (bad ones at their default).
UNITA_MISURA UnitaValide(const UNITA_MISURA& unita);

// Unit names, by group, in the order of the tables: angles, lengths, forces,
// pressures. The degree sign is UTF-8.
extern const char* const NomiUnita[NUM_UNITA_ANGOLO + NUM_UNITA_LUNGHEZZA + NUM_UNITA_FORZA +
                                   NUM_UNITA_PRESSIONE];
const char* NomeAngolo(int indice);
const char* NomeLunghezza(int indice);
const char* NomeForza(int indice);
const char* NomePressione(int indice);

// Internal units per display unit: rows are the internal units of the class
// (m, cm, mm / kg, T / kg/cmq, kg/mq), columns the display units. Stored as
// the program always had them (1 kN = 101.97 kg), so shown values stay the same.
extern const double FattoriLunghezza[3][NUM_UNITA_LUNGHEZZA];
extern const double FattoriForza[2][NUM_UNITA_FORZA];
extern const double FattoriPressione[2][NUM_UNITA_PRESSIONE];
extern const double FattoriAngolo[NUM_UNITA_ANGOLO];

// The factor f of the kind under UnitaAttive(); 1 for UDIM, ANGOLI and any
// value outside the enumeration. When ndecOut is given, *ndecOut becomes the
// decimals that show the same resolution in the display unit as *ndecIn give
// in the internal one: *ndecIn + floor(log10(f) + 0.5), or 0 when that is below 1.
double FattoreUnita(TipoUnita tipo, const int* ndecIn = nullptr, int* ndecOut = nullptr);

// Converts an angle in place: toDisplay != 0 from degrees to the display unit
// (radians, or the slope in % = 100 tan), else back to degrees. A slope of
// +-90 degrees has no finite value.
void ConvertiAngolo(double* valore, int toDisplay);

// What an angle shows in the slope unit when it has no slope.
inline constexpr const char* TESTO_SENZA_PENDENZA = "Impossibile";
// True when the angle (degrees) cannot be shown in the current angle unit:
// the slope unit and |gradi| >= 90, where the tangent gives a nonsense or
// infinite slope. What is shown then reads TESTO_SENZA_PENDENZA, and no
// typed slope may store such an angle.
bool AngoloSenzaPendenza(double gradi);

// An internal value as text in the display unit, without label: fixed notation,
// precision 15, the shown decimal separator. Decimals are adjusted by
// FattoreUnita, except for angles (converted by ConvertiAngolo, ndec as given;
// TESTO_SENZA_PENDENZA for an angle without slope).
std::string FormattaValore(double valore, TipoUnita tipo, int ndec);
inline void FormattaValore(std::string& testo, double valore, TipoUnita tipo, int ndec) {
  testo = FormattaValore(valore, tipo, ndec);
}

// The display unit in brackets ("[kg/mq]"); empty for UDIM and unknown kinds.
std::string EtichettaUnita(TipoUnita tipo);
inline void EtichettaUnita(std::string& testo, TipoUnita tipo) { testo = EtichettaUnita(tipo); }

// The same without brackets ("kg/mq"); empty for UDIM and unknown kinds.
std::string NomeUnita(TipoUnita tipo);
inline void NomeUnita(std::string& testo, TipoUnita tipo) { testo = NomeUnita(tipo); }
