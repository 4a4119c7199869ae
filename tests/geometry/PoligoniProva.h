#pragma once
// Polygons of the geometry tests, written out vertex by vertex.
#include <initializer_list>
#include <vector>

#include "geometry/Poligono.h"

// The vertices as given, without the closing rule.
inline cPoligono Da(std::initializer_list<PointR> punti) {
  cPoligono p;
  for (const PointR& v : punti) p.AggiungiVertice(v, 0);
  return p;
}

inline std::vector<PointR> Vertici(const cPoligono& p) {
  return std::vector<PointR>(p.Vertici(), p.Vertici() + p.NumeroVertici());
}
