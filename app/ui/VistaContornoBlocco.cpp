/*
 * Paints a block's outline through a logical view window that Adatta computes, the wheel rescales
 * and Mappa applies to the canvas at each paint. Logico undoes that same mapping by hand so that
 * mouse moves can be reported in metres; the two must change together. The block is borrowed and
 * read afresh at every paint, so it must outlive the widget.
 */
#include "app/ui/VistaContornoBlocco.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "platform/ui/CanvasQt.h"

namespace {

constexpr int MEZZO_SEGNO = 5;  // logical units
constexpr TColor ROSSO = 255;
constexpr double FRECCIA = 0.3;       // of the smaller side of the box
constexpr double TESTA_FRECCIA = 0.05;  // m

}  // namespace

VistaContornoBlocco::VistaContornoBlocco(QWidget* parent, const cTerraArmata* blocco)
    : QWidget(parent), blocco_(blocco) {
  // Without tracking, Qt sends moves only while a button is held.
  setMouseTracking(true);
  setMinimumSize(360, 300);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  Adatta();
}

void VistaContornoBlocco::Adatta() {
  vista_ = CalcolaVistaContorno(blocco_->contorno, ScalaDisegno);
  update();
}

void VistaContornoBlocco::Seleziona(int vertice) {
  selezionato_ = vertice;
  update();
}

void VistaContornoBlocco::Mappa(TCanvas& c) const {
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowOrgEx((vista_.xmin + vista_.xmax) / 2, (vista_.ymin + vista_.ymax) / 2);
  c.SetWindowExtEx(vista_.wx, vista_.wy);
  // The negative height turns y upwards, which is why Logico subtracts in y.
  c.SetViewportExtEx(width(), -height());
  c.SetViewportOrgEx(width() / 2, height() / 2);
}

QPointF VistaContornoBlocco::Logico(const QPoint& p) const {
  const double cx = (vista_.xmin + vista_.xmax) / 2, cy = (vista_.ymin + vista_.ymax) / 2;
  // For example, with a width of 400 and wx of 8000, pixel 300 lies 100 right of the centre, hence
  // 100 * 8000 / 400 = 2000 logical units beyond cx. The max keeps a zero-sized widget from
  // dividing by zero.
  return {cx + (p.x() - width() / 2) * double(vista_.wx) / std::max(width(), 1),
          cy - (p.y() - height() / 2) * double(vista_.wy) / std::max(height(), 1)};
}

void VistaContornoBlocco::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TCanvasQt canvas(p);
  Mappa(canvas);
  QV_Dxf dc(&canvas);
  const TERRENO* terreno = blocco_->TerrenoStrato(0, Terreni);
  ImpostaPennello(&dc, terreno ? terreno->colore : clWhite, bsSolid, 1);
  blocco_->DisegnaContorno(&dc, ScalaDisegno, 1);
  const int n = blocco_->NumeroPunti();
  // With no vertices there is no Punto(0) to hang the arrows on.
  if (n == 0) return;
  if (selezionato_ >= 0 && selezionato_ < n) {
    const TPoint v = blocco_->Punto(selezionato_).PuntoSchermo(ScalaDisegno);
    ImpostaPennello(&dc, ROSSO, bsSolid, 0);
    dc.Rettangolo(v.x - MEZZO_SEGNO, v.y + MEZZO_SEGNO, v.x + MEZZO_SEGNO, v.y - MEZZO_SEGNO);
  }
  const PointR dimensioni = blocco_->contorno.Massimo() - blocco_->contorno.Minimo();
  // A box 4 by 10 m gets arrows 1.2 m long.
  const double m = std::min(dimensioni.x, dimensioni.y) * FRECCIA;
  const PointR origine = blocco_->Punto(0);
  double testa = TESTA_FRECCIA;
  dc.Freccia(origine, origine + PointR{m, 0}, 1, ScalaDisegno, 0, 0, &testa, 0);
  dc.Freccia(origine, origine + PointR{0, m}, 1, ScalaDisegno, 0, 0, &testa, 0);
}

void VistaContornoBlocco::wheelEvent(QWheelEvent* e) {
  if (ZoomVistaContorno(vista_, e->angleDelta().y())) update();
  e->accept();
}

void VistaContornoBlocco::mouseMoveEvent(QMouseEvent* e) {
  const QPointF l = Logico(e->position().toPoint());
  emit Posizione(l.x() / ScalaDisegno, l.y() / ScalaDisegno);
}
