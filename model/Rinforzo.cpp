#include "model/Rinforzo.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

bool TipologiaValida(int32_t t, int numeroTipologie) { return t >= 0 && t < numeroTipologie; }

}  // namespace

bool cRinforzo::operator==(const cRinforzo& r) const {
  return tipologia == r.tipologia && y == r.y && L == r.L && Lrv == r.Lrv && Lro == r.Lro &&
         valore1 == r.valore1 && valore2 == r.valore2 && inizio == r.inizio && fds == r.fds && fpo == r.fpo &&
         contorno == r.contorno;
}

bool cRinforzo::Contiene(const PointR& p) const {
  if (contorno.Vuoto()) return false;
  const PointR minimo = contorno.Minimo();
  const PointR massimo = contorno.Massimo();
  return p.x >= minimo.x && p.x <= massimo.x && p.y >= minimo.y && p.y <= massimo.y;
}

cSegmento cRinforzo::Segmento() const { return cSegmento(inizio, inizio + PointR(L, 0.0)); }

void cRinforzo::ScriviRinforzo(ScrittoreBinario& w) const {
  w.Int(tipologia);
  for (double v : {y, L, Lrv, Lro, valore1, valore2}) w.Double(v);
  w.Int(indice1);
  w.Int(indice2);
  ScriviPunto(w, inizio);
  contorno.Scrivi(w);
  w.Double(fds);
  w.Double(fpo);
}

bool cRinforzo::LeggiRinforzo(LettoreBinario& r, int numeroTipologie) {
  cRinforzo t = *this;
  t.tipologia = r.Int();
  for (double* v : {&t.y, &t.L, &t.Lrv, &t.Lro, &t.valore1, &t.valore2}) *v = r.Double();
  t.indice1 = r.Int();
  t.indice2 = r.Int();
  t.inizio = LeggiPunto(r);
  if (!r.Ok() || !t.contorno.Leggi(r)) return false;
  t.fds = r.Double();
  t.fpo = r.Double();
  if (!r.Ok()) return false;
  if (!TipologiaValida(t.tipologia, numeroTipologie)) {
    r.Fallisci();
    return false;
  }
  *this = std::move(t);
  return true;
}

bool cRinforzo::LeggiRinforzoTesto(FILE* f, int importa, int numeroTipologie) {
  LocaleC l;
  cRinforzo t = *this;
  if (!campi::Linea(f, "%d %lf %lf %lf %lf %lf %lf %d %d %lf %lf\n", &t.tipologia, &t.y, &t.L, &t.Lrv, &t.Lro,
                    &t.valore1, &t.valore2, &t.indice1, &t.indice2, &t.inizio.x, &t.inizio.y))
    return false;
  if (!importa && !campi::Linea(f, "%lf %lf\n", &t.fds, &t.fpo)) return false;
  if (!t.contorno.LeggiTesto(f)) return false;
  if (!TipologiaValida(t.tipologia, numeroTipologie)) return false;
  *this = std::move(t);
  return true;
}
