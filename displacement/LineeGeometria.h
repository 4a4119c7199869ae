#pragma once
// Builders of a model geometry's load lines from the project: the loads on
// the ground profile that act in a design combination, and the earth thrust
// on the back of the reinforced block. (The support lines are
// `cGeometria::GeneraLineeVincolo`.) Loads keep their characteristic values:
// the combination's factors are not applied.
#include <utility>
#include <vector>

#include "geometry/PointR.h"

class cGeometria;
class cPolilinea;

// The load lines (distributed loads starting at negative abscissas, cut at
// 0 with the intensity interpolated there) and concentrated loads (at abscissas up to 0) of the combination, the
// ground ordinate read from `profilo`, for the loads that
// `MoltiplicatoriCarichi` (model/ParametriProgetto.h) gives for the
// combination of the open project; its factors are not applied. Returns the
// number of its (load, multiplier) pairs, 0 when there are none.
int GeneraCarichiProfilo(cGeometria* g, int combinazione, const cPolilinea& profilo);

// One slice of the earth thrust: the top level of its outline and its force.
struct StrisciaSpinta {
  double quota = 0.0;
  PointR forza;
};

// Adds the earth-thrust line between vertices `primo` and `ultimo` of
// polygon 0: the forces of slices 1, 2, ... above the level of `primo`
// (slices 1 to 99 at most) give its direction, the pressures at the slice
// where the sum stopped and at slice 0 its end values. 0, nothing added, when
// the summed force is below 1 or a slice or pressure is missing.
int GeneraLineaSpinta(cGeometria& g, const std::vector<StrisciaSpinta>& strisce, const std::vector<double>& p,
                      int primo, int ultimo);
// Finds the vertices of the last outline polygon that lie on `dorso` and,
// when there are two or more, adds the thrust line from the first to the
// last of them. 1 when a line was added.
int CercaLatoSpinta(cGeometria& g, const cPolilinea& dorso, const std::vector<StrisciaSpinta>& strisce,
                    const std::vector<double>& p);
