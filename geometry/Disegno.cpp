/*
 * Changes the pen and brush of a drawing context and puts them back from a single saved set shared
 * by all contexts. The setters write each colour both to the canvas object and to the context's
 * own member, and with `salva` they first copy the old values aside. A second save before the
 * restore overwrites the first.
 */
#include "geometry/Disegno.h"

#include <algorithm>

double ScalaDisegno = 100.0;

namespace {

// A restore with no earlier save applies these initial values: a solid white brush and a solid
// black pen of width 1.
struct Salvati {
  TColor colorePennello = clWhite;
  TBrushStyle stilePennello = bsSolid;
  TColor colorePenna = clBlack;
  int larghezzaPenna = 1;
  TPenStyle stilePenna = psSolid;
};
Salvati salvati;

// The context's width member never goes below this, so scaled widths stay visible.
constexpr double SPESSORE_MINIMO = 0.1;

}  // namespace

void ImpostaPennello(QV_Dxf* dc, TColor colore, TBrushStyle stile, int salva) {
  if (!dc || !dc->Brush) return;
  if (salva) {
    salvati.colorePennello = dc->Brush->Color;
    salvati.stilePennello = dc->Brush->Style;
  }
  dc->Brush->Color = colore;
  dc->Brush->Style = stile;
  dc->ColorePennello = colore;
}

void ImpostaPenna(QV_Dxf* dc, TColor colore, TPenStyle stile, int larghezza, int salva) {
  if (!dc || !dc->Pen) return;
  if (salva) {
    salvati.colorePenna = dc->Pen->Color;
    salvati.larghezzaPenna = dc->Pen->Width;
    salvati.stilePenna = dc->Pen->Style;
  }
  dc->Pen->Style = stile;
  dc->Pen->Color = colore;
  dc->Pen->Width = larghezza;
  // Width 0 stays 0 in the pen but becomes 0.1 here; width 3 is 3 in both.
  dc->SpessorePenna = std::max<double>(larghezza, SPESSORE_MINIMO);
  dc->ColorePenna = colore;
}

void RipristinaPennaPennello(QV_Dxf* dc, int pennello, int penna) {
  if (!dc) return;
  if (pennello && dc->Brush) {
    dc->Brush->Color = salvati.colorePennello;
    dc->Brush->Style = salvati.stilePennello;
    dc->ColorePennello = salvati.colorePennello;
  }
  if (penna && dc->Pen) {
    dc->Pen->Color = salvati.colorePenna;
    dc->Pen->Width = salvati.larghezzaPenna;
    dc->Pen->Style = salvati.stilePenna;
    dc->SpessorePenna = salvati.larghezzaPenna;
    dc->ColorePenna = salvati.colorePenna;
  }
}

void PreparaPennaContorno(QV_Dxf* dc, const TPen* penna, const TBrush* pennello, bool evidenziato) {
  if (!dc) return;
  if (penna && dc->Pen) *dc->Pen = *penna;
  if (pennello && dc->Brush) *dc->Brush = *pennello;
  if (dc->Pen) {
    const TPen attuale = *dc->Pen;
    // The save inside this call takes the pen after `penna` was copied in, so a later restore
    // removes the red and leaves `penna` selected, not the pen the context had before.
    ImpostaPenna(dc, evidenziato ? clRed : attuale.Color, attuale.Style, attuale.Width, 1);
  }
}
