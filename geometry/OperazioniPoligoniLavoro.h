#pragma once
// The working structures of the polygon walks: outlines with the crossing
// points put in, the pieces found so far and the piece being walked. Each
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
  // cPoligono::CercaVertice with the default tolerance.
  int Cerca(const PointR& q) const;
  // cPoligono::VerticeSuccessivoA and VerticePrecedenteA.
  PointR Successivo(const PointR& q) const;
  PointR Precedente(const PointR& q) const;
  // cPoligono::PuntoInterno with the outline counting as inside.
  bool DentroOSopra(const PointR& q) const { return regione_.PuntoInterno(q, 1) != 0; }

private:
  cPoligono p_;
  TQVRegionR regione_;
  IndiceRiquadri vertici_;
};

// The finished pieces of a walk.
class Pezzi {
public:
  const std::vector<cPoligono>& Tutti() const { return pezzi_; }
  std::vector<cPoligono>& Tutti() { return pezzi_; }
  void Aggiungi(cPoligono p);
  // Some piece has a vertex at q (cPoligono::CercaVertice).
  bool HaVertice(const PointR& q) const;
  // How many pieces have an edge joining p1 and p2 (cPoligono::CercaLato).
  int ConLato(const PointR& p1, const PointR& p2) const;

private:
  // Puts the pieces not yet indexed into the grid once there are enough vertices.
  bool Indicizza() const;

  std::vector<cPoligono> pezzi_;
  int vertici_ = 0;
  mutable GrigliaPunti griglia_;
  mutable size_t indicizzati_ = 0;
};

// The piece being walked: its vertices are searched at every step.
class PezzoCorrente {
public:
  cPoligono& Poligono() { return p_; }
  // cPoligono::AggiungiVertice.
  int Aggiungi(const PointR& q, int chiudi);
  // cPoligono::CercaVertice(q) >= 0.
  bool HaVertice(const PointR& q) const;
  // One step of the walk onto q; false when the walk ends there: back on a
  // vertex the piece holds (q is then appended as it is, to be cut off as the
  // tail) or closing the outline.
  bool Avanza(const PointR& q);

private:
  cPoligono p_;
  mutable GrigliaPunti griglia_;
  mutable int indicizzati_ = 0;
};

}  // namespace poligono_interno
