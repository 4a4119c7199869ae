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

class cRegione;

// The parts of A outside B. A copy of A when the outlines do not cross and A
// does not lie inside B (so a B wholly inside A makes no hole); none when A
// lies inside B.
std::vector<cPoligono> DifferenzaPoligoni(const cPoligono& a, const cPoligono& b);
ListaPol ListaDifferenzaPoligoni(const cPoligono& a, const cPoligono& b);

// The start of the next piece of a difference walk over the working outlines
// A' and B' (the inputs with the crossings put in), given the pieces found so
// far: the first vertex of A' (*quale 0), or failing that of B' (*quale 1),
// that is a vertex of no piece found and whose edge to the next vertex leaves
// the other outline (its midpoint neither inside nor on it); -1 when none.
// The difference starts pieces on A' only.
int CercaInizioDifferenza(const cPoligono& a, const cPoligono& b, const cRegione& trovati, int* quale);

// The parts common to A and B: a copy of the one that lies in the other; none
// when the outlines meet in fewer than two points.
std::vector<cPoligono> IntersezionePoligoni(const cPoligono& a, const cPoligono& b);
ListaPol ListaIntersezionePoligoni(const cPoligono& a, const cPoligono& b);

// One polygon from two that share a chain of edges: round Q's free outline,
// then P's, the ends of the shared chain kept. Empty when they share no edge.
cPoligono UnionePoligoniAdiacenti(const cPoligono& p, const cPoligono& q);
