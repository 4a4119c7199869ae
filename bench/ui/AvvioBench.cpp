// Start-up of the main window to its first paint (offscreen), beside a bare
// QMainWindow with a QMdiArea measured the same way: the menus, bars, panels
// and the band background; the aim is under 1.5 times the bare window. First
// inside this process, then from a new process each time (the cold start the
// user waits for): velmo_avvio shows the program's window, velmo_avvio_nudo,
// a bare Qt program with nothing of the program's own, the anchor.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiArea>
#include <benchmark/benchmark.h>

#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/FrmMain.h"
#include "model/SismaDatabase.h"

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

// Runs the program `nome`, built beside this one, to its end: true when it ended well.
bool NuovoProcesso(const char* nome) {
  const std::string programma = CartellaProgramma() + "/" + nome;
  char* argv[] = {const_cast<char*>(programma.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int stato = 0;
  return waitpid(pid, &stato, 0) == pid && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

void BM_AvvioProcessoFinestraPrincipale(benchmark::State& state) {
  for (auto _ : state)
    if (!NuovoProcesso("velmo_avvio")) state.SkipWithError("velmo_avvio non riuscito");
}
BENCHMARK(BM_AvvioProcessoFinestraPrincipale)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AvvioProcessoQMainWindowNuda(benchmark::State& state) {
  for (auto _ : state)
    if (!NuovoProcesso("velmo_avvio_nudo")) state.SkipWithError("velmo_avvio_nudo non riuscito");
}
BENCHMARK(BM_AvvioProcessoQMainWindowNuda)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
