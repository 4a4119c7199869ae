#pragma once
// Checks that the data-entry windows run before they accept a load, a point of
// the upstream ground profile, or the generation of a displacement model. They
// read the open project (upstream profile, block, soils), never change it, and
// return 1 when the input is acceptable, 0 otherwise. Lengths in m.
#include <string>

#include "geometry/PointR.h"

struct CaricoProfilo;

// Abscissae and points closer than this coincide, m. Their gaps are taken in
// whole tenths of a millimetre, so a gap of exactly 0.01 is not within it.
inline constexpr double TOLLERANZA_PUNTI_PROFILO = 0.01;

// Load messages: 0 "Carico con componenti nulle", 1 "Posizione carico esterna
// alla struttura". Shows the message of the code (OK only) and returns 0.
int SegnalaErroreCarico(int codice);

// A load with some non-zero component whose position (X, or Xi and Xf) does
// not lie right of the last profile point, compared at 1e-4 m. Positions left
// of the first profile point are not checked; nor is any position while the
// profile is empty. Tells the user why a load is refused.
int ControllaCarico(const CaricoProfilo& carico);

// indice -1: `punto` is about to be added to ProfiloMonte. indice i: point i
// of ProfiloMonte already holds its new value (`punto` is not read). Shows
// nothing: the caller tells the user and undoes the edit.
int ControllaPuntoProfilo(int indice, const PointR& punto);
// What the user is told of a refused profile point (`indice` from 0).
std::string MessaggioPuntoProfilo(int indice);

// The soil of the block's first fill layer has an elastic modulus. A block
// without fill layers, or a layer whose soil does not exist, has none. Tells
// the user when it is missing.
int ControllaModuloElastico();
