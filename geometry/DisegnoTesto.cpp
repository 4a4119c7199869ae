/*
 * Draws a text whose style changes at three-character markers. The loop consumes a working copy
 * from the front: plain text up to the next marker is drawn first, then the marker, its piece and
 * the closing marker are removed together. Each piece moves x on by its width, and the font change
 * is undone before the next pass.
 */
#include "geometry/DisegnoTesto.h"

namespace {

constexpr const char* MARCATORI[] = {"__S", "__B", "__I", "__U", "__R", "__P", "__A", "__C"};
constexpr size_t LUNGHEZZA_MARCATORE = 3;

}  // namespace

std::string TrovaMarcatore(const std::string& testo) {
  std::string scelto;
  size_t primo = std::string::npos;
  for (const char* m : MARCATORI) {
    const size_t p = testo.find(m);
    // Keeps the smallest position, so the order of the table does not matter.
    if (p != std::string::npos && (primo == std::string::npos || p < primo)) {
      primo = p;
      scelto = m;
    }
  }
  return scelto;
}

void ScriviTestoFormattato(QV_Dxf* dc, int x, int y, const std::string& testo, int riquadro) {
  if (!dc || !dc->Canvas) return;
  TCanvas& c = *dc->Canvas;
  const std::string nome = c.Font.Name;
  const int altezza = c.Font.Height;
  const TColor colore = c.Font.Color;
  const int mezza = altezza / 2;
  const int x0 = x;
  std::string t = testo;
  while (true) {
    const std::string m = TrovaMarcatore(t);
    if (m.empty()) {
      dc->Testo(x, y, t, riquadro);
      return;
    }
    const size_t inizio = t.find(m);
    if (inizio > 0) {
      const std::string prima = t.substr(0, inizio);
      dc->Testo(x, y, prima, riquadro);
      // Measured while the font that drew the piece is still selected.
      x += c.TextWidth(prima);
      t.erase(0, inizio);
      continue;
    }
    t.erase(0, LUNGHEZZA_MARCATORE);
    const size_t fine = t.find(m);
    // Without a closing marker `fine` is npos and substr takes the rest. For "b__Pc", `fine` is 1:
    // the piece is "b", and erasing 1 + 3 characters leaves "c".
    const std::string pezzo = t.substr(0, fine);
    const char tipo = m[2];
    switch (tipo) {
      case 'S': c.Font.Name = "Symbol"; break;
      case 'B': c.Font.Style = fsBold; break;
      case 'I': c.Font.Style = fsItalic; break;
      case 'U': c.Font.Style = fsUnderline; break;
      case 'R':
        x = x0;
        // y grows upwards, so the next line has a smaller y.
        y -= c.TextHeight(t);
        break;
      case 'P':
        // The shift is measured before the height is halved, and undone after the full height is
        // back, so both use the full-size font.
        y -= c.TextHeight(t) / 2;
        c.Font.Height = mezza;
        break;
      case 'A':
        y += c.TextHeight(t) / 4;
        c.Font.Height = mezza;
        break;
      case 'C': c.Font.Color = clRed; break;
    }
    dc->Testo(x, y, pezzo, riquadro);
    // Must come before the font is restored: the styled piece has its own width.
    x += c.TextWidth(pezzo);
    t.erase(0, fine == std::string::npos ? std::string::npos : fine + LUNGHEZZA_MARCATORE);
    switch (tipo) {
      case 'S': c.Font.Name = nome; break;
      case 'B':
      case 'I':
      case 'U': c.Font.Style = 0; break;
      case 'P':
        c.Font.Height = altezza;
        y += c.TextHeight(t) / 2;
        break;
      case 'A':
        c.Font.Height = altezza;
        y -= c.TextHeight(t) / 4;
        break;
      case 'C': c.Font.Color = colore; break;
    }
    if (t.empty()) {
      c.Font.Name = nome;
      return;
    }
  }
}

void ScriviTestoFormattatoR(QV_Dxf* dc, double x, double y, const std::string& testo, int riquadro) {
  // The casts drop the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
  ScriviTestoFormattato(dc, static_cast<int>(x), static_cast<int>(y), testo, riquadro);
}
