#pragma once
// Options of the reinforcement layout and the required safety factors of the
// internal checks (`OpzioniRinforzi`, 96 bytes, the file image in the project
// file). A default-constructed record is the image a new project copies.
// Lengths in m.
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ScrittoreBinario;
class LettoreBinario;

struct OPZIONI_RINFORZI {
  static constexpr size_t Dimensione = 96;  // file image, fixed by the project file

  double risvoltoMassimo = 0.6;          // facing wrap: the spacing, but not above this
  double risvoltoOrizzontaleMinimo = 1.0;
  int32_t parametro16 = 2;               // kept; only the text import sets it
  int32_t passoCostante = 1;             // 0 variable spacing, 1 constant spacing
  double passoMinimo = 0.4;
  double passoMassimo = 0.6;
  int32_t tipologia = 0;                 // reinforcement type of the layout (index)
  int32_t rinforziSecondari = 1;         // insert secondary reinforcements
  double lunghezzaSecondari = 1.0;
  double interasseSecondari = 0.6;       // spacing above which they are inserted
  double fsSfilamento = 3.0;             // required: pull-out
  double fsScorrimentoDiretto = 1.5;     // required: direct sliding
  double fsTrazione = 1.3;               // required: tension
  double fsScorrimentoRisvolto = 1.3;    // required: sliding of the wrap

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const OPZIONI_RINFORZI& o) const;  // field by field, fillers aside
  // False on a short or failed stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r);
};

// Text form of the converted file of the earlier program: every field in
// order, on five lines (two doubles, two ints, two doubles, two ints, six
// doubles). False when a line is missing or malformed; the record is then
// unchanged.
bool LeggiOpzioniRinforziTesto(OPZIONI_RINFORZI& o, FILE* f);
