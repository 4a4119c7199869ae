#pragma once
// Seismic options of the project (`OpzioniSisma`, 208 bytes): the current
// record, saved with the project, and the program's defaults record
// `OpzioniSismaPredefinite` that a new project copies.
//
// SLU is the ultimate limit state, SLE the serviceability limit state.
// Accelerations ag are in m/s²; the ag/g fields are percentages of g. The
// `parametro...` slots are kept for the analysis run and never computed with;
// their suffix is their byte offset. Layout and fillers as in
// model/OpzioniAnalisi.h: this is the file image.
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ScrittoreBinario;
class LettoreBinario;
struct OPZIONI_ANALISI;

struct OPZIONI_SISMA {
  static constexpr size_t Dimensione = 208;  // file image, fixed by the project file

  int32_t formaDiagramma = 1;  // seismic increment: 0 rectangular, 1 same shape as the static one
  int32_t parametro4 = 0;
  double agSuGSLU = 0.0;       // ag/g of SLU, percent
  double parametri16[2] = {1.0, 1.0};  // 16, 24
  double st = 1.0;             // topographic amplification, SLU and SLE
  double rapportoVerticale = 0.5;  // vertical over horizontal seismic intensity
  int32_t categoriaSuolo = 0;  // 0 "Tipo A" .. 4 "Tipo E"
  // filler at 52
  double ssSLU = 1.0;          // stratigraphic coefficient
  double betamSLU = 0.2;       // reduction coefficient
  double agSLU = 0.0;
  double f0SLU = 2.43;         // maximum amplification of the horizontal spectrum
  double tcSLU = 0.37;         // Tc*, seconds
  double parametri96[2] = {1.0, 0.37};   // 96, 104
  double parametri112[2] = {0.0, 0.0};   // 112, 120: left alone by the defaults routine
  int32_t categoriaTopografica = 0;      // 0 "T1" .. 3 "T4"
  int32_t parametri132[3] = {0, 0, 0};   // 132 .. 140: left alone by the defaults routine
  double agSLE = 0.0;
  double f0SLE = 2.43;
  double tcSLE = 0.37;
  double parametri168[2] = {1.0, 0.37};  // 168, 176
  double ssSLE = 1.0;
  double betamSLE = 0.2;
  double agSuGSLE = 0.0;       // ag/g of SLE, percent

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const OPZIONI_SISMA& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// Resets every field but `parametri112` and `parametri132`.
void InizializzaOpzioniSisma(OPZIONI_SISMA& o);

// Text form of the converted file of the earlier program (three lines).
// False when a line is missing or malformed; the record is then unchanged.
bool LeggiOpzioniSismaTesto(OPZIONI_SISMA& o, FILE* f);

// Horizontal seismic coefficient, percent of g (callers multiply by 0.01),
// for a combination of kind `tipo` under building code `normativa`: the
// D.M. 1996 intensity of `analisi` under codes 0 and 1 whatever the kind;
// otherwise ag/g × betam × ST × Ss of SLU for the ultimate kinds (1, 2, 3, 8,
// 9), of SLE for the serviceability kinds (4, 5, 6), and 0 for any other kind.
double CalcolaKh(const OPZIONI_SISMA& o, int tipo, int normativa, const OPZIONI_ANALISI& analisi);
