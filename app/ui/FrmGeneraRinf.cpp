/*
 * Builds the form with the parameters for generating reinforcement layers and binds its fields to
 * the structure passed in. The dialog generates nothing itself: its accept button is merely
 * renamed, and the values are left in the structure for the caller. The structure must therefore
 * outlive the dialog. Project settings decide which fields can be edited.
 */
#include "app/ui/FrmGeneraRinf.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/GeometriaRinforzi.h"
#include "app/ui/NomiTipologie.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"

TfrmGeneraRinf::TfrmGeneraRinf(QWidget* owner, PARAMETRI_GENERAZIONE_RINFORZI& p)
    : DialogoModale(owner, "Genera rinforzi", CONTESTO_HELP) {
  Accetta()->setText("&Genera");
  auto* gruppo = new QGroupBox(this);
  auto* f = new QFormLayout(gruppo);
  RigaCampo(f, "Quota prima fibra dall'alto", LUNG1, 2, 0.1, 100, true)
      ->SetVar(p.profonditaIniziale, nullptr, nullptr, 0);
  RigaCampo(f, "Passo iniziale (dall'alto)", LUNG1, 2, 0, 100, true)->SetVar(p.passoIniziale, nullptr, nullptr, 0);
  RigaCampo(f, "Passo finale", LUNG1, 2, 0, 100, true)->SetVar(p.passoFinale, nullptr, nullptr, 0);
  auto* etichettaTipo = new QLabel("Tipo rinforzo", gruppo);
  auto* tipo = new TQVCombo(gruppo);
  // A form row given a ready-made label does not link it to its field, so the buddy is set by
  // hand.
  etichettaTipo->setBuddy(tipo);
  tipo->addItems(NomiTipologie());
  tipo->SetVar(&p.tipologia, 0);
  f->addRow(etichettaTipo, tipo);
  RigaCampo(f, "Lunghezza risvolto orizzontale", LUNG1, 2, 0.1, 100, true)->SetVar(p.Lro, nullptr, nullptr, 0);
  RigaCampo(f, "Lunghezza massima risvolto di facciata", LUNG1, 2, 0, 100, true)
      ->SetVar(p.risvoltoMassimo, nullptr, nullptr, 0);
  TQVEdit* fpo = RigaCampo(f, "Coeff. riduzione attrito a sfilamento", UDIM, 3, 0.01, 1, false);
  fpo->SetVar(p.fpo, nullptr, nullptr, 0);
  // The coefficient can be typed only while the project setting of the same name is off; otherwise
  // the field is shown but locked. The same rule applies to fds below.
  fpo->setEnabled(!DatiProgetto.coefficienteFpo);
  TQVEdit* fds = RigaCampo(f, "Coeff. riduzione attrito a scorrimento", UDIM, 3, 0, 1, false);
  fds->SetVar(p.fds, nullptr, nullptr, 0);
  fds->setEnabled(!DatiProgetto.coefficienteFds);

  auto* definita = new TQVCheck(gruppo);
  definita->setText("Lunghezza rinforzo definita");
  definita->SetVar(p.lunghezzaDefinita, 0);
  const bool modoDefinito = DatiProgetto.lunghezzaRinforzi == 1;
  definita->setEnabled(modoDefinito);
  // This field is set up by hand because its row has the check box in place of a text label.
  auto* lunghezza = new TQVEdit(gruppo);
  lunghezza->SetVuni(LUNG1);
  lunghezza->Setndec(2);
  lunghezza->SetVmin(0);
  lunghezza->SetVmax(100);
  lunghezza->SetVar(p.lunghezza, nullptr, nullptr, 0);
  lunghezza->setEnabled(false);
  f->addRow(definita, lunghezza);
  connect(definita, &TQVCheck::OnClick, this, [definita, lunghezza, modoDefinito] {
    // The length field follows the tick only if lunghezzaRinforzi was 1 when the dialog was built;
    // in other modes it stays disabled.
    if (modoDefinito) lunghezza->setEnabled(definita->isChecked());
  });
  Corpo()->addWidget(gruppo);
}
