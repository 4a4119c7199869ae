#pragma once
// "Opzioni grafiche": what the section drawings show (dimensions, strata,
// loads, reinforcements), edited in place and kept when cancelled. The
// graphical input window (caller 1) has dimensions of its own and no strata
// page.
#include "controls/ui/DialogoModale.h"

class TQVEdit;
class TQVCheck;

class TfrmOpzQuote : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 91;

  TfrmOpzQuote(QWidget* owner, int chiamante);

private:
  void ScalaCliccata();

  TQVEdit* scale_[2];
};
