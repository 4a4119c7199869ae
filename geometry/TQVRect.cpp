/*
 * Keeps a rectangle's two corners normalised and derives everything else from them and the angle.
 * The constructors go through Imposta, and Trasla shifts the corners directly; both refresh the
 * punto1/punto2 copies. Vertici is the one place where the angle is applied: Contiene and both
 * Disegna methods call it when the angle is non-zero and otherwise work straight from the bounds.
 * Scrivi and Leggi carry the five fields in the same order.
 */
#include "geometry/TQVRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/FlussoBinario.h"
#include "geometry/Numerica.h"
#include "geometry/RegioneR.h"
#include "geometry/QV_Dxf.h"
#include "platform/Canvas.h"

TQVRect::TQVRect(const PointR& p1, const PointR& p2) { Imposta(p1.x, p1.y, p2.x, p2.y); }

TQVRect::TQVRect(double x1, double y1, double x2, double y2) { Imposta(x1, y1, x2, y2); }

// Any two opposite corners will do: (4, 0) and (0, 2) give altoSinistra (0, 2) and bassoDestra (4,
// 0).
void TQVRect::Imposta(double x1, double y1, double x2, double y2) {
  altoSinistra = {std::min(x1, x2), std::max(y1, y2)};
  bassoDestra = {std::max(x1, x2), std::min(y1, y2)};
  punto1 = altoSinistra;
  punto2 = bassoDestra;
}

void TQVRect::Trasla(const PointR& d) {
  altoSinistra += d;
  bassoDestra += d;
  punto1 = altoSinistra;
  punto2 = bassoDestra;
}

void TQVRect::Trasla(double dx, double dy) { Trasla(PointR(dx, dy)); }

void TQVRect::Vertici(PointR out[4]) const {
  out[0] = altoSinistra;
  out[1] = BassoSinistra();
  out[2] = bassoDestra;
  out[3] = AltoDestra();
  if (angolo == 0.0) return;
  const double a = angolo * std::numbers::pi * (1.0 / 180.0);
  const PointR p0 = out[0];
  // Corner 0 is the pivot, so it stays put. For corners (0, 2) and (4, 0) at 90 degrees, the
  // bottom-left (0, 0) lies 2 from the pivot at -90 degrees, turns to 0 degrees and lands on (2,
  // 2).
  for (int i = 1; i < 4; ++i) {
    const PointR d = out[i] - p0;
    const double theta = std::atan2(d.y, d.x);
    out[i] = p0 + d.Modulo() * PointR(std::cos(a + theta), std::sin(a + theta));
  }
}

bool TQVRect::Contiene(const PointR& p) const {
  if (angolo == 0.0) {
    return altoSinistra.x <= p.x && p.x <= bassoDestra.x && bassoDestra.y <= p.y && p.y <= altoSinistra.y;
  }
  PointR v[4];
  Vertici(v);
  const TQVRegionR regione(v, 4);
  return regione.PuntoInterno(p, 1) != 0;
}

void TQVRect::Disegna(TCanvas* canvas, double scala) const {
  if (angolo == 0.0) {
    canvas->Rectangle(Arrotonda(altoSinistra.x, scala), Arrotonda(altoSinistra.y, scala),
                      Arrotonda(bassoDestra.x, scala), Arrotonda(bassoDestra.y, scala));
    return;
  }
  PointR v[4];
  Vertici(v);
  TPoint punti[4];
  for (int i = 0; i < 4; ++i) punti[i] = v[i].PuntoSchermo(scala);
  canvas->Polygon(punti, 4);
}

void TQVRect::Disegna(QV_Dxf* dc, double scala, int pennelloVuoto) const {
  if (!dc) return;
  TBrushStyle stile = bsSolid;
  // The context's brush is borrowed: its style is saved here and put back after drawing, so later
  // shapes keep their fill.
  if (pennelloVuoto && dc->Brush) {
    stile = dc->Brush->Style;
    dc->Brush->Style = bsClear;
  }
  if (angolo == 0.0) {
    dc->Rettangolo(Arrotonda(altoSinistra.x, scala), Arrotonda(altoSinistra.y, scala), Arrotonda(bassoDestra.x, scala),
                   Arrotonda(bassoDestra.y, scala));
  } else {
    PointR v[4];
    Vertici(v);
    TPoint punti[4];
    for (int i = 0; i < 4; ++i) punti[i] = v[i].PuntoSchermo(scala);
    dc->Poligono(punti, 4);
  }
  if (pennelloVuoto && dc->Brush) dc->Brush->Style = stile;
}

void TQVRect::Scrivi(ScrittoreBinario& w) const {
  for (const PointR& p : {punto1, punto2}) ScriviPunto(w, p);
  w.Double(angolo);
  for (const PointR& p : {altoSinistra, bassoDestra}) ScriviPunto(w, p);
}

bool TQVRect::Leggi(LettoreBinario& r) {
  if (r.Rimanenti() < DIMENSIONE) {
    r.Fallisci();
    return false;
  }
  // Reading into a temporary keeps this rectangle whole if the stream fails midway. The corners
  // are taken as stored, without passing through Imposta.
  TQVRect t;
  t.punto1 = LeggiPunto(r);
  t.punto2 = LeggiPunto(r);
  t.angolo = r.Double();
  t.altoSinistra = LeggiPunto(r);
  t.bassoDestra = LeggiPunto(r);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}
