#pragma once
// What the combination dialogs decide, apart from the controls: the edits of
// a base combination, the texts of the lists, and the clean-ups every change
// of the combinations needs (the report's combination selections refer to
// them by index). The counts of the project's record follow the arrays.
#include <string>
#include <vector>

#include "model/Combinazione.h"

struct Progetto;
struct CondizioneCarico;

// The condition's text (TestoCondizione) and " [ig n]" for a group n ≠ 0.
std::string TestoCondizioneConGruppo(const CondizioneCarico& c);
// The text of item i of a combination: its condition's text, " [D]" when the
// condition leads the combination. Empty for a condition outside the list.
std::string TestoVoceCombinazione(const cCOMBINAZIONE& c, int i, const std::vector<CondizioneCarico>& condizioni);
// Short kind of a design combination: "TAMM", "A1-M1" (kinds 1 and 2),
// "A2-M2", "SLEQ", "SLEF", "SLER", "SLU96", "EQU", "STAB"; empty otherwise.
std::string CasoCombinazione(int tipo);
// "Presente" / "Assente"; "Verticale positivo" / "Verticale negativo" for a
// seismic combination under the codes 2 to 4, else "--".
std::string SismaOrizzontale(const cCOMBINAZIONE& c);
std::string SismaVerticale(const cCOMBINAZIONE& c, int normativa);

// Adds condition `condizione` to the combination: a variable one with its ψ0,
// any other with 1.0. False, nothing added, when the combination already
// holds it or it is outside the conditions.
bool AggiungiCondizioneCombinazione(cCOMBINAZIONE& c, int condizione, const std::vector<CondizioneCarico>& condizioni);
// The seismic flag, with the vertical sign 1.0 when set and 0.0 when not.
// True when the flag changed.
bool ImpostaSismaCombinazione(cCOMBINAZIONE& c, bool sismica);
// Index i + passo wrapped over n (0 for n ≤ 0).
int IndiceCircolare(int i, int passo, int n);

// The report's selections of combinations and of the surfaces found for them.
void SvuotaSelezioniCombinazioni();
// A new base combination at the end, holding conditions 0 and 1 at 1.0;
// returns its index.
int NuovaCombinazioneBase(Progetto& p);
// Every base and design combination deleted.
void EliminaTutteLeCombinazioni(Progetto& p);
// The design combinations that equal another (all pairs), by the project's rules.
std::vector<int> CombinazioniCalcoloUguali(const Progetto& p);
// Deletes the listed design combinations, highest index first; their count.
int EliminaCombinazioniCalcolo(Progetto& p, std::vector<int> indici);
