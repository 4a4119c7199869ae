// The section of a large project (200 reinforcement layers, 10 strata, 50
// loads, 20 captions) drawn by the drawing routines onto a 1920 x 1080
// offscreen image, beside bare QPainter drawing the same lines, polygons,
// ellipses and texts at the same device points. The ratio of the two is the
// price of the drawing context and the canvas layer; aim below 1.5.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "drawing/DidascaliaDisegno.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "platform/CanvasRegistrato.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/ColoriQt.h"
#include "platform/ui/FontQt.h"

namespace {

constexpr int L = 1920, H = 1080;
constexpr int STRATI_RINFORZO = 200, STRATI_TERRENO = 10, CARICHI = 50, DIDASCALIE = 20;
constexpr double ALTEZZA_BLOCCO = 20.0;

void CreaProgettoGrande() {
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
    Strati.back().puntoLontano = PointR(2500, -250.0 * i + 20);
  }
  Carichi.clear();
  for (int i = 0; i < CARICHI; ++i) {
    CaricoProfilo q;
    q.condizione = 2;
    q.tipo = i % 2;
    q.x = 1 + 0.7 * i;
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

void Mappa(TCanvas& c) {
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowOrgEx(-2000, -2200);
  c.SetWindowExtEx(6400, 4800);
  c.SetViewportExtEx(L, -H);
  c.SetViewportOrgEx(0, H);
}

void DisegnaSezione(QV_Dxf& dc, TFont& testo, TFont& quote) {
  dc.FontTesto = &testo;
  dc.FontQuote = &quote;
  ImpostaPenna(&dc, clBlack, psSolid, 0, 0);
  DisegnaProfilo(&dc, 1, 1);
  DisegnaFalda(&dc, 1, 1);
  for (const cSuperficie& s : Strati) {
    dc.LineaR(s.P1, s.P2, ScalaDisegno);
    ScriviEtichettaTerreno(&dc, s.terreno, s.puntoLontano.x, s.puntoLontano.y, -1);
  }
  DisegnaStrati(&dc);
  ImpostaPennello(&dc, clWhite, bsClear, 0);
  TerraArmata.DisegnaContorno(&dc, ScalaDisegno, 0);
  TerraArmata.DisegnaRinforzi(&dc, ScalaDisegno);
  TerraArmata.DisegnaQuote(&dc, ScalaDisegno, 1, 1);
  DisegnaCarichi(&dc, -1);
  const double scala = 100;
  DisegnaDidascalie(&dc, DidascalieGrafica, 0, 1, &scala, 0, -1, -2, MODO_OGNI_FASE);
}

struct Fonts {
  TFont testo, quote;
  Fonts() {
    testo.Height = -40;
    quote.Height = -30;
  }
};

void BM_SezioneGrande(benchmark::State& state) {
  CreaProgettoGrande();
  Fonts f;
  TCanvasImmagine c(L, H);
  for (auto _ : state) {
    QV_Dxf dc(&c);
    Mappa(c);
    DisegnaSezione(dc, f.testo, f.quote);
    benchmark::DoNotOptimize(c.Immagine().constBits());
  }
  ChiudiLavoro();
}
BENCHMARK(BM_SezioneGrande)->Unit(benchmark::kMillisecond);

QPen Penna(const TCanvasRegistrato::Primitiva& p) {
  if (p.stilePenna == psClear) return Qt::NoPen;
  QPen q(ColoreQt(p.pen.Color));
  q.setWidthF(p.larghezzaPenna);
  return q;
}

QBrush Pennello(const TCanvasRegistrato::Primitiva& p) {
  if (p.brush.Style == bsClear) return Qt::NoBrush;
  return QBrush(ColoreQt(p.brush.Color), p.brush.Style == bsSolid ? Qt::SolidPattern : Qt::FDiagPattern);
}

// The same primitives, recorded in device points, drawn by bare QPainter.
void BM_QPainterStessePrimitive(benchmark::State& state) {
  CreaProgettoGrande();
  Fonts f;
  TCanvasRegistrato r;
  {
    QV_Dxf dc(&r);
    Mappa(r);
    DisegnaSezione(dc, f.testo, f.quote);
  }
  ChiudiLavoro();
  QImage immagine(L, H, QImage::Format_RGB32);
  immagine.fill(Qt::white);
  size_t testi = 0;
  for (const auto& p : r.primitive) testi += p.tipo == TCanvasRegistrato::Tipo::Testo;
  for (auto _ : state) {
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
        case TCanvasRegistrato::Tipo::Arco: q.drawEllipse(QRectF(punti.value(0), punti.value(1))); break;
        case TCanvasRegistrato::Tipo::Testo: {
          QFont font(QString::fromStdString(p.font.Name));
          font.setPixelSize(std::max(1, static_cast<int>(std::abs(p.testo.altezza))));
          q.setFont(font);
          q.save();
          q.translate(p.testo.origine.x, p.testo.origine.y);
          q.rotate(-p.testo.angolo);
          q.drawText(QPointF(0, 0), QString::fromStdString(p.testo.testo));
          q.restore();
          break;
        }
      }
    }
    q.end();
    benchmark::DoNotOptimize(immagine.constBits());
  }
  state.counters["primitive"] = static_cast<double>(r.primitive.size());
  state.counters["testi"] = static_cast<double>(testi);
}
BENCHMARK(BM_QPainterStessePrimitive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  InstallaMisuratoreTestoQt();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
