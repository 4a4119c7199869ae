#pragma once
// Result drawings of one reinforcement layer of the block: its label, its
// force band and its utilisation band, in the views of the internal checks
// (vista 0, planar wedge), of the double wedge (1) and of a compound surface
// (2), and of the displacement model (10 static, 11 dynamic). Lengths in m,
// drawn at `scala` logical units per metre. A missing result reads as a force
// of 0.
#include "platform/CanvasTipi.h"

class QV_Dxf;
class cRinforzo;

inline constexpr int VISTA_RINFORZI_CUNEO = 0;
inline constexpr int VISTA_RINFORZI_DOPPIO_CUNEO = 1;
inline constexpr int VISTA_RINFORZI_COMPOUND = 2;
inline constexpr int VISTA_RINFORZI_MODELLO = 10;

// The force of the layer in the view for combination c (the largest over the
// combinations when c is -1 in view 0); `superficie` is the compound surface.
double ForzaRinforzoVista(const cRinforzo& r, int c, int vista, int superficie);
// The fill of the force band of a view.
TColor ColoreBandaRinforzo(int vista);

// "z = level - S = force" (F in the compound view) right of x, above the layer.
// A non-null `forza` replaces the force of the view.
void DisegnaEtichettaRinforzo(const cRinforzo& r, QV_Dxf* dc, int c, double x, double scala, int vista,
                              int superficie, const double* forza);
// The band from x1 to x2, `spessore` high about the layer, then its label at x2.
void DisegnaBandaRinforzo(const cRinforzo& r, QV_Dxf* dc, int c, double x2, double x1, double spessore, double scala,
                          int vista, int superficie, const double* forza);
// The empty band from x, `lunghezza` long, and over it the used part; red
// when the layer fails. `indice` is the layer's index in the block.
void DisegnaUtilizzoRinforzo(const cRinforzo& r, QV_Dxf* dc, int indice, int c, double x, double lunghezza,
                             double spessore, double scala, int vista, int superficie);
