/*
 * Builds one of two small dialogs, chosen by the value of *tipo on entry. The controls are bound
 * to the caller's variables, which must therefore outlive the dialog, and nothing here puts the
 * old values back.
 */
#include "app/ui/FrmSpecRinf.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/NomiTipologie.h"
#include "controls/ui/Form.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"

TfrmSpecRinf::TfrmSpecRinf(QWidget* owner, double* lunghezza, int* modo, int* tipo) : DialogoModale(owner, QString(), -1, DialogoModale::PulsantiPropri{}) {
  auto* colonna = new QVBoxLayout(this);
  auto* forma = new QFormLayout;
  colonna->addLayout(forma);
  // tipo is read in both modes and must not be null; modo and lunghezza are used only in length
  // mode. In type mode lunghezza_ stays null.
  if (*tipo != -1) {
    setWindowTitle("Assegna rinforzo");
    auto* etichetta = new QLabel("Tipo Rinforzo ", this);
    auto* scelta = new TQVCombo(this);
    etichetta->setBuddy(scelta);
    scelta->addItems(NomiTipologie());
    scelta->SetVar(tipo, 0);
    forma->addRow(etichetta, scelta);
  } else {
    setWindowTitle("Assegna lunghezza");
    auto* regola = new TRadioG(this);
    regola->SetItems({"Lunghezza costante pari a", "Adatta lunghezza al blocco"});
    regola->SetVar(modo, 0);
    forma->addRow(regola);
    lunghezza_ = RigaCampo(forma, "Lunghezza", LUNG1, 2, 0, 100, true);
    lunghezza_->SetVar(*lunghezza, nullptr, nullptr, 0);
    // The length counts only for rule 0, so rule 1 disables the field. This line sets the opening
    // state and the connection follows later choices; it reads *modo, which must hold the new
    // choice by the time OnClick arrives.
    lunghezza_->setEnabled(*modo == 0);
    connect(regola, &TRadioG::OnClick, this, [this, modo] { lunghezza_->setEnabled(*modo == 0); });
  }
  auto* pulsanti = new QDialogButtonBox(this);
  pulsanti->addButton("OK", QDialogButtonBox::AcceptRole)->setDefault(true);
  connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
  colonna->addWidget(pulsanti);
}
