#pragma once
// Open polyline: ground profiles, the free outline and the back of the block,
// reinforcement lines, diagrams read as a function y(x).
//
// Copies are deep. A copy-constructed polyline is never highlighted, while
// assignment carries the highlight along with the points.
//
// Binary form (inside other records): int32 count, then the points as pairs
// of doubles; the highlight is not stored.
//
// Up to `InLinea` points are held in place: an interface of a displacement
// model carries four short stress polylines, read, copied and freed with no
// allocation.
#include <utility>
#include <vector>

#include "geometry/ListaInLinea.h"
#include "geometry/PointR.h"
#include "platform/FlussoBinario.h"

class LPointR;
class LettoreBinario;
class ScrittoreBinario;
class QV_Dxf;
struct TBrush;
struct TPen;

// Slopes of segments closer to vertical than this are not extended.
inline constexpr double POL_TOLL_VERTICALE = 1e-8;

class cPolilinea {
public:
  // 1: drawn with a red pen.
  int evidenziata = 0;

  cPolilinea() = default;
  cPolilinea(const PointR* punti, int n);
  explicit cPolilinea(const LPointR& punti);
  cPolilinea(const cPolilinea& altra) : p_(altra.p_) {}
  cPolilinea& operator=(const cPolilinea& altra);
  // Moves follow the copies: the points go across, the highlight only by assignment.
  cPolilinea(cPolilinea&& altra) noexcept : p_(std::move(altra.p_)) {}
  cPolilinea& operator=(cPolilinea&& altra) noexcept {
    if (this != &altra) {
      p_ = std::move(altra.p_);
      evidenziata = altra.evidenziata;
    }
    return *this;
  }

  void Svuota();
  bool Vuota() const { return p_.empty(); }
  int NumeroPunti() const { return static_cast<int>(p_.size()); }
  // Address of point i, no bounds check.
  PointR* operator[](int i) { return &p_[static_cast<size_t>(i)]; }
  const PointR* operator[](int i) const { return &p_[static_cast<size_t>(i)]; }
  PointR* UltimoPunto() { return &p_.back(); }
  const PointR* UltimoPunto() const { return &p_.back(); }
  // Unit vector from point i to point i + 1.
  PointR DirezioneTratto(int i) const;

  // Appends P unless it coincides with a point already there or, with
  // `crescente` set, unless it would go back in x by half a millimetre or more.
  // Returns the new count, 0 when refused.
  int Aggiungi(const PointR& P, int crescente = 0);
  // P becomes point i (clamped to 0 … count); returns the new count.
  int Inserisci(int i, const PointR& P);
  // Removes point i (nothing when out of range); returns the new count.
  int Rimuovi(int i);
  // Index of a point coinciding with P, searched from both ends towards the middle; -1 when none.
  int Cerca(const PointR& P) const;
  // (largest x, largest y), from (-1e20, -1e20).
  PointR Massimo() const;
  // The point with the smallest (largest) x, the first on ties; (1e20, 1e20)
  // ((-1e20, -1e20)) when empty.
  PointR PuntoMinX() const;
  PointR PuntoMaxX() const;
  // Whether x (y with suY) increases along the polyline, compared at a tenth
  // of a millimetre: with nonStretta equal values are allowed. True below 2 points.
  bool Monotona(int suY, int nonStretta) const;
  // y at x of the polyline read as a function: linear on the segment holding
  // x, extended along the end segments; a polyline whose x never increases is
  // read towards -x. *tratto (segment used) and *pendenza (dy/dx) when given.
  // Where no segment serves, slope 0 and: beyond a vertical end segment the
  // y of the polyline's end on that side (that end segment); with a single
  // point its y, with none 0 (segment -1).
  double InterpolaY(double x, int* tratto = nullptr, double* pendenza = nullptr) const;
  // P lies on one of the segments.
  bool ContienePunto(const PointR& P) const;
  void InvertiVerso();
  // The points times the scale as an open line. A given pen or brush becomes
  // the context's own first; the line takes the pen's width and style, in
  // red when highlighted. The pen is put back afterwards, the brush is not.
  // Nothing for an empty polyline.
  void Disegna(QV_Dxf* dc, double scala, const TPen* penna = nullptr, const TBrush* pennello = nullptr) const;
  // The same with every point moved by `origine` (logical units) after scaling.
  void Disegna(QV_Dxf* dc, double scala, const PointR& origine, const TPen* penna = nullptr,
               const TBrush* pennello = nullptr) const;

  int Scrivi(ScrittoreBinario& w) const;
  // False on a truncated or corrupt stream; the polyline then stays as it
  // was. The highlight keeps its value. Inline: the records of a model read
  // a few of these each.
  bool Leggi(LettoreBinario& r) {
    int32_t n = 0;
    const uint8_t* b = r.BloccoContato(n, 16);
    if (!b) return false;
    PointR* d = p_.Misura(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i, b += 16)
      d[i] = DecodificaPunto(b);
    return true;
  }

  // Points held with no allocation of their own (the solver's integration
  // points, five by default, and a spare).
  static constexpr int InLinea = 6;

private:
  ListaInLinea<PointR, InLinea> p_;
};
