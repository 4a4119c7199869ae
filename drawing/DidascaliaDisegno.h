#pragma once
// Drawing, finding and editing the captions of a window.
//
// Phase rule: in exact mode (ogniFase 0) a caption shows only in its own
// phase, and a phase asked for of -1 accepts every caption; in any-phase mode
// (1) a caption of phase -1 shows in every phase. Editing gives a caption the
// window's phase or -1. The windows draw, find and edit with the same phase in
// any-phase mode, so that an edited caption stays visible where it was.
#include <string>

#include "model/Didascalia.h"

class QV_Dxf;

inline constexpr int MODO_FASE_ESATTA = 0;
inline constexpr int MODO_OGNI_FASE = 1;
// The scale that "_SCALA" shows without a scale holder.
inline constexpr double SCALA_DIDASCALIE_PREDEFINITA = 100.0;

// Whether a caption of view `vista` and phase `fase` belongs to the view and
// phase asked for, by the rule above.
bool DidascaliaInFase(const DIDASCALIA& d, int vista, int fase, int ogniFase);

// The text with its placeholders replaced: "_COMB" (or, without one, "_FASE")
// by `numero`; "_PALO" by `palo` unless it is -1; "_PLINTO" by `plinto` unless
// it is -1; "_SCALA" by "1:" and the scale (whole when within 0.1 of a whole
// number, else one decimal with the user's separator). The pass repeats while
// it found a "_SCALA". Any length of result.
std::string SostituisciSegnaposto(const std::string& testo, int numero, double scala, int palo, int plinto);

// Draws the visible captions of view and phase; each caption's box then
// follows its drawn text. `scala` null means SCALA_DIDASCALIE_PREDEFINITA.
// The canvas's font, alignment and brush are put back.
void DisegnaDidascalie(QV_Dxf* dc, Lista<DIDASCALIA>& lista, int vista, int numero, const double* scala, int fase,
                       int palo, int plinto, int ogniFase);
// The first caption of view and phase whose box holds (x, y) logical; -1 when
// none. Visibility does not count.
int CercaDidascalia(int x, int y, int vista, const Lista<DIDASCALIA>& lista, int fase, int ogniFase);

// The caption dialog: edits the caption in place, `soloFase` (may be null:
// no such choice) says whether it is limited to the phase. 1 when accepted.
using DialogoDidascaliaFn = int (*)(DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato);
// Installs the dialog (the window layer does it); returns the previous one.
DialogoDidascaliaFn ImpostaDialogoDidascalia(DialogoDidascaliaFn dialogo);
// Runs the installed dialog; 0 when none is installed.
int DialogoDidascalia(DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato);
// Edits caption *selezionata in the dialog: cancelled, the caption stays as it
// was, its phase too (0). Accepted, its box angle takes its rotation and its
// phase becomes `fase` or -1 by the dialog's choice; an empty text deletes it;
// 1, and the main window is told the project changed when the captions did.
// The selection becomes -1. Nothing for an index outside the list (0).
int ModificaDidascalia(Lista<DIDASCALIA>& lista, int* selezionata, int contestoHelp, int fase, int riservato);

// Told after a caption was edited and accepted, so that an open list of the
// captions shows it (the list window installs it; null: nobody).
using AvvisoElencoDidascalieFn = void (*)();
AvvisoElencoDidascalieFn ImpostaAvvisoElencoDidascalie(AvvisoElencoDidascalieFn avviso);

// Rotation degrees of a caption after one click of the dialog's arrows
// (passo +5 or -5): beyond 360 or -360 it comes back by a full turn.
int RuotaDidascalia(int rotazione, int passo);
