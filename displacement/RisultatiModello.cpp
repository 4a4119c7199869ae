/*
 * Resets, queries and stores the results summary of a model. Writing and reading share one field
 * list for the fixed part, followed by modes, eigenvalues and participations in the same order, so
 * a change to either side must be made to both.
 */
#include "displacement/RisultatiModello.h"

#include "displacement/RecordModello.h"

namespace {

// `v` either writes or fills each field, so the order of the visits is the file layout.
template <class R, class V>
void CampiFissi(R& r, V& v) {
  v(r.fasi);
  for (auto* c : {&r.valori, &r.rangeFase1, &r.rangeFase2, &r.range3})
    for (auto& d : *c) v(d);
  v(r.moltiplicatore);
  for (auto& d : r.sforzoRinforzi) v(d);
  for (auto* p : {&r.minFase1, &r.maxFase1, &r.minFase2, &r.maxFase2, &r.min3, &r.max3, &r.caricoFase1,
                  &r.caricoFase2})
    record::Punto(*p, v);
  v(r.metodo);
  for (auto& c : r.convergenza) v(c);
  // Visited a second time because the file holds it twice; on reading, this value replaces the
  // first.
  v(r.moltiplicatore);
}

}  // namespace

RISULTATI_MODELLO::RISULTATI_MODELLO(cModello* m) : owner(m) { Reimposta(); }

// Leaves modes, eigenvalues and participations alone; `Svuota` empties those.
void RISULTATI_MODELLO::Reimposta() {
  fasi = 0;
  valori[0] = valori[1] = 0.0;
  for (double* r : {rangeFase1, rangeFase2, range3}) {
    r[0] = NESSUNO;
    r[1] = -NESSUNO;
  }
  minFase1 = minFase2 = min3 = PointR(NESSUNO);
  maxFase1 = maxFase2 = max3 = PointR(-NESSUNO);
  moltiplicatore = -1.0;
  sforzoRinforzi[0] = sforzoRinforzi[1] = 0.0;
  caricoFase1 = caricoFase2 = PointR();
  metodo = -1;
  convergenza[0] = convergenza[1] = 0;
}

// Ranges, loads, phases and method stay as they were, and the multiplier becomes 0, not the -1 of
// `Reimposta`.
void RISULTATI_MODELLO::Svuota() {
  modi.Svuota();
  autovalori.Svuota();
  partecipazione.Svuota();
  moltiplicatore = 0.0;
  convergenza[0] = convergenza[1] = 0;
}

double RISULTATI_MODELLO::MinMaxSpostamento(int componente, double* minimo) const {
  const PointR& mn = fasi == 1 ? minFase1 : minFase2;
  const PointR& mx = fasi == 1 ? maxFase1 : maxFase2;
  if (minimo) *minimo = mn[componente];
  return mx[componente];
}

// The second phase holds only an increment: (0, 100) then (20, 0) gives (20, 100).
PointR RISULTATI_MODELLO::CaricoTotale() const { return fasi == 1 ? caricoFase1 : caricoFase1 + caricoFase2; }

std::string RISULTATI_MODELLO::NomeMetodo() const {
  switch (metodo) {
    case 0: return "Newton Raphson";
    case 1: return "Arc Length Method";
    case 2: return "Eulero";
    default: return {};
  }
}

void RISULTATI_MODELLO::Scrivi(ScrittoreBinario& w) const {
  campi::Scrittore s(w);
  CampiFissi(*this, s);
  modi.Scrivi(w);
  record::ScriviVettore(w, autovalori);
  record::ScriviTriple(w, partecipazione);
}

bool RISULTATI_MODELLO::Leggi(LettoreBinario& r) {
  // Read aside, so a failed read leaves this summary unchanged. It is given `owner` because the
  // final move replaces that field too.
  RISULTATI_MODELLO t(owner);
  campi::Lettore l(r);
  CampiFissi(t, l);
  if (!r.Ok() || !t.modi.Leggi(r) || !t.autovalori.Leggi(r)) return false;
  if (!record::LeggiTriple(r, t.partecipazione)) return false;
  *this = std::move(t);
  return true;
}
