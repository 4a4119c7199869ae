// The chart of a 30,000-sample accelerogram (150 s at 200 Hz), as the
// accelerogram manager draws it at every click on an entry, X/Y/Z press and
// factor change: the chart window made, its curve filled and scaled, the
// window shown (the paint itself left out). Beside it the same window built
// from Qt's chart classes alone, the same points handed to its QLineSeries in
// one replace() call and the axes scaled once. Aim: below 2 times the bare
// window, whatever the number of samples.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QListWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "displacement/ui/FrmChart.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/Progetto.h"

namespace {

namespace fs = std::filesystem;

constexpr int CAMPIONI = 30000;
constexpr double PASSO = 0.005;

cAccelerogramma Registrazione() {
  cAccelerogramma a;
  a.nome = "lungo";
  for (int i = 0; i < CAMPIONI; ++i) {
    const double t = PASSO * i, v = 3.0 * std::sin(2.0 * M_PI * 1.3 * t) * std::exp(-0.02 * t);
    a.Aggiungi(t, {v, 0.5 * v, 0.1 * v});
  }
  return a;
}

class ProgettoConRegistrazione {
public:
  ProgettoConRegistrazione() {
    fs::create_directories(cartella_);
    ProgettoCorrente = ProgettoNuovo(Progetto{});
    ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
    ElencoAccelerogrammi->SetCartella(cartella_ / "");
    cAccelerogramma a = Registrazione();
    ElencoAccelerogrammi->Aggiungi(a);
  }
  ~ProgettoConRegistrazione() {
    ProgettoCorrente = Progetto{};
    fs::remove_all(cartella_);
  }

private:
  fs::path cartella_ = fs::temp_directory_path() / "velmo_bench_accelerogramma";
};

void EliminaDifferite() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BM_GraficoAccelerogramma(benchmark::State& state) {
  ProgettoConRegistrazione progetto;
  TfrmElencoAccelerogrammi finestra(nullptr);
  emit finestra.Elenco()->itemClicked(finestra.Elenco()->item(0));
  for (auto _ : state) {
    finestra.ProssimaComponente();  // the chart again, for the next component
    EliminaDifferite();
  }
  if (!frmChart || frmChart->Serie(0)->count() != CAMPIONI) state.SkipWithError("the chart does not hold the record");
  state.counters["campioni"] = CAMPIONI;
  finestra.accept();
  EliminaDifferite();
}
BENCHMARK(BM_GraficoAccelerogramma)->Unit(benchmark::kMillisecond);

void BM_GraficoQLineSeries(benchmark::State& state) {
  const cAccelerogramma a = Registrazione();
  for (auto _ : state) {
    auto finestra = std::make_unique<QWidget>(nullptr, Qt::Window);
    auto* grafico = new QChart;
    auto* asseX = new QValueAxis;
    auto* asseY = new QValueAxis;
    grafico->addAxis(asseX, Qt::AlignBottom);
    grafico->addAxis(asseY, Qt::AlignLeft);
    auto* serie = new QLineSeries;
    grafico->addSeries(serie);
    serie->attachAxis(asseX);
    serie->attachAxis(asseY);
    auto* vista = new QChartView(grafico, finestra.get());
    (new QVBoxLayout(finestra.get()))->addWidget(vista);
    finestra->resize(520, 360);
    QList<QPointF> punti;
    punti.reserve(a.Numero());
    double y0 = std::numeric_limits<double>::max(), y1 = -y0;
    for (int i = 0; i < a.Numero(); ++i) {
      const double y = a.campioni[static_cast<size_t>(i)].x * a.fattore;
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
      punti.append(QPointF(a.tempi[static_cast<size_t>(i)], y));
    }
    serie->replace(punti);
    asseX->setRange(a.tempi.front(), a.tempi.back());
    asseY->setRange(y0, y1);
    finestra->show();
    benchmark::DoNotOptimize(serie->count());
  }
  state.counters["campioni"] = CAMPIONI;
}
BENCHMARK(BM_GraficoQLineSeries)->Unit(benchmark::kMillisecond);

}  // namespace
