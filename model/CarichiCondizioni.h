#pragma once
// Queries over the loads of a project by load condition, and the intensity
// of a distributed load.
#include <vector>

#include "model/Carichi.h"

struct Progetto;

// Indices of the loads of condition c, in load order.
std::vector<int> CarichiCondizione(const Progetto& p, int c);
int NumeroCarichiCondizione(const Progetto& p, int c);
// Condition of the last load; -1 without loads.
int CondizioneUltimoCarico(const Progetto& p);
// Number of conditions (of the project's count) with at least one load; their indices into *indici when given.
int CondizioniConCarichi(const Progetto& p, std::vector<int>* indici = nullptr);
// After condition `eliminata` was deleted: every load of a higher condition moves down by one.
void RinumeraCondizioniCarichi(Progetto& p, int eliminata);
// From the last condition down to the third, every condition without loads
// leaves the combinations, the loads above it move down and it is deleted;
// the first two always stay. The room of the conditions becomes their count.
// Returns how many were deleted.
int EliminaCondizioniVuote(Progetto& p);
// Intensity of distributed load c at x times m; 0 outside [xi, xf] (compared in mm).
double ValoreCaricoDistribuito(const CaricoProfilo& c, double x, double m);
