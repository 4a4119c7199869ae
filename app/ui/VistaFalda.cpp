/*
 * Draws the project's global block, ground profile and water table, with one water-table point
 * marked. The data is read afresh at every paint, but the view window is worked out only in
 * Adatta, so a change of points needs that call to stay in frame.
 */
#include "app/ui/VistaFalda.h"

#include <QPainter>

#include "drawing/DisegnoFalda.h"
#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "platform/ui/CanvasQt.h"

namespace {

constexpr int MEZZO_SEGNO = 8;  // logical units
constexpr TColor GRIGIO_BLOCCO = RGB(225, 225, 225);

}  // namespace

VistaFalda::VistaFalda(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 220);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  Adatta();
}

void VistaFalda::Adatta() {
  vista_ = CalcolaVistaFalda(ScalaDisegno);
  update();
}

void VistaFalda::Seleziona(int punto) {
  selezionato_ = punto;
  update();
}

void VistaFalda::Mappa(TCanvas& c) const {
  // Isotropic: the slopes of ground and water table read true.
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowOrgEx((vista_.xmin + vista_.xmax) / 2, (vista_.ymin + vista_.ymax) / 2);
  // In isotropic mode the window extent has to be set before the viewport extent, since the latter
  // is then adjusted to keep both scales equal.
  c.SetWindowExtEx(vista_.wx, vista_.wy);
  c.SetViewportExtEx(width(), -height());
  c.SetViewportOrgEx(width() / 2, height() / 2);
}

void VistaFalda::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TCanvasQt canvas(p);
  Mappa(canvas);
  QV_Dxf dc(&canvas);
  if (!TerraArmata.contorno.Vuoto()) {
    ImpostaPennello(&dc, GRIGIO_BLOCCO, bsSolid, 1);
    TerraArmata.DisegnaContorno(&dc, ScalaDisegno, 0);
    RipristinaPennaPennello(&dc, 1, 0);
  }
  DisegnaProfilo(&dc, 0, 1);
  DisegnaFalda(&dc, 1, 1);
  // A row of -1, or one past the end after points were removed, leaves no mark.
  if (selezionato_ >= 0 && selezionato_ < ProfiloFalda.Numero()) {
    const TPoint v = ProfiloFalda[selezionato_]->PuntoSchermo(ScalaDisegno);
    ImpostaPennello(&dc, clRed, bsSolid, 1);
    ImpostaPenna(&dc, clRed, psSolid, 0, 1);
    dc.Rettangolo(v.x - MEZZO_SEGNO, v.y + MEZZO_SEGNO, v.x + MEZZO_SEGNO, v.y - MEZZO_SEGNO);
    RipristinaPennaPennello(&dc, 1, 1);
  }
}
