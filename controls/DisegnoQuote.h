#pragma once
// Chains of dimension lines: ticks at the points, the line between them and
// the measure of each stretch written above (horizontal chain) or to the left
// (vertical chain) of it, on the DXF layer "LINEE_QUOTA".
#include "controls/Unita.h"
#include "geometry/QV_Dxf.h"

// `punti`: n points in logical units, drawn moved by `offset`; the chain lies
// on y = coordinata (orientamento 1, horizontal) or x = coordinata (any other
// value, vertical). Each stretch measures the distance between consecutive
// `misura` points (the points themselves when null), sorted like the drawn
// ones, as k * length / FattoreUnita(tipo) / scala with k 0.01 for LUNG1 (or,
// with `millimetri`, 0.1 for LUNG2) and 1 otherwise, with the decimals
// FattoreUnita gives for `decimali`. Stretches shorter than 0.001 get no
// text; a text wider than its stretch is turned across it. `lato` (+1 or -1)
// gives the sense of turned texts (escapement -900 x lato); another value is
// reported and the drawing goes on. Returns the number of texts written.
int DisegnaQuote(QV_Dxf* dc, const PointR* punti, int n, int orientamento, int coordinata, TipoUnita tipo,
                 int decimali, const TFont* font, PointR offset, int lato, double scala, int millimetri,
                 const PointR* misura = nullptr);
