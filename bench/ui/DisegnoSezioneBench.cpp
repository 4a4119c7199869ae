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
#include "SezioneGrande.h"

namespace {

using namespace grande;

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
    RidisegnaConQPainter(r, immagine);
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
