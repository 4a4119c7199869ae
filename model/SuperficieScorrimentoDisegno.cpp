/*
 * Draws a slip surface by the method of its own shape, and its strips as outlines. A circle or a
 * spiral draws itself, both wedge kinds share the polygon, and other kinds draw nothing.
 */
#include "geometry/Disegno.h"
#include "geometry/QV_Dxf.h"
#include "model/Striscia.h"
#include "model/SuperficieScorrimento.h"

void cStriscia::Disegna(QV_Dxf* dc, double scala) const {
  if (!dc || contorno.Vuoto()) return;
  contorno.Disegna(dc, scala, PointR{});
}

void cSuperficieScorrimento::Disegna(QV_Dxf* dc, double scala) const {
  if (!dc) return;
  switch (tipo) {
    case SUPERFICIE_CERCHIO:
      cerchio.Disegna(dc, scala);
      break;
    case SUPERFICIE_SPIRALE:
      spirale.Disegna(dc, scala);
      break;
    case SUPERFICIE_CUNEO:
    case SUPERFICIE_DOPPIO_CUNEO: {
      // The polygon keeps the pen already selected, or black, solid and width 0 without a canvas;
      // the clear brush leaves what lies beneath visible.
      const TColor penna = dc->Canvas ? dc->Canvas->Pen.Color : clBlack;
      const TPenStyle stile = dc->Canvas ? dc->Canvas->Pen.Style : psSolid;
      const int larghezza = dc->Canvas ? dc->Canvas->Pen.Width : 0;
      ImpostaPenna(dc, penna, stile, larghezza, 1);
      ImpostaPennello(dc, clWhite, bsClear, 1);
      poligono.Disegna(dc, ScalaDisegno, PointR{});
      RipristinaPennaPennello(dc, 1, 1);
      break;
    }
    default:
      break;
  }
}

void cSuperficieScorrimento::DisegnaStrisce(QV_Dxf* dc, double scala) const {
  for (const cStriscia& s : strisce) s.Disegna(dc, scala);
}
