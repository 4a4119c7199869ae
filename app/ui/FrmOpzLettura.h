#pragma once
// "Opzioni lettura file": what an open reads. The boxes write the options at
// once; there is nothing to cancel.
#include "controls/ui/DialogoModale.h"

class TfrmOpzLettura : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmOpzLettura(QWidget* owner);
};
