/*
 * Creates read-only text grids whose cells come from a function supplied by the window. Create the
 * grid, add its columns, then hand over the function.
 */
#include "app/ui/GrigliaSuperfici.h"

#include "controls/ui/QVGrid.h"
#include "platform/CanvasTipi.h"

QVGrid* CreaGrigliaSuperfici(QWidget* parent, int righe) {
  auto* g = new QVGrid(parent);
  g->SetReadOnly(true);
  g->SetDataRowCount(righe);
  g->SetWidthCol0(20);
  return g;
}

void ColonnaTesto(QVGrid* g, int c, const QString& intestazione, const QString& suggerimento, TipoUnita unita,
                  int larghezza, int allineamento) {
  g->SetVarCol(c, DATO_STRINGA, unita, 2, 0, 100);
  if (suggerimento.isEmpty())
    g->SetColHeader(c, intestazione, ALLINEA_CENTRO);
  else
    g->SetColHeader(c, intestazione, suggerimento, ALLINEA_CENTRO);
  g->SetWidthCol(c, larghezza);
  g->SetColTextAlign(c, allineamento);
  // Fonts are set here, with each column, not when the grid is created.
  g->SetFont("Arial", 9, 8, RGB(128, 0, 0), clBlack);
}

void CaricaCelle(QVGrid* g, std::function<std::string(int, int)> testo) {
  // The callback takes ownership of testo, so whatever testo captures must outlive the grid's use
  // of it.
  g->OnCellLoaded = [testo = std::move(testo)](QVGrid*, int c, int r, QVariant& v) {
    v = QString::fromStdString(testo(c, r - 1));
  };
}

// Runs the cell callback directly, without painting; with no callback the text is empty.
QString TestoCella(QVGrid* g, int colonna, int riga) {
  QVariant v;
  if (g->OnCellLoaded) g->OnCellLoaded(g, colonna, riga, v);
  return v.toString();
}
