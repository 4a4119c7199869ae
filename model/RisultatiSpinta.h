#pragma once
// Thrust and pressure results: the critical wedge at one vertex of a pressure
// line (`CuneoCritico`), the thrust results of one design combination
// (`RisultatiSpinta`) and the record of the three result polygons with the two
// value arrays (`GSPINTA`).
//
// The pressure lines are the polygons of GSPINTA: `LineaPressioniTotali` (the
// back of the block, N2 vertices) and `LineaPressioni` (the facing, one vertex
// per reinforcement level, N3 vertices). Their arrays in RisultatiSpinta hold
// one item per vertex; the file carries no count for them, so the readers and
// writers take N2 and N3 from the polygons, which precede the thrust records
// in the file.
//
// Units are the internal ones: forces in kg, lengths in m, angles in radians,
// pressures in kg/mq.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/PointR.h"

class ScrittoreBinario;
class LettoreBinario;

// The critical thrust wedge at one vertex of a pressure line. Binary form, 56
// bytes then the wedge: double valore0, point punto8, double valore64, point
// punto72, int32 indiceVertice, int32 intero92, then the wedge polygon in the
// form of cPoligono.
struct CuneoCritico {
  static constexpr size_t DimensioneFissa = 56;  // bytes before the polygon, fixed by the project file

  // Every field from its initialiser only, as the arrays of wedges that a
  // read fills construct them: not cleared whole first.
  CuneoCritico() {}

  double valore0 = 0.0;
  PointR punto8;
  cPoligono cuneo;  // the wedge
  double valore64 = 0.0;
  PointR punto72;
  // The vertex of the wedge that a displacement model takes as its second point.
  int32_t indiceVertice = 0;
  int32_t intero92 = 0;

  // Every stored value; the wedges as polygons compare.
  bool operator==(const CuneoCritico& c) const;
};

void ScriviCuneoCritico(ScrittoreBinario& w, const CuneoCritico& c);
// False on a short or corrupt stream; the record is then unchanged.
bool LeggiCuneoCritico(LettoreBinario& r, CuneoCritico& c);

// Thrust and pressure results of one design combination.
//
// Binary form: the 13 doubles of 0 ... 96, the 14 points of 104 ... 312, the 5
// doubles of 360 ... 392; N2 static pressures; int32 flag (1/0) and, when 1,
// N2 seismic pressures; int32 flag of the static pressures along the facing
// and, when 1, N3 doubles followed by the int32 flag of the seismic ones and,
// when 1, N3 doubles (no second flag when the first is 0); N2 static wedges;
// flag and N2 seismic wedges; flag and N3 static wedges along the facing; flag
// and N3 seismic wedges along the facing.
class RisultatiSpinta {
public:
  static constexpr size_t DimensioneFissa = 400 - 8 * 4;  // the record without its eight array slots

  double S = 0.0;          // 0    static thrust
  double valori8[4] = {};  // 8 ... 32
  double deltaS = 0.0;     // 40   seismic increment of the thrust
  double W = 0.0;          // 48   water thrust
  double valori56[4] = {};  // 56 ... 80
  double delta = 0.0;      // 88   inclination of the thrust, radians
  double valore96 = 0.0;
  PointR punto104;
  PointR puntoS;            // 120  application point of the static thrust
  PointR puntoDeltaS;       // 136  of the seismic increment
  PointR puntoW;            // 152  of the water thrust
  PointR punti168[3];       // 168, 184, 200
  PointR sottospinta;       // 216  uplift of the water, x and y components
  PointR punto232;
  PointR risultanteCarichi;  // 248  resultant of the external loads
  PointR punti264[2];        // 264, 280
  double forzaInerzia = 0.0;   // 296
  double pesoStruttura = 0.0;  // 304
  PointR baricentro;           // 312  of the structure
  double valori360[4] = {};    // 360 ... 384
  double inerziaVerticale = 0.0;  // 392  vertical inertia force of the wall

  // Along LineaPressioniTotali (N2 items each): always present / optional.
  std::vector<CuneoCritico> cuneiStatici;
  std::optional<std::vector<CuneoCritico>> cuneiSismici;
  std::vector<double> pressioniStatiche;
  std::optional<std::vector<double>> pressioniSismiche;
  // Along LineaPressioni (N3 items each); the seismic pressures exist only
  // with the static ones.
  std::optional<std::vector<CuneoCritico>> cuneiStaticiFacciata;
  std::optional<std::vector<CuneoCritico>> cuneiSismiciFacciata;
  std::optional<std::vector<double>> pressioniStaticheFacciata;
  std::optional<std::vector<double>> pressioniSismicheFacciata;

  // Frees the arrays; the values stay.
  void Svuota();
  // Every value and every array (a missing optional array differs from an
  // empty one); doubles exactly.
  bool operator==(const RisultatiSpinta& s) const;

  // False, nothing written, when an array present does not hold N2 or N3
  // items as above, or seismic facing pressures stand without static ones.
  bool Scrivi(ScrittoreBinario& w, int n2, int n3) const;
  // False on negative counts, counts that the stream cannot hold, a flag
  // other than 0 or 1, or a short or corrupt stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r, int n2, int n3);
};

// The three result polygons and the two value arrays of the results.
class GSPINTA {
public:
  // The line along which the total pressures on the back of the block are
  // given; its vertex ordinates are the levels of the total pressures.
  cPoligono LineaPressioniTotali;
  // The line of the pressures on the facing, one vertex per reinforcement level.
  cPoligono LineaPressioni;
  // The outline drawn with the total-pressure diagram.
  cPoligono ContornoSpinta;
  std::vector<double> valoriX;  // nx of RISULTATI_GENERALI
  std::vector<double> valoriY;  // ny

  void Svuota();

  // The three polygons in the form of cPoligono, then the nx and the ny
  // doubles. False, nothing written, when the arrays do not hold nx and ny.
  bool Scrivi(ScrittoreBinario& w, int nx, int ny) const;
  // False on negative counts, counts that the stream cannot hold or a short
  // or corrupt stream; the record is then unchanged.
  bool Leggi(LettoreBinario& r, int nx, int ny);
};
