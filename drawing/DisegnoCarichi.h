#pragma once
// Drawings of the loads on the ground profile and the soil pressure under the
// foundation. Lengths in m, drawn in logical units through ScalaDisegno, y up.
#include "geometry/PointR.h"

class QV_Dxf;
struct CaricoProfilo;

// Logical units between the arrows of a distributed load.
inline constexpr double PASSO_FRECCE_DISTRIBUITO = 15.0;
// Most arrows a distributed load gets, whatever its length (a stretch of
// 150 m at the usual spacing); a reversed stretch gets two.
inline constexpr double MASSIMO_FRECCE_DISTRIBUITO = 1000.0;
// A second intensity label is written only when it differs from the first by more.
inline constexpr double DIFFERENZA_ETICHETTA_Q = 1.0;

// One load: a concentrated load as one arrow per non-zero component, a
// distributed one as its trapezoid with arrows; nothing for a load of zeros.
// Pen and brush are put back.
void DisegnaCarico(QV_Dxf* dc, const CaricoProfilo& carico);
// Every load of condition `condizione` (-1 every load).
void DisegnaCarichi(QV_Dxf* dc, int condizione);
// Labels of the components at the bases of the arrows (logical units).
void ScriviValoriCaricoConcentrato(QV_Dxf* dc, const CaricoProfilo& carico, TPoint baseOrizzontale,
                                   TPoint baseVerticale);
// Labels of the intensities at the top corners of the trapezoid (logical units).
void ScriviValoriCaricoDistribuito(QV_Dxf* dc, double qi, double qf, TPoint altoSinistra, TPoint altoDestra);
// Filled arrow from a to b, logical units; nothing when they coincide.
void DisegnaFrecciaPunti(QV_Dxf* dc, TPoint a, TPoint b);

// max(|largest|, |smallest|) when both have the same sign, else largest -
// smallest; 0 for no values.
double EstremiValori(const double* valori, int n, double* massimo, double* minimo);
// The pressure with its unit at (x, y) logical with the alignment; the text
// width in logical units.
int ScriviPressione(QV_Dxf* dc, double x, double y, double valore, int allineamento);

// Soil pressure under the foundation at horizontal distance x from the toe,
// for design combination c, or the largest over the combinations for c < 0.
// 0 where the effective width is not positive or there is no result.
// `nonLimitato` 0 clamps negative pressures to 0. The base slope is read as
// an angle in radians, as the program always did (the effect is tiny).
double PressioneFondazione(double x, int combinazione, int nonLimitato);
// The loaded stretch [x1, x2] of the base for the direction value d and the
// length L, m.
void EstensionePressioni(double* x1, double* x2, double d, double L);
