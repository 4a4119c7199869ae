/*
 * Sorts, thins out and refines arrays of points and values. The removals work in place: they shift
 * the tail down and return the new count, while the block keeps its size and stale items stay past
 * that count. Two of them compare neighbours only, so equal items that lie apart are found only if
 * the array is sorted first.
 */
#include "geometry/ArrayUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"

namespace {

template <typename T>
void Rimuovi(T* v, int n, int i) {
  // n is the count before the removal. Copying forwards is sound on this overlap because the
  // destination starts before the source.
  std::copy(v + i + 1, v + n, v + i);
}

}  // namespace

void OrdinaPunti(PointR* punti, int n, int flag) {
  if (n < 2) return;
  std::stable_sort(punti, punti + n, flag == 0 ? MinoreX : MinoreY);
}

void OrdinaPuntiXY(PointR* punti, int n, int flag) {
  if (n < 2) return;
  std::stable_sort(punti, punti + n, flag == 0 ? MinoreXY : MinoreYX);
}

int EliminaPuntiDoppi(PointR* punti, int n, int criterio, double tolleranza, int* parallelo) {
  if (criterio < 0 || criterio > 2) return n;
  auto doppi = [&](const PointR& a, const PointR& b) {
    switch (criterio) {
      case 0: return std::fabs(b.x - a.x) < tolleranza;
      case 1: return std::fabs(b.y - a.y) < tolleranza;
      default: return (b - a).Modulo() < tolleranza;
    }
  };
  // Dropping point i makes its two neighbours adjacent, a pair this pass has already gone by,
  // hence the repeated passes. A chain collapses to its last point: x = 0, 0.6, 1.2 with tolerance
  // 1 leaves 1.2.
  for (bool trovati = true; trovati;) {
    trovati = false;
    for (int i = 0; i < n - 1;) {
      if (doppi(punti[i], punti[i + 1])) {
        Rimuovi(punti, n, i);
        if (parallelo) Rimuovi(parallelo, n, i);
        --n;
        trovati = true;
      } else {
        ++i;
      }
    }
  }
  return n;
}

int EliminaPuntiCoincidenti(PointR* punti, int n, double* valori) {
  // Removing a point creates no pair among the points before it, so the
  // search goes on from the same index instead of from the start.
  for (int i = 0; i < n;) {
    int j = i + 1;
    while (j < n && (punti[i] - punti[j]).Modulo() >= TOLL_FUSIONE_PUNTI) ++j;
    if (j == n) {
      ++i;
      continue;
    }
    if (valori) {
      // The smaller value must be stored before the shift, which moves item j to j - 1.
      valori[j] = std::min(valori[i], valori[j]);
      Rimuovi(valori, n, i);
    }
    Rimuovi(punti, n, i);
    --n;
  }
  return n;
}

int EliminaValoriDoppi(double* valori, int n, double tolleranza) {
  for (int i = 0; i < n - 1;) {
    if (std::fabs(valori[i + 1] - valori[i]) < tolleranza) {
      Rimuovi(valori, n, i);
      --n;
    } else {
      ++i;
    }
  }
  return n;
}

int InfittisciValori(std::vector<double>& valori, double passo) {
  const size_t n = valori.size();
  // Written as a negation so that a NaN step is turned away too.
  if (!(passo > 0.0) || n < 2) return static_cast<int>(n);
  // Parts of each gap first, then the values in one exactly sized block.
  std::vector<int64_t> parti(n - 1, 1);
  size_t totale = n;
  for (size_t i = 0; i + 1 < n; ++i) {
    // A gap or part equal to the step, at the program's resolution, is not wider than it.
    const double g = valori[i + 1] - valori[i];
    if (!LunghezzaMaggiore(g, passo)) continue;
    // A gap of 2.4 with step 1 rounds to 2 parts of 1.2, still too wide, so it gets 3 parts of
    // 0.8.
    int64_t k = Arrotonda(g / passo);
    if (LunghezzaMaggiore(g / static_cast<double>(k), passo)) ++k;
    parti[i] = k;
    totale += static_cast<size_t>(k - 1);
  }
  std::vector<double> fitti(totale);
  size_t j = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double h = (valori[i + 1] - valori[i]) / static_cast<double>(parti[i]);
    fitti[j++] = valori[i];
    // Each value is computed from the start of its gap, not from the one before, so rounding
    // errors do not add up.
    for (int64_t m = 1; m < parti[i]; ++m) fitti[j++] = valori[i] + static_cast<double>(m) * h;
  }
  fitti[j] = valori[n - 1];
  valori.swap(fitti);
  return static_cast<int>(valori.size());
}

int OrdinateInAscissa(int n, const PointR* punti, double x, double* y1, double* y2) {
  const int chiave = Arrotonda(x, 1000.0);
  for (int i = 0; i < n; ++i) {
    if (Arrotonda(punti[i].x, 1000.0) != chiave) continue;
    *y1 = punti[i].y;
    // The raw difference is tested here, not the rounded keys, so a step still counts when its two
    // x values round to different thousandths.
    if (i < n - 1 && std::fabs(punti[i + 1].x - punti[i].x) < 0.001) {
      *y2 = punti[i + 1].y;
      return 2;
    }
    return 1;
  }
  return 0;
}
