#pragma once
// Editing a cell of a bound grid as a user does: a click on the cell, the
// text typed key by key, Enter.
class QVGrid;
class QString;

void ScriviInCella(QVGrid* griglia, int colonna, int riga, const QString& testo);
// A click on the cell (it becomes the current one).
void ClicCella(QVGrid* griglia, int colonna, int riga);
