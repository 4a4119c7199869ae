/*
 * Edits the global MagliaCentri through fields bound directly to its members, so a value reaches
 * the grid as soon as its field commits. ComandoMagliaCentri surrounds the dialog with a
 * ModificaProtetta, which settles the outcome once the dialog is gone. Inside the dialog,
 * AggiornaRaggio keeps the two increment fields enabled only while the radius is variable.
 */
#include "app/ui/FrmStabilita.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"

namespace {

// Shared range of origin, step and radius increment, which may be negative. The starting radius
// takes only the upper bound and begins at 1, so it stays positive.
constexpr double LATO_MINIMO = -300;
constexpr double LATO_MASSIMO = 1000;

// One column of the centres grid: a small group of two rows.
QFormLayout* Colonna(QHBoxLayout* riga, QWidget* padre, const QString& titolo) {
  auto* g = new QGroupBox(titolo, padre);
  riga->addWidget(g);
  return new QFormLayout(g);
}

}  // namespace

TfrmStabilita::TfrmStabilita(QWidget* owner) : DialogoModale(owner, "Opzioni stabilit\u00E0 globale", CONTESTO_HELP) {
  auto* maglia = new QGroupBox(" Definizione maglia dei centri ", this);
  auto* m = new QHBoxLayout(maglia);
  QFormLayout* origine = Colonna(m, maglia, "Origine");
  RigaCampo(origine, "X", LUNG1, 2, LATO_MINIMO, LATO_MASSIMO, true)->SetVar(MagliaCentri.x0, nullptr, nullptr, 1);
  RigaCampo(origine, "Y", LUNG1, 2, LATO_MINIMO, LATO_MASSIMO, true)->SetVar(MagliaCentri.y0, nullptr, nullptr, 1);
  QFormLayout* passo = Colonna(m, maglia, "Passo");
  RigaCampo(passo, "DX", LUNG1, 2, LATO_MINIMO, LATO_MASSIMO, true)->SetVar(MagliaCentri.dx, nullptr, nullptr, 1);
  RigaCampo(passo, "DY", LUNG1, 2, LATO_MINIMO, LATO_MASSIMO, true)->SetVar(MagliaCentri.dy, nullptr, nullptr, 1);
  QFormLayout* punti = Colonna(m, maglia, "Nr. punti");
  // The counts are plain numbers without decimals and start at 1, because a mesh with zero points
  // along one axis would have no centre at all.
  RigaCampo(punti, "Nx", UDIM, 0, 1, MASSIMO_PUNTI_MAGLIA, false)->SetVar(MagliaCentri.nx, nullptr, nullptr, 1);
  RigaCampo(punti, "Ny", UDIM, 0, 1, MASSIMO_PUNTI_MAGLIA, false)->SetVar(MagliaCentri.ny, nullptr, nullptr, 1);

  auto* raggio = new QGroupBox(" Definizione raggio ", this);
  auto* r = new QFormLayout(raggio);
  RigaCampo(r, "Raggio iniziale", LUNG1, 2, 1, LATO_MASSIMO, true)
      ->SetVar(MagliaCentri.raggioIniziale, nullptr, nullptr, 1);
  variabile_ = new TQVCheck(raggio);
  variabile_->setText("Variabile");
  variabile_->SetVar(MagliaCentri.raggioVariabile, 1);
  r->addRow(variabile_);
  incremento_ = RigaCampo(r, "Valore incremento raggio", LUNG1, 2, LATO_MINIMO, LATO_MASSIMO, true);
  incremento_->SetVar(MagliaCentri.incrementoRaggio, nullptr, nullptr, 1);
  numeroIncrementi_ = RigaCampo(r, "Numero incrementi raggio", UDIM, 0, 1, MASSIMO_PUNTI_MAGLIA, false);
  numeroIncrementi_->SetVar(MagliaCentri.numeroIncrementi, nullptr, nullptr, 1);
  // AggiornaRaggio looks at MagliaCentri and not at the check box, so the bound flag must already
  // be written when OnClick arrives.
  connect(variabile_, &TQVCheck::OnClick, this, &TfrmStabilita::AggiornaRaggio);

  Corpo()->addWidget(maglia);
  Corpo()->addWidget(raggio);
  // Needed for the opening state, since no click has happened yet; it must follow the creation of
  // both increment fields.
  AggiornaRaggio();
}

// Disabling a field leaves its value in MagliaCentri, so switching the variable radius off and on
// again brings back the same increment and count.
void TfrmStabilita::AggiornaRaggio() {
  const bool variabile = MagliaCentri.raggioVariabile != 0;
  incremento_->setEnabled(variabile);
  numeroIncrementi_->setEnabled(variabile);
}

bool ComandoMagliaCentri(QWidget* principale) {
  // Built before the dialog, because the fields write straight into MagliaCentri and the state to
  // compare with or return to has to be taken first.
  ModificaProtetta modifica(MagliaCentri);
  bool accettato;
  {
    TfrmStabilita d(principale);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed here: a field still being edited commits before the grid is compared
  return modifica.Concludi(accettato);
}
