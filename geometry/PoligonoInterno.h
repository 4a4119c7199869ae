#pragma once
// Helpers shared by the polygon sources only.
#include <vector>

#include "geometry/PointR.h"

namespace poligono_interno {

// Which points survive the merging of points closer than TOLL_INCROCI: a point
// goes when a later one lies that close (so the last of a cluster stays). The
// same points as the repeated first-pair search of EliminaPuntiCoincidenti,
// found in n log n.
std::vector<char> PuntiDaTenere(const PointR* p, int n);

// Applies PuntiDaTenere in place; returns the new count.
int UnisciPuntiVicini(std::vector<PointR>& p);

}  // namespace poligono_interno
