/*
 * Builds the options dialog of a drawing pager and runs it. The fields, boxes and choices are
 * bound straight to members of the pager, so no step copies values back on acceptance. The count
 * of drawings and the state of the button are computed instead, and have to be refreshed after the
 * pager is emptied. The command keeps the dialog on the stack and reports only how it was closed.
 */
#include "drawing/ui/FrmOpzImpaginatore.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "controls/ui/Scelte.h"
#include "drawing/Impaginatore.h"

namespace {

// The lower limit keeps the scale above zero, while the spacing may go down to 0.
constexpr double SCALA_MINIMA = 1, SCALA_MASSIMA = 9999;
constexpr double SPAZIATURA_MASSIMA = 1000;

}  // namespace

TfrmOpzImpaginatore::TfrmOpzImpaginatore(QWidget* owner, int contestoHelp, IMPAGINATORE& impaginatore)
    : DialogoModale(owner, "Opzioni Impaginatore", contestoHelp), impaginatore_(impaginatore) {
  auto* campi = new QFormLayout;
  Corpo()->addLayout(campi);
  RigaCampo(campi, "Scala disegni  1 cm =", UDIM, 2, SCALA_MINIMA, SCALA_MASSIMA, false)
      ->SetVar(impaginatore.scala, nullptr, nullptr, 0);
  RigaCampo(campi, "Distanza tra i disegni (cm)", UDIM, 2, 0, SPAZIATURA_MASSIMA, false)
      ->SetVar(impaginatore.spaziatura, nullptr, nullptr, 0);
  RigaSpunta(this, Corpo(), "Centra disegni orizzontalmente", impaginatore.centraOrizzontale);
  RigaSpunta(this, Corpo(), "Centra disegni verticalmente", impaginatore.centraVerticale);
  TRadioG* inserimento =
      GruppoScelte(this, "Inserimento disegni", {"Aggiorna disegno ", "Inserisci sempre", "Non inserire se presente"});
  inserimento->SetVar(&impaginatore.modoInserimento, 0);
  Corpo()->addWidget(inserimento);

  auto* riga = new QHBoxLayout;
  Label1 = new QLabel(this);
  Button4 = new QPushButton("Cancella tutto", this);
  riga->addWidget(Label1, 1);
  riga->addWidget(Button4);
  Corpo()->addLayout(riga);
  connect(Button4, &QPushButton::clicked, this, &TfrmOpzImpaginatore::CancellaTutto);
  // Comes last because it writes to both Label1 and Button4, which must exist by then.
  AggiornaConteggio();
}

void TfrmOpzImpaginatore::CancellaTutto() {
  // Empties the pager at once, with no question first.
  impaginatore_.Azzera();
  AggiornaConteggio();
}

void TfrmOpzImpaginatore::AggiornaConteggio() {
  Label1->setText(QString::fromUtf8("N° disegni ") + QString::number(impaginatore_.NumeroDisegni()));
  Button4->setEnabled(impaginatore_.NumeroDisegni() > 0);
}

bool ComandoOpzImpaginatore(QWidget* owner, IMPAGINATORE& impaginatore) {
  TfrmOpzImpaginatore d(owner, 0, impaginatore);
  return d.exec() == QDialog::Accepted;
}
