#pragma once
// The texts of the detail windows of one slip surface for one design
// combination: its shape and values, the forces it gives the reinforcements,
// its slices. A surface without a result for the combination, a row past the
// reinforcements or slices, or no surface at all give empty or "--" texts,
// never a read past an array.
#include <array>
#include <string>

class cSuperficieScorrimento;

// True when `s` still lies in one of the project's surface arrays: a window
// keeps its surface by address, and discarded results must not be read.
bool SuperficieDelProgetto(const cSuperficieScorrimento* s);

// "Dettagli Superficie": shape line, centre, downstream and upstream point,
// value lines 1 to 6. `indice` is the slot of the safety factor; the area is
// that of the sliding mass (MassaScorrimento: a circle stored without one
// shows the mass its arc closes).
struct LineeDettagli {
  std::string forma, centro, valle, monte;
  std::array<std::string, 6> valori;
};
LineeDettagli DettagliSuperficie(const cSuperficieScorrimento& s, int indice);

// "Sforzo nei rinforzi". Without a surface, or for a surface without
// per-reinforcement records, the planar-wedge values of the combination.
bool ConValoriSuperficie(const cSuperficieScorrimento* s, int combinazione);
// Header and hint of columns 1 to 5.
std::array<std::string, 2> IntestazioneRinforzi(int colonna, bool conSuperficie);
// Row 0-based per reinforcement, columns 1 to 5.
std::string CellaRinforzo(const cSuperficieScorrimento* s, int combinazione, int colonna, int riga);
struct SommeRinforzi {
  std::string somma1, somma2;
  std::string rapporto;  // "F/R =" or empty
  std::string valoreRapporto;
};
SommeRinforzi CalcolaSommeRinforzi(const cSuperficieScorrimento* s, int combinazione);
// False when the window must close instead: an empty surface or one whose
// safety factor for the combination is 0 or missing.
bool SuperficieDaMostrare(const cSuperficieScorrimento* s, int combinazione);

// "Risultati Strisce": columns 1 to 10 of slice `riga` (0-based).
std::string CellaStriscia(const cSuperficieScorrimento* s, int colonna, int riga);
// "FS = " and the factor for the combination, 3 decimals; "FS = " alone when there is none.
std::string TestoFsStrisce(const cSuperficieScorrimento* s, int combinazione);
