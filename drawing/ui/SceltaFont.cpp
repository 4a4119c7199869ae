/*
 * Sends each font request through a replaceable function pointer, which starts at the Qt version:
 * a font dialog, then a colour dialog.
 */
#include "drawing/ui/SceltaFont.h"

#include <QColorDialog>
#include <QFontDialog>
#include <cmath>

#include "geometry/DisegnoFont.h"

namespace {

bool SceltaDiSistema(QWidget* genitore, LOGFONT& lf, TColor& colore) {
  const std::unique_ptr<TFont> f = FontDaLogFont(&lf, colore);
  QFont iniziale(QString::fromStdString(f->Name));
  // The height may be negative, while Qt accepts only pixel sizes above zero: -16 gives 16, and 0
  // gives 1.
  iniziale.setPixelSize(std::max(1, std::abs(f->Height)));
  iniziale.setBold(f->Style & fsBold);
  iniziale.setItalic(f->Style & fsItalic);
  iniziale.setUnderline(f->Style & fsUnderline);
  iniziale.setStrikeOut(f->Style & fsStrikeOut);
  bool ok = false;
  const QFont scelto = QFontDialog::getFont(&ok, iniziale, genitore, QStringLiteral("Carattere"));
  // Leaves before the caller's font or colour is touched.
  if (!ok) return false;
  TFont t = *f;
  t.Name = scelto.family().toStdString();
  // Qt gives -1 as pixel size for a font set in points, so points are converted at 96 dpi: 12 pt
  // gives 16, stored as -16.
  t.Height = -(scelto.pixelSize() > 0 ? scelto.pixelSize() : static_cast<int>(std::lround(scelto.pointSizeF() * 96 / 72)));
  t.Style = (scelto.bold() ? fsBold : 0) | (scelto.italic() ? fsItalic : 0) | (scelto.underline() ? fsUnderline : 0) |
            (scelto.strikeOut() ? fsStrikeOut : 0);
  const QColor c = QColorDialog::getColor(QColor(RossoDi(colore), VerdeDi(colore), BluDi(colore)), genitore,
                                          QStringLiteral("Colore"));
  // Cancelling the colour keeps the old one; the font still counts as confirmed.
  if (c.isValid()) colore = RGB(c.red(), c.green(), c.blue());
  LogFontDaFont(&lf, &t, 0);
  return true;
}

SceltaFontFn scelta_ = SceltaDiSistema;

}  // namespace

SceltaFontFn ImpostaSceltaFont(SceltaFontFn scelta) {
  const SceltaFontFn prima = scelta_;
  // Null brings the system dialog back.
  scelta_ = scelta ? scelta : SceltaDiSistema;
  return prima;
}

bool ScegliFont(QWidget* genitore, LOGFONT& lf, TColor& colore) { return scelta_(genitore, lf, colore); }
