#pragma once
// The font chooser of the drawing dialogs: a logical font and its colour in,
// the chosen ones out (escapement 0). The window system's dialog by default;
// tests install a scripted one.
#include "platform/CanvasTipi.h"

class QWidget;

// True when the user confirmed; then `lf` and `colore` hold the choice.
using SceltaFontFn = bool (*)(QWidget* genitore, LOGFONT& lf, TColor& colore);
SceltaFontFn ImpostaSceltaFont(SceltaFontFn scelta);
bool ScegliFont(QWidget* genitore, LOGFONT& lf, TColor& colore);
