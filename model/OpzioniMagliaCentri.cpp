/*
 * Saves and loads the record of the slip-circle centres grid, in binary and in text, and lays out
 * the points of that grid. Writing and reading the binary image go through one field visitor, so
 * their order cannot drift apart. The text import fills a copy and hands it over only once its
 * five lines have been read. The points are computed afresh from origin, steps and counts on each
 * call.
 */
#include "model/OpzioniMagliaCentri.h"

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

template <class R, class V>
void CampiMaglia(R& m, V& v) {
  for (auto& x : m.parametri0) v(x);
  v(m.raggioVariabile);
  for (auto& x : m.parametri20) v(x);
  // The ints before end at byte 36 and the next double starts at 40. Each Pad stands for one
  // 4-byte filler marked in the header; dropping one would shift every field after it.
  v.Pad();
  v(m.raggioIniziale);
  for (auto& x : m.parametri48) v(x);
  v(m.x0);
  v(m.y0);
  v(m.dx);
  v(m.dy);
  v(m.nx);
  v(m.ny);
  v(m.incrementoRaggio);
  v(m.numeroIncrementi);
  v.Pad();
  for (auto& x : m.parametri184) v(x);
  v(m.parametro216);
  v.Pad();
  v(m.parametro224);
  v(m.parametro232);
  v.Pad();
  for (auto& x : m.parametri240) v(x);
  for (auto& x : m.parametri264) v(x);
  for (auto& x : m.parametri296) v(x);
  for (auto& x : m.parametri312) v(x);
  v.Pad();
  for (auto& x : m.parametri328) v(x);
  for (auto& x : m.parametri344) v(x);
  v.Pad();
  for (auto& x : m.parametri360) v(x);
}

auto campiMaglia = [](auto& m, auto& v) { CampiMaglia(m, v); };

}  // namespace

void MAGLIA_CENTRI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiMaglia); }

bool MAGLIA_CENTRI::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiMaglia); }

bool LeggiMagliaCentriTesto(MAGLIA_CENTRI& m, FILE* f) {
  LocaleC c;
  MAGLIA_CENTRI t = m;
  int32_t* a = t.parametri0;
  int32_t* b = t.parametri20;
  double* d = t.parametri48;
  double* e = t.parametri184;
  double* g = t.parametri240;
  int32_t* h = t.parametri264;
  // The chain stops at the first line that fails. The text follows the order of the image, without
  // the fillers.
  const bool ok =
      campi::Linea(f, "%d %d %d %d %d %d %d %d %d\n", &a[0], &a[1], &a[2], &a[3], &t.raggioVariabile,
                   &b[0], &b[1], &b[2], &b[3]) &&
      campi::Linea(f, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", &t.raggioIniziale,
                   &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9], &t.x0, &t.y0,
                   &t.dx, &t.dy) &&
      campi::Linea(f, "%d %d %lf %d %lf %lf %lf %lf %d %lf %d %lf %lf %lf\n", &t.nx, &t.ny,
                   &t.incrementoRaggio, &t.numeroIncrementi, &e[0], &e[1], &e[2], &e[3], &t.parametro216,
                   &t.parametro224, &t.parametro232, &g[0], &g[1], &g[2]) &&
      campi::Linea(f, "%d %d %d %d %d %d %d %d\n", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7]) &&
      campi::Linea(f, "%lf %lf %d %d %d %lf %lf %d %d %d %lf %lf %lf %lf\n", &t.parametri296[0],
                   &t.parametri296[1], &t.parametri312[0], &t.parametri312[1], &t.parametri312[2],
                   &t.parametri328[0], &t.parametri328[1], &t.parametri344[0], &t.parametri344[1],
                   &t.parametri344[2], &t.parametri360[0], &t.parametri360[1], &t.parametri360[2],
                   &t.parametri360[3]);
  if (ok) m = t;
  return ok;
}

LPointR PuntiMagliaCentri(const MAGLIA_CENTRI& m) {
  LPointR punti;
  // With the default record, i = 2 and j = 3 give (-5 + 3 * 0.5, 1 + 2 * 0.5) = (-3.5, 2), at
  // position 2 * 10 + 3 = 23. Multiplying by the index keeps rounding errors from adding up along
  // a row.
  for (int i = 0; i < m.ny; ++i)
    for (int j = 0; j < m.nx; ++j) punti.Aggiungi(m.x0 + j * m.dx, m.y0 + i * m.dy);
  return punti;
}
