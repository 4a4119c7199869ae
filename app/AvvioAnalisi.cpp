/*
 * Tests the upstream profile points in order, then the loads, and returns 0 at the first one
 * refused, so later faults appear only on another run.
 */
#include "app/AvvioAnalisi.h"

#include "model/ControlliInput.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoTerreno.h"
#include "platform/Messaggi.h"

int AvviaAnalisi() {
  for (int i = 0; i < ProfiloMonte.Numero(); ++i)
    if (!ControllaPuntoProfilo(i, *ProfiloMonte[i])) {
      Messaggio(MessaggioPuntoProfilo(i));
      return 0;
    }
  // Each refused load has told the user why.
  for (const CaricoProfilo& c : Carichi)
    if (!ControllaCarico(c)) return 0;
  MessaggioConRisposta(MessaggioAnalisiEsterna, MB_OK | MB_ICONINFORMATION);
  return 1;
}
