#pragma once
// What the tables of the ground decide: the rows "Aggiungi", "Inserisci" and
// "Elimina" add to or take from the upstream profile and the water table, the
// inclination shown for a profile point, and the strata whose labels must be
// placed again. Rows count from 1, points from 0. Lengths in m.
#include <string>
#include <vector>

#include "geometry/LPointR.h"

class cSuperficie;

// The last point moved 1 m on (1, 0 for an empty profile).
void AggiungiPuntoProfilo(LPointR& profilo);
// Before the point of row `riga` the midpoint with the one before it (with
// the origin, the block's upstream top corner, for the first); refused when
// that point lies at x 0.01 or less, or the row is not one of the profile.
bool InserisciPuntoProfilo(LPointR& profilo, int riga);
// The point of row `riga`; never the last one left.
bool EliminaPuntoProfilo(LPointR& profilo, int riga);
// "A [°]" of point i: the angle of the segment that ends there (from the
// origin for the first point) and, in brackets, its slope in percent.
std::string TestoInclinazioneProfilo(const LPointR& profilo, int i);

// Water table: before the point of row `riga` the midpoint with the one
// before it (the origin for the first); (1, 0) into an empty table.
void InserisciPuntoFalda(LPointR& falda, int riga);
// The point of row `riga`, when there is one.
bool EliminaPuntoFalda(LPointR& falda, int riga);

// Every stratum's label to be placed again against the new ground.
void StratiDaCollocare(std::vector<cSuperficie>& strati);
