#pragma once
// The reinforced-earth block (`cTerraArmata`): its outline, the four marked
// vertices of its top line and its foundation line, the fill layers that give
// its soil by depth, its reinforcement layers and a reference point.
//
// Frame: x grows upstream, towards the backfill; y grows upwards and the top
// of the facing lies at y = 0, so the rest of the block lies below. Lengths in m.
// The outline runs counter-clockwise: the top corner at the back (iSommita1),
// the top of the facing (iSommita2), down the facing to its toe (iFondazione1),
// along the foundation to its upstream end (iFondazione2), up the back. The
// indices are -1 in an empty block; the editing operations keep
// iSommita2 = iSommita1 + 1 and iFondazione2 = iFondazione1 + 1.
//
// The counts that the file forms carry (nStrati, nRinforzi) are the sizes of
// `strati` and `rinforzi`. Vertex and layer indices passed to the queries are
// the caller's to keep valid; the editing operations refuse an index outside
// the outline.
//
// Binary form (project file): the outline (cPoligono), int32 nStrati, int32
// nRinforzi, int32 iSommita1, iSommita2, iFondazione1, iFondazione2, the
// reference point (two doubles), nStrati 32-byte fill layers, then the
// reinforcements in the form of cRinforzo.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/Polilinea.h"
#include "geometry/PointR.h"
#include "model/Rinforzo.h"
#include "platform/CanvasTipi.h"

class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;
struct TERRENO;

// One fill layer, from the top down. 32 bytes in the file: int32 terreno, 4
// zero bytes, doubles altezza, Fds, Fpo.
struct StratoRiempimento {
  static constexpr size_t Dimensione = 32;  // file image, fixed by the project file

  int32_t terreno = 0;   // index of the soil
  double altezza = 2.0;  // thickness
  double Fds = 0.9;      // friction coefficients: direct sliding and pull-out
  double Fpo = 0.9;

  // The soil and the thickness; the friction coefficients do not count.
  bool operator==(const StratoRiempimento& s) const { return terreno == s.terreno && altezza == s.altezza; }

  void Scrivi(ScrittoreBinario& w) const;
  // False on a short stream, the layer then unchanged.
  bool Leggi(LettoreBinario& r);
};

// The boundary under one fill layer, as the stability of a slip surface takes
// the block's strata: the line from P1 to P2 and the soil above it.
struct ConfineStrato {
  PointR P1;
  PointR P2;
  int terreno = 0;
};

class cTerraArmata {
public:
  // Bytes of the binary form between the outline and the fill layers.
  static constexpr size_t DimensioneTestata = 40;
  // Horizontal run of a stratum boundary laid below the bottom of the outline.
  static constexpr double LunghezzaConfineSotto = 2.0;

  cPoligono contorno;
  int32_t iSommita1 = -1;     // upstream end of the top line
  int32_t iSommita2 = -1;     // top of the facing
  int32_t iFondazione1 = -1;  // toe of the facing
  int32_t iFondazione2 = -1;  // upstream end of the foundation line
  std::vector<StratoRiempimento> strati;
  PointR puntoRiferimento;  // the facing at the level of the downstream ground
  std::vector<cRinforzo> rinforzi;

  // Empty outline, no layers, no reinforcements, indices -1.
  cTerraArmata() = default;

  // Back to the empty block.
  void Svuota();
  void SvuotaRinforzi();
  // The block of a new project: the 3 x 4 m rectangle (0, 0), (-3, 0), (-3, -4),
  // (0, -4), reference point at the toe, one fill layer of soil 0, 4 m thick.
  void ImpostaPredefinita();

  // Counts, indices, reference point (exactly) and outline; then, with equal
  // counts, every fill layer and every reinforcement.
  bool operator==(const cTerraArmata& b) const;

  // --- Queries ---
  int NumeroPunti() const { return contorno.NumeroVertici(); }
  int NumeroStrati() const { return static_cast<int>(strati.size()); }
  int NumeroRinforzi() const { return static_cast<int>(rinforzi.size()); }
  PointR Punto(int i) const { return *contorno[i]; }
  PointR PuntoSommitaValle() const { return Punto(iSommita2); }
  PointR PuntoBaseValle() const { return Punto(iFondazione1); }
  PointR PuntoBaseMonte() const { return Punto(iFondazione2); }
  // i = -1: height of the facing; otherwise the depth of reinforcement i
  // below the top of the facing.
  double Altezza(int i) const;
  // The soil of fill layer i among `terreni`; null without fill layers or when
  // the layer or its soil index lies outside them.
  const TERRENO* TerrenoStrato(int i, std::span<const TERRENO> terreni) const;
  // 1 when a fill layer uses soil k.
  int TerrenoUsato(int k) const;
  // The outline without its foundation line: from the toe up the facing and
  // along the top line to vertex 0, then from the last vertex down the back to
  // the upstream foundation point; repeated points dropped. Empty for an
  // empty outline.
  cPolilinea ContornoLibero() const;
  // The back of the block: vertices iFondazione2 to the last, then vertex 0.
  cPolilinea LatoMonte() const;

  // --- Editing of the outline ---
  // Inserts the midpoint of edge i after vertex i. Refused (0) with a message
  // on the foundation line or the top line; a vertex before a marked one
  // moves its index on. 1 when inserted.
  int InserisciPunto(int i);
  // 0 with a message for the four marked vertices, else 1.
  int PuntoEliminabile(int i) const;
  // Removes vertex i: 0 for a block of four vertices (no message) or a marked
  // vertex (the message of PuntoEliminabile); the marked indices after it
  // move back. 1 when removed.
  int EliminaPunto(int i);
  // Called after the caller moved vertex i: corrects its position so that the
  // block keeps its shape rules and returns 1, or returns 0 when the move is
  // refused (the caller then puts the vertex back).
  int SpostaPunto(int i);

  // --- Fill layers ---
  // Appends a copy of the layer, or a default layer.
  void AggiungiStrato(const StratoRiempimento* s = nullptr);
  // The polygons of the fill layers for drawing, from the top down. Adjusts
  // the thickness of the last layer so that the layers reach the bottom (the
  // adjusted thickness stays). None for an empty outline or without layers.
  std::vector<cPoligono> PoligoniStrati();
  // The boundary under each fill layer for the stability of a slip surface:
  // the level moves down from the top of the facing by each thickness; at or
  // below the bottom of the outline the boundary is a horizontal run of
  // LunghezzaConfineSotto from the facing's x, otherwise it spans the outline
  // from its first to its last crossing. Replaces `confini`; returns their number.
  int StratiAnalisi(std::vector<ConfineStrato>& confini) const;

  // --- Drawing (TerraArmataDisegno.cpp): `scala` logical units per metre ---
  // The outline filled with the context's pen and brush, with white squares
  // of side 0.1 m at the vertices when `segni`; the brush is left solid yellow.
  void DisegnaContorno(QV_Dxf* dc, double scala, int segni) const;
  // Dimension chains of the outline: overall sizes and, or, every vertex.
  void DisegnaQuote(QV_Dxf* dc, double scala, int totali, int parziali) const;
  // Layer i in its type's colour (red when highlighted), with the length of
  // each stretch when the drawing options ask for it.
  void DisegnaRinforzo(QV_Dxf* dc, double scala, int i, int evidenziato) const;
  // The level line with the level of every layer. An abscissa of the line
  // inside the block is moved beyond it and kept in the drawing options.
  void DisegnaQuoteRinforzi(QV_Dxf* dc, double scala) const;
  // Secondary layers between layers farther apart than the option's spacing.
  void DisegnaRinforziSecondari(QV_Dxf* dc, double scala) const;
  // Every layer, the level line and the secondary layers.
  void DisegnaRinforzi(QV_Dxf* dc, double scala) const;
  // Colour of layer i in the check views of combination c (-1: the worst of
  // the combinations that serve the checks) and mechanism `vista` (a
  // compound-surface index, -2 the planar wedge, other negatives the double
  // wedge): red below a relative safety factor of 1, else green; grey when
  // there is no result to judge.
  TColor ColoreVerifica(int i, int c, int vista) const;

  // --- Result drawing (TerraArmataRisultati.cpp) ---
  // Free and anchored length of every layer for combination c (-1 the
  // largest over the combinations) and mechanism `vista` as ColoreVerifica.
  void DisegnaLunghezze(QV_Dxf* dc, double scala, int c, int vista) const;
  // x divided by the largest mechanism-0 force of the layers over the
  // combinations; x itself when there is none.
  double ScalaForzeCuneo(double x) const;
  // Smallest level difference between consecutive layers, halved: the
  // thickness of the force bands (0 with fewer than two layers).
  double SpessoreBande() const;
  // The planar-wedge view: the force (or utilisation) band of every layer
  // from an abscissa beyond the block, and the sum of the forces.
  void DisegnaCuneo(QV_Dxf* dc, double scala, int c, double x, int utilizzo, const double* ascissaCuneo) const;
  // The internal-check view: outline, lengths, force bands, the failure
  // wedge of the combination (when it has one) and the type of each layer.
  void DisegnaVerificheInterne(QV_Dxf* dc, double scala, int c, double x, int utilizzo) const;

  // --- Storage ---
  void Scrivi(ScrittoreBinario& w) const;
  // Replaces the block. False on a short or corrupt stream, on a marked index
  // outside the outline (or not -1 for an empty outline), a soil index outside
  // `numeroTerreni` or a type index outside `numeroTipologie`; the block is
  // then unchanged.
  bool Leggi(LettoreBinario& r, int numeroTipologie = INT_MAX, int numeroTerreni = INT_MAX);
  // Text form of the converted file of the earlier program: the outline in
  // the text form of cPoligono; "%d %d %d %d %d %d" (nStrati, nRinforzi, the
  // four indices); unless `importa` is set, "%lf %lf" with the reference
  // point (which otherwise keeps its value); per layer "%d %lf %lf %lf"
  // (terreno, altezza, Fds, Fpo); the reinforcements in their text form with
  // the same flag. With `importa` every reinforcement takes the Fds and Fpo of
  // the first fill layer (without fill layers it keeps its defaults). Same
  // failure rule as Leggi.
  bool LeggiTesto(FILE* f, int importa, int numeroTipologie = INT_MAX);
};

// The project's block, part of the open project (model/Progetto.h), which
// defines it. The project globals set it to the
// default block for a new project, replace it when a project is read and
// empty it when the project is closed.
extern cTerraArmata& TerraArmata;
