#pragma once
// Captions: free texts placed by the user on a drawing (a title, a note, a
// scale). Each belongs to one view of a window, has its own font, colour,
// box and rotation, and may be limited to one phase (combination).
//
// The record is saved with the project as a 280-byte image (offsets below).
// Inside it the box keeps its angle as an int32 in degrees followed by four
// unused bytes, where the rectangle's own image keeps a double.
#include <cstddef>
#include <cstdint>

#include "geometry/Lista.h"
#include "geometry/TQVRect.h"
#include "platform/CanvasTipi.h"

class ScrittoreBinario;
class LettoreBinario;

struct DIDASCALIA {
  static constexpr size_t Dimensione = 280;  // file image, fixed by the project file
  static constexpr size_t LunghezzaTesto = 128;

  char testo[LunghezzaTesto] = {};  // [0] NUL-terminated
  LOGFONT font;                     // [128] 60 bytes
  TColor colore = 0;                // [188]
  TQVRect box;                      // [192] logical units of its drawing, y up; angle int32 at [224]
  int32_t vista = -1;               // [264] view of the window the caption belongs to
  int32_t visibile = 1;             // [268] drawn only when not 0
  int32_t rotazione = 0;            // [272] degrees, -360..360
  int32_t fase = 0;                 // [276] phase the caption is limited to; -1 every phase

  // The 280 bytes, field by field. The box angle is stored truncated to whole degrees.
  void Scrivi(ScrittoreBinario& w) const;
  // False on a short stream; the caption then stays as it was.
  bool Leggi(LettoreBinario& r);
  // Every stored value, the box angle as stored (whole degrees).
  bool operator==(const DIDASCALIA& d) const;
};

// Binary image of a caption as an item of `Lista<DIDASCALIA>`.
void ScriviElemento(ScrittoreBinario& w, const DIDASCALIA& d);
void LeggiElemento(LettoreBinario& r, DIDASCALIA& d);
constexpr size_t DimensioneElemento(const DIDASCALIA*) { return DIDASCALIA::Dimensione; }

// The caption lists of the graphics window and of the graphical input window,
// saved with the project: part of the open project (model/Progetto.h), which
// defines them.
extern Lista<DIDASCALIA>& DidascalieGrafica;
extern Lista<DIDASCALIA>& DidascalieInput;

// int32 count, then the 280-byte records; returns 1.
int ScriviListaDidascalie(const Lista<DIDASCALIA>& lista, ScrittoreBinario& w);
// Replaces the list with the one stored; 1 when read, 0 on a truncated or
// impossible list, which then stays as it was.
int LeggiListaDidascalie(Lista<DIDASCALIA>& lista, LettoreBinario& r);
