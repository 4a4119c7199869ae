/*
 * Forwards change bits through a direct virtual call to a receiver, by default the one installed
 * here. That pointer is not owned: it must be replaced before its receiver is destroyed.
 */
#include "platform/TipoMsg.h"

namespace {

RicevitoreTipoMsg* principale = nullptr;

}  // namespace

RicevitoreTipoMsg* ImpostaRicevitorePrincipale(RicevitoreTipoMsg* ricevitore) {
  RicevitoreTipoMsg* precedente = principale;
  principale = ricevitore;
  return precedente;
}

RicevitoreTipoMsg* RicevitorePrincipale() { return principale; }

void InviaTipoMsg(int bits, int tag) { InviaTipoMsg(principale, bits, tag); }

void InviaTipoMsg(RicevitoreTipoMsg* destinatario, int bits, int tag) {
  if (destinatario) destinatario->RiceviTipoMsg(bits, tag);
}
