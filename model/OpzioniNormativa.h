#pragma once
// One set of partial and resistance factors of the building code
// (`CoeffNormativa`, 392 bytes = 49 doubles). The project holds two:
// `CoeffStatici` for static design combinations and `CoeffSismici` for seismic
// ones. In the seismic set the five factors from `R3Portanza` to
// `R3Ribaltamento` are the code's seismic resistance factors.
//
// Names: G1 structural permanent, G2 non-structural permanent, Q variable,
// Qtf variable from traffic; fav/sfav favourable/unfavourable; EQU, A1, A2 the
// action sets; M1, M2 the soil-parameter sets; R1, R2, R3 the resistance sets;
// DM96 the limit-state factors of the D.M. 1996 codes. A factor's index times
// 8 is its byte offset in the file image.
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ScrittoreBinario;
class LettoreBinario;

class CoeffNormativa {
public:
  static constexpr int NumeroFattori = 49;
  static constexpr size_t Dimensione = 392;  // file image, fixed by the project file

  enum Fattore : int {
    G1favEQU, G1favA1, G1favA2, G1sfavEQU, G1sfavA1, G1sfavA2,
    QfavEQU, QfavA1, QfavA2, QsfavEQU, QsfavA1, QsfavA2,
    TanPhiM1, TanPhiM2, CoesioneM1, CoesioneM2, CuM1, CuM2, GammaM1, GammaM2, QuM1, QuM2,
    GsfavDM96, GfavDM96, QsfavDM96, QfavDM96,
    R1Portanza, R1Scorrimento, R1Valle, R2Portanza, R2Scorrimento, R2Valle,
    R3Portanza, R3Scorrimento, R3Valle, R2Stabilita, R3Ribaltamento,
    G2favA1, G2sfavA1, QtfFavA1, QtfSfavA1,
    G2favA2, G2sfavA2, QtfFavA2, QtfSfavA2,
    G2sfavEQU, G2favEQU, QtfFavEQU, QtfSfavEQU,
  };

  // The static factors of the building code 0 (what the program starts with).
  CoeffNormativa();

  double& operator[](int i) { return f[i]; }
  double operator[](int i) const { return f[i]; }

  void Scrivi(ScrittoreBinario& w) const;
  // Reads the first `byte` bytes of the image (a multiple of 8, at most 392:
  // older files hold 296 or 360); the factors beyond keep their values. False
  // on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r, size_t byte = Dimensione);
  // The image as a file of that version date holds it (296, 360 or 392 bytes).
  bool LeggiVersione(LettoreBinario& r, int32_t versione);
  // Every factor, exactly.
  bool operator==(const CoeffNormativa& c) const;

  double f[NumeroFattori] = {};
};

// Defaults for building code `normativa` (4 N.T.C. 2018, any other code the
// older table). The seismic defaults leave G2favA1 and G2favA2 as they are.
void ImpostaCoeffStatici(CoeffNormativa& c, int normativa);
void ImpostaCoeffSismici(CoeffNormativa& c, int normativa);

// Text form of the converted file of the earlier program: parte 0 reads both
// lines, 1 the first only (26 factors, G1favEQU .. QfavDM96), 2 the second
// only (11 factors, R1Portanza .. R3Ribaltamento); the factors after them are
// not in the text. False when a line is missing or malformed; the record is
// then unchanged.
bool LeggiCoeffNormativaTesto(CoeffNormativa& c, FILE* f, int parte);
