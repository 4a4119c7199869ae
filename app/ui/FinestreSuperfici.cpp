#include "app/ui/FinestreSuperfici.h"

#include "app/ui/FrmDettagliSuperficie.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/FrmRisStrisce.h"
#include "app/ui/FrmRisultatiComposti.h"
#include "app/ui/FrmSintesiSuperfici.h"
#include "app/ui/FrmVerificheDoppioCuneo.h"
#include "app/ui/FrmVisValue.h"

namespace {

// A closed window is hidden at once and freed by the event loop; its pointer
// is cleared as it closes, so nothing reaches it meanwhile.
template <class T>
void Chiudi(QPointer<T>& f) {
  if (f) f->close();
}

}  // namespace

void ChiudiFinestreSuperfici() {
  // The reinforcement-force window first: the result windows close it with themselves.
  Chiudi(frmResRinforziCerchio);
  Chiudi(frmRisultatiComposti);
  Chiudi(frmVerificheDoppioCuneo);
  Chiudi(frmVerificheDoppioCuneo2);
  Chiudi(frmSintesiSuperfici);
  Chiudi(frmDettagliSuperficie);
  Chiudi(frmRisStrisce);
  Chiudi(frmVisValue);
  Chiudi(frmVisValueCuneo2);
  Chiudi(frmVisValueStriscia);
}
