/*
 * Draws one chain of dimension lines from two sorted copies of the points: one, moved by the
 * offset, gives the positions on the drawing, the other gives the lengths to write. The font, the
 * text alignment and the current DXF layer are state the drawing calls share. They are set before
 * the loop, changed for a turned text and put back after it; at the end only the layer returns to
 * the main one, while font and alignment stay as the chain set them.
 */
#include "controls/DisegnoQuote.h"

#include <vector>

#include "geometry/ArrayUtil.h"
#include "geometry/DisegnoFont.h"
#include "platform/LocaleC.h"
#include "platform/Messaggi.h"

namespace {

constexpr int MEZZA_TACCA = 5;
constexpr double LUNGHEZZA_MINIMA = 0.001;
constexpr int ALLINEAMENTO_QUOTA = TA_CENTER | TA_BOTTOM;

}  // namespace

int DisegnaQuote(QV_Dxf* dc, const PointR* punti, int n, int orientamento, int coordinata, TipoUnita tipo,
                 int decimali, const TFont* font, PointR offset, int lato, double scala, int millimetri,
                 const PointR* misura) {
  if (!dc || !dc->Canvas || !punti || n <= 0) return 0;
  TCanvas& c = *dc->Canvas;
  const bool orizzontale = orientamento == 1;

  // Sorting and moving work on copies, so the caller's arrays keep their order. `misura`, when
  // given, must hold n points too.
  std::vector<PointR> d(punti, punti + n), m(misura ? misura : punti, (misura ? misura : punti) + n);
  for (PointR& p : d) p += offset;
  if (lato != 1 && lato != -1) Messaggio("Errore : Quota linea");

  int cifre = 0;
  const double fattore = FattoreUnita(tipo, &decimali, &cifre);
  const std::string formato = "%." + std::to_string(cifre) + "f";

  c.SetTextAlign(ALLINEAMENTO_QUOTA);
  OrdinaPunti(d.data(), n, orizzontale ? 0 : 1);
  OrdinaPunti(m.data(), n, orizzontale ? 0 : 1);
  // With the cross coordinate equal in all points, one of the two differences summed for the
  // length below is zero, so the same sum serves both orientations.
  for (std::vector<PointR>* v : {&d, &m})
    for (PointR& p : *v) (orizzontale ? p.y : p.x) = coordinata;

  const int escapementCatena = orizzontale ? 0 : EscapementVerticale() * lato;
  const int escapementGirato = orizzontale ? EscapementVerticale() * lato : 0;
  ImpostaFontRuotato(&c, escapementCatena, font);
  LayerDxf.Corrente = LAYER_LINEE_QUOTA;

  auto tacca = [&](const PointR& p) {
    if (orizzontale)
      dc->Linea(static_cast<int>(p.x), static_cast<int>(p.y - MEZZA_TACCA), static_cast<int>(p.x),
                static_cast<int>(p.y + MEZZA_TACCA));
    else
      dc->Linea(static_cast<int>(p.x - MEZZA_TACCA), static_cast<int>(p.y), static_cast<int>(p.x + MEZZA_TACCA),
                static_cast<int>(p.y));
  };

  // Two points 250 apart with LUNG1, a unit factor of 1 and scale 1 read 0.01 * 250 = 2.5.
  double k = tipo == LUNG1 ? 0.01 : 1.0;
  if (millimetri) k = tipo == LUNG2 ? 0.1 : 1.0;

  int testi = 0;
  for (int i = 0; i + 1 < n; ++i) {
    tacca(d[i]);
    dc->Linea(d[i].PuntoSchermo(1), d[i + 1].PuntoSchermo(1));
    const double lunghezza = (m[i + 1].x - m[i].x) + (m[i + 1].y - m[i].y);
    // The tick and the line are already drawn here, so coinciding points lose only their text.
    if (lunghezza < LUNGHEZZA_MINIMA) continue;
    const std::string testo = FormatoC(formato.c_str(), k * lunghezza / fattore / scala);
    int x = static_cast<int>((d[i].x + d[i + 1].x) / 2), y = static_cast<int>((d[i].y + d[i + 1].y) / 2);
    const TSize e = c.TextExtent(testo);
    const bool girato = e.cx > lunghezza;
    if (girato) {
      ImpostaFontRuotato(&c, escapementGirato, font);
      if (orizzontale) {
        x += e.cy / 2;
        c.SetTextAlign(TA_BOTTOM | TA_LEFT);
      } else {
        y -= e.cy / 2;
        c.SetTextAlign(TA_BOTTOM | TA_RIGHT);
      }
    }
    if (orizzontale)
      y += e.cy / 10;
    else
      x -= e.cy / 10;
    dc->Testo(x, y, testo, 0);
    ++testi;
    // The next stretch measures its text with the font in use, so the chain's font and alignment
    // must be back before the loop goes on.
    if (girato) {
      ImpostaFontRuotato(&c, escapementCatena, font);
      c.SetTextAlign(ALLINEAMENTO_QUOTA);
    }
  }
  // The loop marks only the start of each stretch; with a single point this is the only tick.
  tacca(d[n - 1]);
  LayerDxf.Corrente = LAYER_PRINCIPALE;
  return testi;
}
