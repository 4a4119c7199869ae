#pragma once
// What the reinforcement layout dialogs decide, on the open project: the
// generation record and its run, the edit of one cell of the layer grid, and
// the order of the two spacings of the design options. Lengths in m.
#include "model/OpzioniRinforzi.h"

// The arguments of cTerraArmata::GeneraRinforzi, in that order; in memory only.
struct PARAMETRI_GENERAZIONE_RINFORZI {
  int32_t tipologia = 0;
  int32_t lunghezzaDefinita = 0;
  double passoIniziale = 0.4;
  double passoFinale = 0.4;
  double profonditaIniziale = 0.4;  // of the first layer below the top
  double lunghezza = 1.0;
  double Lro = 1.2;
  double risvoltoMassimo = 0.35;
  double fpo = 0.9;
  double fds = 0.9;
};
// Back to the values above at every opening of the layout dialog.
extern PARAMETRI_GENERAZIONE_RINFORZI ParametriGenerazioneRinforzi;

// Generates the layers of the block from the record: null when done (the
// count goes to the project record), or the message that refuses a zero
// spacing. Unless the length mode is "Definita " the record's length-defined
// switch is cleared first.
const char* GeneraRinforziDaParametri(PARAMETRI_GENERAZIONE_RINFORZI& p);

// The columns of the layer grid.
enum ColonnaRinforzi : int {
  COL_RINF_Y = 2,
  COL_RINF_TIPOLOGIA = 3,
  COL_RINF_L = 4,
  COL_RINF_LRV = 5,
  COL_RINF_LRO = 6,
  COL_RINF_FDS = 7,
  COL_RINF_FPO = 8,
};
// A finished edit of layer `indice` (from 0): the value goes into a copy of
// the layer; fds and fpo are not stored while they come from the type's
// diagram. A level below the upstream foundation point, or within 1 mm of
// another layer, gives the layer its old level back. Then every layer is
// recomputed. False when nothing was stored (an index or column outside).
bool ModificaRinforzo(int indice, int colonna, double valore);

// The smaller of the two spacings as the minimum, the larger as the maximum.
void OrdinaPassi(OPZIONI_RINFORZI& o);

// The closing check of the layout dialog.
inline constexpr const char* MESSAGGIO_RINFORZI_NON_ORDINATI = "I rinforzi vanno definiti con ordinata decrescente";
