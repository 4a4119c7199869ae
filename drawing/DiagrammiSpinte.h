#pragma once
// The pressure diagrams of the thrust results, beside the block: the total
// pressures on its back with the water triangle, and the internal pressures
// on the facing. Lengths in m, drawn in logical units through ScalaDisegno.
#include "geometry/PointR.h"

class QV_Dxf;
class cPoligono;

// Logical units of the largest pressure of a diagram.
inline constexpr double LARGHEZZA_DIAGRAMMA = 200.0;

// The hydrostatic triangle of the water height of the first thrust record,
// from abscissa x0 (m) down to the foundation, `scala` logical units per
// pressure unit; the next free abscissa (m). Nothing, and x0, without water.
double DisegnaSpintaAcqua(QV_Dxf* dc, double x0, double scala);

// Total-pressure diagrams of design combination `combinazione` (-1: outlines
// of the envelope, no labels): n static and seismic values (seismic may be
// null) at the points of `poligono`, whose ordinates are taken from the top of
// the back of the block. Static first, then water, then seismic.
void DisegnaDiagrammaSpinte(QV_Dxf* dc, int combinazione, int n, const double* statici, const double* sismici,
                            cPoligono poligono);
// Internal-pressure diagrams along the facing, the same way; the thrust and
// its ordinate written with each diagram are its resultant and centre.
void DisegnaDiagrammaSpinteInterne(QV_Dxf* dc, int combinazione, int n, const double* statici,
                                   const double* sismici, cPoligono poligono);

struct RisultanteDiagramma {
  double forza = 0.0;
  double ordinata = 0.0;
};
// Resultant of the n values along the ordinates y (trapezoid rule, m) and
// the ordinate of its centre; the first ordinate for a zero resultant.
RisultanteDiagramma Risultante(const double* valori, const double* y, int n);
