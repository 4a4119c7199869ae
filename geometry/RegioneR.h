#pragma once
// A polygonal region laid over a vertex array it does not own: it answers
// whether a point lies inside, on the boundary or outside. Built for one test
// (or a run of tests on an outline that does not change); the vertices must
// outlive it.
//
// A region is convex when every vertex lies on the left of, or on, the line of
// every edge that is not degenerate: convex and counter-clockwise. Such a
// region is tested edge by edge; any other by the crossings of a chord drawn
// through the point.
#include <memory>
#include <vector>

#include "geometry/PointR.h"

namespace poligono_interno {
struct IndiceRegione;
}

class TQVRegionR {
public:
  TQVRegionR(const PointR* vertici, int n);
  ~TQVRegionR();
  TQVRegionR(const TQVRegionR&) = delete;
  TQVRegionR& operator=(const TQVRegionR&) = delete;

  // For a run of many tests on a large outline: lets the tests go through a
  // spatial index (same answers, found faster). Costs about one scan.
  void Indicizza() { indicizzabile_ = true; }

  // 1 convex and counter-clockwise, else 0 (a clockwise outline is not convex).
  int Convesso() const;
  // 1 inside, 0 outside. A point on the boundary gives `bordoInterno != 0` and
  // sets *suBordo to 1 (it is set to 0 first, when given).
  int PuntoInterno(const PointR& p, int bordoInterno, int* suBordo = nullptr) const;
  int PuntoInternoConvesso(const PointR& p, int bordoInterno, int* suBordo = nullptr) const;
  int PuntoInternoCorda(const PointR& p, int bordoInterno, int* suBordo = nullptr) const;
  // Crossings of the first usable chord through p, sorted along the chord's
  // main axis (*asse 1 = x, 2 = y); their count, 0 when no chord is usable
  // within a half turn.
  int CordaPerPunto(const PointR& p, std::vector<PointR>& incroci, int* asse) const;
  // Crossings of chord A-B with the edges, in edge order; their count.
  int IntersezioniCorda(const PointR& a, const PointR& b, std::vector<PointR>& incroci) const;

  int convesso = 0;
  int nVertici = 0;
  double xmax = -NESSUNO, xmin = NESSUNO, ymax = -NESSUNO, ymin = NESSUNO;
  const PointR* vertici = nullptr;  // borrowed

private:
  bool FuoriIngombro(const PointR& p) const;
  // The index of a large non-convex region, built on first use; null when the
  // region is scanned.
  const poligono_interno::IndiceRegione* Indice() const;
  // The crossings of the chord from p - r·d to p + r·d, from the index; false
  // when the chord's ends could touch a vertex (the scan then decides).
  bool IncrociIndicizzati(const PointR& p, const PointR& d, double r, std::vector<PointR>& incroci) const;
  bool VicinoAUnVertice(const PointR& p) const;

  mutable std::unique_ptr<poligono_interno::IndiceRegione> indice_;
  mutable bool indiceProvato_ = false;
  mutable std::vector<PointR> incroci_;
  bool indicizzabile_ = false;
};
