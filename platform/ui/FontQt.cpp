#include "platform/ui/FontQt.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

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

// Drawings measure and draw the same few fonts and texts over and over, and
// Qt builds metrics anew for every QFont: the pixel sizes and the measures are
// kept per thread, as plain numbers. A full table is simply emptied.
constexpr size_t MASSIMO_CACHE = 8192;

std::string Chiave(const TFont& font, double altezza, std::string_view testo = {}) {
  std::string k;
  k.reserve(font.Name.size() + testo.size() + 16);
  k += font.Name;
  k += '\0';
  char numeri[sizeof(int) + sizeof(double)];
  const int stile = font.Style;
  std::memcpy(numeri, &stile, sizeof stile);
  std::memcpy(numeri + sizeof stile, &altezza, sizeof altezza);
  k.append(numeri, sizeof numeri);
  k += testo;
  return k;
}

template <class V>
V* Cercato(std::unordered_map<std::string, V>& cache, const std::string& chiave) {
  const auto it = cache.find(chiave);
  return it == cache.end() ? nullptr : &it->second;
}

template <class V>
void Ricorda(std::unordered_map<std::string, V>& cache, std::string chiave, const V& valore) {
  if (cache.size() >= MASSIMO_CACHE) cache.clear();
  cache.emplace(std::move(chiave), valore);
}

int PixelFont(const TFont& font, double altezza) {
  if (altezza <= 0) return std::max(1, static_cast<int>(std::lround(-altezza)));
  thread_local std::unordered_map<std::string, int> pixel;
  std::string chiave = Chiave(font, altezza);
  if (const int* p = Cercato(pixel, chiave)) return *p;
  // A cell height: the character height is what remains of it in this face.
  constexpr int RIFERIMENTO = 1000;
  QFont f = Base(font);
  f.setPixelSize(RIFERIMENTO);
  const QFontMetricsF m(f);
  const double em = altezza * RIFERIMENTO / std::max(1.0, m.ascent() + m.descent());
  const int risultato = std::max(1, static_cast<int>(std::lround(em)));
  Ricorda(pixel, std::move(chiave), risultato);
  return risultato;
}

}  // namespace

QFont FontQt(const TFont& font, double altezza) {
  QFont f = Base(font);
  f.setPixelSize(PixelFont(font, altezza));
  return f;
}

QString TestoQt(const TFont& font, std::string_view testo) {
  const std::string s = FacciaSimbolo(font.Name) ? TestoSimbolo(testo) : std::string(testo);
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

MisuraTesto MisuratoreTestoQt::Misura(const TFont& font, double altezza, std::string_view testo) {
  thread_local std::unordered_map<std::string, MisuraTesto> misure;
  std::string chiave = Chiave(font, altezza, testo);
  if (const MisuraTesto* m = Cercato(misure, chiave)) return *m;
  const QFontMetricsF m(FontQt(font, altezza));
  const MisuraTesto r{m.horizontalAdvance(TestoQt(font, testo)), std::round(m.ascent()), std::round(m.descent())};
  Ricorda(misure, std::move(chiave), r);
  return r;
}

void InstallaMisuratoreTestoQt() {
  static MisuratoreTestoQt misuratore;
  ImpostaMisuratoreTesto(&misuratore);
}
