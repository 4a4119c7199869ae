#pragma once
// A placed reinforcement layer (`cRinforzo`), an element of the block's list
// of layers. Lengths in m, in the block's frame: the top of the facing is at
// y = 0, levels below it are negative.
//
// Binary form (project file), no fillers: int32 tipologia, six doubles y, L,
// Lrv, Lro, valore1, valore2, int32 indice1, int32 indice2, the start point
// (two doubles), the outline in the form of cPoligono, then doubles fds, fpo.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "geometry/Poligono.h"
#include "geometry/PointR.h"
#include "model/SenzaVerifica.h"
#include "geometry/Segmento.h"

class ScrittoreBinario;
class LettoreBinario;

class cRinforzo {
public:
  // Bytes of the binary form before the outline, and after it.
  static constexpr size_t DimensioneTestata = 76;
  static constexpr size_t DimensioneCoda = 16;

  int32_t tipologia = 0;  // index in TipologieRinforzo
  double y = 0.0;         // level of the layer
  double L = 0.0;         // length
  double Lrv = 0.0;       // vertical wrap at the facing
  double Lro = 0.0;       // horizontal return of the wrap
  double valore1 = 0.0;   // stored, copied and compared; the analysis fills them
  double valore2 = 0.0;
  int32_t indice1 = -1;   // stored and copied, not compared
  int32_t indice2 = -1;
  PointR inizio;          // start of Segmento(); set when a layer is created
  double fds = 0.9;       // direct-sliding friction coefficient
  double fpo = 0.9;       // pull-out friction coefficient
  cPoligono contorno;     // the layer with its wraps, for drawing and picking

  // Every field but indice1 and indice2; the start point exactly, the outline
  // as cPoligono compares outlines.
  bool operator==(const cRinforzo& r) const;

  // P inside or on the bounding rectangle of the outline (not the outline
  // itself): how the views pick a layer. Never for an empty outline.
  bool Contiene(const PointR& p) const;
  // From the start point, L along +x.
  cSegmento Segmento() const;

  void ScriviRinforzo(ScrittoreBinario& w) const;
  // False on a short or corrupt stream, or when the type index is not one of
  // the `numeroTipologie` types; the layer is then unchanged.
  bool LeggiRinforzo(LettoreBinario& r, int numeroTipologie = INT_MAX);
  // Text form of the converted file of the earlier program: the line
  // "%d %lf %lf %lf %lf %lf %lf %d %d %lf %lf" (tipologia, y, L, Lrv, Lro,
  // valore1, valore2, indice1, indice2, inizio); unless `importa` is set, the
  // line "%lf %lf" with fds and fpo; then the outline in the text form of
  // cPoligono. Same failure rule as LeggiRinforzo.
  bool LeggiRinforzoTesto(FILE* f, int importa, int numeroTipologie = INT_MAX);
};
