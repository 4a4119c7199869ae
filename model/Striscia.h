#pragma once
// `cStriscia`: one slice of the method of slices. Its outline is cut from the
// sliding mass; the base runs from the lowest vertex at the smallest x (left
// end) to the lowest vertex at the largest x (right end).
//
// Units: lengths in m, angles in radians, forces in kg, cohesion and pore
// pressure in kg/mq (a soil's cohesion in kg/cmq times 10000; a water head in
// m times 1000). Base vectors: the direction runs from the left to the right
// end, the normal is the direction turned clockwise, distances from the base
// are positive on its left (above a base that runs towards +x).
//
// The base queries need the base ends: they are valid once `Caratteristiche`
// has set iBase1 and iBase2; before that they give (0, 0).
#include <cstdint>
#include <functional>
#include <span>

#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "geometry/Segmento.h"

class cSuperficie;
class QV_Dxf;
struct TERRENO;

// Unit weight of water, kg/m3; also turns a water head in m into kg/mq.
inline constexpr double PESO_ACQUA = 1000.0;
// Degrees to radians, as the soil records' angles are turned into the slice's.
inline constexpr double GRADI_RADIANTI = 0.017453292519943295;
// A soil's cohesion (kg/cmq) in the slice's unit (kg/mq).
inline constexpr double COESIONE_SU_MQ = 10000.0;

// What weighing a slice needs from the project around it.
struct AmbienteStriscia {
  // The soil `terreno` with its design values under the combination; false
  // when there is no such soil (its pieces then weigh nothing).
  std::function<bool(int terreno, int combinazione, TERRENO& progetto)> terrenoProgetto;
  // The design soils that the analysis keeps for the combination, by soil
  // index, read in place; a null entry or an index beyond the table sends the
  // slice to terrenoProgetto.
  std::span<const TERRENO* const> terreniTenuti;
  // Resultant (horizontal x, vertical y) of the loads of the combination on
  // the ground between two points; not set when there are no loads.
  std::function<PointR(const PointR& sinistra, const PointR& destra)> carichi;
  // The outline of the reinforced block (null or empty: no block) and the
  // soil of its first fill layer (-1: none).
  const cPoligono* contornoBlocco = nullptr;
  int terrenoRiempimento = -1;
};

class cStriscia {
public:
  // The outline at `scala` logical units per metre, filled with the
  // context's pen and brush; nothing for an empty slice.
  void Disegna(QV_Dxf* dc, double scala) const;

  cPoligono contorno;
  int iBase1 = -1;  // vertex at the left end of the base, -1 until computed
  int iBase2 = -1;  // at the right end
  double xMin = 0.0;
  double xMax = 0.0;
  double alfa = 0.0;  // inclination of the base, atan2(y2 - y1, x2 - x1)
  double area = 0.0;
  double peso = 0.0;
  double coesione = 0.0;  // design cohesion at the base
  double phi = 0.0;       // design friction angle at the base
  double b = 0.0;         // base length
  double u = 0.0;         // pore pressure at the middle of the base, never negative
  PointR baricentro;
  PointR puntoCarico;  // middle of xMin..xMax at the top of the outline
  PointR carico;       // resultant of the loads on the top: x horizontal, y vertical
  double Fh = 0.0;     // seismic forces kh W and kv W
  double Fv = 0.0;
  double N = 0.0;  // effective normal force on the base
  double T = 0.0;  // shear force mobilised for the current safety factor
  // Interslice forces: horizontal on the left and right side, vertical on
  // the left and right side.
  double El = 0.0;
  double Er = 0.0;
  double Xl = 0.0;
  double Xr = 0.0;
  // Forces of the reinforcements that cross the base, along its direction and its normal.
  double TRinforzi = 0.0;
  double NRinforzi = 0.0;

  // Outline emptied, base and weight fields cleared, base ends -1.
  void Svuota();
  bool Vuota() const { return contorno.Vuoto(); }
  // The point lies inside the outline or on it; false for an empty slice.
  bool Contiene(const PointR& p) const;

  PointR PuntoBase1() const;
  PointR PuntoBase2() const;
  PointR PuntoMedioBase() const;
  cSegmento SegmentoBase() const;
  PointR DirezioneBase() const;
  PointR NormaleBase() const;
  // Abscissa of p's projection on the base, from the middle of the base.
  double AscissaSuBase(const PointR& p) const;
  // Signed distance of p from the base line, positive on its left.
  double DistanzaDaBase(const PointR& p) const;

  // sin and cos of alfa and tan of phi, worked out at the first call after
  // either angle changes.
  struct Seni {
    double sa, ca, tp;
  };
  const Seni& Trigonometria() const;

  void ForzeInerziali(double kh, double kv) {
    Fh = kh * peso;
    Fv = kv * peso;
  }

  // Computes the base, the weight, the base soil, the pore pressure, the
  // loads, N and (when F > 0) T.
  //
  // The weight: with `blocco` set, the pieces of the slice inside the block
  // (whose centroid lies in or on its outline) weigh with the first fill
  // layer's soil and the pieces outside are weighed by the strata; otherwise
  // the whole slice is weighed by the strata. Weighed by the strata, the part
  // above each stratum's line (the strata from the top down) takes that
  // stratum's soil and what lies below the last line takes the last one's.
  // A piece of area A with Aw below the water polyline `falda` weighs
  // (gammaSat - (1 - x) 1000) Aw + gamma (A - Aw). An empty slice only gets
  // a weight of 0. `areaNota`: area and baricentro are the outline's already
  // (as InizializzaStriscia leaves them) and are not worked out again.
  void Caratteristiche(const AmbienteStriscia& ambiente, int blocco, std::span<const cSuperficie> strati,
                       int combinazione, std::span<const PointR> falda, double x, double F, bool areaNota = false);

  // Joins the next slice into this one: areas and weights add, the centroid
  // is their weighted mean (by area when both weigh nothing), the loads become
  // the other's, the outline the union of the two adjacent outlines. The base
  // fields stay this slice's.
  void Unisci(const cStriscia& altra);

private:
  friend void InizializzaSulContorno(cStriscia& s);

  // The angles (their bits) that seni_ was worked out for.
  mutable uint64_t alfaSeni_ = ~uint64_t{0};
  mutable uint64_t phiSeni_ = ~uint64_t{0};
  mutable Seni seni_{};
};

// The slice cut as `p`: outline set, base and weight fields cleared, base ends
// -1, loads and seismic forces 0, area and centroid of the outline.
void InizializzaStriscia(cStriscia& s, cPoligono p);
// A new slice cut as the outline s holds already: every other field as a new
// slice's, then area and centroid of the outline.
void InizializzaSulContorno(cStriscia& s);
