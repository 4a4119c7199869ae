#pragma once
// The table of the vibration modes of the current model's modal analysis:
// eigenvalue, circular frequency, period, frequency and the participation
// of each mode in x, y and rotation, with the totals of the participations.
//
// Everything is read from the model's results at the time of asking: nothing
// is kept across a change of the current model, whose results are then freed.
// The rows follow the eigenvalues; a participation list shorter than them
// leaves the participation cells of the later modes empty.
#include <array>
#include <string>

class cModello;

// Below this circular frequency a mode has no period of its own.
inline constexpr double OMEGA_MINIMA = 1e-8;
// The period shown for such a mode (s), and so its frequency is 1 / this.
inline constexpr double PERIODO_SENZA_OMEGA = 99999.9;

struct ValoriModo {
  double omega = 0.0;      // sqrt(lambda), 0 for lambda <= 0 (rad/s)
  double periodo = 0.0;    // 2 pi / omega, PERIODO_SENZA_OMEGA when omega <= OMEGA_MINIMA (s)
  double frequenza = 0.0;  // 1 / periodo (Hz)
};
ValoriModo CalcolaModo(double lambda);

// Data columns 1..8 of the grid.
struct ColonnaAutovalori {
  const char* intestazione;
  int tipoDato;  // the grid's data type: 0 double, 1 int
  int decimali;
  int larghezza;
  int allineamento;  // 1 centre, 2 right
};
inline constexpr int COLONNE_AUTOVALORI = 8;
// Column c (from 1); null past the columns.
const ColonnaAutovalori* ColonnaTabellaAutovalori(int c);

// One row per eigenvalue; 0 without modal results.
int RigheAutovalori(const cModello& m);

struct CellaAutovalori {
  enum Tipo { VUOTA, INTERO, REALE } tipo = VUOTA;
  double valore = 0.0;  // participations already x 100
};
// Column c (from 1), data row r (from 1, mode r); empty outside the table.
CellaAutovalori CellaTabellaAutovalori(const cModello& m, int c, int r);

// "X=  45.67 %", "Y=  ...", "R=  ...": the sums of the participations x 100
// (0 without a model or modal results).
std::array<std::string, 3> TestiMassePartecipanti(const cModello* m);
