#pragma once
// Results of the internal checks per reinforcement, as the project file
// carries them: forces and resistances per reinforcement and design
// combination (`RisultatiRinforzi`) and the force diagrams along each
// reinforcement (`DiagrammiRinforzi`). The analysis run that fills them is not
// part of the system; these records only keep, store and read them.
//
// Forces and resistances per unit width (QLINEARE), lengths in m. Mechanisms:
// 0 planar wedge, 1 rotational (slip surfaces), 2 double wedge.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "geometry/Polilinea.h"

class ScrittoreBinario;
class LettoreBinario;
class cCOMBINAZIONE;
class cTerraArmata;

enum MeccanismoRinforzo : int {
  MECCANISMO_PLANARE = 0,
  MECCANISMO_ROTAZIONALE = 1,
  MECCANISMO_DOPPIO_CUNEO = 2,
  MECCANISMO_TUTTI = 3,  // the smallest over the mechanisms switched on
};

// One reinforcement for one design combination: 20 doubles, then 4 ints,
// 176 bytes in the file. The values not named below are carried unchanged.
struct RisultatiRinforzo {
  static constexpr size_t Dimensione = 176;  // file image, fixed by the project file
  static constexpr int NumeroValori = 20;
  static constexpr int NumeroInteri = 4;

  double valori[NumeroValori] = {};
  int32_t interi[NumeroInteri] = {};

  RisultatiRinforzo() = default;
  // The record of a file image of `Dimensione` bytes, already checked: the
  // doubles, then the ints. Each value is built from its own bytes; a default
  // record filled afterwards would be cleared whole first, which for the
  // thousands of records of a project cost as much as decoding them.
  static RisultatiRinforzo Decodifica(const uint8_t* p);

  // Force of mechanism m (0, 1, 2).
  double Forza(int m) const { return valori[m]; }
  // Free length of the planar wedge; the anchored length is L minus it.
  double LunghezzaLibera() const { return valori[3]; }
  // Anchored length of the planar wedge (offset 48).
  double LunghezzaAncorata() const { return valori[6]; }
  // Safety factor of the wrap-around (offset 136).
  double FsRisvolto() const { return valori[17]; }
  double ResistenzaSfilamento(int m) const { return valori[10 + 2 * m]; }
  double ResistenzaScorrimento(int m) const { return valori[11 + 2 * m]; }

  bool operator==(const RisultatiRinforzo&) const = default;

private:
  template <size_t... V, size_t... I>
  RisultatiRinforzo(const uint8_t* p, std::index_sequence<V...>, std::index_sequence<I...>);
};

// One reinforcement crossed by one slip surface for one combination: force,
// free length, available resistance, pull-out and direct-sliding resistance
// (40 bytes). The slip-surface records own the arrays of them.
struct RisultatoRinforzoSuperficie {
  static constexpr size_t Dimensione = 40;

  double forza = 0.0;
  double lunghezzaLibera = 0.0;
  double resistenzaDisponibile = 0.0;
  double resistenzaSfilamento = 0.0;
  double resistenzaScorrimento = 0.0;
};

// Classes of design combinations for the force diagrams.
inline constexpr int NUM_CLASSI_COMBINAZIONE = 4;

// Force diagrams of one reinforcement: per combination class one polyline for
// static and one for seismic combinations, each the force as a function of
// the abscissa along the reinforcement. Binary form: the int, then the eight
// polylines as static 0, seismic 0, static 1, seismic 1, ... static 3, seismic 3.
struct DiagrammiRinforzo {
  int32_t intero = 0;  // carried through the file, not interpreted
  cPolilinea statici[NUM_CLASSI_COMBINAZIONE];
  cPolilinea sismici[NUM_CLASSI_COMBINAZIONE];
};

// The project's results per reinforcement: [reinforcement][design
// combination]. Part of the open project (model/Progetto.h), which defines
// them; they exist only while a project holds results, filled by the project
// reader and freed when the results are discarded. Each array knows its own
// size, so freeing never depends on a count kept elsewhere.
extern std::vector<std::vector<RisultatiRinforzo>>& RisultatiRinforzi;
extern std::vector<DiagrammiRinforzo>& DiagrammiRinforzi;

void ScriviRisultatiRinforzo(ScrittoreBinario& w, const RisultatiRinforzo& r);
// False on a short stream, the record then unchanged.
bool LeggiRisultatiRinforzo(LettoreBinario& r, RisultatiRinforzo& dest);

// For each of nRinf reinforcements its nComb records. False, nothing written,
// when the counts are negative or exceed the results held.
bool ScriviRisultatiRinforzi(ScrittoreBinario& w, int nRinf, int nComb);
// Reads nRinf x nComb records into `RisultatiRinforzi`. False on negative
// counts, counts the stream cannot hold or a short stream; the results are
// then unchanged.
bool LeggiRisultatiRinforzi(LettoreBinario& r, int nRinf, int nComb);
// Frees `DiagrammiRinforzi` and `RisultatiRinforzi`, whatever their sizes.
void LiberaRisultatiRinforzi();
// The same over arrays of a project other than the open one.
bool ScriviRisultatiRinforzi(ScrittoreBinario& w, const std::vector<std::vector<RisultatiRinforzo>>& v, int nRinf,
                             int nComb);
bool LeggiRisultatiRinforzi(LettoreBinario& r, int nRinf, int nComb,
                            std::vector<std::vector<RisultatiRinforzo>>& dest);

void ScriviDiagrammiRinforzo(ScrittoreBinario& w, const DiagrammiRinforzo& d);
// False on a short or corrupt stream, the record then unchanged.
bool LeggiDiagrammiRinforzo(LettoreBinario& r, DiagrammiRinforzo& dest);
// The first nRinf records; false, nothing written, when nRinf is negative or
// exceeds the records held.
bool ScriviDiagrammiRinforzi(ScrittoreBinario& w, int nRinf);
// Replaces `DiagrammiRinforzi` by nRinf records read. Same failure rule as
// LeggiRisultatiRinforzi.
bool LeggiDiagrammiRinforzi(LettoreBinario& r, int nRinf);
void LiberaDiagrammiRinforzi();
// The same over arrays of a project other than the open one.
bool ScriviDiagrammiRinforzi(ScrittoreBinario& w, const std::vector<DiagrammiRinforzo>& v, int nRinf);
bool LeggiDiagrammiRinforzi(LettoreBinario& r, int nRinf, std::vector<DiagrammiRinforzo>& dest);

// Class of a combination kind: 1 and 2 (A1-M1) give 1, 3 (A2-M2) 2, 9 (STAB)
// 3, any other kind 0.
int ClasseCombinazione(int tipo);
// A copy of the diagram of the combination's class, seismic or static as the
// combination is.
cPolilinea DiagrammaForzaRinforzo(const DiagrammiRinforzo& d, const cCOMBINAZIONE& c);
// That diagram read at abscissa x, extended along its end segments.
double ForzaDaDiagramma(const DiagrammiRinforzo& d, double x, const cCOMBINAZIONE& c);
// The force in reinforcement a of the block at x for design combination c of
// `calcolo`, from `DiagrammiRinforzi`. 0 for c = -1, and when c, a or the
// diagrams do not reach that far.
double ForzaRinforzo(const cTerraArmata& blocco, double x, int c, int a, std::span<const cCOMBINAZIONE> calcolo);
