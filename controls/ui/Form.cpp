#include "controls/ui/Form.h"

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
