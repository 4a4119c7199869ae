/*
 * Collects polygons and finds a vertex among them; Aggiungi fixes the orientation on its own copy,
 * so the caller's polygon keeps its direction.
 */
#include "geometry/PolilineaRegione.h"

#include <utility>

int cRegione::Aggiungi(cPoligono P) {
  if (P.Area() < 0) P.InvertiVerso();
  poligoni_.push_back(std::move(P));
  return NumeroPoligoni();
}

int cRegione::CercaVertice(const PointR& P, int* poligono) const {
  for (int k = 0; k < NumeroPoligoni(); ++k) {
    const int v = poligoni_[static_cast<size_t>(k)].CercaVertice(P);
    if (v >= 0) {
      if (poligono) *poligono = k;
      return v;
    }
  }
  return -1;
}
