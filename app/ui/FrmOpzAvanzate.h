#pragma once
// "Dettagli opzioni analisi": the advanced options of the double-wedge search
// and of the reinforcements' resistance, edited in place (the opener of
// "Opzioni analisi" keeps the copy).
#include "controls/ui/DialogoModale.h"

class TfrmOpzAvanzate : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 43;

  explicit TfrmOpzAvanzate(QWidget* owner);
};
