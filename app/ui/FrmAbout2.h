#pragma once
// "Riferimenti progetto": the research project behind the program.
#include "controls/ui/DialogoModale.h"

class TfrmAbout2 : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmAbout2(QWidget* owner);
};
