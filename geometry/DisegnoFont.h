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
// Selects into the canvas a copy of `font` turned by `escapement`, in the
// font's colour. Nothing for a null font or canvas. The canvas draws an
// escapement the same way on every device (see Canvas.h): vertical texts use
// -900 with the y-up mapping of the drawings, when printing too.
void ImpostaFontRuotato(TCanvas* canvas, int escapement, const TFont* font);

// The 60-byte record, field by field.
void ScriviLogFont(ScrittoreBinario& w, const LOGFONT& lf);
void LeggiLogFont(LettoreBinario& r, LOGFONT& lf);
