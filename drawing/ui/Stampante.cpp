#include "drawing/ui/Stampante.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<QPrinter>& Istanza() {
  static std::unique_ptr<QPrinter> stampante;
  return stampante;
}

void Libera() { Istanza().reset(); }

// Whole millimetres as a driver reports them, without the noise of the conversions.
int Millimetri(double mm) { return static_cast<int>(std::floor(mm + 1e-6)); }

}  // namespace

QPrinter& StampanteCorrente() {
  std::unique_ptr<QPrinter>& p = Istanza();
  if (!p) {
    p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Before the application's own objects go, while the print system still stands.
    qAddPostRoutine(Libera);
  }
  return *p;
}

CartaStampante CartaDi(const QPrinter& stampante) {
  const QPageLayout layout = stampante.pageLayout();
  const QRectF stampabile = layout.paintRect(QPageLayout::Millimeter);
  const QRectF intero = layout.fullRect(QPageLayout::Millimeter);
  CartaStampante c;
  c.larghezzaMm = Millimetri(stampabile.width());
  c.altezzaMm = Millimetri(stampabile.height());
  c.larghezzaFisicaMm = intero.width();
  c.altezzaFisicaMm = intero.height();
  return c;
}

FoglioStampa FoglioDi(const QPrinter& stampante) {
  const QRect pixel = stampante.pageLayout().paintRectPixels(stampante.resolution());
  return {pixel.width(), pixel.height(), stampante.resolution() / 25.4};
}
