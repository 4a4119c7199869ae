/*
 * Draws the parts of the cross-section, such as ground line, water table, soil layers,
 * slip-surface centres and soil labels, and handles the zoom window. The drawing functions read
 * the open project from its globals and turn metres into logical units with ScalaDisegno.
 * LineaTerreno joins the separate pieces of ground into one line, which the hatched band is built
 * along. For a zoom, IniziaFinestraZoom must set the first corner before ApplicaFinestraZoom turns
 * the two corners into the new limits.
 */
#include "drawing/DisegnoSezione.h"

#include <algorithm>

#include "controls/Unita.h"
#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/DisegnoTesto.h"
#include "platform/LocaleC.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "geometry/Segmento.h"
#include "model/ParametriProgetto.h"
#include "model/Progetto.h"

namespace {

// Half-side of the vertex squares, m.
constexpr double MEZZO_LATO_VERTICE = 0.05;
// Depth of the hatched band under the ground line, m.
constexpr double PROFONDITA_FASCIA = 0.2;
constexpr TColor COLORE_FASCIA = 0x00C800;
constexpr TColor COLORE_BORDO_FASCIA = 0x008000;

void QuadratoVertice(QV_Dxf* dc, const PointR& p) {
  const double s = ScalaDisegno;
  dc->Rettangolo(static_cast<int>((p.x - MEZZO_LATO_VERTICE) * s), static_cast<int>((p.y - MEZZO_LATO_VERTICE) * s),
                 static_cast<int>((p.x + MEZZO_LATO_VERTICE) * s), static_cast<int>((p.y + MEZZO_LATO_VERTICE) * s));
}

// From normativa 2 on, one coefficient serves every combination; below that, seismic combinations
// have their own required factor. The index is not checked here, so the caller must pass a valid
// one.
double FsRichiestoCentri(int combinazione) {
  const cCOMBINAZIONE& c = CombinazioniCalcolo[static_cast<size_t>(combinazione)];
  if (DatiProgetto.normativa >= 2) return CoeffStatici[CoeffNormativa::R2Stabilita];
  return c.sismica ? OpzioniAnalisi.fsStabilitaGlobaleSismica : OpzioniAnalisi.fsStabilitaGlobale;
}

double FsSuperficie(const cSuperficieScorrimento& s, int combinazione) {
  const int slot = s.IndiceCombinazione(combinazione);
  // A surface without a result for the combination gets a huge factor, so it loses every minimum
  // and is not marked as failing.
  return slot >= 0 && slot < static_cast<int>(s.fs.size()) ? s.fs[static_cast<size_t>(slot)] : 1e10;
}

}  // namespace

void DisegnaProfiloMonte(QV_Dxf* dc) {
  if (!dc) return;
  std::vector<PointR> punti;
  punti.reserve(static_cast<size_t>(ProfiloMonte.Numero()) + 1);
  // The profile is drawn from the origin, which is put in front of the stored points.
  punti.emplace_back(0.0, 0.0);
  for (int i = 0; i < ProfiloMonte.Numero(); ++i) punti.push_back(*ProfiloMonte[i]);
  // The count passed is that of the segments, one less than the points; an empty profile leaves
  // the origin alone and a count of 0.
  dc->PolilineaR(punti.data(), static_cast<int>(punti.size()) - 1, ScalaDisegno);
}

void DisegnaProfilo(QV_Dxf* dc, int vertici, int tratteggio) {
  if (!dc || ProfiloMonte.Numero() == 0) return;
  DisegnaProfiloMonte(dc);
  dc->LineaR(TerraArmata.puntoRiferimento, PuntoInizioValle, ScalaDisegno);
  if (vertici) {
    ImpostaPennello(dc, clRed, bsSolid, 1);
    for (int i = 0; i < ProfiloMonte.Numero(); ++i) QuadratoVertice(dc, *ProfiloMonte[i]);
    RipristinaPennaPennello(dc, 1, 0);
  }
  if (tratteggio) DisegnaFasciaTerreno(dc);
}

std::vector<PointR> LineaTerreno() {
  // The order matters, from the valley towards the uphill side: valley start, reference point,
  // outline of the block, origin, uphill profile.
  std::vector<PointR> linea{PuntoInizioValle, TerraArmata.puntoRiferimento};
  const cPoligono& contorno = TerraArmata.contorno;
  const int n = contorno.NumeroVertici();
  // The walk along the outline starts after the side nearest the reference point: with 4 vertices
  // and side 2 it visits 3, 0, 1, 2 unless it meets the origin first.
  const int lato = n > 0 ? contorno.LatoPiuVicino(TerraArmata.puntoRiferimento) : -1;
  if (lato >= 0) {
    const PointR origine(0.0, 0.0);
    // At most one lap: an outline that never reaches the origin stops there.
    for (int k = 1; k <= n; ++k) {
      const PointR v = *contorno[(lato + k) % n];
      // The origin is added once after the loop, also when there is no outline, so the walk stops
      // short of it.
      if (PuntiCoincidenti(v, origine)) break;
      // A repeated point would make a segment of no length, which has no direction for the
      // parallel shift in DisegnaFasciaTerreno.
      if (!PuntiCoincidenti(v, linea.back())) linea.push_back(v);
    }
  }
  linea.emplace_back(0.0, 0.0);
  for (int i = 0; i < ProfiloMonte.Numero(); ++i) linea.push_back(*ProfiloMonte[i]);
  return linea;
}

void DisegnaFasciaTerreno(QV_Dxf* dc) {
  if (!dc) return;
  const std::vector<PointR> linea = LineaTerreno();
  ImpostaPennello(dc, COLORE_FASCIA, bsFDiagonal, 1);
  ImpostaPenna(dc, COLORE_BORDO_FASCIA, psClear, 0, 1);
  for (size_t i = 0; i + 1 < linea.size(); ++i) {
    cSegmento s(linea[i], linea[i + 1]);
    // Shifts a copy of the ground segment sideways by the band depth; the sign chooses the side,
    // so it depends on the direction in which LineaTerreno runs.
    s.SpostaParallelo(-PROFONDITA_FASCIA);
    // Back along the ground, then forward along the shifted copy: with A and B exchanged the strip
    // would cross itself.
    const PointR striscia[4] = {linea[i + 1], linea[i], s.A, s.B};
    dc->PoligonoR(striscia, 4, ScalaDisegno);
  }
  RipristinaPennaPennello(dc, 1, 1);
  // The strips use a clear pen so that their edges do not show; the ground line drawn next needs a
  // solid one.
  if (dc->Canvas) dc->Canvas->Pen.Style = psSolid;
  dc->PolilineaR(linea.data(), static_cast<int>(linea.size()) - 1, ScalaDisegno);
}

void DisegnaFalda(QV_Dxf* dc, int vertici, int tipo) {
  if (!dc || ProfiloFalda.Numero() == 0) return;
  const TColor colore = tipo == 1 ? clBlue : tipo == 2 ? clBlack : clSilver;
  ImpostaPenna(dc, colore, psSolid, 0, 1);
  ImpostaPennello(dc, colore, bsSolid, 1);
  // Type 0 gets the silver line without squares, even when vertices are asked for.
  if (vertici && tipo != 0)
    for (int i = 0; i < ProfiloFalda.Numero(); ++i) QuadratoVertice(dc, *ProfiloFalda[i]);
  // Reads the points straight from the list's storage, so they must lie next to each other in
  // memory. A single point makes no line.
  if (ProfiloFalda.Numero() >= 2) dc->PolilineaR(ProfiloFalda[0], ProfiloFalda.Numero() - 1, ScalaDisegno);
  RipristinaPennaPennello(dc, 0, 1);
}

void DisegnaStrati(QV_Dxf* dc) {
  if (!dc) return;
  const std::vector<cPoligono> poligoni = TerraArmata.PoligoniStrati();
  // The index ties a polygon to its soil, so PoligoniStrati and TerrenoStrato must number the
  // layers alike.
  for (size_t i = 0; i < poligoni.size(); ++i) {
    if (const TERRENO* t = TerraArmata.TerrenoStrato(static_cast<int>(i), Terreni))
      ImpostaPennello(dc, t->colore, static_cast<TBrushStyle>(t->fillatura), 0);
    poligoni[i].Disegna(dc, ScalaDisegno, PointR{});
  }
}

int DisegnaSimbolo(QV_Dxf* dc, double x, double y, int tipo, const double* dimensione) {
  if (!dc) return 1;
  // The arm length of a cross or star, but the diameter of a circle: a cross spans 2e, a circle
  // only e. At a drawing scale of 100 the default is 5 units.
  const double e = dimensione ? *dimensione : ScalaDisegno * 10 * 0.005;
  auto linea = [&](double x1, double y1, double x2, double y2) {
    dc->Linea(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
  };
  if (tipo > 1) {
    dc->Cerchio(static_cast<int>(x - e / 2), static_cast<int>(y - e / 2), static_cast<int>(x + e / 2),
                static_cast<int>(y + e / 2));
    return 1;
  }
  linea(x - e, y, x + e, y);
  linea(x, y - e, x, y + e);
  // The star is the cross already drawn plus its two diagonals.
  if (tipo == SIMBOLO_STELLA) {
    linea(x - e, y - e, x + e, y + e);
    linea(x - e, y + e, x + e, y - e);
  }
  return 1;
}

void DisegnaCentri(QV_Dxf* dc, int vista, int combinazione, const double* dimensione) {
  if (!dc) return;
  const double s = ScalaDisegno;
  // The grid view shows the centres defined by MagliaCentri with a frame around them; it needs no
  // computed surface and returns before the results are looked at.
  if (vista == CENTRI_MAGLIA) {
    const LPointR centri = PuntiMagliaCentri(MagliaCentri);
    ImpostaPennello(dc, clWhite, bsClear, 1);
    for (int i = 0; i < centri.Numero(); ++i) DisegnaSimbolo(dc, centri[i]->x * s, centri[i]->y * s, SIMBOLO_CERCHIO, dimensione);
    if (centri.Numero() > 0) {
      const PointR a = centri.Minimo(), b = centri.Massimo();
      dc->Rettangolo(Arrotonda(a.x, s), Arrotonda(a.y, s), Arrotonda(b.x, s), Arrotonda(b.y, s));
    }
    RipristinaPennaPennello(dc, 1, 0);
    return;
  }
  const std::vector<cSuperficieScorrimento>& sup = vista == CENTRI_COMPOSTE ? SuperficiComposte : SuperficiGlobali;
  if (sup.empty()) return;
  // An index outside the list is no error: the centres are then all drawn in gray, without
  // comparing factors.
  const bool conCombinazione = combinazione >= 0 && combinazione < static_cast<int>(CombinazioniCalcolo.size());
  if (conCombinazione && DatiProgetto.normativa >= 2 && vista == CENTRI_GLOBALI &&
      CombinazioniCalcolo[static_cast<size_t>(combinazione)].tipo != 9)
    return;
  ImpostaPenna(dc, clGray, psSolid, 0, 1);
  ImpostaPennello(dc, clGray, bsSolid, 1);
  if (!conCombinazione) {
    for (const cSuperficieScorrimento& x : sup) {
      const PointR c = x.Centro();
      DisegnaSimbolo(dc, c.x * s, c.y * s, SIMBOLO_CERCHIO, dimensione);
    }
  } else {
    const double richiesto = FsRichiestoCentri(combinazione);
    // Marks the surfaces already merged into the circle of an earlier one.
    std::vector<char> unita(sup.size(), 0);
    for (size_t i = 0; i < sup.size(); ++i) {
      if (unita[i]) continue;
      const PointR c = sup[i].Centro();
      double fs = FsSuperficie(sup[i], combinazione);
      // Merges only neighbours in the list, stopping at the first different centre. Three in a row
      // on one centre with factors 1.5, 1.1 and 1.4 make one circle judged by 1.1, red if 1.3 is
      // required; drawn singly, a later gray circle would hide the red one.
      for (size_t j = i + 1; j < sup.size() && !unita[j]; ++j) {
        if (!PuntiCoincidenti(sup[j].Centro(), c)) break;
        unita[j] = 1;
        fs = Min(fs, FsSuperficie(sup[j], combinazione));
      }
      const TColor colore = fs < richiesto ? clRed : clGray;
      ImpostaPenna(dc, colore, psSolid, 0, 0);
      ImpostaPennello(dc, colore, bsSolid, 0);
      DisegnaSimbolo(dc, c.x * s, c.y * s, SIMBOLO_CERCHIO, dimensione);
    }
  }
  RipristinaPennaPennello(dc, 1, 1);
}

void ScriviEtichettaTerreno(QV_Dxf* dc, int terreno, double x, double y, int combinazione) {
  if (!dc || !dc->Canvas || !OpzioniGrafiche.MostraEtichetteTerreni) return;
  if (terreno < 0 || terreno >= static_cast<int>(Terreni.size())) return;
  TCanvas& c = *dc->Canvas;
  const TFont fontPrima = c.Font;
  if (dc->FontTesto) ImpostaFontRuotato(&c, 0, dc->FontTesto);
  // Measured after the font is selected, since the row spacing and the left gap come from it.
  const int h = c.TextHeight("M");
  const int w = c.TextWidth("M");
  const int allineamento = c.SetTextAlign(TA_LEFT | TA_TOP);
  const int sfondo = c.SetBkMode(TRANSPARENT);
  // A copy, so that whatever ParametriTerrenoProgetto writes stays in the label and does not reach
  // the project's soil.
  TERRENO t = Terreni[static_cast<size_t>(terreno)];
  if (combinazione >= 0 && OpzioniGrafiche.EtichetteValoriProgetto == 1 &&
      ParametriTerrenoProgetto(ProgettoCorrente, t, terreno, combinazione))
    c.Font.Color = clMaroon;
  const int xt = static_cast<int>(x) + w;
  const int yt = static_cast<int>(y);
  ScriviTestoFormattato(dc, xt, yt, t.nome, 0);
  // Rows go down by subtracting the height, because y grows upwards.
  ScriviTestoFormattato(dc, xt, yt - h,
                        "__S g=__S" + FormattaValore(t.peso, PESO, 0) + " " + NomeUnita(PESO) +
                            " c=" + FormattaValore(t.coesione, PRESS1, 2) + " " + NomeUnita(PRESS1),
                        0);
  ScriviTestoFormattato(dc, xt, yt - 2 * h,
                        FormatoC("__S f=__S%.2f ° __S d=__S%.2f °", t.fi, t.delta), 0);
  c.SetTextAlign(allineamento);
  c.SetBkMode(sfondo);
  c.Font = fontPrima;
}

void IniziaFinestraZoom(TCanvas* canvas, FinestraZoom& f, int x, int y) {
  f.attiva = 1;
  TPoint p{x, y};
  if (canvas) canvas->DPtoLP(&p, 1);
  // Both corners start on the same point, so a click without dragging reaches ApplicaFinestraZoom
  // as an empty window.
  f.x1 = f.x2 = p.x;
  f.y1 = f.y2 = p.y;
}

void ApplicaFinestraZoom(FinestraZoom& f) {
  // Puts the corners in order, so the drag may run in any direction.
  if (f.x1 > f.x2) std::swap(f.x1, f.x2);
  if (f.y1 > f.y2) std::swap(f.y1, f.y2);
  // An empty window, or one flat in either direction, zooms in five times around the point: a
  // click at 50 with an extent of 100 gives 40 to 60. It uses the extents of the window still in
  // force, so they must not be updated before this.
  if (f.x1 == f.x2 || f.y1 == f.y2) {
    const int x = f.x1 - f.estensioneX / 10, y = f.y1 - f.estensioneY / 10;
    f.x1 = x;
    f.y1 = y;
    // A window already smaller than 5 units keeps a size: a zero extent
    // leaves the mapping nothing to divide by.
    f.x2 = x + std::max(f.estensioneX / 5, 1);
    f.y2 = y + std::max(f.estensioneY / 5, 1);
  }
  f.maxX = f.x2;
  f.maxY = f.y2;
  f.minX = f.x1;
  f.minY = f.y1;
  f.estensioneX = f.maxX - f.minX;
  f.estensioneY = f.maxY - f.minY;
  // The new limits already contain the position, so an old pan would shift the view away from the
  // chosen window.
  f.panX = 0;
  f.panY = 0;
}
