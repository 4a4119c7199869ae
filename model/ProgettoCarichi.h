#pragma once
// Load conditions, loads and load combinations of the open project:
// references into it (model/Progetto.h).
//
// `Condizioni` holds `CapacitaCondizioni` records, of which the first
// `DatiProgetto.numeroCondizioni` are the project's conditions; the records
// beyond are spare ones, already named, that the loads dialog brings into use.
// Conditions 0 and 1 are always self weight and earth thrust. Every other
// array holds exactly its count of `DatiProgetto`.
#include <vector>

#include "model/Carichi.h"
#include "model/CombinazioneElenco.h"

struct Progetto;

extern std::vector<CaricoProfilo>& Carichi;             // count: numeroCarichi
extern std::vector<CondizioneCarico>& Condizioni;       // size: CapacitaCondizioni
extern int& CapacitaCondizioni;
extern ElencoCombinazioni& CombinazioniBase;            // count: numeroCombinazioniBase
extern ElencoCombinazioni& CombinazioniCalcolo;         // count: numeroCombinazioni

// Spare conditions added by each `AmpliaCondizioni`.
inline constexpr int PassoCondizioni = 5;

// Grows `Condizioni` by PassoCondizioni spare records, the new record k named
// "Condizione k-1" (variable, ψ 0.7, 0.5, 0.2). The count of conditions stays.
void AmpliaCondizioni();
void AmpliaCondizioni(Progetto& p);

// Empty the combinations and set their count to 0.
void LiberaCombinazioniCalcolo();
void LiberaCombinazioniBase();
void LiberaCombinazioniCalcolo(Progetto& p);
void LiberaCombinazioniBase(Progetto& p);
