// Start-up of the main window to its first paint (offscreen), beside a bare
// QMainWindow with a QMdiArea measured the same way: the menus, bars, panels
// and the band background; the aim is under 1.5 times the bare window.
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <benchmark/benchmark.h>

#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/FrmMain.h"

namespace {

const QSize Dimensione(1280, 1024);

class AreaNuda : public QMdiArea {
public:
  QEventLoop* ciclo = nullptr;

protected:
  void paintEvent(QPaintEvent* e) override {
    QMdiArea::paintEvent(e);
    if (ciclo) ciclo->quit();
  }
};

void BM_AvvioFinestraPrincipale(benchmark::State& state) {
  AboutMostrato = 1;  // the About box waits for the user: not part of the start-up
  for (auto _ : state) {
    QEventLoop ciclo;
    TfrmMain finestra;
    finestra.Area()->primoDisegno = [&ciclo] { ciclo.quit(); };
    finestra.resize(Dimensione);
    finestra.show();
    ciclo.exec();
  }
}
BENCHMARK(BM_AvvioFinestraPrincipale)->Unit(benchmark::kMillisecond);

void BM_AvvioQMainWindowNuda(benchmark::State& state) {
  for (auto _ : state) {
    QEventLoop ciclo;
    QMainWindow finestra;
    auto* area = new AreaNuda;
    area->ciclo = &ciclo;
    finestra.setCentralWidget(area);
    finestra.resize(Dimensione);
    finestra.show();
    ciclo.exec();
  }
}
BENCHMARK(BM_AvvioQMainWindowNuda)->Unit(benchmark::kMillisecond);

}  // namespace
