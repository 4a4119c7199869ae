#pragma once
// Helpers shared by the polygon sources only.
#include <vector>

#include "geometry/PointR.h"

class cPoligono;

namespace poligono_interno {

// Which points EliminaPuntiCoincidenti keeps: a point goes when a later one
// lies closer than TOLL_FUSIONE_PUNTI (so the last of a cluster stays). Found
// by sorting, in n log n, for the thousands of crossings of large outlines.
std::vector<char> PuntiDaTenere(const PointR* p, int n);

// Applies PuntiDaTenere in place; returns the new count.
int UnisciPuntiVicini(std::vector<PointR>& p);

// Every vertex of A lies inside B or on its outline (B not empty).
bool VerticiDentro(const cPoligono& a, const cPoligono& b);

}  // namespace poligono_interno
