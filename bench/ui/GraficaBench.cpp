// One repaint of the graphics window's section view of the large project on
// a 1920 x 1080 offscreen image (background, mapping, the view dispatcher),
// beside bare QPainter drawing the same primitives at the same device points
// on the same background. Aim: a ratio below 1.5.
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstring>

#include "SezioneGrande.h"
#include "drawing/VistaGrafica.h"
#include "platform/ui/CanvasQt.h"

namespace {

using namespace grande;

constexpr AreaGrafica AREA_SCHERMO{L, H, 0, 0, 0};

void PreparaVista(VistaGrafica& v) {
  CreaProgettoGrande();
  for (FONT_VISTA& f : FontDisegno.viste) {
    f.testo.lfHeight = -40;
    f.quote.lfHeight = -30;
    std::strcpy(f.testo.lfFaceName, "Arial");
    std::strcpy(f.quote.lfFaceName, "Arial");
  }
  v.CompletaFont();
  v.CalcolaMappatura();
}

void BM_GraficaVistaSezione(benchmark::State& state) {
  VistaGrafica v;
  PreparaVista(v);
  TCanvasImmagine c(L, H);
  for (auto _ : state) {
    c.Painter().fillRect(0, 0, L, H, Qt::white);
    v.ImpostaMappatura(&c, AREA_SCHERMO);
    QV_Dxf dc(&c);
    v.DisegnaVista(&dc);
    benchmark::DoNotOptimize(c.Immagine().constBits());
  }
  ChiudiLavoro();
}
BENCHMARK(BM_GraficaVistaSezione)->Unit(benchmark::kMillisecond);

void BM_GraficaQPainter(benchmark::State& state) {
  VistaGrafica v;
  PreparaVista(v);
  TCanvasRegistrato r;
  v.ImpostaMappatura(&r, AREA_SCHERMO);
  {
    QV_Dxf dc(&r);
    v.DisegnaVista(&dc);
  }
  ChiudiLavoro();
  QImage immagine(L, H, QImage::Format_RGB32);
  for (auto _ : state) {
    immagine.fill(Qt::white);
    RidisegnaConQPainter(r, immagine);
    benchmark::DoNotOptimize(immagine.constBits());
  }
  state.counters["primitive"] = static_cast<double>(r.primitive.size());
}
BENCHMARK(BM_GraficaQPainter)->Unit(benchmark::kMillisecond);

}  // namespace
