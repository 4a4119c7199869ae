#pragma once
// The read-only result grids of the surface windows: font, first column,
// limits and text columns set alike, and the cell texts handed over by a
// function of the window.
#include <QString>

#include <functional>
#include <string>

#include "controls/Unita.h"

class QVGrid;
class QWidget;

// Maroon bold headers, black cells, first column 20 wide, read-only, `righe` data rows.
QVGrid* CreaGrigliaSuperfici(QWidget* parent, int righe);
// A text column: header, hint (empty: none), unit kind, width, alignment.
void ColonnaTesto(QVGrid* g, int c, const QString& intestazione, const QString& suggerimento, TipoUnita unita,
                  int larghezza, int allineamento);
// The cells come from `testo` (column, 0-based row).
void CaricaCelle(QVGrid* g, std::function<std::string(int colonna, int riga)> testo);
// The text the grid shows in a data cell (data coordinates, rows from 1).
QString TestoCella(QVGrid* g, int colonna, int riga);
