#include "app/ui/BarraGradiente.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/ui/ColoriQt.h"

BarraGradiente::BarraGradiente(const QString& titolo, QWidget* parent) : QToolBar(titolo, parent) {}

void BarraGradiente::ImpostaGradiente(TColor inizio, TColor fine, int direzione) {
  inizio_ = inizio;
  fine_ = fine;
  direzione_ = direzione;
  update();
}

void BarraGradiente::paintEvent(QPaintEvent*) {
  // The gradient is the bar's whole look: the style's own bar is not drawn.
  QPainter p(this);
  QLinearGradient g(0, 0, direzione_ == 0 ? width() : 0, direzione_ == 0 ? 0 : height());
  g.setColorAt(0, ColoreQt(inizio_));
  g.setColorAt(1, ColoreQt(fine_));
  p.fillRect(rect(), g);
}
