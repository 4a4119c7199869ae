#pragma once
// "Opzioni stabilità globale": the grid of centres and the radii of the
// circular slip surfaces, edited in place. The radius increment and the number
// of increments count only for a variable radius.
#include "controls/ui/DialogoModale.h"

class TQVCheck;
class TQVEdit;

class TfrmStabilita : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 42;

  explicit TfrmStabilita(QWidget* owner);

private:
  void AggiornaRaggio();

  TQVCheck* variabile_;
  TQVEdit* incremento_;
  TQVEdit* numeroIncrementi_;
};

// The command "Maglia dei centri": the dialog, modal, with the grid restored
// on "Annulla" and every change bit sent when accepted and changed. True when
// something changed.
bool ComandoMagliaCentri(QWidget* principale);
