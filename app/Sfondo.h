#pragma once
// The background of the main window: the client area cut into bands, each
// filled with a two-colour gradient, one record per family of structure types.
#include <cstdint>
#include <vector>

#include "platform/CanvasTipi.h"

struct GradienteSfondo {
  static constexpr int32_t BandeMinime = 1;
  static constexpr int32_t BandeMassime = 100;

  TColor Colore1 = 0;       // start colour of the even bands (odd bands end with it)
  TColor Colore2 = 0;       // end colour of the even bands
  int32_t Direzione = 0;    // 0 side-by-side vertical bands, left to right; 1 stacked, top to bottom
  int32_t NumeroBande = 1;  // at least 1
  int32_t ApplicaBarra = 0; // 1: the first tool bar takes Colore1, Colore2 and Direzione

  bool operator==(const GradienteSfondo&) const = default;
};

// Structure type 0 ("Spinta"), and the impact types 1 and 2.
extern GradienteSfondo SfondoSpinta;
extern GradienteSfondo SfondoImpatti;
GradienteSfondo& SfondoPerTipologia(int tipoStruttura);

struct Banda {
  int sinistra, alto, destra, basso;  // right and bottom excluded
  bool operator==(const Banda&) const = default;
};

// The bands of a client area of `larghezza` x `altezza`: each band is the
// integer share of the width (direction 0) or height (direction 1), so up to
// n-1 pixels at the right or bottom stay outside every band. A band count
// below 1 counts as 1.
std::vector<Banda> DividiAreaClient(int direzione, int bande, int larghezza, int altezza);
