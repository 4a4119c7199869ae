#pragma once
// Fixed-size result records of the checks, stored whole in the results
// section of the project file: the general record (72 bytes), the minima over
// the design combinations (112), the external checks of one design
// combination (288) and the impact checks of one debris flow (48). The
// analysis run that fills them is not part of the system: these records only
// keep, store and read what it delivered.
//
// Units are the internal ones: forces in kg, moments in kg·m, lengths in m,
// pressures in kg/cmq; safety factors are plain numbers. Values called
// "further" belong to the analysis run: their places bind, their meaning is
// not used here.
#include <cstddef>
#include <cstdint>

class ScrittoreBinario;
class LettoreBinario;

// Sizes, counts and scales of the results as a whole. 72 bytes: int32 nx, ny,
// six doubles, four int32.
struct RISULTATI_GENERALI {
  static constexpr size_t Dimensione = 72;  // file image, fixed by the project file

  int32_t nx = 20;  // doubles in the first value array of GSPINTA
  int32_t ny = 20;  // doubles in the second
  // Extreme values by which the graphics window scales its diagrams.
  double estremi[6] = {};
  int32_t nComposte = 0;     // number of compound surfaces
  int32_t nGlobali = 0;      // of global-stability surfaces
  int32_t nDoppioCuneo = 0;  // of double-wedge surfaces
  int32_t riservato = 0;

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const RISULTATI_GENERALI& o) const;  // field by field, fillers aside
  // False on a short stream or a negative count; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// The smallest safety factors over the design combinations, each with the
// 0-based index of the combination where it occurs. 112 bytes: eight doubles,
// eight int32, a double, 8 reserved bytes carried as they are.
struct MINIMI_VERIFICHE {
  static constexpr size_t Dimensione = 112;  // file image, fixed by the project file

  double fsRibaltamento = 0.0;   // 0   overturning
  double fsScorrimento = 0.0;    // 8   sliding
  double fsCaricoLimite = 0.0;   // 16  bearing capacity
  double fsGlobale = 0.0;        // 24  global stability
  double fsScorrimentoRinforzi = 0.0;  // 32  direct sliding of the reinforcements
  double fsSfilamentoRinforzi = 0.0;   // 40  pull-out
  double fsTrazioneRinforzi = 0.0;     // 48  tension
  double fsComposta = 0.0;             // 56  compound check
  // 64 ... 92: combination of each of the eight minima above, in their order.
  int32_t combinazione[8] = {};
  double fsSfilamentoRisvolto = 0.0;  // 96  pull-out of the wrap-around; no index kept
  uint8_t riservato[8] = {};          // 104

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const MINIMI_VERIFICHE& o) const;  // field by field, fillers aside
  // False on a short stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// The external checks of the block for one design combination: 36 doubles
// (288 bytes), in file order.
struct RisultatiVerificheEsterne {
  static constexpr size_t Dimensione = 288;  // file image, fixed by the project file

  double Rx = 0.0;  // 0, 8   resultant on the foundation
  double Ry = 0.0;
  double Mr = 0.0;  // 16     overturning moment
  double Ms = 0.0;  // 24     stabilising moment
  double e = 0.0;   // 32     eccentricity of the resultant
  double Lr = 0.0;  // 40     reacting length of the foundation
  double Pm = 0.0;  // 48     soil pressure at the upstream end
  double Pv = 0.0;  // 56     and at the downstream end
  double valore64 = 0.0;
  double Rn = 0.0;  // 72, 80 resultant normal and parallel to the foundation
  double Rt = 0.0;
  double fsRibaltamento = 0.0;  // 88
  double fsScorrimento = 0.0;   // 96
  double fsCaricoLimite = 0.0;  // 104
  double fsGlobale = 0.0;       // 112  smallest global-stability factor
  double valori120[4] = {};     // 120 ... 144
  double fsComposta = 0.0;      // 152  smallest compound factor
  double valore160 = 0.0;
  double Qu = 0.0;              // 168  limit load of the foundation
  double valori176[8] = {};     // 176 ... 232
  // 240 ... 280: bearing-capacity factors Nc, N'c, Nq, N'q, Ng, N'g.
  double Nc = 0.0;
  double Nc1 = 0.0;
  double Nq = 0.0;
  double Nq1 = 0.0;
  double Ng = 0.0;
  double Ng1 = 0.0;

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const RisultatiVerificheEsterne& o) const;  // field by field, fillers aside
  // False on a short stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// The impact checks of one debris flow (structure type 1): six doubles, 48 bytes.
struct RISULTATO_IMPATTO {
  static constexpr size_t Dimensione = 48;  // file image, fixed by the project file

  double Ex = 0.0;     // horizontal action at the check level
  double Rx = 0.0;     // sliding resistance
  double FSs = 0.0;    // safety factor against sliding
  double Mrib = 0.0;   // overturning moment
  double Mstab = 0.0;  // stabilising moment
  double FSr = 0.0;    // safety factor against overturning

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const RISULTATO_IMPATTO& o) const;  // field by field, fillers aside
  // False on a short stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};
