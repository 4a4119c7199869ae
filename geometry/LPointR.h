#pragma once
// A growable list of points, deep-copied. Binary form: int32 count, then the
// points as pairs of doubles. Text form (read only): "%d\n", then one
// "%lf  %lf\n" line per point, always in the C locale.
#include <cstdio>
#include <vector>

#include "geometry/PointR.h"

class LPointR {
public:
  LPointR() = default;

  int Numero() const { return static_cast<int>(p_.size()); }
  bool Vuota() const { return p_.empty(); }
  // Address of point i; no bounds check, as everywhere in the geometry.
  PointR* operator[](int i) { return &p_[static_cast<size_t>(i)]; }
  const PointR* operator[](int i) const { return &p_[static_cast<size_t>(i)]; }
  PointR* Ultimo() { return &p_.back(); }
  const PointR* Ultimo() const { return &p_.back(); }
  PointR* Dati() { return p_.data(); }
  const PointR* Dati() const { return p_.data(); }
  auto begin() { return p_.begin(); }
  auto end() { return p_.end(); }
  auto begin() const { return p_.begin(); }
  auto end() const { return p_.end(); }

  void Svuota() { p_.clear(); p_.shrink_to_fit(); }
  // Points beyond the old count are (0, 0).
  void Ridimensiona(int n);
  // Appends; returns the new count, or 0 (with "Errore allocazione n") when
  // memory runs out, the list unchanged.
  int Aggiungi(const PointR& p);
  int Aggiungi(double x, double y) { return Aggiungi(PointR(x, y)); }
  // Inserts before index i (appends to an empty list); returns the new count.
  int Inserisci(int i, const PointR& p);
  // Removes point i; returns the new count (0 when empty).
  int Elimina(int i);
  // Tolerance > 0: nearest point within the tolerance (first of equals wins),
  // searching from 0. Tolerance 0: a coinciding point, tested alternately from
  // `inizio` and from the end. -1 when none.
  int Cerca(const PointR& p, double tolleranza = 0.0, int inizio = 0) const;
  // Appends p unless a coinciding point is there. Found: its index when
  // `indice` is 1, else -1. Not found: new count minus `indice`.
  int AggiungiUnico(const PointR& p, int indice = 0);
  // Criterion 0 ascending x, 1 ascending y, -1 descending y; equal keys go
  // after the present ones. Returns the new count, -1 for another criterion.
  int InserisciOrdinato(double x, double y, int criterio);
  // Component-wise minimum (from (1e20, 1e20)) or maximum (from -1e20) from `inizio` on.
  PointR Minimo(int inizio = 0) const;
  PointR Massimo(int inizio = 0) const;
  LPointR& Scala(double sx, double sy);
  // Same count and coinciding points index by index.
  bool operator==(const LPointR& l) const;
  // Ascending by x (0) or y (1); stable, so equal keys keep their order.
  void Ordina(int flag);
  // Ascending by the projection (p - (p0 + d))·d, p0 the first point.
  void OrdinaLungo(const PointR& d);
  void Inverti();

  int Scrivi(ScrittoreBinario& w) const;
  // False on a truncated or corrupt stream; the list then stays as it was.
  bool Leggi(LettoreBinario& r);
  bool LeggiTesto(FILE* f);

private:
  std::vector<PointR> p_;
};
