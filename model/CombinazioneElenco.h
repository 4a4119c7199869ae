#pragma once
// Operations on the arrays of load combinations: the base combinations and
// the design combinations of the project. An array's size is its count;
// callers that keep the count elsewhere set it from the size after a change.
#include <span>
#include <vector>

#include "model/Combinazione.h"

using ElencoCombinazioni = std::vector<cCOMBINAZIONE>;

// A new deep copy.
inline cCOMBINAZIONE CopiaCombinazione(const cCOMBINAZIONE& c) { return c; }

// Deletes combination `indice`, the later ones moving down. Returns the index
// of the combination now at that place, or the one before it when the last
// was deleted (-1 when none is left); 0 for an empty array. An index outside
// the array deletes nothing and gives the nearest valid index.
int EliminaCombinazione(int indice, ElencoCombinazioni& v);

// Resizes to `nuovo` combinations (none for 0 or less). Added slots are
// empty, not seismic, of kind 0, with principale -1 and a vertical sign of 0
// until the generator fills them.
void RidimensionaCombinazioni(ElencoCombinazioni& v, int nuovo);

// 1 when combinations a and b act alike: same kind, both static or both
// seismic (under codes 2 to 4 also with the same vertical sign), and item by
// item the same condition with the same factor × partial factor, in the same
// order; doubles are compared exactly. 0 otherwise or for an index outside
// the array.
int CombinazioniUguali(std::span<const cCOMBINAZIONE> v, int a, int b, const RegoleCombinazioni& regole);

// The combinations that equal a later one (only serviceability pairs with
// `soloSLE`): of each group of equal combinations the highest-indexed one is
// kept and the others are listed, those of the highest group first. Callers
// delete them in descending index order.
std::vector<int> TrovaCombinazioniUguali(std::span<const cCOMBINAZIONE> v, int soloSLE,
                                         const RegoleCombinazioni& regole);

// After load condition `condizione` was deleted: in the design and then in
// the base combinations its items go, the higher condition indices move down
// by one, and a principale equal to it becomes -1 (a higher one moves down).
void EliminaCondizioneDaCombinazioni(int condizione, ElencoCombinazioni& calcolo, ElencoCombinazioni& base);

// From `indice`, stepping forward (direzione 1) or backward (any other value)
// with wrap-around, the first design combination that is neither EQU nor
// STAB; -1 when the walk comes back to the start first, or for an empty array.
int CombinazioneSuccessiva(int indice, int direzione, std::span<const cCOMBINAZIONE> calcolo);

// The first design combination of kind `tipo` whose seismic flag is `sismica`
// (-1 any). With `sle`, a serviceability combination matches on its seismic
// flag alone, whatever its kind. -1 when none.
int TrovaCombinazione(int tipo, int sle, int sismica, std::span<const cCOMBINAZIONE> calcolo);
