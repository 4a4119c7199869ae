/*
 * Gives tables a common numbered first column and common coordinate columns; the owner of the grid
 * calls CellaNumero from its cell loading to fill the numbers.
 */
#include "app/ui/GrigliaNumerata.h"

#include <QVariant>

#include "controls/ui/QVGrid.h"

namespace {

constexpr TColor MARRONE = 128;

}  // namespace

void ImpostaGrigliaNumerata(QVGrid* g) {
  g->SetWidthCol0(20);
  g->SetVarCol(1, DATO_INT, UDIM, 2, 0, 100);
  g->SetColHeader(1, "N\u00B0", ALLINEA_CENTRO);
  g->SetWidthCol(1, 40);
  g->SetColTextAlign(1, ALLINEA_CENTRO);
  g->SetColEnabled(1, false);
  g->SetFont("Arial", 9, 8, MARRONE, clBlack);
}

void ColonnaCoordinata(QVGrid* g, int c, const QString& intestazione, double minimo, double massimo, int larghezza) {
  g->SetVarCol(c, DATO_DOUBLE, LUNG1, 2, minimo, massimo);
  g->SetColHeader(c, intestazione, ALLINEA_CENTRO);
  g->SetWidthCol(c, larghezza);
  g->SetColTextAlign(c, ALLINEA_DESTRA);
}

// On false, valore is untouched and the caller has to supply the cell itself.
bool CellaNumero(int colonna, int riga, QVariant& valore) {
  if (colonna != 1) return false;
  valore = riga;
  return true;
}
