/*
 * Carries the reinforcement layout options and required safety factors between the record, its
 * 96-byte image and the five-line text form. A single visitor serves both binary directions. The
 * text import works on a copy, so a bad line leaves the caller's options as they were.
 */
#include "model/OpzioniRinforzi.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

// The ints come in pairs, at bytes 16 and 40, so each double falls on a multiple of 8 and no Pad
// is called. An added single int would need one.
template <class R, class V>
void CampiRinforzi(R& o, V& v) {
  v(o.risvoltoMassimo);
  v(o.risvoltoOrizzontaleMinimo);
  v(o.parametro16);
  v(o.passoCostante);
  v(o.passoMinimo);
  v(o.passoMassimo);
  v(o.tipologia);
  v(o.rinforziSecondari);
  v(o.lunghezzaSecondari);
  v(o.interasseSecondari);
  v(o.fsSfilamento);
  v(o.fsScorrimentoDiretto);
  v(o.fsTrazione);
  v(o.fsScorrimentoRisvolto);
}

auto campiRinforzi = [](auto& o, auto& v) { CampiRinforzi(o, v); };

}  // namespace

void OPZIONI_RINFORZI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiRinforzi); }

bool OPZIONI_RINFORZI::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiRinforzi); }

bool LeggiOpzioniRinforziTesto(OPZIONI_RINFORZI& o, FILE* f) {
  LocaleC c;
  OPZIONI_RINFORZI t = o;
  const bool ok =
      campi::Linea(f, "%lf %lf\n", &t.risvoltoMassimo, &t.risvoltoOrizzontaleMinimo) &&
      campi::Linea(f, "%d %d\n", &t.parametro16, &t.passoCostante) &&
      campi::Linea(f, "%lf %lf\n", &t.passoMinimo, &t.passoMassimo) &&
      campi::Linea(f, "%d %d\n", &t.tipologia, &t.rinforziSecondari) &&
      campi::Linea(f, "%lf %lf %lf %lf %lf %lf\n", &t.lunghezzaSecondari, &t.interasseSecondari,
                   &t.fsSfilamento, &t.fsScorrimentoDiretto, &t.fsTrazione, &t.fsScorrimentoRisvolto);
  if (ok) o = t;
  return ok;
}
