#include "app/ui/FinestreSuperfici.h"

#include "app/ui/FrmDettagliSuperficie.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/FrmRisStrisce.h"
#include "app/ui/FrmRisultatiComposti.h"
#include "app/ui/FrmSintesiSuperfici.h"
#include "app/ui/FrmVerificheDoppioCuneo.h"
#include "app/ui/FrmVisValue.h"
#include "drawing/ui/FinestreSuperficiGrafica.h"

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

void InstallaFinestreSuperfici() {
  FinestreSuperficiGrafica& f = ServiziFinestreSuperfici();
  f.risultatiComposti = [](QWidget* principale) { MostraRisultatiComposti(principale); };
  f.dettagli = [](QWidget* owner, const cSuperficieScorrimento& s, int indice) {
    MostraDettagliSuperficie(owner, s, indice);
  };
  f.strisce = [](QWidget* owner, cSuperficieScorrimento* s, int c) { MostraRisultatiStrisce(owner, s, c); };
  f.sforzoRinforzi = [](QWidget* owner, cSuperficieScorrimento* s, int c) { MostraSforzoRinforzi(owner, s, c); };
  f.valoriPressione = [](QWidget* owner, int tipo, const PointR* p, int c) {
    MostraValoriPressione(owner, tipo, p, c);
  };
  f.valoriDoppioCuneo = [](QWidget* owner, int indice) { MostraValoriDoppioCuneo(owner, indice); };
  f.valoriStriscia = [](QWidget* owner, int vista, cSuperficieScorrimento& s, const PointR& p) {
    MostraValoriStriscia(owner, vista, s, p);
  };
}
