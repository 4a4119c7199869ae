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
#include <utility>
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/Polilinea.h"
#include "geometry/PointR.h"
#include "geometry/Vettore.h"
#include "model/Rinforzo.h"
#include "platform/CanvasTipi.h"

class ScrittoreBinario;
class LettoreBinario;
class QV_Dxf;
struct TERRENO;
struct RisultatiRinforzo;

// What the layout of the reinforcement layers reads of the project.
struct ImpostazioniRinforzi {
  int tipoCalcolo = 0;         // 0 verification (each layer's own wrap), 1 design
  int lunghezzaRinforzi = 0;   // 0 across the block, 1 the entered length where it fits
  int tipoStruttura = 0;       // other than 0: the layers also wrap up the back face
  double risvoltoMassimo = 0.6;  // largest wrap at the facing in design
};
// The settings of the open project.
ImpostazioniRinforzi ImpostazioniRinforziCorrenti();

// The wrap of the first layer stays this far below the top of the facing, and
// a layer whose wrap has no height is raised by this step.
inline constexpr double DISTANZA_RISVOLTO_SOMMITA = 0.05;
inline constexpr double PASSO_SOLLEVAMENTO = 0.01;
// Nearest two layers may be (the layout dialog refuses closer levels).
inline constexpr double DISTANZA_MINIMA_RINFORZI = 0.001;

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
  // The thickness that adjustment gives the last layer: |lowest y - 1| with
  // one layer, else |y| of the heel. Without an outline, the one it has.
  double AltezzaUltimoStrato() const;
  void SistemaUltimoStrato();
  // The boundary under each fill layer for the stability of a slip surface:
  // the level moves down from the top of the facing by each thickness; at or
  // below the bottom of the outline the boundary is a horizontal run of
  // LunghezzaConfineSotto from the facing's x, otherwise it spans the outline
  // from its first to its last crossing. Replaces `confini`; returns their number.
  int StratiAnalisi(std::vector<ConfineStrato>& confini) const;

  // --- Reinforcement layout (TerraArmataRinforzi.cpp) ---
  // Layers are kept from the top down. CalcolaRinforzi recomputes the length
  // L, the wrap height Lrv and the outline `contorno` of layer i (every layer
  // for -1) from the block's outline: the layer runs from the facing along
  // its level, wraps up the facing (in design as high as the option allows
  // and the layer above leaves, the first one at least 5 cm below the top)
  // and returns Lro inwards; for the impact barriers it also wraps up the
  // back face. A layer whose level misses the block is left as it was. A
  // layer whose wrap has no height (while the wrap asked for is not 0) is
  // raised by 1 cm steps until it has one, but never to within 1 mm of the
  // layer above nor above the top of the block.
  void CalcolaRinforzi(int i, const ImpostazioniRinforzi& imp);
  void CalcolaRinforzi(int i) { CalcolaRinforzi(i, ImpostazioniRinforziCorrenti()); }
  // Append a copy of the layer, or a new one 0.5 below the last (below the
  // top corner at the back without layers; halfway to the upstream
  // foundation point when that lies higher), spanning the block; then
  // recompute every layer. Return the count.
  int AggiungiRinforzo(const cRinforzo* r, const ImpostazioniRinforzi& imp);
  int AggiungiRinforzo(const cRinforzo* r = nullptr) { return AggiungiRinforzo(r, ImpostazioniRinforziCorrenti()); }
  // Inserts before layer i (appends past the last); a new layer lies halfway
  // between i - 1 and i, or for i = 0 at Max(top - 0.01, 0.8 y0).
  int InserisciRinforzo(int i, const cRinforzo* r, const ImpostazioniRinforzi& imp);
  int InserisciRinforzo(int i, const cRinforzo* r = nullptr) {
    return InserisciRinforzo(i, r, ImpostazioniRinforziCorrenti());
  }
  // Removes layer i; returns the count (unchanged for an index outside).
  int EliminaRinforzo(int i);
  // Replaces every layer by layers from depth `profonditaIniziale` below the
  // top of the facing down to the upstream foundation point (excluded), at
  // spacings growing from `passoIniziale` to `passoFinale`; returns the count.
  int GeneraRinforzi(int tipologia, int lunghezzaDefinita, double passoIniziale, double passoFinale,
                     double profonditaIniziale, double lunghezza, double Lro, double risvoltoMassimo, double fpo,
                     double fds, const ImpostazioniRinforzi& imp);
  int GeneraRinforzi(int tipologia, int lunghezzaDefinita, double passoIniziale, double passoFinale,
                     double profonditaIniziale, double lunghezza, double Lro, double risvoltoMassimo, double fpo,
                     double fds) {
    return GeneraRinforzi(tipologia, lunghezzaDefinita, passoIniziale, passoFinale, profonditaIniziale, lunghezza,
                          Lro, risvoltoMassimo, fpo, fds, ImpostazioniRinforziCorrenti());
  }
  Vettore QuoteRinforzi() const;
  // The layer whose level is nearest to y (the first of equals); -1 without layers.
  int RinforzoPiuVicino(double y) const;
  // 1 when no layer lies higher than the one before it.
  int RinforziOrdinati() const;
  int AssegnaTipologia(int t);
  // The design combination with the largest positive sum of the planar-wedge
  // forces over the layers (`risultati`[layer][combination]); -1 and 0 when
  // no sum is positive.
  int CombinazioneSforzoMassimo(double* somma, const std::vector<std::vector<RisultatiRinforzo>>& risultati) const;
  int CombinazioneSforzoMassimo(double* somma) const;
  // The piece of the horizontal line through a and b inside the outline, from
  // its facing end; the zero segment when there is none.
  cSegmento SegmentoInterno(const PointR& a, const PointR& b) const;
  // The top of the wrap of a layer starting at a, up the facing as far as b.
  PointR PuntoRisvolto(const PointR& a, const PointR& b) const;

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
  // The same over the per-reinforcement records of the double-wedge
  // surfaces, and of the compound surfaces.
  double ScalaForzeDoppioCuneo(double x) const;
  double ScalaForzeCompound(double x) const;
  // Smallest level difference between consecutive layers, halved: the
  // thickness of the force bands (0 with fewer than two layers).
  double SpessoreBande() const;
  // The planar-wedge view: the force (or utilisation) band of every layer
  // from an abscissa beyond the block, and the sum of the forces.
  void DisegnaCuneo(QV_Dxf* dc, double scala, int c, double x, int utilizzo, const double* ascissaCuneo) const;
  // The force (or utilisation) bands of the double wedge of combination c,
  // or of compound surface `superficie` for c; nothing for a surface without
  // per-reinforcement results. `didascalia` adds the mechanism's name;
  // `ascissa` (m) places the bands there instead of beside the block.
  void DisegnaDoppioCuneo(QV_Dxf* dc, double scala, int c, double x, int utilizzo, int didascalia,
                          const double* ascissa = nullptr) const;
  void DisegnaCompound(QV_Dxf* dc, double scala, int c, int superficie, double x, int utilizzo,
                       int didascalia, const double* ascissa = nullptr) const;
  // The internal-check view: outline, lengths, force bands, the failure
  // wedge of the combination (when it has one) and the type of each layer.
  void DisegnaVerificheInterne(QV_Dxf* dc, double scala, int c, double x, int utilizzo) const;
  // (The smallest vertical wrap - 0.02) over the largest value of the force
  // diagrams of combination c, of layer i or of every layer (-1).
  double ScalaDiagrammi(int c, int i) const;
  // The force diagram of combination c along layer i (-1 every layer), hatched.
  void DisegnaDiagrammaForze(QV_Dxf* dc, double scala, int c, int i) const;

  // --- Bands of forces computed elsewhere (a displacement model's) ---
  // The smallest vertical wrap of the layers (1e10 without layers).
  double LrvMinimoRinforzi() const;
  // One band per (layer, force) pair beside the block, s long per unit of
  // force, in the colours of view `vista`; then the sum of the forces.
  void DisegnaBandeForze(QV_Dxf* dc, double scala, const std::vector<std::pair<int, double>>& forze, double s,
                         int vista) const;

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
  // With `righe` no index is checked: the caller checks them at their own
  // lines, which are recorded there as stream offsets.
  struct RigheTesto {
    long indici = -1;
    std::vector<long> strati, rinforzi;
  };
  bool LeggiTesto(FILE* f, int importa, int numeroTipologie = INT_MAX, RigheTesto* righe = nullptr);
};

// The project's block, part of the open project (model/Progetto.h), which
// defines it. The project globals set it to the
// default block for a new project, replace it when a project is read and
// empty it when the project is closed.
extern cTerraArmata& TerraArmata;
