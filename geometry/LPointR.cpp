/*
 * Implements the point list over a vector: editing, searching, sorting, bounds and file input and
 * output. Searches without a tolerance and list equality rely on PuntiCoincidenti, while the sorts
 * are stable and use the comparison functions for x, y or z. The text reader builds a separate
 * vector and replaces the contents only on success.
 */
#include "geometry/LPointR.h"

#include <algorithm>
#include <new>
#include <string>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Messaggi.h"

void LPointR::Ridimensiona(int n) {
  if (n == Numero()) return;
  // A negative count empties the list.
  p_.resize(static_cast<size_t>(std::max(n, 0)));
}

int LPointR::Aggiungi(const PointR& p) {
  try {
    p_.push_back(p);
  } catch (const std::bad_alloc&) {
    Messaggio("Errore allocazione " + std::to_string(Numero()));
    return 0;
  }
  return Numero();
}

int LPointR::Inserisci(int i, const PointR& p) {
  if (p_.empty()) return Aggiungi(p);
  // An index out of range is moved to the nearest end, not refused.
  i = std::clamp(i, 0, Numero());
  p_.insert(p_.begin() + i, p);
  return Numero();
}

int LPointR::Elimina(int i) {
  if (p_.empty()) return 0;
  if (i >= 0 && i < Numero()) p_.erase(p_.begin() + i);
  return Numero();
}

int LPointR::Cerca(const PointR& p, double tolleranza, int inizio) const {
  const int n = Numero();
  // With a tolerance `inizio` is ignored and the whole list is scanned. Squared distances are
  // compared, and the strict < keeps the first of equally near points.
  if (tolleranza != 0.0) {
    double migliore = 1e10;
    int indice = -1;
    for (int i = 0; i < n; ++i) {
      const double d = (p_[static_cast<size_t>(i)] - p).ModuloQuadro();
      if (d < migliore) {
        migliore = d;
        indice = i;
      }
    }
    return indice >= 0 && migliore <= tolleranza * tolleranza ? indice : -1;
  }
  if (inizio < 0 || inizio >= n) return -1;
  // Half the range, rounded up, covers every index: for 5 points the order is 0, 4, 1, 3, 2. With
  // coinciding points at 1 and 4 the result is therefore 4, not the lowest index.
  const int meta = (n - inizio + 1) / 2;
  for (int k = 0; k < meta; ++k) {
    if (PuntiCoincidenti(p_[static_cast<size_t>(inizio + k)], p)) return inizio + k;
    if (PuntiCoincidenti(p_[static_cast<size_t>(n - 1 - k)], p)) return n - 1 - k;
  }
  return -1;
}

int LPointR::AggiungiUnico(const PointR& p, int indice) {
  const int trovato = Cerca(p, 0.0, 0);
  if (trovato >= 0) return indice == 1 ? trovato : -1;
  // With `indice` 1 this is the index of the new point: a fourth point gives 4 - 1 = 3. If memory
  // runs out Aggiungi returns 0 and the result is -1.
  return Aggiungi(p) - indice;
}

int LPointR::InserisciOrdinato(double x, double y, int criterio) {
  const PointR p(x, y);
  // Checked before the empty case, so another criterion never adds a point. The list must already
  // be sorted by the same criterion.
  if (criterio != 0 && criterio != 1 && criterio != -1) return -1;
  if (p_.empty()) return Aggiungi(p);
  const int k = criterio == 0 ? 0 : 1;
  const double v = p[k];
  const bool discendente = criterio == -1;
  // Key order: ascending, or descending for criterion -1.
  auto prima = [&](double a, double b) { return discendente ? a > b : a < b; };
  if (!prima(p_.front()[k], v)) return Inserisci(0, p);  // v at or before the first
  if (!prima(v, p_.back()[k])) return Aggiungi(p);       // v at or after the last
  // Both ends were dealt with above, so a point past v exists and the search does not reach end().
  const auto it = std::find_if(p_.begin(), p_.end(), [&](const PointR& q) { return prima(v, q[k]); });
  p_.insert(it, p);
  return Numero();
}

// The two components may come from different points: (1, 5) and (3, 2) give (1, 2). With no points
// to scan the starting value comes back.
PointR LPointR::Minimo(int inizio) const {
  PointR m(NESSUNO, NESSUNO);
  for (int i = std::max(inizio, 0); i < Numero(); ++i) {
    m.x = std::min(m.x, p_[static_cast<size_t>(i)].x);
    m.y = std::min(m.y, p_[static_cast<size_t>(i)].y);
  }
  return m;
}

PointR LPointR::Massimo(int inizio) const {
  PointR m(-NESSUNO, -NESSUNO);
  for (int i = std::max(inizio, 0); i < Numero(); ++i) {
    m.x = std::max(m.x, p_[static_cast<size_t>(i)].x);
    m.y = std::max(m.y, p_[static_cast<size_t>(i)].y);
  }
  return m;
}

LPointR& LPointR::Scala(double sx, double sy) {
  for (PointR& p : p_) {
    p.x *= sx;
    p.y *= sy;
  }
  return *this;
}

bool LPointR::operator==(const LPointR& l) const {
  return std::equal(p_.begin(), p_.end(), l.p_.begin(), l.p_.end(), PuntiCoincidenti);
}

void LPointR::Ordina(int flag) { std::stable_sort(p_.begin(), p_.end(), flag == 0 ? MinoreX : MinoreY); }

void LPointR::OrdinaLungo(const PointR& d) {
  if (p_.size() < 2) return;
  // The origin only shifts all keys by the same amount. For d = (1, 0) and points at x = 2, 5, 1
  // on the x axis it is at x = 3, the keys are -1, 2, -2 and the order becomes 1, 2, 5. A zero d
  // gives equal keys and leaves the order unchanged.
  const PointR origine = p_.front() + d;
  std::vector<cPoint3D> chiavi;
  chiavi.reserve(p_.size());
  for (const PointR& p : p_) chiavi.push_back(CreaPoint3D(p, ProdottoScalare(p - origine, d)));
  std::stable_sort(chiavi.begin(), chiavi.end(), MinoreZ);
  for (size_t i = 0; i < p_.size(); ++i) p_[i] = {chiavi[i].x, chiavi[i].y};
}

void LPointR::Inverti() { std::reverse(p_.begin(), p_.end()); }

int LPointR::Scrivi(ScrittoreBinario& w) const {
  ScriviPunti(w, p_);
  return 1;
}

bool LPointR::Leggi(LettoreBinario& r) { return LeggiPunti(r, p_); }

bool LPointR::LeggiTesto(FILE* f) {
  // Held until the function returns, so the decimal separator is a point whatever the program's
  // locale.
  LocaleC c;
  int n = 0;
  if (!f || std::fscanf(f, "%d\n", &n) != 1 || n < 0) return false;
  std::vector<PointR> letti;
  for (int i = 0; i < n; ++i) {
    PointR p;
    // Both coordinates must be read; a short file fails here with the list untouched, though the
    // file position has moved.
    if (p.LeggiTesto(f, 1) != 2) return false;
    letti.push_back(p);
  }
  p_ = std::move(letti);
  return true;
}
