#pragma once
// "Assegna rinforzo" / "Assegna lunghezza": one type (type mode, a type other
// than -1 given) or one length rule (length mode) chosen for every layer; the
// three values are edited in place.
#include "controls/ui/DialogoModale.h"

class TQVEdit;

class TfrmSpecRinf : public DialogoModale {
  Q_OBJECT

public:
  TfrmSpecRinf(QWidget* owner, double* lunghezza, int* modo, int* tipo);

private:
  TQVEdit* lunghezza_ = nullptr;
};
