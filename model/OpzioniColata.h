#pragma once
// Debris-flow data of the impact checks (`DatiColata`, 80 bytes, the file
// image in the project file), with the two impact settings kept beside it but
// not saved. A new project keeps all three; a default-constructed record holds
// the values the program starts with. Lengths in m, unit weights in kg/m³,
// angles in degrees, velocity in m/s.
#include <cstddef>
#include <cstdint>

#include "geometry/Lista.h"

class ScrittoreBinario;
class LettoreBinario;
class cTerraArmata;

// The most intermediate flows the data can be given; a file holding more is
// damaged (the deposit levels are built one by one).
inline constexpr int32_t MASSIMO_COLATE = 100;

struct DATI_COLATA {
  static constexpr size_t Dimensione = 80;  // file image, fixed by the project file

  double altezza = 3.0;       // height of the deposit
  int32_t numeroColate = 3;   // intermediate flows
  // filler at 12
  double pesoFluido = 2000.0;    // γd
  double pesoDeposito = 2000.0;  // γs
  double angoloAttrito = 0.0;    // δ
  double riservato40 = 0.0;
  double velocita = 1.0;
  uint8_t riservati56[24] = {};

  void Scrivi(ScrittoreBinario& w) const;
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
  // Every field of the file image, reserved ones too.
  bool operator==(const DATI_COLATA& d) const;
};

void InizializzaDatiColata(DATI_COLATA& d);

// Start-up values of the impact model (0 hydrostatic, 1 hydrodynamic) and of
// its correction factor.
inline constexpr int32_t ModelloImpattoIniziale = 1;
inline constexpr double FattoreCorrettivoImpattoIniziale = 2.0;

// The upper limit of the deposit height: the height of the block's outline
// (0 for a block with no outline).
double AltezzaMassimaColata(const cTerraArmata& blocco);
// The correction factor a newly chosen impact model starts from: 9 for the
// hydrostatic model (0), 3 for the hydrodynamic one (1).
double FattoreCorrettivoDelModello(int32_t modello);

// Levels of the deposits: y0 (the lowest ordinate of the block), then
// y0 + i·(height / number of flows) for i = 1 .. k, k = n or, for n = -1, the
// number of flows + 1 (k + 1 levels; the step divides by the number of flows,
// not by k). With no flows the step is the whole height rather than a
// division by zero.
Lista<double> QuoteColate(const DATI_COLATA& d, double y0, int n);
