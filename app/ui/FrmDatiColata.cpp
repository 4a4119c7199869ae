/*
 * Edits the global debris-flow data, impact model and correction factor through bound fields. The
 * command creates a guard on these three before the dialog exists, runs the dialog, lets it be
 * destroyed and only then asks the guard to conclude. Inside the dialog, choosing a different
 * model replaces the correction factor.
 */
#include "app/ui/FrmDatiColata.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"

namespace {

constexpr double PESO_MASSIMO = 9999999;

}  // namespace

// The height limit is worked out once, from the block as it is when the dialog opens. The
// remembered model starts as the current one, so that a first click on it does not count as a
// change.
TfrmDatiColata::TfrmDatiColata(QWidget* owner)
    : DialogoModale(owner, "Dati colata", CONTESTO_HELP),
      altezzaMassima_(AltezzaMassimaColata(TerraArmata)),
      modelloRicordato_(ModelloImpatto) {
  auto* geometria = new QGroupBox(" Dati geometrici ", this);
  auto* g = new QFormLayout(geometria);
  TQVEdit* altezza = RigaCampo(g, "Altezza", LUNG1, 2, 0, 0, true);
  altezza->setToolTip("Altezza totale colata");
  // The upper limit is the member passed by address, while the fields below get theirs as numbers
  // through RigaCampo.
  altezza->SetVar(DatiColata.altezza, nullptr, &altezzaMassima_, 1);
  RigaCampo(g, "Nr. colate intermedie", UDIM, 0, 1, 100, false)->SetVar(DatiColata.numeroColate, nullptr, nullptr, 1);

  auto* fisica = new QGroupBox(" Caratteristiche fisico / meccaniche ", this);
  auto* f = new QFormLayout(fisica);
  TQVEdit* fluido = RigaCampo(f, "Peso di volume \u03B3d", PESO, 2, 0, PESO_MASSIMO, true);
  fluido->setToolTip("Peso di volume del fluido");
  fluido->SetVar(DatiColata.pesoFluido, nullptr, nullptr, 1);
  TQVEdit* deposito = RigaCampo(f, "Peso di volume \u03B3s", PESO, 2, 0, PESO_MASSIMO, true);
  deposito->setToolTip("Peso di volume strato depositato");
  deposito->SetVar(DatiColata.pesoDeposito, nullptr, nullptr, 1);
  RigaCampo(f, "Angolo di attrito [\u00B0]", UDIM, 2, 0, 100, false)
      ->SetVar(DatiColata.angoloAttrito, nullptr, nullptr, 1);
  RigaCampo(f, "Velocit\u00E0 [m/s]", LUNG1, 2, 0, 100, false)->SetVar(DatiColata.velocita, nullptr, nullptr, 1);

  modello_ = new TRadioG(this);
  modello_->setTitle(" MODELLO calcolo forza di impatto");
  modello_->SetItems({"Idrostatico", "Idrodinamico"});
  modello_->SetVar(&ModelloImpatto, 1);
  auto* impatto = new QWidget(this);
  auto* i = new QFormLayout(impatto);
  i->setContentsMargins(0, 0, 0, 0);
  fattore_ = RigaCampo(i, "Fattore correttivo", UDIM, 2, 1, 100, false);
  fattore_->SetVar(FattoreCorrettivoImpatto, nullptr, nullptr, 1);
  connect(modello_, &TRadioG::OnClick, this, &TfrmDatiColata::ModelloScelto);

  Corpo()->addWidget(geometria);
  Corpo()->addWidget(fisica);
  Corpo()->addWidget(modello_);
  Corpo()->addWidget(impatto);
}

void TfrmDatiColata::ModelloScelto() {
  // Relies on the radio group having stored the new model before it signals. A click on the model
  // already chosen returns here, so a factor of 3 typed by hand survives it; a different model
  // overwrites the 3 with its own factor, and the field is refreshed to show it.
  if (ModelloImpatto == modelloRicordato_) return;
  FattoreCorrettivoImpatto = FattoreCorrettivoDelModello(ModelloImpatto);
  fattore_->Aggiorna();
  modelloRicordato_ = ModelloImpatto;
}

bool ComandoDatiColata(QWidget* principale) {
  // Whatever the dialog can change has to be listed here, since the outcome is decided on these
  // three objects alone.
  ModificaProtetta modifica(DatiColata, ModelloImpatto, FattoreCorrettivoImpatto);
  bool accettato;
  {
    TfrmDatiColata d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed here: a field still being edited commits before the records are compared
  return modifica.Concludi(accettato);
}
