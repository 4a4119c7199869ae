#include "app/ui/AreaClient.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/Sfondo.h"
#include "controls/ui/PanelColor.h"
#include "model/ProgettoDati.h"

AreaClient::AreaClient(QWidget* parent) : QMdiArea(parent) {
  setBackground(ColoreQt(RGB(232, 255, 243)));
}

void AreaClient::paintEvent(QPaintEvent* evento) {
  QMdiArea::paintEvent(evento);
  const GradienteSfondo& s = SfondoPerTipologia(DatiProgetto.tipoStruttura);
  QPainter p(viewport());
  const QSize area = viewport()->size();
  const auto bande = DividiAreaClient(s.Direzione, s.NumeroBande, area.width(), area.height());
  for (size_t i = 0; i < bande.size(); ++i) {
    const Banda& b = bande[i];
    const QRect r(QPoint(b.sinistra, b.alto), QPoint(b.destra - 1, b.basso - 1));
    QLinearGradient g(r.topLeft(), s.Direzione == 0 ? r.topRight() : r.bottomLeft());
    const bool pari = i % 2 == 0;
    g.setColorAt(0, ColoreQt(pari ? s.Colore1 : s.Colore2));
    g.setColorAt(1, ColoreQt(pari ? s.Colore2 : s.Colore1));
    p.fillRect(r, g);
  }
  if (!dipinta_) {
    dipinta_ = true;
    // After this paint has returned: whatever it shows must not run inside a paint.
    if (primoDisegno) QTimer::singleShot(0, this, [this] { primoDisegno(); });
  }
}

void AreaClient::mousePressEvent(QMouseEvent* evento) {
  if (clickSfondo) clickSfondo(evento->button(), evento->modifiers());
  QMdiArea::mousePressEvent(evento);
}
