/*
 * Deep copying for the two owning lists: each copy allocates its own polygons or segments, so the
 * source and the copy can be changed or freed independently.
 */
#include "geometry/ListaPol.h"

ListaPol::ListaPol(const ListaPol& l) {
  poligoni_.reserve(l.poligoni_.size());
  for (const auto& p : l.poligoni_) poligoni_.push_back(std::make_unique<cPoligono>(*p));
}

ListaPol& ListaPol::operator=(const ListaPol& l) {
  // The copy is complete before this list changes, so a failed allocation leaves the old polygons
  // in place.
  if (this != &l) {
    ListaPol copia(l);
    *this = std::move(copia);
  }
  return *this;
}

int ListaPol::Aggiungi(const cPoligono& p) {
  poligoni_.push_back(std::make_unique<cPoligono>(p));
  return Numero();
}

int ListaPol::Aggiungi(cPoligono&& p) {
  poligoni_.push_back(std::make_unique<cPoligono>(std::move(p)));
  return Numero();
}

ListaSeg::ListaSeg(const ListaSeg& l) : indicatore(l.indicatore) {
  segmenti_.reserve(l.segmenti_.size());
  for (const auto& s : l.segmenti_) segmenti_.push_back(std::make_unique<cSegmento>(*s));
}

ListaSeg& ListaSeg::operator=(const ListaSeg& l) {
  if (this != &l) {
    ListaSeg copia(l);
    *this = std::move(copia);
  }
  return *this;
}
