#pragma once
// The overlay of two outlines as one planar graph: every edge split where the
// other outline crosses or touches it, points closer than a tolerance scaled
// to the drawing merged, shared edges kept once. The faces of the graph get
// their winding about each outline by walking across edges from the outer
// face, so shared vertices, overlapping edges and tangencies need no special
// case: a face is in A, in B, in both or in neither.
#include <vector>

#include "geometry/Poligono.h"

namespace poligono_interno {

enum class Operazione { intersezione, differenza };

// The pieces of A ∩ B or A − B, each counter-clockwise. A piece whose outline
// touches itself at a vertex (a part of B touching A's outline from inside)
// stays one piece passing twice through that vertex. The pieces come in the
// order in which a walk round A' (A with the points of the other outline put
// in) first meets them: each ends on the vertex of A' where that walk starts
// it. When the outlines have no point in common, or the result is A (or, for
// the intersection, B) whole, a copy of that polygon is given as it stands.
std::vector<cPoligono> Sovrapponi(const cPoligono& a, const cPoligono& b, Operazione op);

}  // namespace poligono_interno
