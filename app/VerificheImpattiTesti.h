#pragma once
// The cells of the impact checks window: one row per debris flow (0-based),
// columns 1 "N°" ... 7 "FSr", the two factors red below 1. A flow the results
// do not hold gives empty cells.
#include "app/VerificheTesti.h"

CellaVerifica CellaImpatto(int colonna, int colata);
// Rows of the table: the number of flows (none below 0).
int RigheImpatti();
