/*
 * Builds a modal dialog from a column of fixed labels and a closing button, reading nothing from
 * the project and writing nothing back.
 */
#include "app/ui/FrmAbout2.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAbout2::TfrmAbout2(QWidget* owner) : DialogoModale(owner, "Riferimenti progetto", -1, DialogoModale::PulsantiPropri{}) {
  setObjectName("frmAbout2");
  // Built on the dialog, the column becomes its layout at once; the labels and the button are
  // children of the dialog and are freed with it.
  auto* colonna = new QVBoxLayout(this);
  auto* nome = new QLabel("VELMO 14.0", this);
  nome->setStyleSheet("color: maroon; font-size: 20px; font-weight: bold;");
  colonna->addWidget(nome);
  colonna->addWidget(new QLabel("Terre Armate", this));
  colonna->addSpacing(12);
  colonna->addWidget(new QLabel("Progetto di ricerca sulle opere di sostegno e di difesa in terra rinforzata", this));
  colonna->addWidget(new QLabel("in collaborazione con ", this));
  colonna->addWidget(new QLabel("un istituto universitario di ingegneria geotecnica", this));
  auto* chiudi = new QPushButton("&Chiudi", this);
  connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
  colonna->addWidget(chiudi, 0, Qt::AlignRight);
}
