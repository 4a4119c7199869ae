/*
 * Gives points their unit and normal vectors, screen rounding, heap arrays and text or binary
 * input and output. In binary form a point is x then y, and a list is its count followed by its
 * points, so the writing and reading functions must change together. The array makers return
 * blocks from calloc, which the caller must release with free, not delete.
 */
#include "geometry/PointR.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"

static_assert(std::is_trivially_copyable_v<PointR> && std::is_trivially_copyable_v<cPoint3D>,
              "points live in malloc-family blocks");

PointR PointR::Versore() const {
  const double m = Modulo();
  return m > 0.0 ? PointR(x / m, y / m) : PointR();
}

// The unit vector turned clockwise, with y upwards: (0, 2) gives (1, 0). A zero vector gives (0,
// 0) instead of a division by zero.
PointR PointR::Normale() const {
  const double m = Modulo();
  return m > 0.0 ? PointR(y / m, -x / m) : PointR();
}

TPoint PointR::PuntoSchermo(double scala) const {
  // Halves round upwards, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
  return {static_cast<int>(std::floor(x * scala + 0.5)), static_cast<int>(std::floor(y * scala + 0.5))};
}

// Returns fscanf's result, 2 when both coordinates were read; one that was not read keeps its old
// value.
int PointR::LeggiTesto(FILE* f, int ultimoSullaRiga) {
  LocaleC c;
  return std::fscanf(f, ultimoSullaRiga ? "%lf  %lf\n" : "%lf  %lf  ", &x, &y);
}

PointR* DefVetPointR(int n, const PointR* sorgente, double fattore) {
  if (n <= 0) return nullptr;
  auto* v = static_cast<PointR*>(std::calloc(static_cast<size_t>(n), sizeof(PointR)));
  if (!v) throw std::bad_alloc();
  if (sorgente) {
    for (int i = 0; i < n; ++i) v[i] = fattore != 1.0 ? sorgente[i] * fattore : sorgente[i];
  }
  return v;
}

void cPoint3D::Massimo(const cPoint3D& p) {
  x = std::max(x, p.x);
  y = std::max(y, p.y);
  z = std::max(z, p.z);
}

void cPoint3D::Minimo(const cPoint3D& p) {
  x = std::min(x, p.x);
  y = std::min(y, p.y);
  z = std::min(z, p.z);
}

cPoint3D* DefVetPoint3D(int n, const cPoint3D* sorgente) {
  if (n <= 0) return nullptr;
  auto* v = static_cast<cPoint3D*>(std::calloc(static_cast<size_t>(n), sizeof(cPoint3D)));
  if (!v) throw std::bad_alloc();
  if (sorgente) std::copy(sorgente, sorgente + n, v);
  return v;
}

void ScriviPunto(ScrittoreBinario& w, const PointR& p) {
  w.Double(p.x);
  w.Double(p.y);
}

PointR LeggiPunto(LettoreBinario& r) {
  const double x = r.Double();
  const double y = r.Double();
  return {x, y};
}

void ScriviPunti(ScrittoreBinario& w, std::span<const PointR> punti) {
  w.Int(static_cast<int32_t>(punti.size()));
  for (const PointR& p : punti) ScriviPunto(w, p);
}

bool LeggiPuntiContati(LettoreBinario& r, size_t n, std::vector<PointR>& punti) {
  punti.clear();
  if (n == 0) return r.Ok();
  // Checked before any point is read; dividing avoids the overflow n * 16 could have. With 40
  // bytes left, n = 3 fails.
  if (n > r.Rimanenti() / 16) {
    r.Fallisci();
    return false;
  }
  return r.Records(n, 16, punti, [](const uint8_t* b) { return DecodificaPunto(b); });
}

bool LeggiPunti(LettoreBinario& r, std::vector<PointR>& punti) {
  const int n = r.Conteggio(16);
  // Read into a local list, so a failure leaves the caller's points as they were.
  std::vector<PointR> letti;
  if (!r.Ok() || !LeggiPuntiContati(r, static_cast<size_t>(n), letti)) return false;
  punti = std::move(letti);
  return true;
}
