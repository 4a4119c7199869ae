#pragma once
// Typing as a user does: a click into the field, its text replaced key by key
// (non-ASCII characters too), then Tab to leave it unless `lascia` is false.
class QWidget;
class QString;

void Digita(QWidget* campo, const QString& testo, bool lascia = true);
