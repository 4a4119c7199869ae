#pragma once
// What the model result windows' tests read and do alike.
#include <QString>
#include <QVariant>

#include "controls/FormatoNumeri.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVGrid.h"
#include "displacement/ui/PannelloSelettore.h"

namespace finestre_modello {

// What the grid shows in a cell: a real in the column's display unit and decimals.
inline QString Cella(QVGrid* g, int c, int r) {
  QVariant v;
  g->OnCellLoaded(g, c, r, v);
  const TQVGridColumn* k = g->Colonna(c);
  if (k->TipoDato == DATO_DOUBLE && v.typeId() == QMetaType::Double)
    return QString::fromStdString(FormatoFisso(v.toDouble() / k->Fattore, k->Decimali, 8));
  return v.toString();
}

// The user picks entry `posizione` of the window's model selector.
inline void Scegli(PannelloSelettore* p, int posizione) {
  p->Combo()->setCurrentIndex(posizione);
  emit p->Combo()->activated(posizione);
}

}  // namespace finestre_modello
