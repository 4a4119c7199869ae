#pragma once
// Difference, intersection and union of polygons.
//
// The inputs are expected simple and counter-clockwise (an outline may pass
// twice through a vertex); they are not changed. Difference and intersection
// are computed over the overlay of the two outlines (OperazioniPoligoniGrafo.h),
// so shared vertices, vertices on edges, overlapping edges and tangencies give
// the exact pieces. Each piece is counter-clockwise, holds the points where
// the outlines meet as vertices, and ends on the vertex of A' (A with those
// points put in) where a walk round A' would start it; the pieces come in the
// order of those vertices along A'. Pieces that are not valid (3 or more
// vertices, area above AREA_MINIMA) are dropped.
#include <vector>

#include "geometry/ListaPol.h"
#include "geometry/Poligono.h"

class cRegione;

// The parts of A outside B. A copy of A when the outlines have no point in
// common and A does not lie inside B (so a B wholly inside A makes no hole),
// or when B takes nothing from A; none when A lies inside B or is empty. A
// piece whose outline B touches from inside at one point passes twice through it.
std::vector<cPoligono> DifferenzaPoligoni(const cPoligono& a, const cPoligono& b);
ListaPol ListaDifferenzaPoligoni(const cPoligono& a, const cPoligono& b);

// The start of the next piece of a difference walk over the working outlines
// A' and B' (the inputs with the crossings put in), given the pieces found so
// far: the first vertex of A' (*quale 0), or failing that of B' (*quale 1),
// that is a vertex of no piece found and whose edge to the next vertex leaves
// the other outline (its midpoint neither inside nor on it); -1 when none.
// The difference starts pieces on A' only.
int CercaInizioDifferenza(const cPoligono& a, const cPoligono& b, const cRegione& trovati, int* quale);

// The parts common to A and B: a copy of the one that lies in the other
// (A first); none when they only touch.
std::vector<cPoligono> IntersezionePoligoni(const cPoligono& a, const cPoligono& b);
ListaPol ListaIntersezionePoligoni(const cPoligono& a, const cPoligono& b);

// One polygon from two that share a chain of edges: round Q's free outline,
// then P's, the ends of the shared chain kept. Empty when they share no edge.
cPoligono UnionePoligoniAdiacenti(const cPoligono& p, const cPoligono& q);
