#pragma once
// The ground of the open project: soils, strata, the upstream ground profile,
// the water table and the start of the downstream ground. References into the
// open project (model/Progetto.h). Lengths in m.
//
// A stratum lies under the one before it; its soil is an index into `Terreni`.
// The label position of a stratum is kept in its far point, x = 1e10 until
// the drawing places it.
#include <vector>

#include "geometry/LPointR.h"
#include "geometry/PointR.h"
#include "geometry/Terreno.h"
#include "model/Superficie.h"

struct Progetto;

extern std::vector<TERRENO>& Terreni;      // count: numeroTerreni
extern std::vector<cSuperficie>& Strati;   // count: numeroStrati
extern LPointR& ProfiloMonte;  // upstream ground profile, ascending x; its last point ends the section
// Water-table points. Neither a new project nor closing one empties them: a
// new project keeps the previous points with the water-table flag off.
extern LPointR& ProfiloFalda;
// First point of the downstream ground line, kept by `AggiornaGeometria`.
extern PointR& PuntoInizioValle;

// The two soils of a new project, "Terreno 1" and "Terreno 2": 1800 and 2000
// unit weights, 30° friction, 20° wall friction, every other value 0.
void TerreniPredefiniti();
void TerreniPredefiniti(Progetto& p);
// The strata of a new project: for a retaining structure two strata, 4 m of
// soil 0 over 2 m of soil 1; for a barrier one zeroed stratum of soil 0.
// Labels not placed; the default-strata flag set.
void StratiPredefiniti();
void StratiPredefiniti(Progetto& p);
// No strata; count and default-strata flag 0.
void LiberaStrati();
void LiberaStrati(Progetto& p);
