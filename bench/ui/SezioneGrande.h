/*
 * Fills the program's global project with a fixed, repeatable load and replays recorded drawings
 * without the canvas layer. CreaProgettoGrande writes straight into shared globals such as
 * TerraArmata, Strati and Carichi, so it replaces whatever project was current and must run before
 * the drawing that is timed or recorded. RidisegnaConQPainter needs only the recording: its points
 * are already device points, so the project can be closed before the replay. Penna and Pennello
 * translate the pen and brush kept with each primitive.
 */
#pragma once
// The large project of the drawing benchmarks (200 reinforcement layers, 10
// strata, 50 loads, 20 captions) and bare QPainter drawing primitives that a
// recording canvas kept, the reference every drawing benchmark is held to.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "displacement/ProgettoLavoro.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "platform/CanvasRegistrato.h"
#include "platform/ui/ColoriQt.h"

namespace grande {

constexpr int L = 1920, H = 1080;
constexpr int STRATI_RINFORZO = 200, STRATI_TERRENO = 10, CARICHI = 50, DIDASCALIE = 20;
constexpr double ALTEZZA_BLOCCO = 20.0;

// The order matters: the project is reset and initialised first, then filled, and
// AggiornaGeometria runs once the outline, layers, strata and loads are all in place.
inline void CreaProgettoGrande() {
  ProgettoCorrente = Progetto{};
  InizializzaLavoro();
  // A block 8 m wide and 20 m high.
  cTerraArmata& t = TerraArmata;
  t.contorno.Svuota();
  for (PointR p : {PointR(0, 0), PointR(-8, 0), PointR(-8, -ALTEZZA_BLOCCO), PointR(0, -ALTEZZA_BLOCCO)})
    t.contorno.AggiungiVertice(p, 0);
  t.strati[0].altezza = ALTEZZA_BLOCCO;
  t.rinforzi.clear();
  for (int i = 0; i < STRATI_RINFORZO; ++i) {
    cRinforzo r;
    // Layers lie 20 / 200 = 0.1 apart: the first at -0.05, the last at -19.95, so all stay inside
    // the block.
    r.y = -0.05 - i * ALTEZZA_BLOCCO / STRATI_RINFORZO;
    r.L = 8;
    for (PointR p : {PointR(0, r.y), PointR(-8, r.y), PointR(-8, r.y + 0.08), PointR(-7.5, r.y + 0.08)})
      r.contorno.AggiungiVertice(p, 0);
    t.rinforzi.push_back(r);
  }
  DatiProgetto.numeroRinforzi = STRATI_RINFORZO;
  ProfiloMonte.Svuota();
  for (int i = 1; i <= 40; ++i) ProfiloMonte.Aggiungi(i * 1.0, 0.05 * i);
  ProfiloFalda.Svuota();
  ProfiloFalda.Aggiungi(-20, -15);
  ProfiloFalda.Aggiungi(40, -12);
  Strati.clear();
  for (int i = 0; i < STRATI_TERRENO; ++i) {
    Strati.emplace_back(PointR(-20, -2.5 * i), PointR(40, -2.5 * i + 1), i % 2);
    // This point is on a scale a hundred times that of the line's ends: for i = 4 the line starts
    // at -10 and the point lies at -980.
    Strati.back().puntoLontano = PointR(2500, -250.0 * i + 20);
  }
  Carichi.clear();
  for (int i = 0; i < CARICHI; ++i) {
    CaricoProfilo q;
    q.condizione = 2;
    q.tipo = i % 2;
    q.x = 1 + 0.7 * i;
    // The height follows the uphill profile, which rises 0.05 per unit, so each load sits on the
    // ground; the last, at x = 35.3, is still short of the profile's end at 40.
    q.quota = 0.05 * q.x;
    q.fv = 1000 + 10 * i;
    q.fh = 300;
    q.xi = q.x;
    q.xf = q.x + 0.6;
    q.qi = 800;
    q.qf = 400;
    Carichi.push_back(q);
  }
  DatiProgetto.numeroCarichi = CARICHI;
  AggiornaGeometria();
  DidascalieGrafica.Svuota();
  for (int i = 0; i < DIDASCALIE; ++i) {
    DIDASCALIA d;
    std::snprintf(d.testo, sizeof d.testo, "Didascalia %d - Scala _SCALA", i + 1);
    d.font.lfHeight = -40;
    std::strcpy(d.font.lfFaceName, "Arial");
    d.vista = 0;
    d.fase = -1;
    d.box = TQVRect(-1900, 2400 - 90.0 * i, -1800, 2300 - 90.0 * i);
    DidascalieGrafica.Aggiungi(d);
  }
}

// Any style other than psClear becomes a solid line of the recorded width.
inline QPen Penna(const TCanvasRegistrato::Primitiva& p) {
  if (p.stilePenna == psClear) return Qt::NoPen;
  QPen q(ColoreQt(p.pen.Color));
  q.setWidthF(p.larghezzaPenna);
  return q;
}

// Hatched brushes all get the same diagonal pattern, whatever their direction.
inline QBrush Pennello(const TCanvasRegistrato::Primitiva& p) {
  if (p.brush.Style == bsClear) return Qt::NoBrush;
  return QBrush(ColoreQt(p.brush.Color), p.brush.Style == bsSolid ? Qt::SolidPattern : Qt::FDiagPattern);
}

// The recorded primitives, at their device points, drawn by bare QPainter.
inline void RidisegnaConQPainter(const TCanvasRegistrato& r, QImage& immagine) {
  QPainter q(&immagine);
  for (const auto& p : r.primitive) {
    QPolygonF punti;
    for (const PuntoD& d : p.punti) punti << QPointF(d.x, d.y);
    q.setPen(Penna(p));
    q.setBrush(Pennello(p));
    switch (p.tipo) {
      case TCanvasRegistrato::Tipo::Linee: q.drawPolyline(punti); break;
      case TCanvasRegistrato::Tipo::Poligono:
      case TCanvasRegistrato::Tipo::Riempimento: q.drawPolygon(punti); break;
      case TCanvasRegistrato::Tipo::Ellisse:
      // The first two points are opposite corners of the bounding box; an arc is drawn as its
      // whole ellipse.
      case TCanvasRegistrato::Tipo::Arco: q.drawEllipse(QRectF(punti.value(0), punti.value(1))); break;
      case TCanvasRegistrato::Tipo::Testo: {
        QFont font(QString::fromStdString(p.font.Name));
        // Heights may be negative, as in -40, while Qt wants a pixel size above zero.
        font.setPixelSize(std::max(1, static_cast<int>(std::abs(p.testo.altezza))));
        q.setFont(font);
        q.save();
        q.translate(p.testo.origine.x, p.testo.origine.y);
        // Qt turns clockwise for positive angles, hence the minus; moving the origin first makes
        // the text turn about its own start.
        q.rotate(-p.testo.angolo);
        q.drawText(QPointF(0, 0), QString::fromStdString(p.testo.testo));
        q.restore();
        break;
      }
    }
  }
  q.end();
}

}  // namespace grande
