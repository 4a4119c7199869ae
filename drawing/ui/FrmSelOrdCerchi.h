#pragma once
// "Ordinamento cerchi": the order in which slip circles are listed. The choice
// is written at once; the dialog has only "Accetta".
#include "controls/ui/DialogoModale.h"

class TRadioG;

class TfrmSelOrdCerchi : public DialogoModale {
  Q_OBJECT
public:
  TfrmSelOrdCerchi(QWidget* genitore, int* ordinamento);

  TRadioG* RadioG1;
};
