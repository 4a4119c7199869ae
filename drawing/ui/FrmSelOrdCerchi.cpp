/*
 * Builds a dialog around one radio group bound to the caller's integer, which must stay valid
 * while the dialog is open. The base dialog supplies the Cancel and Help buttons, so they are
 * hidden here.
 */
#include "drawing/ui/FrmSelOrdCerchi.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/RadioG.h"

TfrmSelOrdCerchi::TfrmSelOrdCerchi(QWidget* genitore, int* ordinamento)
    : DialogoModale(genitore, QStringLiteral("Ordinamento cerchi"), -1) {
  RadioG1 = new TRadioG(this);
  RadioG1->setTitle(QStringLiteral(" Tipo ordinamento "));
  RadioG1->SetItems({QStringLiteral("Nessuno"), QStringLiteral("Fs crescente "),
                     QStringLiteral("Sforzo rinforzi decrescente")});
  RadioG1->SetVar(ordinamento, 0);
  Corpo()->addWidget(RadioG1);
  Annulla()->hide();
  Help()->hide();
}
