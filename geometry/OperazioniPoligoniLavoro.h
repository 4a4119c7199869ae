#pragma once
// The working structures of the search for a difference piece's start:
// outlines with the crossing points put in and the pieces found so far. Each
// answers exactly what the matching cPoligono query answers; on large outlines
// it finds the answer through an index instead of a scan.
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/PoligonoIndice.h"
#include "geometry/RegioneR.h"

namespace poligono_interno {

// The polygon with every crossing point put onto its outline in turn, as
// cPoligono::InserisciPuntoSuLato (closed outline, no snapping) would. The
// points must lie at least TOLL_INCROCI apart (as merged crossings do).
cPoligono ConIncroci(const cPoligono& p, const std::vector<PointR>& incroci);

// An outline that no longer changes, asked many times.
class Contorno {
public:
  explicit Contorno(cPoligono p);
  Contorno(const Contorno&) = delete;
  Contorno& operator=(const Contorno&) = delete;

  const cPoligono& Poligono() const { return p_; }
  int Numero() const { return p_.NumeroVertici(); }
  const PointR& operator[](int i) const { return *p_[i]; }
  // cPoligono::PuntoInterno with the outline counting as inside.
  bool DentroOSopra(const PointR& q) const { return regione_.PuntoInterno(q, 1) != 0; }

private:
  cPoligono p_;
  TQVRegionR regione_;
};

// The finished pieces of a walk.
class Pezzi {
public:
  const std::vector<cPoligono>& Tutti() const { return pezzi_; }
  std::vector<cPoligono>& Tutti() { return pezzi_; }
  void Aggiungi(cPoligono p);
  // Some piece has a vertex at q (cPoligono::CercaVertice).
  bool HaVertice(const PointR& q) const;

private:
  // Puts the pieces not yet indexed into the grid once there are enough vertices.
  bool Indicizza() const;

  std::vector<cPoligono> pezzi_;
  int vertici_ = 0;
  mutable GrigliaPunti griglia_;
  mutable size_t indicizzati_ = 0;
};

}  // namespace poligono_interno
