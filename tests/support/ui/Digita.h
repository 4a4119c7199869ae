#pragma once
// Typing as a user does: a click into the field, its text replaced key by key
// (non-ASCII characters too), then Tab to leave it unless `lascia` is false.
class QLineEdit;
class QWidget;
class QString;

void Digita(QWidget* campo, const QString& testo, bool lascia = true);

// A double click as the window system delivers it (press, release, press,
// double click, release, to the widget under the pointer), on the caret
// position `posizione` of the field's text.
void DoppioClicNelTesto(QLineEdit* campo, int posizione);
