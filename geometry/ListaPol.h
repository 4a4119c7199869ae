#pragma once
// Owning lists of separately allocated items.
// `ListaPol`: polygons, the form in which the polygon set operations hand
// back their pieces. Each polygon is a deep copy made on insertion; copies of
// the list copy every polygon.
// `ListaSeg`: segments, held by the displacement model, which only builds and
// frees it.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/Segmento.h"

class ListaPol {
public:
  ListaPol() = default;
  ListaPol(const ListaPol& l);
  ListaPol& operator=(const ListaPol& l);
  ListaPol(ListaPol&&) noexcept = default;
  ListaPol& operator=(ListaPol&&) noexcept = default;
  ~ListaPol() = default;

  int Numero() const { return static_cast<int>(poligoni_.size()); }
  bool Vuota() const { return poligoni_.empty(); }
  // Appends a copy; returns the new count.
  int Aggiungi(const cPoligono& p);
  int Aggiungi(cPoligono&& p);
  // Polygon i; no bounds check.
  cPoligono* operator[](int i) { return poligoni_[static_cast<size_t>(i)].get(); }
  const cPoligono* operator[](int i) const { return poligoni_[static_cast<size_t>(i)].get(); }
  void Svuota() { poligoni_.clear(); }

private:
  std::vector<std::unique_ptr<cPoligono>> poligoni_;
};

class ListaSeg {
public:
  ListaSeg() = default;
  ListaSeg(const ListaSeg& l);
  ListaSeg& operator=(const ListaSeg& l);
  ListaSeg(ListaSeg&&) noexcept = default;
  ListaSeg& operator=(ListaSeg&&) noexcept = default;
  ~ListaSeg() = default;

  int Numero() const { return static_cast<int>(segmenti_.size()); }
  const cSegmento* operator[](int i) const { return segmenti_[static_cast<size_t>(i)].get(); }
  void Svuota() { segmenti_.clear(); }

  // Set to 1 on construction; kept with the list.
  int32_t indicatore = 1;

private:
  std::vector<std::unique_ptr<cSegmento>> segmenti_;
};
