#pragma once
// The outline editor of the block works in a frame of its own: the toe of the
// facing at the origin and vertex 0, the block at positive x and y. These
// functions move the block into that frame and back, correct an edited
// outline to the block's shape rules, and keep the editor's view.
#include "geometry/Poligono.h"
#include "model/TerraArmata.h"

// A copy of the block translated so that its toe lies at (0, 0) and renumbered
// so that the toe is vertex 0, with the four marked indices found again.
cTerraArmata BloccoInCorniceEditor(const cTerraArmata& progetto);
// Back to the project frame: the upstream top corner at (0, 0) and vertex 0,
// the marked indices found again (layers and reference point left alone).
void BloccoInCorniceProgetto(cTerraArmata& b);

// An outline the editor accepts: simple, at least 3 vertices, positive area.
bool ContornoAccettabile(const cPoligono& s);
// One pass over the vertices of an outline in the editor's frame: going down
// the facing (vertex iSommita2 to the last) neither x nor y may grow, going up
// the back (iFondazione2 to iSommita1) y may not fall. A vertex that breaks a
// rule takes the value of its neighbour at once. Returns the corrections made.
int CorreggiContorno(cPoligono& s, int iSommita1, int iSommita2, int iFondazione2);

// The editor's view in logical units (metres times the drawing scale): the
// outline's box, margins of 15 %, and the window extents shown.
struct VistaContorno {
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int mx = 0, my = 0;
  int wx = 1, wy = 1;
};
// Extents never below this: a view of no size maps nothing.
inline constexpr int ESTENSIONE_MINIMA_VISTA = 10;
inline constexpr int ESTENSIONE_MASSIMA_VISTA = 32600;

VistaContorno CalcolaVistaContorno(const cPoligono& s, double scala);
// A wheel step: delta < 0 magnifies (extents / 1.1), otherwise reduces
// (x 1.1); a step that would pass the largest or the smallest extent does
// nothing. True when the view changed.
bool ZoomVistaContorno(VistaContorno& v, int delta);
