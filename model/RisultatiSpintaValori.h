#pragma once
// Values of a thrust record read by name by the pressure drawings. The record
// keeps its layout; these only name where a value lies.
#include "model/RisultatiSpinta.h"

// Water height over the foundation, held by the first record: the third of
// the five doubles after the fourteen points (byte 376).
inline double AltezzaFalda(const RisultatiSpinta& r) { return r.valori360[2]; }
// Ordinate of the application point of the static thrust and of the seismic
// increment, m.
inline double OrdinataSpinta(const RisultatiSpinta& r) { return r.puntoS.y; }
inline double OrdinataIncrementoSismico(const RisultatiSpinta& r) { return r.puntoDeltaS.y; }
