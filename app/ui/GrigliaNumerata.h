#pragma once
// The set-up the tables of points and strata share: the fixed first column 20
// pixels wide, column 1 "N°" showing the row number (not editable), the
// program's grid fonts; and their coordinate columns.
#include <QString>

class QVGrid;
class QVariant;

// Called once the other columns are defined: the fonts go to every column.
void ImpostaGrigliaNumerata(QVGrid* g);
// A double column in the project's lengths, 2 decimals, right-aligned.
void ColonnaCoordinata(QVGrid* g, int c, const QString& intestazione, double minimo, double massimo, int larghezza);
// Column 1 of row `riga`: its number. True when `colonna` was that column.
bool CellaNumero(int colonna, int riga, QVariant& valore);
