#include "model/Superficie.h"

#include <cmath>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Campi.h"
#include "platform/CampiTesto.h"

namespace {

template <class R, class V>
void CampiSuperficie(R& s, V& v) {
  v(s.P1.x);
  v(s.P1.y);
  v(s.P2.x);
  v(s.P2.y);
  v(s.inclinazione);
  v(s.terreno);
  v.Pad();
  v(s.spessore);
  v(s.puntoLontano.x);
  v(s.puntoLontano.y);
}

auto campiSuperficie = [](auto& s, auto& v) { CampiSuperficie(s, v); };

bool TerrenoValido(int t, int numeroTerreni) { return t >= 0 && t < numeroTerreni; }

}  // namespace

cSuperficie::cSuperficie(const PointR& p1, const PointR& p2, int t)
    : P1(p1), P2(p2), terreno(t), puntoLontano(p2) {
  const PointR d = p2 - p1;
  inclinazione = std::atan(d.y / d.x);
}

double cSuperficie::QuotaInAscissa(double x) const {
  return P1.y + (P2.y - P1.y) / (P2.x - P1.x) * (x - P1.x);
}

void cSuperficie::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiSuperficie); }

bool cSuperficie::operator==(const cSuperficie& o) const { return campi::Uguali(*this, o, campiSuperficie); }

bool cSuperficie::Leggi(LettoreBinario& r, int numeroTerreni) {
  cSuperficie t = *this;
  if (!campi::Leggi(r, t, campiSuperficie)) return false;
  if (!TerrenoValido(t.terreno, numeroTerreni)) {
    r.Fallisci();
    return false;
  }
  *this = t;
  return true;
}

bool cSuperficie::LeggiTesto(FILE* f, int numeroTerreni) {
  LocaleC l;
  cSuperficie t = *this;
  int terreno = 0;
  if (!campi::Linea(f, "%lf %lf %lf %lf\n", &t.P1.x, &t.P1.y, &t.P2.x, &t.P2.y)) return false;
  if (!campi::Linea(f, "%d %lf %lf\n", &terreno, &t.inclinazione, &t.spessore)) return false;
  if (!campi::Linea(f, "%lf %lf\n", &t.puntoLontano.x, &t.puntoLontano.y)) return false;
  if (numeroTerreni != SenzaVerifica && !TerrenoValido(terreno, numeroTerreni)) return false;
  t.terreno = terreno;
  *this = t;
  return true;
}

int TerrenoInPunto(std::span<const cSuperficie> strati, const PointR& p, int* indice) {
  int k = -1;
  if (!strati.empty()) {
    k = static_cast<int>(strati.size()) - 1;
    // One stratum holds every point.
    if (strati.size() == 1 || p.y >= strati[0].QuotaInAscissa(p.x)) {
      k = 0;
    } else {
      for (size_t i = 1; i < strati.size(); ++i) {
        if (strati[i - 1].QuotaInAscissa(p.x) >= p.y && p.y > strati[i].QuotaInAscissa(p.x)) {
          k = static_cast<int>(i);
          break;
        }
      }
    }
  }
  if (indice) *indice = k;
  return k < 0 ? -1 : strati[static_cast<size_t>(k)].terreno;
}
