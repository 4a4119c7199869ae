/*
 * Stores and reads back springs in three layouts, each given once as a list of fields that the
 * writer and the field-by-field reader share. The full record ends with the results record, while
 * a dynamic step keeps only a slip flag and two values. A spring holds its node as an index and
 * finds it through its owner, so the owner is set again whenever a full record is read.
 */
#include "displacement/Molla.h"

#include "displacement/Modello.h"
#include "displacement/RecordModello.h"
#include "platform/Campi.h"

namespace {

template <class M, class V>
void CampiRisultati(M& m, V& v) {
  v(m.forza);
  v(m.forza2);
  v(m.valori4[0]);
  v(m.valori4[1]);
  v(m.valori1[0]);
  v(m.valori1[1]);
  v(m.scorrimentoFase2);
  v(m.scorrimentoFase1);
  v(m.valori2[0]);
  v(m.valori2[1]);
}

// The constructor from bytes in Molla.h repeats this layout as offsets (limite at 20, valore3 at
// 28, forza at 36), so both must change together.
template <class M, class V>
void CampiMolla(M& m, V& v) {
  v(m.nodo);
  v(m.rigidezza);
  v(m.rigidezza0);
  v(m.limite);
  v(m.valore3);
  CampiRisultati(m, v);
}

template <class M, class V>
void CampiPasso(M& m, V& v) {
  v(m.scorrimentoFase1);
  v(m.forza);
  v(m.valori4[0]);
}

auto campiMolla = [](auto& m, auto& v) { CampiMolla(m, v); };
auto campiRisultati = [](auto& m, auto& v) { CampiRisultati(m, v); };
auto campiPasso = [](auto& m, auto& v) { CampiPasso(m, v); };

}  // namespace

cWinkler::cWinkler(cModello* m, int nodo_, double k, double limite_)
    : owner(m), nodo(nodo_), rigidezza(k), rigidezza0(k), limite(limite_), valori2{k, k} {}

const cPunto* cWinkler::Nodo() const { return owner ? owner->Nodo(nodo) : nullptr; }

// Gives -1 when the spring has no owner or its node is not found.
int cWinkler::RinforzoMolla() const {
  const cPunto* p = Nodo();
  return p ? p->RinforzoNodo() : -1;
}

void cWinkler::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiMolla); }

bool cWinkler::Leggi(LettoreBinario& r, cModello* m) {
  if (!campi::LeggiBlocco(r, *this, campiMolla, Dimensione)) return false;
  owner = m;
  return true;
}

// Flattened: the decoding then compiles to one loop.
[[gnu::flatten]] bool cWinkler::LeggiTutte(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& lim,
                                           std::vector<cWinkler>& dest) {
  return record::CostruisciFissi(r, n, m, lim, dest);
}

void cWinkler::ScriviRisultati(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiRisultati); }

bool cWinkler::LeggiRisultati(LettoreBinario& r) { return campi::Leggi(r, *this, campiRisultati); }

void cWinkler::ScriviPasso(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiPasso); }

bool cWinkler::LeggiPasso(LettoreBinario& r) {
  if (!campi::Leggi(r, *this, campiPasso)) return false;
  // A step stores one value of each pair; copying it keeps the second from staying at an earlier
  // step's value.
  forza2 = forza;
  valori4[1] = valori4[0];
  return true;
}
