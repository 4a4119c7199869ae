#pragma once
// What the reinforcement type windows decide, on the open project: whether a
// type is in use, the new type, the change bits of an edit, deleting a type
// with the indices that refer to the ones after it, the allowed strength and
// the next point of a force-strain diagram.
#include <string>

#include "geometry/LPointR.h"
#include "model/TipologiaRinforzo.h"

// 1 when a reinforcement of the block has type `indice`.
int TipologiaInUso(int indice);

// The defaults with the name "Rinforzo n", n the type count + 1.
cTipologiaRinforzo NuovaTipologia();
// Appends a copy; the type count follows.
void AggiungiTipologia(const cTipologiaRinforzo& t);

// The bits of an accepted edit of a type: 2 when the colour or the name
// changed; when anything else changed, 15 for a type in use, else 2; 0 when
// nothing changed. The allowed strength alone, recomputed from an unchanged
// LTDS and unchanged factors, is no change.
int BitsModificaTipologia(const cTipologiaRinforzo& prima, const cTipologiaRinforzo& dopo, bool inUso);
// The type the editor gave back, as it is stored: with the allowed strength of
// `prima` when only that recomputation changed it (the same rule).
cTipologiaRinforzo TipologiaAccettata(const cTipologiaRinforzo& prima, cTipologiaRinforzo dopo);

enum EsitoEliminaTipologia : int {
  TIPOLOGIA_NON_ELIMINATA = 0,  // the last type, or an index outside the list
  TIPOLOGIA_IN_USO = 1,         // a reinforcement of the block has it
  TIPOLOGIA_ELIMINATA = 2,
};
inline constexpr const char* MESSAGGIO_TIPOLOGIA_IN_USO =
    "Il rinforzo \u00E8 utilizzato nella terra armata.\nImpossibile cancellarlo.";
// Removes type `indice` unless it is the only one or in use. The layers with a
// later type move their index back by one, and so does the design type of the
// reinforcement options, which also never points past the list.
EsitoEliminaTipologia EliminaTipologia(int indice);

// FSGiunzione x FSChimico x FSBiologico x FSAmbientali.
double ProdottoFattoriSicurezza(const cTipologiaRinforzo& t);
// LTDS over that product; 0 when a factor is 0 (no strength can be allowed).
double ResistenzaAmmissibile(const cTipologiaRinforzo& t);
// The name given by a double click on "Descrizione": "rinforzo LTDS=%.2f".
std::string NomeDaLTDS(const cTipologiaRinforzo& t);

// Appends (0, 0) to an empty diagram, else the last point + (0.2 %, 1000).
void AggiungiPuntoDiagramma(LPointR& diagramma);
