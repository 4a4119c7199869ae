#pragma once
// `VerticiPoligono`: the vertex array of a polygon, with room for the first
// four vertices inside the object itself. Most polygons of the results
// (thrust wedges, slices, the masses of the wedge surfaces) have no more, and
// a project holds thousands of them: inside, they cost no allocation to read
// and no free when the project is closed.
#include "geometry/ListaInLinea.h"
#include "geometry/PointR.h"

using VerticiPoligono = ListaInLinea<PointR, 4>;
