#pragma once
// Point sets of the standard quadrature rules on [-1, 1]: each point of the
// list is (abscissa, weight), ascending in abscissa; the weights add up to 2.
#include "geometry/LPointR.h"

inline constexpr const char* MESSAGGIO_NEWTON_COTES =
    "Integrazione di newton Cotes : numero punti integrazione non disponibili";

// Gauss-Legendre rule of n = 1 ... 7 points; empty for any other n.
LPointR PuntiGauss(int n);
// Gauss-Lobatto rule (both ends included) of n = 2 ... 7 points; beyond 7,
// n equally spaced points with trapezoid weights; empty for n < 2.
LPointR PuntiLobatto(int n);
// Closed Newton-Cotes rule of n = 2 ... 5 points (trapezoid, Simpson,
// three-eighths, Boole); any other n shows MESSAGGIO_NEWTON_COTES and gives
// an empty list.
LPointR PuntiNewtonCotes(int n);
