/*
 * Serves whole forms at once: one function commits the edit fields, one relabels, and one builds a
 * label and field row for the caller to bind.
 */
#include "controls/ui/Form.h"

#include <QFormLayout>
#include <QLabel>

#include "controls/ui/QVEdit.h"

void AcquisisciValoriEdit(QWidget* form) {
  if (!form) return;
  for (TQVEdit* e : form->findChildren<TQVEdit*>()) e->GetValue();
}

void ImpostaLabelForm(QWidget* form, const QString& testo, const QString& suggerimento) {
  if (!form) return;
  for (QLabel* l : form->findChildren<QLabel*>()) {
    l->setText(testo);
    l->setToolTip(suggerimento);
  }
}

TQVEdit* RigaCampo(QFormLayout* forma, const QString& etichetta, TipoUnita unita, int decimali, double minimo,
                   double massimo, bool unitaInEtichetta) {
  // Null while the layout is not yet installed on a widget; label and field then get their parent
  // when it is.
  QWidget* padre = forma->parentWidget();
  auto* label = new QLabel(etichetta, padre);
  auto* campo = new TQVEdit(padre);
  label->setBuddy(campo);
  campo->SetVuni(unita);
  campo->Setndec(decimali);
  campo->SetVmin(minimo);
  campo->SetVmax(massimo);
  if (unitaInEtichetta) campo->SetLabelAss(label);
  forma->addRow(label, campo);
  return campo;
}
