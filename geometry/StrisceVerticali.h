#pragma once
// The vertical strips of a polygon, all cut in one pass over its outline.
#include <span>
#include <vector>

#include "geometry/Poligono.h"

// Into strisce[k], for every polygon of `strisce`, what
// p.TagliaStriscia({x + w, basso}, {x + w, alto}, w) cuts, x running from x0
// by steps of w (added up strip by strip): the same vertices in the same
// order. Each edge is visited once, and cut only by the strips it reaches.
// The polygons of `strisce` are written over, keeping their room.
// `senzaDoppiNePunte`: the caller knows that SenzaDoppiNePunte(p) holds, so
// the cut does not check p's own vertices and corners again.
void TagliaStrisceVerticali(const cPoligono& p, double x0, double w, double basso, double alto,
                            std::vector<cPoligono>& strisce, bool senzaDoppiNePunte = false);
// The same into the polygons pointed at, strip k into *strisce[k].
void TagliaStrisceVerticali(const cPoligono& p, double x0, double w, double basso, double alto,
                            std::span<cPoligono* const> strisce, bool senzaDoppiNePunte = false);

// True when EliminaPunte would find nothing to remove: no two vertices
// within TOLL_FUSIONE_PUNTI, no two consecutive edges nearly opposite.
bool SenzaDoppiNePunte(const cPoligono& p);
