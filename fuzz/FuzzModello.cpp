// The readers of a displacement model's side files on arbitrary bytes; the
// first byte chooses the reader: 0 the model list (.mds), 1 the model
// (.mgr), 2 the results record (.rmd) of the sample model, 3 and 4 the
// displacement and force steps (.din) of the sample model, with what the
// dynamic windows make of them (step arithmetic, table cells, summary texts,
// the reinforcement forces and the interface stresses with their lines) and
// what the eigenvalues and query windows show of a model read.
// Beyond "no crash, no leak, no undefined behaviour", a model that reads must
// write bytes that read back and write again unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Guasto.h"
#include "displacement/Autovalori.h"
#include "displacement/FileDinamica.h"
#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/InterrogaModello.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/PassiDinamica.h"
#include "displacement/SforziRinforzi.h"
#include "displacement/SintesiDinamica.h"
#include "displacement/TabellaSpostamenti.h"
#include "displacement/TensioniInterfacce.h"
#include "platform/FlussoBinario.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

void Elenco(const uint8_t* dati, size_t n) {
  LettoreBinario r(dati, n);
  GestioneModelli g;
  if (!g.Leggi(r)) return;
  ScrittoreBinario w;
  g.Scrivi(w);
  LettoreBinario r2(w.Dati());
  GestioneModelli h;
  if (!h.Leggi(r2) || !r2.Finito()) Guasto("a model list read cannot be read back");
}

// The queries that walk the model's records with their indices.
void Interroga(cModello& m) {
  m.ClassificaRinforzi(0);
  m.ScalaTensioni(1);
  m.SpostamentoMassimo();
  m.ApplicaSpostamenti(m.spostamenti);
  m.SforzoMassimoTravi();
  for (cSeam& s : m.interfacce) s.Risultante({0, 0}, 1);
  m.NumeraIncognite();
}

// Every cell of the eigenvalue table (a participation list of any length)
// and every query text, one index past each end included.
void Finestre(const cModello& m) {
  for (int r = 0; r <= RigheAutovalori(m) + 1; ++r)
    for (int c = 0; c <= COLONNE_AUTOVALORI + 1; ++c) CellaTabellaAutovalori(m, c, r);
  TestiMassePartecipanti(&m);
  for (int modo : {INTERROGA_RISULTATI, INTERROGA_MODELLO}) {
    for (int i = -1; i <= m.nNodi(); ++i) InterrogaPunto(m, i, nullptr, modo);
    for (int i = -1; i <= m.nBlocchi(); ++i) InterrogaBlocco(m, i, modo);
    for (int i = -1; i <= m.nElementi(); ++i) InterrogaElemento(m, i, modo);
  }
  for (int i = -1; i <= m.nInterfacce(); ++i) InterrogaFaccia(m, i);
}

void Modello(const uint8_t* dati, size_t n) {
  cGeometria g;
  cModello m;
  if (!LeggiFileModello(dati, n, g, m)) return;
  const auto primo = campione_modello::FileModello(g, m);
  cGeometria g2;
  cModello m2;
  if (!LeggiFileModello(primo.data(), primo.size(), g2, m2)) Guasto("a model written cannot be read");
  if (campione_modello::FileModello(g2, m2) != primo) Guasto("a model read back writes other bytes");
  GeometriaCorrente = std::make_unique<cGeometria>(std::move(g));
  Finestre(m);
  Interroga(m);
  GeometriaCorrente.reset();
}

void Risultati(const uint8_t* dati, size_t n) {
  GeometriaCorrente = campione_modello::Geometria();
  auto m = campione_modello::Modello();
  LettoreBinario r(dati, n);
  Vettore u;
  if (m->LeggiRisultati(0, u, &r, {})) {
    m->ApplicaSpostamenti(u);
    Interroga(*m);
  }
  GeometriaCorrente.reset();
}

// The step a time finds stays within the steps the header announces.
void Passi(int n, double dt, double tempoLetto) {
  for (double tempo : {-1.0, 0.0, 0.5, tempoLetto, 1e300}) {
    const int p = PassoDaTempo(tempo, dt, n, 0);
    if (p < 0 || (n > 0 && p >= n)) Guasto("a typed time finds a step outside the history");
  }
  const int ultimo = n > 0 ? n - 1 : 0;
  if (PassoPrecedente(0, n) != ultimo || PassoSuccessivo(ultimo, n)) Guasto("the step arithmetic leaves the history");
}

// Every cell of both tables over a vector read from the file.
void Celle(const cModello& m, const Vettore& u) {
  for (TabellaSpostamenti t : {TabellaSpostamenti::Statica, TabellaSpostamenti::Dinamica})
    for (int r = 0; r <= RigheSpostamenti(m) + 1; ++r)
      for (int c = 0; c <= ColonneSpostamenti(t) + 1; ++c) CellaTabellaSpostamenti(m, u, t, c, r);
}

// The forces and stresses windows' cells and lines over a step read: the
// forces and polylines as the model's own, and the polylines as a step's.
void Sollecitazioni(std::unique_ptr<cModello>& m, StatoPasso& stato) {
  for (size_t i = 0; i < stato.forze.size(); ++i) m->elementi[i].forze = stato.forze[i];
  size_t j = 0;
  for (cSeam& s : m->interfacce)
    if (s.tipo != 0 && j < stato.normali.size()) {
      s.tensioniN = stato.normali[j];
      s.tensioniT = stato.tangenziali[j++];
    }
  ModelloCorrente = std::move(m);
  SforziRinforzi f({}, 0, 0);
  for (bool massimo : {false, true}) {
    f.ImpostaMassimo(massimo);
    f.Aggiorna();
    f.RigaRisultante();
    for (int r = 0; r <= f.Righe() + 1; ++r)
      for (int c = 0; c <= ColonneSforzi() + 1; ++c) f.Cella(c, r);
  }
  for (int variante : {0, 1}) {
    TensioniInterfacce t({}, variante, 0);
    t.Aggiorna();  // the rows; the dynamic read of no file empties the polylines
    for (size_t i = 0; i < stato.normali.size(); ++i) {
      t.normali.Aggiungi(stato.normali[i]);
      t.tangenziali.Aggiungi(stato.tangenziali[i]);
    }
    for (int r = 0; r <= t.Righe() + 1; ++r) {
      t.RigaGeometria(r);
      t.RigaRisultante(r);
      for (int c = 0; c <= ColonneTensioni() + 1; ++c) t.Cella(c, r);
    }
  }
  m = std::move(ModelloCorrente);
}

void Dinamica(const uint8_t* dati, size_t n, int tipo) {
  if (n == 0) return;
  FILE* f = fmemopen(const_cast<uint8_t*>(dati), n, "rb");
  if (!f) return;
  FileDinamica d;
  if (!d.Apri(f, "fuzz", tipo)) return;
  SintesiDinamica s;
  ValoriSintesiDinamica(tipo == 0 ? &d.Spostamenti() : nullptr, tipo == 1 ? &d.Sollecitazioni() : nullptr, &s);
  if (tipo == 0)
    Passi(d.Spostamenti().nPassi, d.Spostamenti().dt, d.Spostamenti().tempoMassimo);
  else
    Passi(d.Sollecitazioni().nPassi, d.Sollecitazioni().dt, d.Sollecitazioni().tempoForza);
  GeometriaCorrente = campione_modello::Geometria();
  auto m = campione_modello::Modello();
  for (int k : {0, 1, 2, 1000}) {
    if (tipo == 0) {
      PASSO_SPOSTAMENTI p;
      Vettore u;
      if (!d.PassoSpostamenti(k, &p, &u)) continue;
      Celle(*m, u);
      m->ApplicaSpostamenti(u);
    } else {
      std::vector<uint8_t> passo;
      if (!d.PassoSollecitazioni(k, passo)) continue;
      LettoreBinario r(passo);
      StatoPasso stato;
      if (stato.Leggi(r, *m)) Sollecitazioni(m, stato);
    }
  }
  GeometriaCorrente.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  if (n == 0) return 0;
  const uint8_t scelta = dati[0] % 5;
  ++dati;
  --n;
  switch (scelta) {
    case 0: Elenco(dati, n); break;
    case 1: Modello(dati, n); break;
    case 2: Risultati(dati, n); break;
    default: Dinamica(dati, n, scelta - 3); break;
  }
  return 0;
}
