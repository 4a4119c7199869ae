/*
 * Draws a fixed-size square from three stored values, the fill colour, the pattern and the outline
 * colour, and turns a left press into a signal. Imposta replaces all three and schedules the
 * repaint that reads them.
 */
#include "app/ui/CampioneFillatura.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/CanvasQt.h"

namespace {

constexpr int LATO = 32;
constexpr int FILLATURE = 8;

}  // namespace

CampioneFillatura::CampioneFillatura(QWidget* parent, int colore, int fillatura)
    : QWidget(parent), colore_(colore), fillatura_(fillatura) {
  setFixedSize(LATO, LATO);
  setCursor(Qt::PointingHandCursor);
}

void CampioneFillatura::Imposta(int colore, int fillatura, int bordo) {
  colore_ = colore;
  fillatura_ = fillatura;
  bordo_ = bordo;
  update();
}

void CampioneFillatura::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  TCanvasQt canvas(p);
  canvas.Pen.Color = bordo_;
  canvas.Pen.Width = 2;
  canvas.Brush.Color = colore_;
  // A pattern byte outside the eight styles is shown solid.
  canvas.Brush.Style = fillatura_ >= 0 && fillatura_ < FILLATURE ? static_cast<TBrushStyle>(fillatura_) : bsSolid;
  // The inset of one pixel leaves room for the two-pixel pen: with a side of 32 the corners are 1,
  // 1 and 31, 31.
  canvas.Rectangle(1, 1, width() - 1, height() - 1);
}

void CampioneFillatura::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit Cliccato();
}
