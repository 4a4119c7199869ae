#pragma once
// "Genera rinforzi": the generation record of the layout, edited in place.
#include "controls/ui/DialogoModale.h"

struct PARAMETRI_GENERAZIONE_RINFORZI;
class TQVEdit;

class TfrmGeneraRinf : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 24;

  TfrmGeneraRinf(QWidget* owner, PARAMETRI_GENERAZIONE_RINFORZI& parametri);
};
