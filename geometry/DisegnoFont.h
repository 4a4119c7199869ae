#pragma once
// Fonts of the drawings as logical fonts (the 60-byte record stored in
// project files) and back, and fonts turned by an angle.
#include <memory>

#include "platform/FlussoBinario.h"
#include "platform/Canvas.h"

// The logical font of `font` turned by `escapement` tenths of a degree:
// weight 700 for bold else 400, output precision 7, pitch and family 2.
void LogFontDaFont(LOGFONT* lf, const TFont* font, int escapement);
// A new font made from the logical font, in the given colour; the caller owns it.
std::unique_ptr<TFont> FontDaLogFont(const LOGFONT* lf, TColor colore);
// Escapements of the drawing code follow the output mode: when printing
// (ModoDisegno 1) they run the other way, so a text reading upwards is +900
// there and -900 elsewhere (y-up mapping). The canvas draws an escapement the
// same way on every device (see Canvas.h), so ImpostaFontRuotato turns a
// printing escapement back: one drawing routine looks the same everywhere.
// The escapement of the current mode for one given as on screen.
int EscapementModo(int escapementSchermo);
// A text reading upwards: -900, +900 when printing.
inline int EscapementVerticale() { return EscapementModo(-900); }
// Selects into the canvas a copy of `font` turned by `escapement` (in the
// sense of the current mode), in the font's colour. Nothing for a null font
// or canvas.
void ImpostaFontRuotato(TCanvas* canvas, int escapement, const TFont* font);

// The 60-byte record, field by field.
void ScriviLogFont(ScrittoreBinario& w, const LOGFONT& lf);
void LeggiLogFont(LettoreBinario& r, LOGFONT& lf);
