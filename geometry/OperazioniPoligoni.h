#pragma once
// Difference, intersection and union of polygons by walking their outlines.
//
// The inputs are expected simple and counter-clockwise; for others the result
// is whatever the walk yields, always within its step bound. The walks work
// on copies of the inputs into which the crossing points of the two outlines
// (merged when closer than TOLL_INCROCI) are inserted; the inputs are not
// changed. The order of the pieces is the order in which the walks find them;
// pieces that are not valid (3 or more vertices, area above AREA_MINIMA) are
// dropped.
#include <vector>

#include "geometry/ListaPol.h"
#include "geometry/Poligono.h"

// The parts of A outside B. A copy of A when the outlines do not cross and A
// does not lie inside B (so a B wholly inside A makes no hole); none when A
// lies inside B.
std::vector<cPoligono> DifferenzaPoligoni(const cPoligono& a, const cPoligono& b);
ListaPol ListaDifferenzaPoligoni(const cPoligono& a, const cPoligono& b);

// The parts common to A and B: a copy of the one that lies in the other; none
// when the outlines meet in fewer than two points.
std::vector<cPoligono> IntersezionePoligoni(const cPoligono& a, const cPoligono& b);
ListaPol ListaIntersezionePoligoni(const cPoligono& a, const cPoligono& b);

// One polygon from two that share a chain of edges: round Q's free outline,
// then P's, the ends of the shared chain kept. Empty when they share no edge.
cPoligono UnionePoligoniAdiacenti(const cPoligono& p, const cPoligono& q);
