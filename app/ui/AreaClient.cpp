#include "app/ui/AreaClient.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "app/Sfondo.h"
#include "model/ProgettoDati.h"
#include "platform/ui/ColoriQt.h"

namespace {

// Across the gradient a strip this thick is drawn once and repeated.
constexpr int AltezzaStriscia = 32;

}  // namespace

AreaClient::AreaClient(QWidget* parent) : QMdiArea(parent) {
  setBackground(ColoreQt(RGB(232, 255, 243)));
}

void AreaClient::paintEvent(QPaintEvent*) {
  // The bands cover the area but for a strip at the right or bottom, which
  // alone gets the plain background.
  const GradienteSfondo& s = SfondoPerTipologia(DatiProgetto.tipoStruttura);
  QPainter p(viewport());
  const QSize area = viewport()->size();
  const auto bande = DividiAreaClient(s.Direzione, s.NumeroBande, area.width(), area.height());
  const Banda& ultima = bande.back();
  const QRect resto = s.Direzione == 0 ? QRect(ultima.destra, 0, area.width() - ultima.destra, area.height())
                                       : QRect(0, ultima.basso, area.width(), area.height() - ultima.basso);
  if (!resto.isEmpty()) p.fillRect(resto, background());
  for (size_t i = 0; i < bande.size(); ++i) {
    const Banda& b = bande[i];
    const QRect r(QPoint(b.sinistra, b.alto), QPoint(b.destra - 1, b.basso - 1));
    if (r.isEmpty()) continue;
    // The colour changes along one side only: one strip, repeated across.
    const bool orizzontale = s.Direzione == 0;
    QPixmap striscia(orizzontale ? QSize(r.width(), AltezzaStriscia) : QSize(AltezzaStriscia, r.height()));
    {
      QPainter ps(&striscia);
      QLinearGradient g(0, 0, orizzontale ? r.width() - 1 : 0, orizzontale ? 0 : r.height() - 1);
      const bool pari = i % 2 == 0;
      g.setColorAt(0, ColoreQt(pari ? s.Colore1 : s.Colore2));
      g.setColorAt(1, ColoreQt(pari ? s.Colore2 : s.Colore1));
      ps.fillRect(striscia.rect(), g);
    }
    p.drawTiledPixmap(r, striscia);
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
