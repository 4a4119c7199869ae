#pragma once
// The one bridge between the program's colours (Windows colour values: red in
// the low byte, then green, then blue) and Qt's.
#include <QColor>

#include "platform/CanvasTipi.h"

QColor ColoreQt(TColor coloreWindows);
TColor ColoreWindows(const QColor& colore);
