#pragma once
// Quantities of the open project that the graphics window needs to draw the
// loads of a combination and the deposits of the debris flows: heights of
// the drawing, the resultant diagram of the distributed loads and the deposit
// polygons. Lengths in m, loads in the internal units.
#include <span>
#include <vector>

#include "geometry/Lista.h"
#include "geometry/Poligono.h"
#include "geometry/PointR.h"

struct CaricoCombinazione;

// The highest ordinate of the load arrows (the tops of the drawn loads);
// 0 without loads.
double QuotaMassimaCarichi();
// The highest ordinate of the upstream profile, at least 0, and with results
// of the load arrows.
double QuotaMassima();
// The resultant q(x) of the distributed loads of the list, each taken with
// its multiplier: points (x, q) from left to right. Every stretch of non-zero
// load starts and ends with a point of q = 0, so two stretches apart are two
// closed areas. Empty when no distributed load of the list carries load.
std::vector<PointR> DiagrammaCarichi(std::span<const CaricoCombinazione> carichi);
// The deposits behind the block between consecutive levels (ascending or
// descending): the band between two levels from the block's back face to the
// end of the upstream profile, less the block. Nothing for fewer than two
// levels or an empty block.
std::vector<cPoligono> PoligoniColate(const Lista<double>& quote);
