#pragma once
// "Opzioni Impaginatore": the scale, spacing, centring and insert mode of a
// drawing pager, bound to its fields so every change holds at once
// ("Annulla" undoes nothing), and "Cancella tutto" to empty it.
#include "controls/ui/DialogoModale.h"

class IMPAGINATORE;
class QLabel;
class QPushButton;

class TfrmOpzImpaginatore : public DialogoModale {
  Q_OBJECT

public:
  TfrmOpzImpaginatore(QWidget* owner, int contestoHelp, IMPAGINATORE& impaginatore);

  QLabel* Label1;
  QPushButton* Button4;

private:
  void CancellaTutto();
  void AggiornaConteggio();

  IMPAGINATORE& impaginatore_;
};

// The graphics window's "Opzioni impaginatore": the dialog, modal, on the
// window's pager (help context 0). True when closed with "Accetta".
bool ComandoOpzImpaginatore(QWidget* owner, IMPAGINATORE& impaginatore);
