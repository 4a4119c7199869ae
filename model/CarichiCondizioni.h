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
// Intensity of distributed load c at x times m; 0 outside [xi, xf] (compared in mm).
double ValoreCaricoDistribuito(const CaricoProfilo& c, double x, double m);
