#pragma once
// Helpers over plain arrays: removal and insertion in heap blocks, sorting
// and de-duplication of point and value arrays, refinement of an ascending
// value array.
//
// The heap blocks are those of the std::malloc family (DefVetInt,
// DefVetDouble, DefVetPointR, and blocks grown here from null), reallocated by
// exactly one item per change; they hold only trivially copyable items, so
// moving them with their bytes is sound.
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "geometry/PointR.h"

// Distance below which two points of an array are merged.
inline constexpr double TOLL_FUSIONE_PUNTI = 1e-5;

// Removes item i of the block of *n items, which shrinks by one (freed and
// null at 0). False, with nothing changed, when i is not an item's index or
// the block is empty or null.
template <typename T>
bool EliminaElemento(int i, int* n, T** blocco) {
  static_assert(std::is_trivially_copyable_v<T>, "heap blocks hold plain items only");
  if (!*blocco || *n <= 0 || i < 0 || i >= *n) return false;
  std::memmove(*blocco + i, *blocco + i + 1, sizeof(T) * static_cast<size_t>(*n - 1 - i));
  --*n;
  if (*n == 0) {
    std::free(*blocco);
    *blocco = nullptr;
  } else if (void* p = std::realloc(*blocco, sizeof(T) * static_cast<size_t>(*n))) {
    *blocco = static_cast<T*>(p);  // a failed shrink keeps the larger block, which is fine
  }
  return true;
}

// Inserts a copy of the item at index i (clamped to 0 ... *n, so *n appends)
// of the block of *n items, allocated when null; *n grows by one.
template <typename T>
bool InserisciElemento(int i, int* n, T** blocco, const T& elemento) {
  static_assert(std::is_trivially_copyable_v<T>, "heap blocks hold plain items only");
  const T copia = elemento;  // it may live inside the block being moved
  const int vecchio = *blocco ? *n : 0;
  void* p = std::realloc(*blocco, sizeof(T) * static_cast<size_t>(vecchio + 1));
  if (!p) throw std::bad_alloc();
  *blocco = static_cast<T*>(p);
  i = i < 0 ? 0 : (i > vecchio ? vecchio : i);
  std::memmove(*blocco + i + 1, *blocco + i, sizeof(T) * static_cast<size_t>(vecchio - i));
  std::memcpy(static_cast<void*>(*blocco + i), &copia, sizeof(T));
  *n = vecchio + 1;
  return true;
}

// Frees the block (when not null) and sets the pointer to null.
template <typename T>
void Libera(T** blocco) {
  std::free(*blocco);
  *blocco = nullptr;
}

// Frees each non-null block of an array of n block pointers, then the array.
template <typename T>
void LiberaVettorePuntatori(T*** vettore, int n) {
  if (!*vettore) return;
  for (int i = 0; i < n; ++i) Libera(&(*vettore)[i]);
  Libera(vettore);
}

// Ascending by x (flag 0) or by y (flag 1). Equal keys keep their order.
void OrdinaPunti(PointR* punti, int n, int flag);
// Ascending by x then y (flag 0) or by y then x (flag 1).
void OrdinaPuntiXY(PointR* punti, int n, int flag);

// Removes the first point of each consecutive pair closer than the tolerance
// in x (criterion 0), in y (1) or in distance (2), with the item of the same
// index of `parallelo` when given, until a pass finds none. Any other
// criterion removes nothing. Returns the new count.
int EliminaPuntiDoppi(PointR* punti, int n, int criterio, double tolleranza, int* parallelo = nullptr);
// Removes each point that has a later point closer than TOLL_FUSIONE_PUNTI;
// with `valori`, the value of the removed point goes too and the point kept
// takes the smaller of the two values. Returns the new count.
int EliminaPuntiCoincidenti(PointR* punti, int n, double* valori = nullptr);
// Removes the first value of each consecutive pair closer than the tolerance.
// Returns the new count.
int EliminaValoriDoppi(double* valori, int n, double tolleranza);

// Inserts equally spaced values into each gap of the ascending values wider
// than `passoMassimo`: k parts with k = Arrotonda(gap / passo), one more when
// the parts are still too wide. The values are lengths in metres, and wider
// means so at the program's resolution (geometry/Lunghezze.h): a gap equal to
// the step is left whole. The vector grows as needed; a step that is not
// positive changes nothing. Returns the new count.
int InfittisciValori(std::vector<double>& valori, double passoMassimo);

// Ordinates at abscissa x of a vertex chain: the first vertex whose x equals x
// to a thousandth gives *y1 and 1; when the next vertex stands within 0.001
// on the same x (a vertical step), its y goes to *y2 and the result is 2.
// 0, with nothing written, when no vertex has that abscissa.
int OrdinateInAscissa(int n, const PointR* punti, double x, double* y1, double* y2);
