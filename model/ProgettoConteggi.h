#pragma once
// The counts of `DatiProgetto` follow the project's arrays: the vectors are
// the truth. `DatiAllineati` is what the writer stores; the mutators below
// change an array and its count together, and are what dialogs call to add,
// insert or delete a row (what a deletion means for the records that refer to
// the row, as a stratum to its soil, stays with the caller).
//
// The load conditions are the one array with spare room: `condizioni` holds
// `capacitaCondizioni` records, of which the first `numeroCondizioni` count.
#include <cstddef>
#include <utility>
#include <vector>

#include "model/Progetto.h"

// The project's record with every count taken from its array (the condition
// count kept within the room there is).
DATI_PROGETTO DatiAllineati(const Progetto& p);
// Sets the counts from the arrays, and the room of the conditions from theirs.
void AllineaConteggi(Progetto& p);

// Add at the end, insert before `posizione` (0 .. size), delete at `posizione`
// (0 .. size-1) of one of the project's plain arrays: soils, strata, loads,
// reinforcement types, base or design combinations, or the block's
// reinforcements. False, nothing changed, for a position outside the array.
template <class T>
void Aggiungi(Progetto& p, std::vector<T>& array, T valore) {
  array.push_back(std::move(valore));
  AllineaConteggi(p);
}

template <class T>
bool Inserisci(Progetto& p, std::vector<T>& array, size_t posizione, T valore) {
  if (posizione > array.size()) return false;
  array.insert(array.begin() + static_cast<std::ptrdiff_t>(posizione), std::move(valore));
  AllineaConteggi(p);
  return true;
}

template <class T>
bool Elimina(Progetto& p, std::vector<T>& array, size_t posizione) {
  if (posizione >= array.size()) return false;
  array.erase(array.begin() + static_cast<std::ptrdiff_t>(posizione));
  AllineaConteggi(p);
  return true;
}

// The whole array replaced, and cut to its first n items (all kept when fewer).
template <class T>
void Sostituisci(Progetto& p, std::vector<T>& array, std::vector<T> valori) {
  array = std::move(valori);
  AllineaConteggi(p);
}

template <class T>
void Tronca(Progetto& p, std::vector<T>& array, size_t n) {
  if (n < array.size()) array.resize(n);
  AllineaConteggi(p);
}

// The load conditions: the count set to `n` within the room there is; add,
// insert and delete within the counted ones, the room growing
// (AmpliaCondizioni) when it is full.
void ImpostaNumeroCondizioni(Progetto& p, int n);
void AggiungiCondizione(Progetto& p, const CondizioneCarico& c);
bool InserisciCondizione(Progetto& p, int posizione, const CondizioneCarico& c);
bool EliminaCondizione(Progetto& p, int posizione);
