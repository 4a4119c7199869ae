/*
 * Narrows the candidates for geometric tests with a uniform grid of boxes and a hashed grid of
 * points. Building the box grid sizes the cells and lists in each the boxes that overlap it. A
 * query gathers ids from the cells it covers, uses a per-query stamp to take a box once, and sorts
 * the result. The point grid has no build step and fills as points are added.
 */
#include "geometry/PoligonoIndice.h"

#include <algorithm>
#include <cmath>

namespace poligono_interno {

int sogliaIndice = 48;

namespace {

// Cells per box allowed on average before the grid is given up.
constexpr size_t CELLE_PER_RIQUADRO = 24;
// Side of the grid in cells at most.
constexpr int LATO_MASSIMO = 2048;

}  // namespace

Riquadro Riquadro::DiSegmento(const PointR& a, const PointR& b, double margine) {
  return {std::min(a.x, b.x) - margine, std::min(a.y, b.y) - margine, std::max(a.x, b.x) + margine,
          std::max(a.y, b.y) + margine};
}

void Riquadro::Includi(const PointR& p) {
  xmin = std::min(xmin, p.x);
  ymin = std::min(ymin, p.y);
  xmax = std::max(xmax, p.x);
  ymax = std::max(ymax, p.y);
}

// Registration and queries place a coordinate by the same rule, so the cell
// bounds used for walking a line only need to agree with it within the margin.
int IndiceRiquadri::Colonna(double x) const {
  const double c = (x - ingombro_.xmin) * inversoX_;
  // The negated test sends NaN and anything left of the grid to column 0. The upper clamp comes
  // before the cast, which is undefined for values too large for int. With xmin 0, a step of 10
  // and 4 columns, 25 gives 2, and 40, the right edge, gives 3.
  return !(c >= 1.0) ? 0 : (c >= nx_ ? nx_ - 1 : static_cast<int>(c));
}

int IndiceRiquadri::Riga(double y) const {
  const double r = (y - ingombro_.ymin) * inversoY_;
  return !(r >= 1.0) ? 0 : (r >= ny_ ? ny_ - 1 : static_cast<int>(r));
}

bool IndiceRiquadri::Costruisci(std::vector<Riquadro> riquadri) {
  // Clearing first makes Pronto() false on each early return below, whatever the grid fields then
  // hold.
  riquadri_.clear();
  if (riquadri.empty()) return false;
  Riquadro t = riquadri.front();
  for (const Riquadro& r : riquadri) {
    if (!std::isfinite(r.xmin) || !std::isfinite(r.xmax) || !std::isfinite(r.ymin) || !std::isfinite(r.ymax))
      return false;
    t.xmin = std::min(t.xmin, r.xmin);
    t.ymin = std::min(t.ymin, r.ymin);
    t.xmax = std::max(t.xmax, r.xmax);
    t.ymax = std::max(t.ymax, r.ymax);
  }
  ingombro_ = t;
  // About one cell per box, shaped like the whole.
  const double w = t.xmax - t.xmin, h = t.ymax - t.ymin;
  const double n = static_cast<double>(riquadri.size());
  if (w > 0 && h > 0) {
    // For 100 boxes over 400 by 100 this gives sqrt(400) = 20 columns and sqrt(25) = 5 rows, that
    // is 100 square cells.
    nx_ = static_cast<int>(std::clamp(std::ceil(std::sqrt(n * w / h)), 1.0, double(LATO_MASSIMO)));
    ny_ = static_cast<int>(std::clamp(std::ceil(std::sqrt(n * h / w)), 1.0, double(LATO_MASSIMO)));
  } else {
    nx_ = w > 0 ? static_cast<int>(std::min(n, double(LATO_MASSIMO))) : 1;
    ny_ = h > 0 ? static_cast<int>(std::min(n, double(LATO_MASSIMO))) : 1;
  }
  passoX_ = w / nx_;
  passoY_ = h / ny_;
  inversoX_ = passoX_ > 0 ? 1.0 / passoX_ : 0.0;
  inversoY_ = passoY_ > 0 ? 1.0 / passoY_ : 0.0;

  std::vector<int> conta(static_cast<size_t>(nx_) * ny_ + 1, 0);
  size_t totale = 0;
  for (const Riquadro& r : riquadri) {
    const size_t celle = static_cast<size_t>(Colonna(r.xmax) - Colonna(r.xmin) + 1) *
                         static_cast<size_t>(Riga(r.ymax) - Riga(r.ymin) + 1);
    totale += celle;
    if (totale > CELLE_PER_RIQUADRO * riquadri.size() + 64) return false;
  }
  for (const Riquadro& r : riquadri)
    for (int y = Riga(r.ymin); y <= Riga(r.ymax); ++y)
      for (int x = Colonna(r.xmin); x <= Colonna(r.xmax); ++x) ++conta[static_cast<size_t>(y) * nx_ + x + 1];
  for (size_t i = 1; i < conta.size(); ++i) conta[i] += conta[i - 1];
  // The prefix sums in conta mark where each cell's run starts. They are copied here because the
  // filling loop below advances conta as its write positions.
  inizioCella_ = conta;
  idCella_.assign(totale, 0);
  for (size_t k = 0; k < riquadri.size(); ++k) {
    const Riquadro& r = riquadri[k];
    for (int y = Riga(r.ymin); y <= Riga(r.ymax); ++y)
      for (int x = Colonna(r.xmin); x <= Colonna(r.xmax); ++x)
        idCella_[static_cast<size_t>(conta[static_cast<size_t>(y) * nx_ + x]++)] = static_cast<int>(k);
  }
  visto_.assign(riquadri.size(), 0);
  riquadri_ = std::move(riquadri);
  giro_ = 0;
  return true;
}

bool IndiceRiquadri::NuovoGiro() const {
  if (riquadri_.empty()) return false;
  // Raising giro_ makes the old stamps stale without clearing visto_. Once the counter wraps to 0,
  // old stamps could match again, so they are wiped and counting restarts at 1.
  if (++giro_ == 0) {
    std::fill(visto_.begin(), visto_.end(), 0);
    giro_ = 1;
  }
  return true;
}

void IndiceRiquadri::Raccogli(int x, int y, std::vector<int>& trovati) const {
  const size_t c = static_cast<size_t>(y) * nx_ + x;
  for (int k = inizioCella_[c]; k < inizioCella_[c + 1]; ++k) {
    const int id = idCella_[static_cast<size_t>(k)];
    if (visto_[static_cast<size_t>(id)] == giro_) continue;
    visto_[static_cast<size_t>(id)] = giro_;
    trovati.push_back(id);
  }
}

void IndiceRiquadri::Cerca(const Riquadro& q, std::vector<int>& trovati) const {
  trovati.clear();
  if (!q.Interseca(ingombro_) || !NuovoGiro()) return;
  for (int y = Riga(q.ymin); y <= Riga(q.ymax); ++y)
    for (int x = Colonna(q.xmin); x <= Colonna(q.xmax); ++x) Raccogli(x, y, trovati);
  // Cells are coarser than boxes, and a query reaching outside the grid is clamped to the border
  // cells, so the ids are checked against the real boxes.
  trovati.erase(std::remove_if(trovati.begin(), trovati.end(),
                               [&](int id) { return !riquadri_[static_cast<size_t>(id)].Interseca(q); }),
                trovati.end());
  std::sort(trovati.begin(), trovati.end());
}

void IndiceRiquadri::CercaLungoRetta(const PointR& p, const PointR& d, double margine, std::vector<int>& trovati) const {
  trovati.clear();
  if (!NuovoGiro()) return;
  // Along the main axis of the line, cell band by cell band: in each band the
  // line spans a range across, widened by the margin.
  const bool lungoX = std::fabs(d.x) >= std::fabs(d.y);
  const int bande = lungoX ? nx_ : ny_;
  const double inizio = lungoX ? ingombro_.xmin : ingombro_.ymin;
  const double passo = lungoX ? passoX_ : passoY_;
  const double pendenza = lungoX ? d.y / d.x : d.x / d.y;
  const double p0 = lungoX ? p.x : p.y, q0 = lungoX ? p.y : p.x;
  // Turns a distance perpendicular to the line into one along the cross axis: at slope 1 a margin
  // of 0.1 becomes about 0.141. Following the main axis keeps the slope within 1 in size.
  const double allarga = margine * std::sqrt(1.0 + pendenza * pendenza);
  for (int b = 0; b < bande; ++b) {
    // The first and last bands reach out to the boxes' edges.
    const double u0 = b == 0 ? inizio : inizio + b * passo;
    const double u1 = b == bande - 1 ? (lungoX ? ingombro_.xmax : ingombro_.ymax) : inizio + (b + 1) * passo;
    const double v0 = q0 + (u0 - margine - p0) * pendenza, v1 = q0 + (u1 + margine - p0) * pendenza;
    const double lo = std::min(v0, v1) - allarga, hi = std::max(v0, v1) + allarga;
    if (lungoX) {
      if (hi < ingombro_.ymin || lo > ingombro_.ymax) continue;
      for (int y = Riga(lo); y <= Riga(hi); ++y) Raccogli(b, y, trovati);
    } else {
      if (hi < ingombro_.xmin || lo > ingombro_.xmax) continue;
      for (int x = Colonna(lo); x <= Colonna(hi); ++x) Raccogli(x, b, trovati);
    }
  }
  std::sort(trovati.begin(), trovati.end());
}

int64_t GrigliaPunti::Chiave(double v) const {
  // Rounding down rather than towards zero keeps the cells around the origin equal in size: with a
  // cell of 1e-4, -0.00005 falls in cell -1 and 0.00005 in cell 0.
  const double c = std::floor(v / cella_);
  if (!(c > -4e18 && c < 4e18)) return 0;
  return static_cast<int64_t>(c);
}

void GrigliaPunti::Aggiungi(const PointR& p, int gruppo, int indice) {
  // Two cells may hash to the same key. Their points then share a list, which only adds candidates
  // for the caller to measure.
  celle_[Unisci(Chiave(p.x), Chiave(p.y))].push_back({p, gruppo, indice});
}

}  // namespace poligono_interno
