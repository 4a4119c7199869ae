#pragma once
// The seismic site of a project: the record `cParSisma` saved in the project
// file, and the grid point `cPuntoSismico` of the national hazard grid.
//
// Units: ag in g/10 (1.0 is 0.1 g) unless named in m/s²; F0 without unit;
// Tc* in seconds; return periods and lives in years; latitude and longitude in
// degrees; plane coordinates in km.
#include <array>
#include <cstdint>

#include "geometry/PointR.h"

class ScrittoreBinario;
class LettoreBinario;

// The nine return periods of the grid, in the order of its records.
inline constexpr int NUM_PERIODI_RITORNO = 9;
inline constexpr std::array<int, NUM_PERIODI_RITORNO> PERIODI_RITORNO = {30, 50, 72, 101, 140, 201, 475, 975, 2475};

// The limit states in the order of the site record, with their probability of
// exceedance over the reference life.
enum StatoLimite { SLO = 0, SLD = 1, SLV = 2, SLC = 3 };
inline constexpr int NUM_STATI_LIMITE = 4;
inline constexpr std::array<double, NUM_STATI_LIMITE> PVR_STATI_LIMITE = {0.81, 0.63, 0.10, 0.05};

// ag in m/s² from ag in g/10.
inline constexpr double AG_MS2_PER_G10 = 0.980665;

// Values of one return period (a grid record) or of one limit state (a site
// record). Frozen by the project file: 40 bytes, five doubles in this order.
struct PARAMETRI_SISMICI {
  double TR = 0.0;     // return period, years
  double ag = 0.0;     // g/10
  double agMS2 = 0.0;  // m/s²: filled for the limit states, 0 in grid records
  double F0 = 0.0;
  double Tc = 0.0;     // Tc*, s
};
inline constexpr int DIMENSIONE_PARAMETRI_SISMICI = 40;

// Size of the names of the site record, terminator included.
inline constexpr int LUNGHEZZA_NOME_SISMA = 64;
// Size of the site record in the project file.
inline constexpr int DIMENSIONE_PAR_SISMA = 416;

// The seismic site. Frozen by the project file, 416 bytes at these offsets:
// 0 VN, 4 ClasseUso, 8 TipoOpera, 12 VR, 16 IDPunti[4], 32 Latitudine,
// 40 Longitudine, 48 PuntoPiano, 64 Comune, 128 Regione, 192 Provincia,
// 256 StatiLimite[4] (SLO, SLD, SLV, SLC).
class cParSisma {
public:
  int32_t VN = 50;         // nominal life, years
  int32_t ClasseUso = 1;   // 0 I, 1 II, 2 III, 3 IV
  int32_t TipoOpera = 1;   // 0 provisional, 1 ordinary, 2 of strategic importance
  int32_t VR = 50;         // reference life, years
  int32_t IDPunti[4] = {-1, -1, -1, -1};  // the grid points around the site, -1 none
  double Latitudine = 0.0;
  double Longitudine = 0.0;
  PointR PuntoPiano;       // the site in plane coordinates (CoordinatePiane), km
  char Comune[LUNGHEZZA_NOME_SISMA] = {};
  char Regione[LUNGHEZZA_NOME_SISMA] = {};
  char Provincia[LUNGHEZZA_NOME_SISMA] = {};
  PARAMETRI_SISMICI StatiLimite[NUM_STATI_LIMITE] = {};

  // Writes the 416 bytes; always true.
  bool Scrivi(ScrittoreBinario& w) const;
  // Reads the 416 bytes; on a short record returns false and leaves this record as it was.
  bool Leggi(LettoreBinario& r);
};

// A point of the grid: its values for each return period. Empty: ID -1,
// latitude and longitude -1, every record zero.
class cPuntoSismico {
public:
  int ID = -1;
  double Latitudine = -1.0;
  double Longitudine = -1.0;
  std::array<PARAMETRI_SISMICI, NUM_PERIODI_RITORNO> Valori = {};
  static constexpr int NumValori = NUM_PERIODI_RITORNO;
};
