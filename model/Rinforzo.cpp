/*
 * Stores, reads and compares a reinforcement and answers simple questions about its shape. One
 * field list serves the binary form and the comparison, while the text form is read by its own
 * formats. Both readers fill a copy and move it over the record only after the last check, so a
 * failed read leaves the reinforcement unchanged.
 */
#include "model/Rinforzo.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

bool TipologiaValida(int32_t t, int numeroTipologie) { return t >= 0 && t < numeroTipologie; }

auto campiRinforzo = [](auto& r, auto& v) {
  v(r.tipologia);
  v(r.y);
  v(r.L);
  v(r.Lrv);
  v(r.Lro);
  v(r.valore1);
  v(r.valore2);
  v.NonConfrontato(r.indice1);
  v.NonConfrontato(r.indice2);
  v(r.inizio);
  v(r.contorno);
  v(r.fds);
  v(r.fpo);
};

}  // namespace

bool cRinforzo::operator==(const cRinforzo& r) const { return campi::Uguali(*this, r, campiRinforzo); }

// Tests the contour's bounding box, edges included, so a point in the box but outside the contour
// still counts as inside.
bool cRinforzo::Contiene(const PointR& p) const {
  if (contorno.Vuoto()) return false;
  const PointR minimo = contorno.Minimo();
  const PointR massimo = contorno.Massimo();
  return p.x >= minimo.x && p.x <= massimo.x && p.y >= minimo.y && p.y <= massimo.y;
}

cSegmento cRinforzo::Segmento() const { return cSegmento(inizio, inizio + PointR(L, 0.0)); }

void cRinforzo::ScriviRinforzo(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiRinforzo); }

bool cRinforzo::LeggiRinforzo(LettoreBinario& r, int numeroTipologie) {
  cRinforzo t = *this;
  campi::Lettore l(r);
  campiRinforzo(t, l);
  if (!r.Ok()) return false;
  if (!TipologiaValida(t.tipologia, numeroTipologie)) {
    r.Fallisci();
    return false;
  }
  *this = std::move(t);
  return true;
}

bool cRinforzo::LeggiRinforzoTesto(FILE* f, int importa, int numeroTipologie) {
  // The decimal separator that %lf expects follows the locale, so this must live until the last
  // number is read.
  LocaleC l;
  cRinforzo t = *this;
  if (!campi::Linea(f, "%d %lf %lf %lf %lf %lf %lf %d %d %lf %lf\n", &t.tipologia, &t.y, &t.L, &t.Lrv, &t.Lro,
                    &t.valore1, &t.valore2, &t.indice1, &t.indice2, &t.inizio.x, &t.inizio.y))
    return false;
  // With importa set this line is not read, and fds and fpo keep the values copied from this
  // record.
  if (!importa && !campi::Linea(f, "%lf %lf\n", &t.fds, &t.fpo)) return false;
  if (!t.contorno.LeggiTesto(f)) return false;
  if (numeroTipologie != SenzaVerifica && !TipologiaValida(t.tipologia, numeroTipologie)) return false;
  *this = std::move(t);
  return true;
}
