#include "platform/ui/FontQt.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "platform/CanvasFont.h"

namespace {

QFont Base(const TFont& font) {
  QFont f(QString::fromStdString(FacciaEquivalente(font.Name)));
  // The same outlines at every size and on every device, so that widths
  // measured on the screen hold on paper and in files.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferOutline);
  f.setWeight((font.Style & fsBold) ? QFont::Bold : QFont::Normal);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  f.setKerning(false);
  return f;
}

}  // namespace

QFont FontQt(const TFont& font, double altezza) {
  QFont f = Base(font);
  double em = -altezza;
  if (altezza > 0) {
    // A cell height: the character height is what remains of it in this face.
    constexpr int RIFERIMENTO = 1000;
    f.setPixelSize(RIFERIMENTO);
    const QFontMetricsF m(f);
    em = altezza * RIFERIMENTO / std::max(1.0, m.ascent() + m.descent());
  }
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
  return f;
}

QString TestoQt(const TFont& font, std::string_view testo) {
  const std::string s = FacciaSimbolo(font.Name) ? TestoSimbolo(testo) : std::string(testo);
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

MisuraTesto MisuratoreTestoQt::Misura(const TFont& font, double altezza, std::string_view testo) {
  const QFontMetricsF m(FontQt(font, altezza));
  return {m.horizontalAdvance(TestoQt(font, testo)), std::round(m.ascent()), std::round(m.descent())};
}

void InstallaMisuratoreTestoQt() {
  static MisuratoreTestoQt misuratore;
  ImpostaMisuratoreTesto(&misuratore);
}
