#pragma once
// "Cambia Tema Applicazione": chooses among the visual styles Qt offers on this
// machine and applies the chosen one to the running program. The choice is not
// stored: every run starts with the program's own style.
#include "controls/ui/DialogoModale.h"

class QComboBox;

class TfrmChangeTheme : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmChangeTheme(QWidget* owner);

  QComboBox* Stili() const { return stili_; }

private:
  void Accetta();

  QComboBox* stili_ = nullptr;
  int scelto_ = 0;
};
