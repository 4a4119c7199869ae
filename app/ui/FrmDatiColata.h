#pragma once
// "Dati colata": the debris-flow data of the impact checks, the impact model
// and its correction factor, edited in place. The deposit may not be higher
// than the block; choosing another impact model resets the correction factor
// to that model's own.
#include "controls/ui/DialogoModale.h"

class TQVEdit;
class TRadioG;

class TfrmDatiColata : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 21;

  explicit TfrmDatiColata(QWidget* owner);

private:
  void ModelloScelto();

  double altezzaMassima_;  // the limit "Altezza" points at
  int modelloRicordato_;
  TRadioG* modello_;
  TQVEdit* fattore_;
};

// The command "Dati colata": the dialog, modal, with the records restored on
// "Annulla" and every change bit sent when accepted and changed. True when
// something changed.
bool ComandoDatiColata(QWidget* principale);
