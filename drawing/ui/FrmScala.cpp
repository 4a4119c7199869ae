#include "drawing/ui/FrmScala.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "drawing/Impaginatore.h"

namespace {

constexpr double SCALA_MINIMA = 1, SCALA_MASSIMA = 10000;
constexpr double CM_MASSIMI = 100;

QString Testo(int inglese, const char* italiano, const char* english) {
  return QString::fromUtf8(inglese ? english : italiano);
}

TQVEdit* Campo(QWidget* padre, double minimo, double massimo) {
  auto* e = new TQVEdit(padre);
  e->SetVuni(UDIM);
  e->Setndec(2);
  e->SetVmin(minimo);
  e->SetVmax(massimo);
  return e;
}

}  // namespace

TfrmScala::TfrmScala(QWidget* owner, int inglese, int contestoHelp, IMPAGINATORE& impaginatore)
    : DialogoModale(owner, Testo(inglese, "Scala disegno", "Drawing scale"), contestoHelp),
      impaginatore_(impaginatore) {
  if (inglese) {
    Accetta()->setText("Accept");
    Annulla()->setText("Cancel");
  }
  auto* campi = new QFormLayout;
  Corpo()->addLayout(campi);

  auto* label1 = new QLabel(Testo(inglese, "Scala  1  cm = ", "Scale  1  cm = "), this);
  QVEdit1 = Campo(this, SCALA_MINIMA, SCALA_MASSIMA);
  label1->setBuddy(QVEdit1);
  auto* scala = new QHBoxLayout;
  scala->addWidget(QVEdit1);
  scala->addWidget(new QLabel("cm", this));
  campi->addRow(label1, scala);
  QVEdit1->SetVar(impaginatore.scala, nullptr, nullptr, 0);

  QVCheck1 = new TQVCheck(this);
  QVCheck1->setText(Testo(inglese, "Riposiziona disegni", "Repositions drawing"));
  campi->addRow(QVCheck1);
  auto* label2 = new QLabel(Testo(inglese, "Distanza tra i disegni (cm)", "Distance between drawing (cm)"), this);
  QVEdit2 = Campo(this, 0, CM_MASSIMI);
  label2->setBuddy(QVEdit2);
  campi->addRow(label2, QVEdit2);
  QVEdit2->SetVar(impaginatore.spaziatura, nullptr, nullptr, 0);
  QVCheck1->SetVar(impaginatore.riposiziona, 0);
  connect(QVCheck1, &TQVCheck::OnClick, this, &TfrmScala::RiposizionaCliccato);

  auto* label3 = new QLabel(Testo(inglese, "Snap spostamento (cm)", "Snap shift (cm)"), this);
  QVEdit3 = Campo(this, 0, CM_MASSIMI);
  label3->setBuddy(QVEdit3);
  campi->addRow(label3, QVEdit3);
  QVEdit3->SetVar(impaginatore.passoSnap, nullptr, nullptr, 0);
  QVCheck2 = new TQVCheck(this);
  QVCheck2->setText(Testo(inglese, "Attiva snap spostamento", "Active snap shift"));
  QVCheck2->SetVar(impaginatore.snapAttivo, 0);
  campi->addRow(QVCheck2);
  RiposizionaCliccato();
}

void TfrmScala::RiposizionaCliccato() { QVEdit2->setEnabled(impaginatore_.riposiziona != 0); }

bool ComandoScalaDisegno(QWidget* owner, IMPAGINATORE& impaginatore) {
  TfrmScala d(owner, 0, 0, impaginatore);
  return d.exec() == QDialog::Accepted;
}
