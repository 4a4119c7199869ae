#pragma once
// A small set of polygons, each kept counter-clockwise: the pieces a walk
// along polygon outlines has collected so far. No stored form.
#include <vector>

#include "geometry/Poligono.h"

class cRegione {
public:
  int NumeroPoligoni() const { return static_cast<int>(poligoni_.size()); }
  // Polygon i, no bounds check.
  cPoligono* operator[](int i) { return &poligoni_[static_cast<size_t>(i)]; }
  const cPoligono* operator[](int i) const { return &poligoni_[static_cast<size_t>(i)]; }

  // Appends a copy of P, turned counter-clockwise when its signed area is
  // negative; returns the new count.
  int Aggiungi(cPoligono P);
  // The first polygon, in order, with a vertex within TOLL_VERTICE of P: its
  // index into *poligono (when given) and the vertex index; -1 when none,
  // *poligono then untouched.
  int CercaVertice(const PointR& P, int* poligono = nullptr) const;

private:
  std::vector<cPoligono> poligoni_;
};
