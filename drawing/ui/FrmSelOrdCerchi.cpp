#include "drawing/ui/FrmSelOrdCerchi.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/RadioG.h"

TfrmSelOrdCerchi::TfrmSelOrdCerchi(QWidget* genitore, int* ordinamento) : QDialog(genitore) {
  setWindowTitle(QStringLiteral("Ordinamento cerchi"));
  auto* colonna = new QVBoxLayout(this);
  RadioG1 = new TRadioG(this);
  RadioG1->setTitle(QStringLiteral(" Tipo ordinamento "));
  RadioG1->SetItems({QStringLiteral("Nessuno"), QStringLiteral("Fs crescente "),
                     QStringLiteral("Sforzo rinforzi decrescente")});
  RadioG1->SetVar(ordinamento, 0);
  colonna->addWidget(RadioG1);
  auto* btAccetta = new QPushButton(QStringLiteral("Accetta"), this);
  btAccetta->setDefault(true);
  colonna->addWidget(btAccetta);
  connect(btAccetta, &QPushButton::clicked, this, &QDialog::accept);
}
