/*
 * Draws the captions and placed drawings of a pager page by page, on the preview panel or on
 * printer sheets. Each route first maps page units to pixels, then draws the captions and lastly
 * the drawings, which the source window paints after the viewport origin has been moved to their
 * place. Helpers put pens, fonts and origin back, so that one item does not affect the next. The
 * mapping must therefore be set before any drawing call.
 */
#include "drawing/StampaPagine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "drawing/SorgenteDisegni.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "platform/Canvas.h"
#include "platform/CanvasVuoto.h"

namespace {

// Pen, brush, font and alignment of a canvas, put back when it goes.
class StatoCanvas {
public:
  // The canvas must not be null and must outlive this object; the functions below test the pointer
  // before creating one.
  explicit StatoCanvas(TCanvas* c)
      : c_(c), penna_(c->Pen), pennello_(c->Brush), font_(c->Font), allineamento_(c->GetTextAlign()) {}
  ~StatoCanvas() {
    c_->Pen = penna_;
    c_->Brush = pennello_;
    c_->Font = font_;
    c_->SetTextAlign(allineamento_);
  }
  StatoCanvas(const StatoCanvas&) = delete;
  StatoCanvas& operator=(const StatoCanvas&) = delete;

private:
  TCanvas* c_;
  TPen penna_;
  TBrush pennello_;
  TFont font_;
  int allineamento_;
};

void Mappatura(TCanvas* canvas, int larghezza, int altezza, int larghezzaPixel, int altezzaPixel) {
  canvas->SetMapMode(MM_ISOTROPIC);
  canvas->SetWindowOrgEx(0, 0);
  // In this mapping mode the window extents have to be set before the viewport extents. The lower
  // limit of 1 avoids a zero extent when a panel or page has no size.
  canvas->SetWindowExtEx(std::max(larghezza, 1), std::max(altezza, 1));
  // The negative height makes y grow upwards. With the origin at the top left, the page lies at
  // negative y.
  canvas->SetViewportExtEx(std::max(larghezzaPixel, 1), -std::max(altezzaPixel, 1));
  canvas->SetViewportOrgEx(0, 0);
}

}  // namespace

std::vector<int> PagineDaStampare(int numeroPagine, bool intervallo, int da, int a) {
  int prima = 0, ultima = numeroPagine - 1;
  if (intervallo) {
    // The user's range counts from 1 and the result from 0: pages 2 to 9 of a three-page document
    // give 1 and 2. A range that is reversed or wholly outside gives an empty list.
    prima = std::max(prima, da - 1);
    ultima = std::min(ultima, a - 1);
  }
  std::vector<int> pagine;
  for (int p = prima; p <= ultima; ++p) pagine.push_back(p);
  return pagine;
}

void DisegnaDidascaliePagina(TCanvas* canvas, Lista<DIDASCALIA>& didascalie, int pagina) {
  if (!canvas) return;
  StatoCanvas stato(canvas);
  canvas->SetTextAlign(TA_LEFT | TA_TOP);
  for (const DIDASCALIA& d : didascalie) {
    if (d.vista != pagina) continue;
    const std::unique_ptr<TFont> f = FontDaLogFont(&d.font, d.colore);
    // Font angles are in tenths of a degree and the sign is turned round: a rotation of 30 is
    // passed as -300.
    ImpostaFontRuotato(canvas, EscapementModo(-10 * d.rotazione), f.get());
    canvas->Brush.Style = bsClear;
    // strnlen stops at the size of the field, so a text that fills it without a terminator is not
    // read past its end.
    canvas->TextOut(static_cast<int>(d.box.punto1.x), static_cast<int>(d.box.punto1.y),
                    std::string(d.testo, strnlen(d.testo, DIDASCALIA::LunghezzaTesto)));
  }
}

int DisegnaDisegniPagina(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente, int pagina) {
  if (!canvas) return 0;
  ModoDisegnoTemporaneo modo(MODO_STAMPANTE);
  QV_Dxf dc(canvas);
  // The page's own origin, put back after each drawing. Without that, LPtoDP would place the next
  // drawing relative to the one before.
  const TPoint origine = canvas->GetViewportOrgEx();
  int disegnati = 0;
  for (const DISEGNO_PAGINA& d : impaginatore.disegni) {
    if (d.pagina != pagina) continue;
    TPoint p = d.posizione.PuntoSchermo(1.0);
    canvas->LPtoDP(&p, 1);
    {
      StatoCanvas stato(canvas);
      canvas->SetViewportOrgEx(p.x, p.y);
      // The source draws as if its drawing began at the origin; the state object around it undoes
      // its changes to pen, brush, font and alignment.
      sorgente.DisegnaDisegno(&dc, d);
      canvas->SetViewportOrgEx(origine.x, origine.y);
    }
    ++disegnati;
  }
  return disegnati;
}

void MappaturaAnteprima(TCanvas* canvas, const CartaStampante& carta, double scala, int larghezzaPannello,
                        int altezzaPannello) {
  Mappatura(canvas, UnitaPagina(carta.larghezzaMm, scala), UnitaPagina(carta.altezzaMm, scala), larghezzaPannello,
            altezzaPannello);
}

void DisegnaPaginaAnteprima(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente, int pagina,
                            const CartaStampante& carta, int larghezzaPannello, int altezzaPannello) {
  if (!canvas) return;
  // Covers the ruler and captions too, since DisegnaDisegniPagina sets the printer mode only for
  // its own part.
  ModoDisegnoTemporaneo modo(MODO_STAMPANTE);
  MappaturaAnteprima(canvas, carta, impaginatore.scala, larghezzaPannello, altezzaPannello);
  const int W = UnitaPagina(carta.larghezzaMm, impaginatore.scala);
  const int H = UnitaPagina(carta.altezzaMm, impaginatore.scala);
  {
    StatoCanvas stato(canvas);
    // Starts from a default pen, so a width or style left on the canvas does not reach the ruler
    // marks.
    canvas->Pen = TPen{};
    canvas->Pen.Color = clBlack;
    for (const TaccaRighello& t : TaccheRighello(carta.larghezzaMm, carta.altezzaMm, W, H, impaginatore.scala)) {
      canvas->MoveTo(t.x1, t.y1);
      canvas->LineTo(t.x2, t.y2);
    }
  }
  // Captions come first, as in StampaPagine, so preview and paper agree on what covers what where
  // they overlap.
  DisegnaDidascaliePagina(canvas, impaginatore.didascalie, pagina);
  DisegnaDisegniPagina(canvas, impaginatore, sorgente, pagina);
}

void DisegnaCorniceDisegno(TCanvas* canvas, const DISEGNO_PAGINA& d, bool selezionato) {
  if (!canvas) return;
  StatoCanvas stato(canvas);
  canvas->Pen = TPen{};
  canvas->Pen.Color = selezionato ? clRed : clBlack;
  canvas->Brush.Style = bsClear;
  // The extent is relative to the position: posizione.x = 100 with altoSinistra.x = -5 puts the
  // left edge at 95.
  const double sinistra = d.posizione.x + d.estensione.altoSinistra.x;
  const double destra = d.posizione.x + d.estensione.bassoDestra.x;
  const double alto = IMPAGINATORE::Alto(d), basso = IMPAGINATORE::Basso(d);
  canvas->Rectangle(static_cast<int>(sinistra), static_cast<int>(alto), static_cast<int>(destra),
                    static_cast<int>(basso));
  // The radius of the mark at the insertion point is 2% of the drawing's height, so a height of
  // 500 gives 10.
  const int r = static_cast<int>(std::trunc(d.estensione.Altezza() * 0.02));
  const int cx = static_cast<int>(d.posizione.x), cy = static_cast<int>(alto);
  canvas->Ellipse(cx - r, cy - r, cx + r, cy + r);
}

namespace {

// Millimetres of paper per page unit at the pager's scale.
double MmUnita(double scala) { return 1000.0 / (scala * ScalaDisegno); }

}  // namespace

void MappaturaFoglio(TCanvas* canvas, const CartaStampante& carta, double scala, const FoglioStampa& foglio) {
  const int W = UnitaPagina(carta.larghezzaMm, scala), H = UnitaPagina(carta.altezzaMm, scala);
  // Pixels per page unit: 0.2 mm at 12 pixels per mm gives 2.4. The size thus follows the scale
  // and is not fitted to the sheet.
  const double k = MmUnita(scala) * foglio.pixelMm;
  const int larghezza = static_cast<int>(std::lround(W * k)), altezza = static_cast<int>(std::lround(H * k));
  Mappatura(canvas, W, H, larghezza, altezza);
  // Centres the page, and must follow Mappatura, which resets the origin. A page of 4400 pixels on
  // a sheet of 4000 starts at -200 and is cut equally on both sides.
  canvas->SetViewportOrgEx((foglio.larghezzaPixel - larghezza) / 2, (foglio.altezzaPixel - altezza) / 2);
}

std::string AvvisoFoglioPiccolo(const CartaStampante& carta, double scala, const FoglioStampa& foglio) {
  // Without a resolution the sheet can't be measured in millimetres, so no warning is given. The
  // negated test also catches NaN.
  if (!(foglio.pixelMm > 0.0)) return {};
  const double k = MmUnita(scala);
  const double larghezza = UnitaPagina(carta.larghezzaMm, scala) * k;
  const double altezza = UnitaPagina(carta.altezzaMm, scala) * k;
  const double larghezzaFoglio = foglio.larghezzaPixel / foglio.pixelMm;
  const double altezzaFoglio = foglio.altezzaPixel / foglio.pixelMm;
  // Half a millimetre for the rounding of the printer's margins.
  if (larghezza <= larghezzaFoglio + 0.5 && altezza <= altezzaFoglio + 0.5) return {};
  const auto mm = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
  std::string scalaTesto = TestoScalaAnteprima(scala);
  scalaTesto[0] = 's';  // "scala 1:100" inside the sentence
  return "La pagina dell'anteprima (" + mm(larghezza) + " x " + mm(altezza) +
         " mm) non entra nell'area stampabile del foglio scelto (" + mm(larghezzaFoglio) + " x " +
         mm(altezzaFoglio) + " mm): la stampa resta in " + scalaTesto +
         " e sarà tagliata ai bordi.\nStampare comunque?";
}

int StampaPagine(TCanvas* canvas, IMPAGINATORE& impaginatore, SorgenteDisegni& sorgente,
                 const std::vector<int>& pagine, const CartaStampante& carta, const FoglioStampa& foglio,
                 const std::function<bool()>& nuovoFoglio) {
  if (!canvas || pagine.empty()) return 0;
  // The caller has the first sheet open already, so the count starts at 1 and nuovoFoglio is asked
  // only between pages, not after the last.
  int fogli = 1;
  for (size_t k = 0; k < pagine.size(); ++k) {
    MappaturaFoglio(canvas, carta, impaginatore.scala, foglio);
    DisegnaDidascaliePagina(canvas, impaginatore.didascalie, pagine[k]);
    const int disegnati = DisegnaDisegniPagina(canvas, impaginatore, sorgente, pagine[k]);
    if (k + 1 < pagine.size() && disegnati > 0) {
      // A refusal by the callback stops the print, and -1 tells it apart from a count of sheets.
      // An unset callback counts as consent.
      if (nuovoFoglio && !nuovoFoglio()) return -1;
      ++fogli;
    }
  }
  return fogli;
}

TPoint PuntoPaginaAnteprima(int px, int py, const CartaStampante& carta, double scala, int larghezzaPannello,
                            int altezzaPannello) {
  // Uses a canvas without output and the same mapping function as the preview, so converting a
  // pixel back stays the exact counterpart of the drawing, up to rounding, if that mapping is
  // changed.
  TCanvasVuoto mappa;
  MappaturaAnteprima(&mappa, carta, scala, larghezzaPannello, altezzaPannello);
  TPoint p{px, py};
  mappa.DPtoLP(&p, 1);
  return p;
}
