/*
 * Builds and resizes int and double blocks on the C heap, which lets std::realloc resize them
 * later. The builders share one zero-filling allocator that throws when memory runs out, so a null
 * result from them means an empty size.
 */
#include "geometry/Array.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

template <typename T>
T* Alloca(int n) {
  // n must be positive: calloc may return null for zero items, which the next line would take for
  // exhausted memory.
  auto* p = static_cast<T*>(std::calloc(static_cast<size_t>(n), sizeof(T)));
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

int* DefVetInt(int n, int valore, const int* sorgente, int ultimo) {
  if (n <= 0) return nullptr;
  int* v = Alloca<int>(n);
  if (sorgente) {
    std::memcpy(v, sorgente, sizeof(int) * static_cast<size_t>(n));
  } else if (valore != 0) {
    for (int i = 0; i < n; ++i) v[i] = valore;
  } else if (ultimo != -1) {
    for (int i = 0; i < n; ++i) v[i] = i;
  }
  return v;
}

double* DefVetDouble(int n, double valore, const double* sorgente) {
  if (n <= 0) return nullptr;
  double* v = Alloca<double>(n);
  if (sorgente) {
    std::memcpy(v, sorgente, sizeof(double) * static_cast<size_t>(n));
  } else if (valore != 0.0) {
    for (int i = 0; i < n; ++i) v[i] = valore;
  }
  return v;
}

void RidimVetInt(int n, int** v, int vecchioNumero) {
  if (n <= 0) {
    std::free(*v);
    *v = nullptr;
    return;
  }
  // *v is replaced only after the check, so when this throws the caller still owns the old block.
  auto* nuovo = static_cast<int*>(std::realloc(*v, sizeof(int) * static_cast<size_t>(n)));
  if (!nuovo) throw std::bad_alloc();
  if (vecchioNumero != -1 && vecchioNumero < n) {
    // Growing from 3 to 5 clears items 3 and 4; a negative old count other than -1 clears the
    // whole block.
    const int da = vecchioNumero < 0 ? 0 : vecchioNumero;
    std::memset(nuovo + da, 0, sizeof(int) * static_cast<size_t>(n - da));
  }
  *v = nuovo;
}

int** DefMatInt(int righe, int colonne, const int* valore) {
  if (righe <= 0) return nullptr;
  int** m = Alloca<int*>(righe);
  if (colonne > 0) {
    for (int i = 0; i < righe; ++i) {
      m[i] = Alloca<int>(colonne);
      if (valore)
        for (int j = 0; j < colonne; ++j) m[i][j] = *valore;
    }
  }
  return m;
}

void LiberaMatInt(int** m, int righe) {
  if (!m) return;
  for (int i = 0; i < righe; ++i) std::free(m[i]);
  std::free(m);
}
