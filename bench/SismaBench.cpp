// Seismic site: the municipality search and the parameters of one site on the
// full grid, both while the user waits in the site wizard (target: well under
// 10 ms each). Each beside its anchor, the same work as a plain scan of the
// same records held in memory: the aim is within 2 times it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/SismaCalcolo.h"
#include "model/SismaChiave.h"
#include "model/SismaDatabase.h"
#include "platform/DatabaseSisma.h"

namespace {

// The database built beside the program: the bench executable lives one folder below it.
void UsaDatabaseCostruito() {
  const char* dir = std::getenv("VELMO_BINARY_DIR");
  const std::filesystem::path base = dir ? std::filesystem::path(dir) : std::filesystem::path(CartellaProgramma()).parent_path();
  ImpostaPercorsoDatabaseSisma(base / NOME_DATABASE_SISMA);
}

bool Apri(benchmark::State& state) {
  UsaDatabaseCostruito();
  if (ApriDatabaseSisma() == 1) return true;
  state.SkipWithError("database sismico non disponibile");
  return false;
}

void BM_ApriDatabaseSisma(benchmark::State& state) {
  UsaDatabaseCostruito();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApriDatabaseSisma());
    ChiudiDatabaseSisma();
  }
}
BENCHMARK(BM_ApriDatabaseSisma)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void CercaComuniSan() { CercaComuni("San"); }

// The records are loaded at the first search of a session: the case times
// the searches after it, the next one the first search with the loading.
void BM_CercaComuniSan(benchmark::State& state) {
  if (!Apri(state)) return;
  CercaComuni("A");
  for (auto _ : state) {
    CercaComuniSan();
    benchmark::DoNotOptimize(ElencoComuni.data());
  }
  state.counters["comuni"] = NumComuni();
  ChiudiDatabaseSisma();
}
BENCHMARK(BM_CercaComuniSan)->Unit(benchmark::kMillisecond);

void BM_CercaComuniPrimaRicerca(benchmark::State& state) {
  UsaDatabaseCostruito();
  for (auto _ : state) {
    ApriDatabaseSisma();
    CercaComuni("San");
    ChiudiDatabaseSisma();
  }
}
BENCHMARK(BM_CercaComuniPrimaRicerca)->Unit(benchmark::kMillisecond);

// The parameters of a site near L'Aquila from the grid points found for it.
double ParametriDa(cParSisma& s, const std::vector<cPuntoSismico>& punti) {
  const cPuntoSismico sito = InterpolaPuntoSismico(s, punti);
  for (int k = 0; k < NUM_STATI_LIMITE; ++k)
    ParametriStatoLimite(s.StatiLimite[k], s, sito, PVR_STATI_LIMITE[static_cast<size_t>(k)]);
  return s.StatiLimite[SLV].ag;
}

cParSisma SitoAquila() {
  cParSisma s;
  s.Latitudine = 42.35;
  s.Longitudine = 13.399;
  s.VR = 50;
  return s;
}

// The work of the wizard's last page.
[[gnu::noinline]] double ParametriSito() {
  cParSisma s = SitoAquila();
  CercaPuntiReticolo(s);
  std::vector<cPuntoSismico> punti;
  for (int32_t id : s.IDPunti)
    if (id != -1) punti.push_back(LeggiPuntoSismico(id));
  return ParametriDa(s, punti);
}

void BM_ParametriSito(benchmark::State& state) {
  if (!Apri(state)) return;
  LeggiPuntoSismico(0);
  for (auto _ : state) benchmark::DoNotOptimize(ParametriSito());
  ChiudiDatabaseSisma();
}
BENCHMARK(BM_ParametriSito)->Unit(benchmark::kMillisecond);

void BM_ParametriSitoPrimaRicerca(benchmark::State& state) {
  UsaDatabaseCostruito();
  for (auto _ : state) {
    ApriDatabaseSisma();
    benchmark::DoNotOptimize(ParametriSito());
    ChiudiDatabaseSisma();
  }
}
BENCHMARK(BM_ParametriSitoPrimaRicerca)->Unit(benchmark::kMillisecond);

// The anchors' records, read straight from the database.
struct InMemoria {
  std::vector<std::pair<std::string, COMUNE>> comuni;
  std::vector<cPuntoSismico> punti;
  bool letto = false;

  InMemoria() {
    UsaDatabaseCostruito();
    DatabaseSisma db;
    InterrogazioneSisma qc, qp;
    std::string errore, sql = "SELECT ID, LAT, LONG";
    for (int tr : PERIODI_RITORNO)
      for (const char* p : {"ag", "F0", "Tc"}) sql += ", \"" + CampoGriglia(tr, p) + "\"";
    sql += " FROM parametri";
    if (!db.Apri(PercorsoDatabaseSisma(), errore) || !qp.Prepara(db, sql.c_str(), errore) ||
        !qc.Prepara(db,
                    "SELECT c.chiave, c.denominazione, c.lat, c.lng, p.provincia, p.siglaAutomobilistica, r.regione"
                    " FROM tComuni c JOIN tProvince p USING (codProvincia) JOIN tRegioni r USING (codRegione)"
                    " ORDER BY c.chiave, c.denominazione, p.provincia, r.regione",
                    errore))
      return;
    while (qc.Passo() == 1)
      comuni.push_back({qc.Testo(0), COMUNE{qc.Testo(6), qc.Testo(5), qc.Testo(4), qc.Testo(1),
                                            std::stod(qc.Testo(2)), std::stod(qc.Testo(3))}});
    while (qp.Passo() == 1) {
      cPuntoSismico p;
      p.ID = qp.Int(0);
      p.Latitudine = qp.Double(1);
      p.Longitudine = qp.Double(2);
      for (int j = 0; j < NUM_PERIODI_RITORNO; ++j) {
        PARAMETRI_SISMICI& v = p.Valori[static_cast<size_t>(j)];
        v.TR = PERIODI_RITORNO[static_cast<size_t>(j)];
        v.ag = qp.Double(3 + 3 * j);
        v.F0 = qp.Double(4 + 3 * j);
        v.Tc = qp.Double(5 + 3 * j);
      }
      punti.push_back(p);
    }
    letto = !comuni.empty() && !punti.empty();
  }
};

const InMemoria& Dati(benchmark::State& state) {
  static const InMemoria d;
  if (!d.letto) state.SkipWithError("database sismico non disponibile");
  return d;
}

[[gnu::noinline]] void ScansioneComuni(const InMemoria& d, const char* testo, std::vector<COMUNE>& trovati) {
  trovati.clear();
  const std::string chiave = ChiaveRicercaComune(testo);
  for (const auto& [k, c] : d.comuni)
    if (k.starts_with(chiave)) trovati.push_back(c);
}

void BM_CercaComuniSanAncora(benchmark::State& state) {
  const InMemoria& d = Dati(state);
  std::vector<COMUNE> trovati;
  for (auto _ : state) {
    ScansioneComuni(d, "San", trovati);
    benchmark::DoNotOptimize(trovati.data());
  }
  state.counters["comuni"] = static_cast<double>(trovati.size());
}
BENCHMARK(BM_CercaComuniSanAncora)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] double ScansioneParametriSito(const InMemoria& d) {
  cParSisma s = SitoAquila();
  const double h = SEMILATO_FINESTRA_RETICOLO;
  std::vector<PUNTO_RETICOLO> finestra;
  for (const cPuntoSismico& p : d.punti)
    if (p.Latitudine >= s.Latitudine - h && p.Latitudine <= s.Latitudine + h && p.Longitudine >= s.Longitudine - h &&
        p.Longitudine <= s.Longitudine + h)
      finestra.push_back({CoordinatePiane(p.Latitudine, p.Longitudine), p.ID});
  ScegliPuntiReticolo(s, finestra);
  std::vector<cPuntoSismico> punti;
  for (int32_t id : s.IDPunti)
    for (const cPuntoSismico& p : d.punti)
      if (id != -1 && p.ID == id) punti.push_back(p);
  return ParametriDa(s, punti);
}

void BM_ParametriSitoAncora(benchmark::State& state) {
  const InMemoria& d = Dati(state);
  for (auto _ : state) benchmark::DoNotOptimize(ScansioneParametriSito(d));
}
BENCHMARK(BM_ParametriSitoAncora)->Unit(benchmark::kMillisecond);

}  // namespace
