#pragma once
// The grid of centres and the radii of the circular slip surfaces
// (`MagliaCentri`, 392 bytes, the file image in the project file). A new
// project keeps it; a default-constructed record holds the values the program
// starts with. Lengths in m. The `parametro...` slots are kept for the
// analysis run and never computed with; their suffix is their byte offset.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "geometry/LPointR.h"

class ScrittoreBinario;
class LettoreBinario;

// The most points along x or y that the centres grid can be given; a file
// holding more is damaged (the grid would be built point by point).
inline constexpr int32_t MASSIMO_PUNTI_MAGLIA = 500;

struct MAGLIA_CENTRI {
  static constexpr size_t Dimensione = 392;  // file image, fixed by the project file

  int32_t parametri0[4] = {1, 1, 3, 1};  // 0 .. 12
  int32_t raggioVariabile = 0;           // initial radius variable
  int32_t parametri20[4] = {0, 0, 0, 1}; // 20 .. 32
  // filler at 36
  double raggioIniziale = 5.0;
  double parametri48[10] = {0, 0, 0, 0, 10.0, 10.0, 0, 0, 10.0, 10.0};  // 48 .. 120
  double x0 = -5.0;  // grid origin
  double y0 = 1.0;
  double dx = 0.5;   // steps
  double dy = 0.5;
  int32_t nx = 10;   // number of points along x and y, at most MASSIMO_PUNTI_MAGLIA
  int32_t ny = 10;
  double incrementoRaggio = 0.5;
  int32_t numeroIncrementi = 20;
  // filler at 180
  double parametri184[4] = {7.0, 0.0, 1.3, 1.3};  // 184 .. 208
  int32_t parametro216 = 1;
  // filler at 220
  double parametro224 = 1.0;
  int32_t parametro232 = 20;
  // filler at 236
  double parametri240[3] = {0.0, 0.0, 0.3333333333333333};  // 240 .. 256
  int32_t parametri264[8] = {0, 1, 1, 1, 1, 1, 0, 0};       // 264 .. 292
  double parametri296[2] = {0.0, 0.0};
  int32_t parametri312[3] = {0, 0, 0};
  // filler at 324
  double parametri328[2] = {0.0, 0.0};
  int32_t parametri344[3] = {0, 1, 1};
  // filler at 356
  double parametri360[4] = {0.0, 0.0, 0.0, 0.0};  // 360 .. 384

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const MAGLIA_CENTRI& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// Text form of the converted file of the earlier program (five lines). False
// when a line is missing or malformed; the record is then unchanged.
bool LeggiMagliaCentriTesto(MAGLIA_CENTRI& m, FILE* f);

// The Nx × Ny centres (x0 + j·dx, y0 + i·dy), rows of equal y, x varying
// fastest. Empty when a count is not positive.
LPointR PuntiMagliaCentri(const MAGLIA_CENTRI& m);
