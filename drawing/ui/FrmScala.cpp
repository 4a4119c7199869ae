/*
 * Lays out the scale form and ties its controls to the pager's own fields, so the dialog keeps no
 * copy of the values to hand back on closing. The pager must therefore outlive the dialog. A click
 * on QVCheck1 leads to RiposizionaCliccato, which derives the state of QVEdit2 from the pager's
 * field and not from the control.
 */
#include "drawing/ui/FrmScala.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/ui/Form.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "drawing/Impaginatore.h"

namespace {

// Centimetres that one drawn centimetre stands for: 1 is full size, 10000 makes it 100 m.
constexpr double SCALA_MINIMA = 1, SCALA_MASSIMA = 10000;
constexpr double CM_MASSIMI = 100;

QString Testo(int inglese, const char* italiano, const char* english) {
  return QString::fromUtf8(inglese ? english : italiano);
}

}  // namespace

TfrmScala::TfrmScala(QWidget* owner, int inglese, int contestoHelp, IMPAGINATORE& impaginatore)
    : DialogoModale(owner, Testo(inglese, "Scala disegno", "Drawing scale"), contestoHelp),
      impaginatore_(impaginatore) {
  // Only English replaces the button texts; otherwise they stay as the base dialog set them.
  if (inglese) {
    Accetta()->setText("Accept");
    Annulla()->setText("Cancel");
  }
  auto* campi = new QFormLayout;
  Corpo()->addLayout(campi);

  auto* label1 = new QLabel(Testo(inglese, "Scala  1  cm = ", "Scale  1  cm = "), this);
  // Not a RigaCampo: the unit follows the field on the same row.
  QVEdit1 = new TQVEdit(this);
  QVEdit1->SetVuni(UDIM);
  QVEdit1->Setndec(2);
  QVEdit1->SetVmin(SCALA_MINIMA);
  QVEdit1->SetVmax(SCALA_MASSIMA);
  label1->setBuddy(QVEdit1);
  auto* scala = new QHBoxLayout;
  scala->addWidget(QVEdit1);
  scala->addWidget(new QLabel("cm", this));
  campi->addRow(label1, scala);
  QVEdit1->SetVar(impaginatore.scala, nullptr, nullptr, 0);

  QVCheck1 = new TQVCheck(this);
  QVCheck1->setText(Testo(inglese, "Riposiziona disegni", "Repositions drawing"));
  campi->addRow(QVCheck1);
  QVEdit2 = RigaCampo(campi, Testo(inglese, "Distanza tra i disegni (cm)", "Distance between drawing (cm)"), UDIM, 2,
                      0, CM_MASSIMI, false);
  QVEdit2->SetVar(impaginatore.spaziatura, nullptr, nullptr, 0);
  QVCheck1->SetVar(impaginatore.riposiziona, 0);
  // The slot reads the pager's field, so QVCheck1 must have written it by the time OnClick
  // arrives.
  connect(QVCheck1, &TQVCheck::OnClick, this, &TfrmScala::RiposizionaCliccato);

  QVEdit3 = RigaCampo(campi, Testo(inglese, "Snap spostamento (cm)", "Snap shift (cm)"), UDIM, 2, 0, CM_MASSIMI, false);
  QVEdit3->SetVar(impaginatore.passoSnap, nullptr, nullptr, 0);
  QVCheck2 = new TQVCheck(this);
  QVCheck2->setText(Testo(inglese, "Attiva snap spostamento", "Active snap shift"));
  QVCheck2->SetVar(impaginatore.snapAttivo, 0);
  campi->addRow(QVCheck2);
  // No click has happened yet, so the first state is set by hand: with riposiziona at 0 the
  // spacing opens disabled.
  RiposizionaCliccato();
}

void TfrmScala::RiposizionaCliccato() { QVEdit2->setEnabled(impaginatore_.riposiziona != 0); }

bool ComandoScalaDisegno(QWidget* owner, IMPAGINATORE& impaginatore) {
  TfrmScala d(owner, 0, 0, impaginatore);
  return d.exec() == QDialog::Accepted;
}
