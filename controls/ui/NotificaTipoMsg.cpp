#include "controls/ui/NotificaTipoMsg.h"

#include <QWidget>

#include "platform/TipoMsg.h"

void NotificaTipoMsg(QWidget* controllo, int bits, int tag, bool toMain) {
  if (bits == 0) return;
  if (toMain) {
    InviaTipoMsg(bits, tag);
    return;
  }
  QWidget* modulo = controllo->window();
  if (modulo == controllo) return;
  // While a form is being destroyed this finds no receiver, and the bits are dropped.
  InviaTipoMsg(dynamic_cast<RicevitoreTipoMsg*>(modulo), bits, tag);
}
