#pragma once
// Drawing routines of the section: the ground profile with its hatched band,
// the water table, the fill layers of the block, point markers, the centres of
// slip surfaces, soil labels, and the zoom window of the drawing windows.
//
// They read the open project and draw in logical units: metres times
// ScalaDisegno (a logical unit is a centimetre), y up. They keep no state.
// Routines that change pen or brush put them back before returning, except
// where a routine says otherwise.
#include <cstdint>
#include <vector>

#include "geometry/PointR.h"
#include "platform/CanvasTipi.h"

class QV_Dxf;
class TCanvas;

// The view record of a drawing window: all logical units unless said.
struct FinestraZoom {
  int32_t margineX = 0;
  int32_t margineY = 0;
  int32_t estensioneX = 0;  // window extents
  int32_t estensioneY = 0;
  int32_t mouseX = 0;       // last mouse point (device or logical, by use)
  int32_t mouseY = 0;
  int32_t panX = 0;
  int32_t panY = 0;
  int32_t x1 = 0;           // rubber-band corners
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  int32_t maxX = 0;         // upper extent corner
  int32_t maxY = 0;
  int32_t minX = 0;         // lower extent corner
  int32_t minY = 0;
  int32_t attiva = 0;       // zoom window being drawn
};

// Marker kinds of DisegnaSimbolo.
constexpr int SIMBOLO_CROCE = 0;
constexpr int SIMBOLO_STELLA = 1;
constexpr int SIMBOLO_CERCHIO = 2;

// Views of DisegnaCentri.
constexpr int CENTRI_MAGLIA = -1;
constexpr int CENTRI_COMPOSTE = 6;
constexpr int CENTRI_GLOBALI = 7;

// The section origin, the upstream profile points, with the context's pen.
void DisegnaProfiloMonte(QV_Dxf* dc);
// The ground: nothing without an upstream profile. The upstream profile, the
// downstream ground from the block's reference point, the vertex squares when
// asked, the hatched band when asked.
void DisegnaProfilo(QV_Dxf* dc, int vertici, int tratteggio);
// The whole ground line, metres: the downstream start, the block's reference
// point, the block outline after the edge nearest to the reference point up to
// the vertex at the section origin, the origin, the upstream profile.
std::vector<PointR> LineaTerreno();
// The ground line with a hatched band 0.2 m deep below it.
void DisegnaFasciaTerreno(QV_Dxf* dc);
// Kind 0 grey, 1 blue, 2 black. The pen is put back; the brush stays set.
void DisegnaFalda(QV_Dxf* dc, int vertici, int tipo);
// The fill layers of the block in the colours of their soils; the brush stays
// at the last soil's.
void DisegnaStrati(QV_Dxf* dc);
// A marker at (x, y) logical: kind above 1 a circle of diameter e, else a
// cross of half-length e (kind 1 with its diagonals). e is *dimensione, or
// ScalaDisegno x 10 x 0.005 when none is given. Returns 1.
int DisegnaSimbolo(QV_Dxf* dc, double x, double y, int tipo, const double* dimensione);
// Centres of the centres grid (view -1) or of the compound (6) or global (7)
// surfaces; with a combination, red where a centre's smallest safety factor
// is below the required one.
void DisegnaCentri(QV_Dxf* dc, int vista, int combinazione, const double* dimensione);
// Name and parameters of soil `terreno` at (x, y) logical, when the drawing
// options ask for soil labels; design values in maroon for a combination when
// the options ask for them.
void ScriviEtichettaTerreno(QV_Dxf* dc, int terreno, double x, double y, int combinazione);

// Starts the rubber band at the device point (both corners).
void IniziaFinestraZoom(TCanvas* canvas, FinestraZoom& f, int x, int y);
// Makes the rubber band the extents; a band of no width or height zooms by 5
// on its corner.
void ApplicaFinestraZoom(FinestraZoom& f);
