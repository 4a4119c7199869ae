#pragma once
// The key filter of the numeric line edits (the bound field and the grid's
// editor): TastoNumerico over the edit's text and its selection, or its caret;
// the editing shortcuts that both leave to the line edit; and their double click.
#include <QChar>

#include "controls/TastoNumerico.h"

class QEvent;
class QKeyEvent;
class QLineEdit;

// The character `tasto` puts into the edit; a null character when refused.
QChar TastoAmmesso(const QLineEdit& campo, QChar tasto, const RegoleTasto& regole);

// Copy, cut, paste, select all, undo, redo: keys that type nothing, whatever
// text the event carries.
bool ScorciatoiaDiModifica(const QKeyEvent* e);

// A number is one word to an engineer: a left double click selects all of it,
// not the digits on one side of the separator. True when `e` was that click.
bool DoppioClicSulValore(QLineEdit& campo, const QEvent* e);
