/*
 * Draws the canvas primitives with a QPainter, either borrowed from the caller or owned and opened
 * on a device. Each shape first goes through Prepara, which turns the current pen, brush and
 * raster operation into painter state, so nothing carries over from the shape before; text sets
 * its own state and restores it afterwards. The image canvas adds a QImage that must outlive its
 * painter, and two functions write images to files.
 */
#include "platform/ui/CanvasQt.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QPrinter>

#include <cmath>

#include "platform/File.h"
#include "platform/Jpeg.h"
#include "platform/ui/ColoriQt.h"
#include "platform/ui/FontQt.h"

namespace {

QPolygonF Poligono(const std::vector<PuntoD>& punti) {
  QPolygonF p;
  p.reserve(static_cast<qsizetype>(punti.size()));
  for (const PuntoD& q : punti) p << QPointF(q.x, q.y);
  return p;
}

// The corners may come in any order; normalizing keeps width and height from being negative.
QRectF Rettangolo(PuntoD a, PuntoD b) { return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized(); }

// Returns 2 for a two-colour device and -1 for any other.
int ColoriDi(QPaintDevice* d) {
  if (auto* stampante = dynamic_cast<QPrinter*>(d))
    return stampante->colorMode() == QPrinter::GrayScale ? 2 : -1;
  if (auto* immagine = dynamic_cast<QImage*>(d))
    return immagine->depth() == 1 ? 2 : -1;
  return -1;
}

Qt::BrushStyle Tratteggio(TBrushStyle s) {
  switch (s) {
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;  // "\" as on every device
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    case bsClear: return Qt::NoBrush;
    default: return Qt::SolidPattern;
  }
}

// Dashes of one-pixel pens, in pixels.
QList<qreal> Tratti(TPenStyle s) {
  switch (s) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

}  // namespace

TCanvasQt::TCanvasQt(QPainter& painter, int numeroColori) : painter_(&painter), numeroColori_(numeroColori) {
  Inizia();
}

// proprio_ is declared before painter_, so it is already built when painter_ takes its pointer.
TCanvasQt::TCanvasQt(QPaintDevice* dispositivo)
    : proprio_(std::make_unique<QPainter>(dispositivo)), painter_(proprio_.get()), numeroColori_(ColoriDi(dispositivo)) {
  Inizia();
}

TCanvasQt::~TCanvasQt() {
  // Only an owned painter is ended; a borrowed one stays active for its caller.
  if (proprio_ && proprio_->isActive()) proprio_->end();
}

void TCanvasQt::Inizia() {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  painter_->setBackgroundMode(Qt::TransparentMode);
  // Not every paint engine supports raster operations; Prepara asks for them only where this is
  // true.
  operazioniRaster_ = painter_->paintEngine() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

TSize TCanvasQt::DimensionePixel() const {
  const QPaintDevice* d = painter_->device();
  return d ? TSize{d->width(), d->height()} : TSize{};
}

int TCanvasQt::PixelPerPollice() const {
  const QPaintDevice* d = painter_->device();
  return d ? d->logicalDpiY() : PIXEL_PER_POLLICE;
}

void TCanvasQt::Prepara(bool penna, bool pennello) {
  QPainter& p = *painter_;
  const int rop = GetROP2();
  QPainter::CompositionMode modo = QPainter::CompositionMode_SourceOver;
  // Without engine support the inverting operations fall back to plain drawing over what is there.
  if (operazioniRaster_) {
    if (rop == R2_NOT) modo = QPainter::RasterOp_NotDestination;
    if (rop == R2_XORPEN) modo = QPainter::RasterOp_SourceXorDestination;
    if (rop == R2_NOTXORPEN) modo = QPainter::RasterOp_NotSourceXorDestination;
  }
  p.setCompositionMode(modo);
  // R2_BLACK and R2_WHITE need no composition mode: they replace the colour of pen and brush
  // alike.
  auto colore = [rop](TColor c) {
    if (rop == R2_BLACK) return QColor(Qt::black);
    if (rop == R2_WHITE) return QColor(Qt::white);
    return ColoreQt(c);
  };

  const TPenStyle stile = StilePennaD();
  if (!penna || stile == psClear) {
    p.setPen(Qt::NoPen);
  } else {
    const double w = LarghezzaPennaD();
    QPen q(colore(Pen.Color), w);
    // A cosmetic pen keeps its width in device pixels whatever transform the painter has.
    q.setCosmetic(true);
    if (w > 1.5) {
      q.setCapStyle(Qt::RoundCap);
      q.setJoinStyle(Qt::RoundJoin);
    } else {
      q.setCapStyle(Qt::SquareCap);
      q.setJoinStyle(Qt::MiterJoin);
    }
    QList<qreal> tratti = Tratti(stile);
    if (!tratti.isEmpty()) {
      // The dashes therefore keep their pixel length at any width: psDash with a pen of 2 becomes
      // {9, 3}, which Qt draws as 18 and 6 pixels.
      for (qreal& t : tratti) t /= w;  // Qt counts dashes in pen widths
      q.setDashPattern(tratti);
    }
    p.setPen(q);
  }
  if (!pennello || Brush.Style == bsClear)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(QBrush(colore(Brush.Color), Tratteggio(Brush.Style)));
}

void TCanvasQt::DisegnaLinee(const std::vector<PuntoD>& punti) {
  Prepara(true, false);
  painter_->drawPolyline(Poligono(punti));
}

void TCanvasQt::DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) {
  Prepara(contorno, true);
  // With the odd-even rule, areas a self-crossing outline encloses twice stay unfilled.
  painter_->drawPolygon(Poligono(punti), Qt::OddEvenFill);
}

void TCanvasQt::DisegnaEllisse(PuntoD a, PuntoD b) {
  Prepara(true, true);
  painter_->drawEllipse(Rettangolo(a, b));
}

void TCanvasQt::DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) {
  Prepara(true, false);
  // Qt takes arc angles in sixteenths of a degree: 90 degrees become 1440.
  painter_->drawArc(Rettangolo(a, b), static_cast<int>(std::lround(inizio * 16)),
                    static_cast<int>(std::lround(ampiezza * 16)));
}

MisuraTesto TCanvasQt::MisuraD(const TFont& font, double altezza, std::string_view testo) {
  MisuratoreTestoQt m;
  return m.Misura(font, altezza, testo);
}

void TCanvasQt::DisegnaTesto(const TestoD& t) {
  QPainter& p = *painter_;
  // The shift and rotation below must not reach the next shape, so the painter's state is saved
  // here and restored at the end.
  p.save();
  // Raster operations do not apply to text.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.translate(t.origine.x, t.origine.y);
  // Qt turns clockwise for positive angles, so the sign is reversed to make t.angolo
  // counterclockwise.
  p.rotate(-t.angolo);
  // The origin lies on the baseline, so the background starts one ascent above it and turns with
  // the text.
  if (t.sfondo)
    p.fillRect(QRectF(0, -t.misura.ascendente, t.misura.larghezza, t.misura.ascendente + t.misura.discendente),
               ColoreQt(t.coloreSfondo));
  p.setFont(FontQt(Font, t.altezza));
  p.setPen(ColoreQt(Font.Color));
  p.drawText(QPointF(0, 0), TestoQt(Font, t.testo));
  p.restore();
}

// ---- images ----

TCanvasImmagine::TCanvasImmagine(int larghezza, int altezza, TColor sfondo)
    : TCanvasImmagine([&] {
        // A side of zero or less becomes 1, since Qt cannot paint on a null image.
        auto i = std::make_unique<QImage>(std::max(1, larghezza), std::max(1, altezza), QImage::Format_RGB32);
        i->fill(ColoreQt(sfondo));
        return i;
      }()) {}

// The base class is built first and opens its painter on the image; only then does ownership move
// to immagine_, which leaves the image at the same address.
TCanvasImmagine::TCanvasImmagine(std::unique_ptr<QImage> immagine)
    : TCanvasQt(immagine.get()), immagine_(std::move(immagine)) {}

// Members are destroyed before the base class, so the painter must end here, while the image still
// exists. The base destructor then finds it inactive and does nothing more.
TCanvasImmagine::~TCanvasImmagine() {
  if (Painter().isActive()) Painter().end();
}

bool SalvaBmp(const QImage& immagine, const std::filesystem::path& percorso, std::string* errore) {
  // The bitmap is encoded in memory first, so a failed conversion never reaches the destination
  // file.
  QByteArray dati;
  QBuffer buffer(&dati);
  buffer.open(QIODevice::WriteOnly);
  if (immagine.isNull() || !immagine.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    if (errore) *errore = "Impossibile creare l'immagine bitmap \"" + percorso.string() + "\".";
    return false;
  }
  return ScriviFileAtomico(percorso, dati.constData(), static_cast<size_t>(dati.size()), errore);
}

bool SalvaJpeg(const QImage& immagine, const std::filesystem::path& percorso, std::string* errore) {
  const QImage rgb = immagine.convertToFormat(QImage::Format_RGB888);
  // The row stride is passed separately because QImage pads rows to four bytes: 5 RGB pixels take
  // 15 bytes but occupy 16.
  return ScriviJpeg(percorso, rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                    QUALITA_JPEG_PREDEFINITA, errore);
}
