// The dynamic displacements window stepped through 1,000 steps of a large
// model (200 blocks, 2,000 nodes), beside the reading of the same steps alone
// (the anchor: the aim is within 2 times it). At each step the step is read,
// its line written, and the cells of the first rows are made and turned into
// the texts the grid shows, as the grid converts them: the 17 rows the window
// shows at its size (what ">>" and the graphics window's step buttons cost),
// and every row of the model (the whole table).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/FormatoNumeri.h"
#include "controls/Unita.h"
#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/PassiDinamica.h"
#include "displacement/TabellaSpostamenti.h"
#include "platform/File.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

namespace fs = std::filesystem;
constexpr int PASSI = 1000;

struct Caso {
  fs::path cartella = fs::temp_directory_path() / "velmo_bench_spostamenti_dinamica";
  fs::path progetto = cartella / "grande.vlm";
  int righe = 0;

  Caso() {
    fs::create_directories(cartella);
    GeometriaCorrente = campione_modello::Geometria();
    ModelloCorrente = campione_modello::ModelloGrande(200, 10);
    ModelloCorrente->ID = 1;
    ModelloCorrente->dinamica = 1;
    ModelloCorrente->accelerogrammi.Aggiungi(0);
    ModelloCorrente->accelerogrammaCorrente = 0;
    righe = RigheSpostamenti(*ModelloCorrente);
    ScriviFileAtomico(NomeFileDinamica(progetto, 1, 0, 0), campione_modello::FileSpostamenti(PASSI, 3 * righe, 0.01));
  }
  ~Caso() {
    std::error_code ec;
    fs::remove_all(cartella, ec);
  }
};

const Caso& Dati() {
  static const Caso c;
  return c;
}

constexpr int RIGHE_MOSTRATE = 17;

// The text the grid shows for a cell: a real by the factor and decimals the
// column took when it was set, at the grid's precision.
struct Colonna {
  double fattore;
  int decimali;
};
std::string Testo(const CellaSpostamenti& c, const Colonna& k) {
  switch (c.tipo) {
    case CellaSpostamenti::INTERO: return std::to_string(static_cast<int>(c.valore));
    case CellaSpostamenti::REALE: return FormatoFisso(c.valore / k.fattore, k.decimali, 8);
    case CellaSpostamenti::TESTO: return c.testo;
    default: return {};
  }
}

// state.range(0): the rows whose cells are made at each step (0: every row).
void BM_FinestraSpostamentiDinamicaMillePassi(benchmark::State& state) {
  const Caso& d = Dati();
  const int righe = state.range(0) > 0 ? static_cast<int>(state.range(0)) : d.righe;
  const TabellaSpostamenti t = TabellaSpostamenti::Dinamica;
  const int colonne = ColonneSpostamenti(t);
  std::vector<Colonna> formati(static_cast<size_t>(colonne) + 1);
  for (int c = 1; c <= colonne; ++c) {
    const ColonnaSpostamenti& col = *ColonnaTabellaSpostamenti(t, c);
    int decimali = 0;
    const double fattore = FattoreUnita(col.unita, &col.decimali, &decimali);
    formati[static_cast<size_t>(c)] = {fattore, decimali};
  }
  for (auto _ : state) {
    PassiSpostamentiDinamica p(d.progetto, 0);
    p.Aggiorna(0);
    for (int passo = 1; passo < PASSI; ++passo) {
      p.Avanti();
      benchmark::DoNotOptimize(p.RigaPasso());
      for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c)
          benchmark::DoNotOptimize(
              Testo(CellaTabellaSpostamenti(*ModelloCorrente, p.spostamentiPasso, t, c, r), formati[static_cast<size_t>(c)]));
    }
  }
}
BENCHMARK(BM_FinestraSpostamentiDinamicaMillePassi)->Arg(RIGHE_MOSTRATE)->Arg(0)->Unit(benchmark::kMillisecond);

// The anchor: the same steps read by the program's reader, nothing shown.
void BM_FinestraSpostamentiDinamicaLettura(benchmark::State& state) {
  const Caso& d = Dati();
  for (auto _ : state) {
    LeggiTestataDinamica(d.progetto, 0);
    PASSO_SPOSTAMENTI p;
    Vettore u;
    for (int k = 0; k < PASSI; ++k) benchmark::DoNotOptimize(LeggiPassoSpostamenti(d.progetto, k, u, &p));
  }
}
BENCHMARK(BM_FinestraSpostamentiDinamicaLettura)->Unit(benchmark::kMillisecond);

}  // namespace
