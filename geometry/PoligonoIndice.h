#pragma once
// Spatial indices behind the polygon operations on large outlines. They only
// narrow the candidates; every answer is then settled by the same tests, in
// the same order, as a plain scan would make, so the results do not change.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/PointR.h"

namespace poligono_interno {

// Outlines with fewer vertices than this are scanned: below it an index costs
// more than it saves. A variable so that tests can force either path.
extern int sogliaIndice;

// An absolute slack for the rounding of coordinates near p.
inline double MargineArrotondamento(const PointR& p) { return 1e-9 * (1.0 + std::fabs(p.x) + std::fabs(p.y)); }

struct Riquadro {
  double xmin, ymin, xmax, ymax;

  static Riquadro DiSegmento(const PointR& a, const PointR& b, double margine);
  static Riquadro AttornoA(const PointR& p, double r) { return {p.x - r, p.y - r, p.x + r, p.y + r}; }
  bool Interseca(const Riquadro& r) const {
    return xmin <= r.xmax && r.xmin <= xmax && ymin <= r.ymax && r.ymin <= ymax;
  }
  bool Contiene(const Riquadro& r) const {
    return xmin <= r.xmin && r.xmax <= xmax && ymin <= r.ymin && r.ymax <= ymax;
  }
  void Includi(const PointR& p);
};

// A uniform grid over a fixed set of boxes. Not for concurrent use: a query
// marks the boxes it has seen.
class IndiceRiquadri {
public:
  // False, leaving the index empty, when a box is not finite or the boxes
  // would fill the grid many times over (long diagonal edges): scan then.
  bool Costruisci(std::vector<Riquadro> riquadri);
  bool Pronto() const { return !riquadri_.empty(); }
  const Riquadro& Ingombro() const { return ingombro_; }
  // The boxes meeting q, ascending by index.
  void Cerca(const Riquadro& q, std::vector<int>& trovati) const;
  // The boxes that may meet the line through p with direction d, widened by
  // `margine` (a superset), ascending by index.
  void CercaLungoRetta(const PointR& p, const PointR& d, double margine, std::vector<int>& trovati) const;

private:
  int Colonna(double x) const;
  int Riga(double y) const;
  bool NuovoGiro() const;
  void Raccogli(int x, int y, std::vector<int>& trovati) const;

  std::vector<Riquadro> riquadri_;
  Riquadro ingombro_{};
  int nx_ = 0, ny_ = 0;
  double passoX_ = 0.0, passoY_ = 0.0, inversoX_ = 0.0, inversoY_ = 0.0;
  std::vector<int> inizioCella_;  // nx*ny + 1 offsets into idCella_
  std::vector<int> idCella_;
  mutable std::vector<uint32_t> visto_;
  mutable uint32_t giro_ = 0;
};

// Points grouped by cells of a fixed size, for "is any point within d of P"
// with d much smaller than the cell. Grows as points are added.
class GrigliaPunti {
public:
  struct Voce {
    PointR p;
    int gruppo;
    int indice;
  };
  explicit GrigliaPunti(double cella = 1e-4) : cella_(cella) {}
  void Aggiungi(const PointR& p, int gruppo, int indice);
  void Svuota() { celle_.clear(); }
  // Calls f(voce) for each point that may lie within d of p (a superset:
  // the caller measures).
  template <typename F>
  void PerOgniVicino(const PointR& p, double d, F&& f) const {
    const int64_t x0 = Chiave(p.x - d), x1 = Chiave(p.x + d), y0 = Chiave(p.y - d), y1 = Chiave(p.y + d);
    for (int64_t x = x0; x <= x1; ++x)
      for (int64_t y = y0; y <= y1; ++y) {
        const auto it = celle_.find(Unisci(x, y));
        if (it == celle_.end()) continue;
        for (const Voce& v : it->second) f(v);
      }
  }

private:
  int64_t Chiave(double v) const;
  static uint64_t Unisci(int64_t x, int64_t y) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
  }

  double cella_;
  std::unordered_map<uint64_t, std::vector<Voce>> celle_;
};

}  // namespace poligono_interno
