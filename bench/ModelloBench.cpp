// A large displacement model (2,000 nodes, 200 blocks, 500 beam elements)
// loaded from its .mgr file, and 1,000 steps of its dynamic displacements
// read one by one, each beside a raw read of the same bytes: what the
// readers add to the disk (the raw read is the anchor: the aim is within 3
// times it). Loading happens when the user picks a model,
// the steps while the playback timer ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/Ancore.h"
#include "bench/PrimaChiamata.h"
#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "platform/File.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

namespace fs = std::filesystem;
constexpr int PASSI = 1000;

struct File {
  fs::path cartella = fs::temp_directory_path() / "velmo_bench_modello";
  fs::path progetto = cartella / "grande.vlm";
  fs::path modello;
  fs::path spostamenti;
  int gdl = 0;
  size_t byteModello = 0;  // the records' own room in memory, beyond the file's bytes

  File() {
    fs::create_directories(cartella);
    GeometriaCorrente = campione_modello::Geometria();
    auto m = campione_modello::ModelloGrande(200, 10);
    m->elementi.resize(500);
    m->ID = 1;
    gdl = 3 * (m->nBlocchi() + m->nNodi());
    byteModello = sizeof(cPunto) * m->nodi.size() + sizeof(cBlock) * m->blocchi.size() +
                  sizeof(cSeam) * m->interfacce.size() + sizeof(cElementoTrave) * m->elementi.size() +
                  sizeof(cWinkler) * m->molle.size() + sizeof(PointR) * m->punti.size();
    modello = NomeFileModello(progetto, 1);
    spostamenti = NomeFileDinamica(progetto, 1, 0, 0);
    ScriviFileAtomico(modello, campione_modello::FileModello(*GeometriaCorrente, *m));
    ScriviFileAtomico(spostamenti, campione_modello::FileSpostamenti(PASSI, gdl, 0.01));
    GeometriaCorrente.reset();
  }
  ~File() {
    std::error_code ec;
    fs::remove_all(cartella, ec);
  }
};

const File& Dati() {
  static const File f;
  return f;
}

void BM_CaricaModelloGrande(benchmark::State& state) {
  const File& f = Dati();
  for (auto _ : state) benchmark::DoNotOptimize(CaricaModello(f.progetto, 1));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
  LiberaModelloCorrente();
}
BENCHMARK(BM_CaricaModelloGrande)->Unit(benchmark::kMillisecond);

// The load as the first of a new process, beside the warm figure above.
void BM_CaricaModelloGrandeNuovoProcesso(benchmark::State& state) {
  prima_chiamata::Casi(state, {"modello", Dati().progetto.string(), "1"});
}
BENCHMARK(BM_CaricaModelloGrandeNuovoProcesso)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CaricaModelloGrandeGrezzo(benchmark::State& state) {
  const File& f = Dati();
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    benchmark::DoNotOptimize(ancore::LeggiByte(f.modello, b));
    benchmark::DoNotOptimize(b.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
}
BENCHMARK(BM_CaricaModelloGrandeGrezzo)->Unit(benchmark::kMillisecond);

// The floor under loading: the raw read, then every byte of the records'
// room in memory written once into fresh memory, the previous room freed.
// What the readers add beyond it is decoding and checking.
void BM_CaricaModelloGrandePavimento(benchmark::State& state) {
  const File& f = Dati();
  std::unique_ptr<uint8_t[]> modello;
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    const size_t n = ancore::LeggiByte(f.modello, b);
    if (n == 0) {
      state.SkipWithError("file del modello illeggibile");
      break;
    }
    modello.reset();
    modello = std::make_unique_for_overwrite<uint8_t[]>(f.byteModello);
    for (size_t i = 0; i < f.byteModello; i += n) std::memcpy(modello.get() + i, b.get(), std::min(n, f.byteModello - i));
    benchmark::DoNotOptimize(modello.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
}
BENCHMARK(BM_CaricaModelloGrandePavimento)->Unit(benchmark::kMillisecond);

// The floor under decoding: the bytes read as the anchor reads them, then
// every record built straight into model arrays sized once, as tightly as
// the records allow: no count or index checked beyond the bounds of each
// block, nothing freed (the model of the round before goes outside the
// timing), the short arrays inside the records read by their own readers.
// What loading costs beyond it is the checking, the freeing and the file.
namespace decodifica {

int32_t I(const uint8_t* p) { return LettoreBinario::DecodificaInt(p); }
double D(const uint8_t* p) { return LettoreBinario::DecodificaDouble(p); }

template <class T, class F>
void Array(std::vector<T>& v, int32_t n, F costruisci) {
  v.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) costruisci(v);
}

void Interi(const uint8_t* p, int32_t n, cBlock::Indici& dest) {
  int32_t* d = dest.Misura(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) d[i] = I(p + 4 * i);
}

void Modello(LettoreBinario& r, cModello& m) {
  const uint8_t* p = r.Blocco(40);
  m.ID = I(p);
  m.accelerogrammi.Leggi(r);
  p = r.Blocco(80);
  m.gdlBlocco = I(p + 40);
  const int32_t nNodi = I(p + 44), nPunti = I(p + 48), nBlocchi = I(p + 52), nInterfacce = I(p + 56),
                nElementi = I(p + 64), nMolle = I(p + 68);
  if (I(p + 76)) {
    m.risultati = std::make_unique<RISULTATI_MODELLO>(&m);
    m.risultati->Leggi(r);
  }
  m.spostamenti.Leggi(r);
  p = r.Blocco(16 * static_cast<size_t>(nPunti));
  Array(m.punti, nPunti, [&p](auto& v) { v.push_back(DecodificaPunto(p)), p += 16; });
  p = r.Blocco(cPunto::Dimensione * static_cast<size_t>(nNodi));
  Array(m.nodi, nNodi, [&](auto& v) { v.emplace_back(p, &m), p += cPunto::Dimensione; });
  Array(m.blocchi, nBlocchi, [&](auto& v) {
    const uint8_t* q = r.Blocco(cBlock::DimensioneFissa);
    cBlock& b = v.emplace_back(q, &m);
    const int32_t n = I(q + cPunto::Dimensione);
    q = r.Blocco(8 * static_cast<size_t>(n) + 16);
    Interi(q, n, b.interfacce);
    Interi(q + 4 * n, n, b.vertici);
    b.peso = D(q + 8 * n);
    b.inerziaRotazionale = D(q + 8 * n + 8);
    b.contorno.Leggi(r);
    b.contornoRisultati.Leggi(r);
    b.spostamenti.Leggi(r);
    b.vettore2.Leggi(r);
    b.vettore3.Leggi(r);
  });
  Array(m.interfacce, nInterfacce, [&](auto& v) {
    cSeam& s = v.emplace_back(r.Blocco(cSeam::DimensioneFissa), &m);
    const uint8_t* q = r.Blocco(8);
    s.statoFase1 = I(q);
    s.statoFase2 = I(q + 4);
    for (cPolilinea* t : {&s.tensioniN, &s.tensioniT, &s.tensioni3, &s.tensioni4}) t->Leggi(r);
    s.liste1.Leggi(r);
    s.liste2.Leggi(r);
    s.punti1.Leggi(r);
    s.punti2.Leggi(r);
    s.fattore = D(r.Blocco(8));
  });
  Array(m.elementi, nElementi, [&](auto& v) {
    cElementoTrave& e = v.emplace_back(r.Blocco(cElementoTrave::DimensioneFissa), &m);
    for (Vettore* x : {&e.spostamentiEstremi, &e.vettore2, &e.forze2, &e.forze}) x->Leggi(r);
    const uint8_t* q = r.Blocco(24);
    e.snervamentoFase2 = I(q);
    e.snervamentoFase1 = I(q + 4);
    e.rigidezzaAssiale = D(q + 8);
    e.valore2 = D(q + 16);
  });
  p = r.Blocco(cWinkler::Dimensione * static_cast<size_t>(nMolle));
  Array(m.molle, nMolle, [&](auto& v) { v.emplace_back(p, &m), p += cWinkler::Dimensione; });
}

}  // namespace decodifica

void BM_CaricaModelloGrandeDecodifica(benchmark::State& state) {
  const File& f = Dati();
  std::unique_ptr<cModello> m;
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    const size_t n = ancore::LeggiByte(f.modello, b);
    LettoreBinario r(b.get(), n);
    auto g = std::make_unique<cGeometria>();
    g->Leggi(r);
    state.PauseTiming();
    m = std::make_unique<cModello>();
    state.ResumeTiming();
    decodifica::Modello(r, *m);
    if (!r.Finito()) {
      state.SkipWithError("decodifica incompleta");
      break;
    }
    benchmark::DoNotOptimize(m.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
}
BENCHMARK(BM_CaricaModelloGrandeDecodifica)->Unit(benchmark::kMillisecond);

void BM_MillePassiSpostamenti(benchmark::State& state) {
  const File& f = Dati();
  for (auto _ : state) {
    FileDinamica d;
    d.Apri(f.spostamenti, 0);
    PASSO_SPOSTAMENTI p;
    Vettore u;
    for (int k = 0; k < PASSI; ++k) benchmark::DoNotOptimize(d.PassoSpostamenti(k, &p, &u));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.spostamenti)));
}
BENCHMARK(BM_MillePassiSpostamenti)->Unit(benchmark::kMillisecond);

void BM_MillePassiSpostamentiGrezzo(benchmark::State& state) {
  const File& f = Dati();
  const size_t passo = PASSO_SPOSTAMENTI::Dimensione + 4 + 8 * static_cast<size_t>(f.gdl);
  std::vector<uint8_t> b(passo);
  for (auto _ : state) {
    FILE* file = std::fopen(f.spostamenti.c_str(), "rb");
    for (int k = 0; k < PASSI; ++k) {
      std::fseek(file, static_cast<long>(TESTATA_SPOSTAMENTI::Dimensione + k * passo), SEEK_SET);
      benchmark::DoNotOptimize(std::fread(b.data(), 1, passo, file));
    }
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.spostamenti)));
}
BENCHMARK(BM_MillePassiSpostamentiGrezzo)->Unit(benchmark::kMillisecond);

}  // namespace
