#pragma once
// The geometric input of one displacement model: the outline polygons of the
// sliding body (polygon 0 is the body), the support and load lines, the
// concentrated loads, the materials, the reinforcement lines and the grid
// segments that cut the body into blocks. The model's blocks, elements and
// supports refer into the material and reinforcement-line arrays by index.
//
// The geometry opens every .mgr file: int32 counts of load lines, support
// lines, materials, reinforcement lines, concentrated loads, grid segments,
// auxiliary polygons and polygons, two reserved int32, double width, the two
// ends of the slip surface; then the polygons (binary polygon form), the
// auxiliary polygons, 88-byte support lines, 88-byte load lines, 56-byte
// loads, 64-byte materials, 104-byte reinforcement lines, 32-byte segments.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "displacement/Trave.h"
#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "geometry/Segmento.h"

class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;

// Support-line stiffness set on every edge of the slip surface.
inline constexpr double RIGIDEZZA_VINCOLO = 1.0e6;

// A line with two values at each end: load intensity per unit length (x, y)
// for load lines, spring stiffnesses for support lines. 88 bytes in the file.
struct cLineaP {
  static constexpr size_t Dimensione = 88;
  int32_t tipo = 1;       // 1 from two points or a segment, 0 from a polygon edge
  PointR A, B;
  int32_t poligono = -1;  // polygon of the edge it was made from, -1 none
  int32_t vertice = -1;   // first vertex of that edge, -1 none
  double xA = 0.0, yA = 0.0, xB = 0.0, yB = 0.0;
  int32_t flag80 = 1;     // the earth-thrust line has 0 here
  int32_t flag84 = 0;     // and 1 here

  cLineaP() = default;
  cLineaP(const PointR& a, const PointR& b, int tipo_) : tipo(tipo_), A(a), B(b) {}
  cLineaP(const cSegmento& s, int tipo_) : cLineaP(s.A, s.B, tipo_) {}
  // The edge from vertex v of polygon p of `GeometriaCorrente` to the vertex after it.
  cLineaP(int p, int v, int tipo_);
  bool operator==(const cLineaP&) const = default;
};

// A concentrated load, 56 bytes in the file.
struct cCaricoConcentrato {
  static constexpr size_t Dimensione = 56;
  int32_t codice = -1;
  PointR punto;
  double fh = 0.0;  // horizontal force
  double fv = 0.0;  // vertical force
  double valore = 0.0;
  int32_t flag = 1;
  bool operator==(const cCaricoConcentrato&) const = default;
};

// Material of the block model, eight doubles (64 bytes).
struct cMateriale {
  static constexpr size_t Dimensione = 64;
  double peso = 1800.0;       // unit weight
  double E = 1.0e7;           // elastic modulus
  double G = 1.0e7 / 2.6;     // shear modulus E / (2 (1 + nu))
  double nu = 0.3;
  double attrito = 30.0;      // friction angle, degrees
  double coesione = 0.0;
  double valore7 = 1000.0;
  double valore8 = 100000.0;
  bool operator==(const cMateriale&) const = default;
};

class cGeometria {
public:
  int32_t riservato[2] = {};
  double larghezza = 20.0;  // carried in the file, read by nobody
  double altezza = 10.0;    // not in the file
  PointR inizio;            // ends of the slip surface on the body's outline
  PointR fine;
  std::vector<cPoligono> Poligoni;
  std::vector<cLineaP> LineeVincolo;
  std::vector<cLineaP> LineeCarico;
  std::vector<cCaricoConcentrato> CarichiConcentrati;
  std::vector<cMateriale> Materiali;
  std::vector<cSegmento> SegmentiGriglia;
  std::vector<cPoligono> PoligoniAusiliari;
  std::vector<cTrave> Travi;

  cGeometria() = default;
  // The generator's: the two ends and a copy of the body as polygon 0.
  cGeometria(const cPoligono& corpo, const PointR& inizio, const PointR& fine);

  // Frees every array; the two reals and the two points stay.
  void Svuota();

  int AggiungiPoligono(const cPoligono& p);
  int AggiungiLineaVincolo(const cLineaP& l);
  int AggiungiLineaCarico(const cLineaP& l);
  int AggiungiCaricoConcentrato(const cCaricoConcentrato& c);
  int AggiungiMateriale(const cMateriale& m);
  int AggiungiSegmentoGriglia(const cSegmento& s);
  int AggiungiTrave(const cTrave& t);

  // Material i, null when out of range.
  const cMateriale* Materiale(int i) const;
  // Reinforcement line i, null when out of range.
  const cTrave* Trave(int i) const;

  // Every outline polygon at the drawing scale, with the context's pen and brush.
  void Disegna(QV_Dxf* dc, double scala) const;

  // Support lines along the slip surface: the edges of polygon 0 from vertex
  // `inizioVertice` on, counter-clockwise, up to `*fineVertice`. With
  // inizioVertice -1 the ends are the vertices nearest to `inizio` and
  // `fine`, and `*primoLato` gets the first edge. The walk stops after one
  // full turn when the end vertex is never met. Returns the first vertex.
  int GeneraLineeVincolo(int inizioVertice, int* fineVertice, cSegmento* primoLato);

  void Scrivi(ScrittoreBinario& w) const;
  // False on a short or corrupt stream (counts beyond the bytes there); the
  // geometry is then unchanged.
  bool Leggi(LettoreBinario& r);
};
