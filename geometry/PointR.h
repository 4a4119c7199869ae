#pragma once
// The value types under every geometric computation: the 2-D point or vector
// `PointR`, the 3-D point `cPoint3D`, the integer triple `TPOINT3D` (key of a
// displacement model); the device point `TPoint` is the canvas's.
//
// Conventions: a cross product a×b is positive when b lies counter-clockwise
// of a; the normal of a direction is its right-hand unit normal (y, -x); two
// points coincide when their squared distance is below `TOLL_COINCIDENTI`.
#include <cmath>
#include <cstdio>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/CanvasTipi.h"
#include "platform/FlussoBinario.h"


// Squared distance below which two points are the same point (strictly less).
inline constexpr double TOLL_COINCIDENTI = 1e-16;
// "None found": the start of minimum searches (negated for maxima).
inline constexpr double NESSUNO = 1e20;


class PointR {
public:
  double x = 0.0;
  double y = 0.0;

  constexpr PointR() = default;
  constexpr PointR(double x_, double y_) : x(x_), y(y_) {}
  constexpr explicit PointR(double v) : x(v), y(v) {}

  void Imposta(double v) { x = y = v; }

  PointR& operator+=(const PointR& p) { x += p.x; y += p.y; return *this; }
  PointR& operator-=(const PointR& p) { x -= p.x; y -= p.y; return *this; }
  PointR& operator*=(double k) { x *= k; y *= k; return *this; }
  PointR& operator/=(double k) { x /= k; y /= k; return *this; }
  PointR operator+(const PointR& p) const { return {x + p.x, y + p.y}; }
  PointR operator-(const PointR& p) const { return {x - p.x, y - p.y}; }
  PointR operator*(double k) const { return {x * k, y * k}; }
  PointR operator/(double k) const { return {x / k, y / k}; }
  double& operator[](int i) { return i == 0 ? x : y; }
  double operator[](int i) const { return i == 0 ? x : y; }
  // Exact equality of both components; use PuntiCoincidenti for geometry.
  bool operator==(const PointR& p) const { return x == p.x && y == p.y; }
  bool operator!=(const PointR& p) const { return !(*this == p); }

  double Modulo() const { return std::sqrt(x * x + y * y); }
  double ModuloQuadro() const { return x * x + y * y; }
  // Distance from q, multiplied by the scale.
  double Distanza(const PointR& q, double scala = 1.0) const { return (*this - q).Modulo() * scala; }
  // Unit vector; a zero vector stays zero rather than becoming NaN.
  PointR Versore() const;
  // Right-hand unit normal (y, -x)/length; zero for a zero vector.
  PointR Normale() const;
  // Device point, halves rounded up: floor(v*scale + 0.5).
  TPoint PuntoSchermo(double scala = 1.0) const;
  // Reads "x  y" with fscanf ("%lf  %lf\n" when ultimoSullaRiga, else "%lf  %lf  ")
  // in the C locale; returns what fscanf returns.
  int LeggiTesto(FILE* f, int ultimoSullaRiga);
};

inline PointR operator*(double k, const PointR& p) { return p * k; }

inline PointR CreaPointR(double x, double y) { return {x, y}; }
inline PointR CreaPointR(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

inline double ProdottoScalare(const PointR& a, const PointR& b) { return a.x * b.x + a.y * b.y; }
inline double ProdottoVettoriale(const PointR& a, const PointR& b) { return a.x * b.y - a.y * b.x; }
inline bool PuntiCoincidenti(const PointR& a, const PointR& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < TOLL_COINCIDENTI;
}
inline void Scambia(PointR& a, PointR& b) {
  const PointR t = a;
  a = b;
  b = t;
}

// New zero-filled array of n points (null for n = 0), copied from `sorgente`
// when given and scaled by `fattore` unless it is exactly 1. A malloc-family
// block like every raw array of the geometry: free it with std::free.
PointR* DefVetPointR(int n, const PointR* sorgente = nullptr, double fattore = 1.0);

class cPoint3D {
public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr cPoint3D() = default;
  constexpr cPoint3D(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

  cPoint3D operator/(double k) const { return {x / k, y / k, z / k}; }
  cPoint3D operator*(double k) const { return {x * k, y * k, z * k}; }
  cPoint3D& operator+=(const cPoint3D& p) { x += p.x; y += p.y; z += p.z; return *this; }
  cPoint3D& operator*=(double k) { x *= k; y *= k; z *= k; return *this; }
  cPoint3D& operator/=(double k) { x /= k; y /= k; z /= k; return *this; }
  double Modulo() const { return std::sqrt(x * x + y * y + z * z); }
  void Imposta(double v) { x = y = z = v; }
  // Component by component, in place.
  void Massimo(const cPoint3D& p);
  void Minimo(const cPoint3D& p);
  cPoint3D CopiaIn(cPoint3D* destinazione) const {
    *destinazione = *this;
    return *this;
  }
};

inline cPoint3D CreaPoint3D(double x, double y, double z) { return {x, y, z}; }
inline cPoint3D CreaPoint3D(const PointR& p, double z) { return {p.x, p.y, z}; }
// New zero-filled array of n points (null for n = 0), copied from `sorgente`
// when given; free it with std::free.
cPoint3D* DefVetPoint3D(int n, const cPoint3D* sorgente = nullptr);

struct TPOINT3D {
  int x = 0;
  int y = 0;
  int z = 0;
  constexpr TPOINT3D() = default;
  constexpr TPOINT3D(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  bool operator==(const TPOINT3D&) const = default;
};

// Strict orderings for sorting. Equal keys compare false both ways, so a
// stable sort keeps their order defined.
inline bool MinoreX(const PointR& a, const PointR& b) { return a.x < b.x; }
inline bool MinoreY(const PointR& a, const PointR& b) { return a.y < b.y; }
inline bool MinoreXY(const PointR& a, const PointR& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }
inline bool MinoreYX(const PointR& a, const PointR& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }
inline bool MinoreZ(const cPoint3D& a, const cPoint3D& b) { return a.z < b.z; }

// Binary images: a PointR is its 16 bytes, x then y.
// The two doubles of a point as slots of a record's field list (platform/Campi.h).
template <class P, class V>
  requires std::is_same_v<std::remove_const_t<P>, PointR>
void CampiDi(P& p, V& v) {
  v(p.x);
  v(p.y);
}

void ScriviPunto(ScrittoreBinario& w, const PointR& p);
PointR LeggiPunto(LettoreBinario& r);
// A point from its 16 bytes, already checked.
inline PointR DecodificaPunto(const uint8_t* b) {
  return {LettoreBinario::DecodificaDouble(b), LettoreBinario::DecodificaDouble(b + 8)};
}
// A counted sequence: int32 count, then the points.
void ScriviPunti(ScrittoreBinario& w, std::span<const PointR> punti);
// False on a truncated or corrupt stream; `punti` is then untouched.
bool LeggiPunti(LettoreBinario& r, std::vector<PointR>& punti);
// n points whose count was read already: their bytes checked once, then
// decoded in one pass. False, the reader failed and `punti` empty, when fewer are left.
bool LeggiPuntiContati(LettoreBinario& r, size_t n, std::vector<PointR>& punti);
