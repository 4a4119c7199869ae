#pragma once
// The closed polygon of the whole section for the stability of a slip
// surface: the upstream ground profile, the block down to the downstream
// ground and the ground 1000 m away and 1000 m down. Counter-clockwise.
#include "geometry/Poligono.h"

struct Progetto;
class cSuperficie;

// Reach of the ground beyond the section, m.
inline constexpr double DISTANZA_TERRENO_LONTANO = 1000.0;

// From the end of the profile (moved DISTANZA_TERRENO_LONTANO along its last
// segment) back along the profile, then the block from its top corner at the
// back down the facing to the downstream ground level (the block's reference
// point), the downstream ground far away, down and back under the start. The
// block's reference point must be up to date (AggiornaGeometria). A point
// that repeats the one before it is not added. Empty without profile points.
cPoligono PoligonoTerrenoAnalisi(const Progetto& p);
// The same outline without cutting the block: after the profile the origin,
// the block's vertices from the last down to the top of the facing, the
// reference point when the downstream ground is raised, then the downstream ground.
cPoligono PoligonoTerrenoSemplice(const Progetto& p);

#include <vector>

// The ground for drawing, one polygon per stratum from the top down: the
// upstream profile (from the origin) closed down to the depth of all strata, less the block.
// With more than one stratum the lines of the strata are laid first (and
// stay: the slices are weighed by them): stratum i from (0, -(thicknesses
// down to and including i)) at its inclination in degrees; each polygon is
// the part above its line of what the strata above left. Empty without
// profile points or strata.
std::vector<cPoligono> PoligoniTerreno(Progetto& p);
// Lays the lines of the strata as the ground above does, whatever their number.
void TracciaLineeStrati(std::vector<cSuperficie>& strati);
// The same ground reaching further, for slip surfaces that leave the section:
// to the left from `sinistra` along the downstream ground, when it lies left
// of the downstream start; to the right to `destra` after the profile, when
// it lies right of the last profile point. (0, 0) extends nothing on that
// side. The block's derived geometry must be up to date (AggiornaGeometria).
std::vector<cPoligono> PoligoniTerreno(Progetto& p, const PointR& sinistra, const PointR& destra);

#include "geometry/Lista.h"

// Width of the debris deposits behind the block, in widths of the block.
inline constexpr double LARGHEZZA_COLATE = 1.0;

// The deposits of a debris flow for drawing: between each two consecutive
// levels (either order) the band from the block's smallest abscissa to one
// block width behind its largest, less the block, keeping the piece behind
// it (below the block the whole band). Levels that coincide make nothing;
// none with fewer than two levels or an empty block.
std::vector<cPoligono> PoligoniColate(const Progetto& p, const Lista<double>& quote);
