/*
 * Builds the dialog that edits the grid steps, snap, visibility and colour straight in
 * OpzioniGrafiche, the state it shares with the drawing. Steps and check boxes are tied to their
 * options when the rows are built. The colour panel has no such tie: the event filter catches a
 * press on it, opens the colour choice and stores the result.
 */
#include "drawing/ui/FrmGriglia.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/PanelColor.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/Scelte.h"
#include "model/Progetto.h"

namespace {

constexpr double PASSO_MASSIMO = 10000;

}  // namespace

// "Help" has no page of its own here: it opens nothing.
TfrmGriglia::TfrmGriglia(QWidget* owner) : DialogoModale(owner, "Griglia e snap", -1) {
  auto* campi = new QWidget(this);
  auto* f = new QFormLayout(campi);
  RigaCampo(f, "Passo direzione X", LUNG1, 2, 0, PASSO_MASSIMO, true)
      ->SetVar(OpzioniGrafiche.PassoGrigliaX, nullptr, nullptr, 1);
  RigaCampo(f, "Passo direzione Y", LUNG1, 2, 0, PASSO_MASSIMO, true)
      ->SetVar(OpzioniGrafiche.PassoGrigliaY, nullptr, nullptr, 1);
  auto* spunte = new QWidget(this);
  auto* s = new QVBoxLayout(spunte);
  s->setContentsMargins(0, 0, 0, 0);
  RigaSpunta(spunte, s, "Attiva snap", OpzioniGrafiche.SnapAttivo);
  RigaSpunta(spunte, s, "Disegna griglia", OpzioniGrafiche.GrigliaVisibile);
  auto* riga = new QWidget(this);
  auto* r = new QFormLayout(riga);
  r->setContentsMargins(0, 0, 0, 0);
  colore_ = new TPanelColor(riga);
  colore_->setMinimumSize(48, 20);
  colore_->SetColore(OpzioniGrafiche.ColoreGriglia);
  // The press is delivered to the panel, not to the dialog; without the filter the dialog would
  // not see it.
  colore_->installEventFilter(this);
  auto* etichetta = new QLabel("Colore", riga);
  etichetta->setBuddy(colore_);
  r->addRow(etichetta, colore_);
  Corpo()->addWidget(campi);
  Corpo()->addWidget(spunte);
  Corpo()->addWidget(riga);
}

bool TfrmGriglia::eventFilter(QObject* o, QEvent* e) {
  if (o == colore_ && e->type() == QEvent::MouseButtonPress) {
    ScegliColoreGriglia();
    // True ends the event here, so the panel does not handle the press too.
    return true;
  }
  return DialogoModale::eventFilter(o, e);
}

void TfrmGriglia::ScegliColoreGriglia() {
  // The choice works on a copy, so the option is written only after a confirmed colour.
  int colore = OpzioniGrafiche.ColoreGriglia;
  if (!ScegliColore(&colore, this)) return;
  OpzioniGrafiche.ColoreGriglia = colore;
  colore_->SetColore(colore);
}
