/*
 * Sets up two circle selection forms that differ in the list, mode and safety factor flag of
 * OpzioniRelazione they edit, so the choices for external and composite checks stay separate.
 */
#include "report/ui/FrmRelOpzVerifiche.h"

#include <QBoxLayout>

#include "controls/ui/QVCheck.h"
#include "model/ProgettoRelazione.h"

namespace {

// The order matters: the base form compares the mode with 0 and 1, and the third entry is mode 2.
const QStringList MODI_CERCHI = {"Tutti", "Seleziona", "Cerchio con FS minore"};

// Index 1 places the box just below the radio group, which the base constructor has already put at
// 0.
void ElencoFs(QWidget* padre, QVBoxLayout* corpo, int32_t& campo) {
  auto* c = new TQVCheck(padre);
  c->setText("Stampa elenco fattori di sicurezza");
  c->SetVar(campo, 0);
  corpo->insertWidget(1, c);
}

}  // namespace

TfrmRelOpzVerificheE::TfrmRelOpzVerificheE(QWidget* parent)
    : FrmRelOpzSelezione(parent, "Verifiche esterne", " Cerchi da stampare ", MODI_CERCHI, "Cerchio n° ",
                         OpzioniRelazione.SelCerchiEsterni, OpzioniRelazione.ModoCerchiEsterni,
                         "Attenzione!!\nNessun cerchio selezionato per la stampa delle verifiche esterne.") {
  ElencoFs(this, corpo_, OpzioniRelazione.ElencoFsEsterne);
}

TfrmRelOpzVerificheC::TfrmRelOpzVerificheC(QWidget* parent)
    : FrmRelOpzSelezione(parent, "Verifiche composte", " Cerchi da stampare ", MODI_CERCHI, "Cerchio n° ",
                         OpzioniRelazione.SelCerchiComposti, OpzioniRelazione.ModoCerchiComposti,
                         "Attenzione!!\nNessun cerchio selezionato per la stampa delle verifiche interne.") {
  ElencoFs(this, corpo_, OpzioniRelazione.ElencoFsComposte);
}
