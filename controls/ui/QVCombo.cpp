/*
 * Reads the bound index once, at binding, and writes it back from the activated signal, which Qt
 * emits for user choices and not for setCurrentIndex.
 */
#include "controls/ui/QVCombo.h"

#include "controls/ui/NotificaTipoMsg.h"

TQVCombo::TQVCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  resize(120, sizeHint().height());
  connect(this, &QComboBox::activated, this, &TQVCombo::Scelto);
}

void TQVCombo::SetVar(int* var, int toMain) {
  var_ = var;
  setCurrentIndex(*var >= 0 && *var < count() ? *var : -1);
  toMain_ = toMain != 0;
}

void TQVCombo::Scelto(int) {
  if (var_) {
    *var_ = currentIndex();
    NotificaTipoMsg(this, tipomsg, 0, toMain_);
  }
  emit OnChange();
}
