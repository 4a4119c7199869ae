#pragma once
// Pen and brush of a drawing context, with one saved set to go back to: a
// drawing routine sets them with `salva` and restores them before it returns.
// One level only, not a stack: every caller pairs one save with one restore.
// A null context, or one without a canvas, is left alone.
#include "geometry/QV_Dxf.h"

// Logical units per metre of the drawings of the section: a logical unit is a
// centimetre. Shared by every routine that draws the section and by the pager.
extern double ScalaDisegno;

void ImpostaPennello(QV_Dxf* dc, TColor colore, TBrushStyle stile, int salva);
// `larghezza` in logical units (0 is one pixel).
void ImpostaPenna(QV_Dxf* dc, TColor colore, TPenStyle stile, int larghezza, int salva);
void RipristinaPennaPennello(QV_Dxf* dc, int pennello, int penna);
// The start of drawing an outline: the given pen and brush (when given)
// become the context's, then the pen is saved and set again, red when the
// outline is highlighted. RipristinaPennaPennello(dc, 0, 1) puts the pen back.
void PreparaPennaContorno(QV_Dxf* dc, const TPen* penna, const TBrush* pennello, bool evidenziato);
