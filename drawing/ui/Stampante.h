#pragma once
// The printer of the run: the preview lays its pages out on its paper, the
// set-up dialog changes it and printing uses it. Kept until the application
// ends, so a set-up made in one preview holds for the next.
#include "drawing/StampaPagine.h"

class QPrinter;

QPrinter& StampanteCorrente();
// Printable area (whole millimetres) and whole sheet of the printer's page layout.
CartaStampante CartaDi(const QPrinter& stampante);
// Printable area in the printer's pixels, and its pixels per millimetre.
FoglioStampa FoglioDi(const QPrinter& stampante);
