/*
 * Stores and resets the seismic options and derives the horizontal seismic coefficient from them.
 * Binary writing and reading share one visitor over the fields, while the text import has its own
 * order and commits only after three good lines. The coefficient comes from the SLU or the SLE
 * fields according to the kind of combination, except under the two oldest codes, which use the
 * analysis options instead.
 */
#include "model/OpzioniSisma.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "model/OpzioniAnalisi.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

#include <algorithm>
#include <iterator>

namespace {

template <class R, class V>
void CampiSisma(R& o, V& v) {
  v(o.formaDiagramma);
  v(o.parametro4);
  v(o.agSuGSLU);
  for (auto& x : o.parametri16) v(x);
  v(o.st);
  v(o.rapportoVerticale);
  v(o.categoriaSuolo);
  // categoriaSuolo ends at byte 52 and ssSLU starts at 56.
  v.Pad();
  v(o.ssSLU);
  v(o.betamSLU);
  v(o.agSLU);
  v(o.f0SLU);
  v(o.tcSLU);
  for (auto& x : o.parametri96) v(x);
  for (auto& x : o.parametri112) v(x);
  v(o.categoriaTopografica);
  for (auto& x : o.parametri132) v(x);
  v(o.agSLE);
  v(o.f0SLE);
  v(o.tcSLE);
  for (auto& x : o.parametri168) v(x);
  v(o.ssSLE);
  v(o.betamSLE);
  v(o.agSuGSLE);
}

auto campiSisma = [](auto& o, auto& v) { CampiSisma(o, v); };

}  // namespace

void OPZIONI_SISMA::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiSisma); }

bool OPZIONI_SISMA::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiSisma); }

void InizializzaOpzioniSisma(OPZIONI_SISMA& o) {
  // The two kept arrays are copied into the fresh defaults first, so that one assignment can then
  // replace the whole record.
  OPZIONI_SISMA d;
  std::copy(std::begin(o.parametri112), std::end(o.parametri112), d.parametri112);
  std::copy(std::begin(o.parametri132), std::end(o.parametri132), d.parametri132);
  o = d;
}

bool LeggiOpzioniSismaTesto(OPZIONI_SISMA& o, FILE* f) {
  LocaleC c;
  OPZIONI_SISMA t = o;
  // Unlike the image, the text puts `parametri112` and `parametri132` last, on a line of their
  // own.
  const bool ok =
      campi::Linea(f, "%d %d %lf %lf %lf %lf %lf %d %lf %lf %lf %lf %lf %lf %lf\n", &t.formaDiagramma,
                   &t.parametro4, &t.agSuGSLU, &t.parametri16[0], &t.parametri16[1], &t.st,
                   &t.rapportoVerticale, &t.categoriaSuolo, &t.ssSLU, &t.betamSLU, &t.agSLU, &t.f0SLU,
                   &t.tcSLU, &t.parametri96[0], &t.parametri96[1]) &&
      campi::Linea(f, "%d %lf %lf %lf %lf %lf %lf %lf %lf\n", &t.categoriaTopografica, &t.agSLE,
                   &t.f0SLE, &t.tcSLE, &t.parametri168[0], &t.parametri168[1], &t.ssSLE, &t.betamSLE,
                   &t.agSuGSLE) &&
      campi::Linea(f, "%lf %lf %d %d %d\n", &t.parametri112[0], &t.parametri112[1], &t.parametri132[0],
                   &t.parametri132[1], &t.parametri132[2]);
  if (ok) o = t;
  return ok;
}

double CalcolaKh(const OPZIONI_SISMA& o, int tipo, int normativa, const OPZIONI_ANALISI& analisi) {
  if (normativa == 0 || normativa == 1) return analisi.coeffIntensitaSismica;
  switch (tipo) {
    case 1: case 2: case 3: case 8: case 9:
      // The ag/g field is a percentage, and so is the result: 25 * 0.2 * 1.0 * 1.2 = 6, that is
      // 0.06 g. `st` is shared with the SLE product below.
      return o.agSuGSLU * o.betamSLU * o.st * o.ssSLU;
    case 4: case 5: case 6:
      return o.agSuGSLE * o.betamSLE * o.st * o.ssSLE;
    default:
      return 0.0;
  }
}
