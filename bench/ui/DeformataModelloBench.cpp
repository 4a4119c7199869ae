// The deformed shape of the large model (200 blocks, each with its
// reinforcement chain) as the graphics window's view 14 draws it, on a
// 1920 x 1080 offscreen image, beside bare QPainter drawing the same
// primitives at the same device points. Aim: a ratio below 1.5.
#include <QImage>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "SezioneGrande.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/VisteModello.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "platform/ui/CanvasQt.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

namespace fs = std::filesystem;
using grande::H;
using grande::L;
constexpr int BLOCCHI = 200, NODI_PER_BLOCCO = 4;

// The model current with its static results read from their file, as the
// view's button reads them.
class ModelloDeformato {
public:
  ModelloDeformato() {
    fs::create_directories(cartella_);
    StatusFile.percorsoFile = cartella_ / "grande.vlm";
    GeometriaCorrente = campione_modello::Geometria();
    auto m = campione_modello::ModelloGrande(BLOCCHI, NODI_PER_BLOCCO);
    m->ID = 1;
    m->statica = 1;
    const int gdl = 3 * (m->nBlocchi() + m->nNodi());
    Vettore u(gdl);
    for (int i = 0; i < m->nBlocchi(); ++i) {
      const cBlock& b = m->blocchi[static_cast<size_t>(i)];
      if (b.gdl[0] >= 0 && b.gdl[0] < gdl) *u[b.gdl[0]] = 0.002 * (i % 10);
      if (b.gdl[1] >= 0 && b.gdl[1] < gdl) *u[b.gdl[1]] = -0.001 * (i % 7);
    }
    m->spostamenti = u;
    for (int fase : {0, 1})
      ScriviFileAtomico(NomeFileRisultati(StatusFile.percorsoFile, m->ID, fase), campione_modello::FileRisultati(*m, u));
    ModelloCorrente = std::move(m);
    viste_ = &InstallaVisteModello();
    pronto_ = viste_->EntraStatica(14) && viste_->Leggibile(14);
  }
  ~ModelloDeformato() {
    LiberaModelloCorrente();
    StatusFile.percorsoFile.clear();
    std::error_code e;
    fs::remove_all(cartella_, e);
  }
  ModelloDeformato(const ModelloDeformato&) = delete;
  ModelloDeformato& operator=(const ModelloDeformato&) = delete;

  bool Pronto() const { return pronto_; }
  void Disegna(TCanvas* c) {
    // The row of blocks across the image: x -5 ... 405 m, y -15 ... 15 m.
    c->SetMapMode(MM_ISOTROPIC);
    c->SetWindowOrgEx(-500, 1500);
    c->SetWindowExtEx(41000, 3000);
    c->SetViewportExtEx(L, -H);
    c->SetViewportOrgEx(0, 0);
    QV_Dxf dc(c);
    viste_->Disegna(&dc, 14);
  }

private:
  fs::path cartella_ = fs::temp_directory_path() / "velmo_bench_deformata";
  VisteModello* viste_ = nullptr;
  bool pronto_ = false;
};

void BM_DeformataModello(benchmark::State& state) {
  ModelloDeformato m;
  if (!m.Pronto()) {
    state.SkipWithError("static results not read");
    return;
  }
  TCanvasImmagine c(L, H);
  for (auto _ : state) {
    c.Painter().fillRect(0, 0, L, H, Qt::white);
    m.Disegna(&c);
    benchmark::DoNotOptimize(c.Immagine().constBits());
  }
}
BENCHMARK(BM_DeformataModello)->Unit(benchmark::kMillisecond);

void BM_DeformataQPainter(benchmark::State& state) {
  TCanvasRegistrato r;
  {
    ModelloDeformato m;
    if (!m.Pronto()) {
      state.SkipWithError("static results not read");
      return;
    }
    m.Disegna(&r);
  }
  QImage immagine(L, H, QImage::Format_RGB32);
  for (auto _ : state) {
    immagine.fill(Qt::white);
    grande::RidisegnaConQPainter(r, immagine);
    benchmark::DoNotOptimize(immagine.constBits());
  }
  state.counters["primitive"] = static_cast<double>(r.primitive.size());
}
BENCHMARK(BM_DeformataQPainter)->Unit(benchmark::kMillisecond);

}  // namespace
