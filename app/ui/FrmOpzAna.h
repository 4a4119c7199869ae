#pragma once
// "Opzioni analisi": the methods of the bearing capacity and of the slip
// surfaces, the required factors of safety of the internal and compound
// checks, the mechanisms to analyse and the shape of the surfaces. Edited in
// place; the shape is written back when the window closes.
#include "controls/ui/DialogoModale.h"

class QAbstractButton;
class TQVCheck;
class TRadioG;

class TfrmOpzAna : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 40;

  explicit TfrmOpzAna(QWidget* owner);

  void done(int risultato) override;

private:
  void FormaScelta();
  void StabilitaScelta();

  int forma_;  // -1 none, 1 circle, 2 logarithmic spiral
  TRadioG* stabilita_;
  TRadioG* formaGruppo_;
  TQVCheck* escludi_;
};

// The command "Opzioni analisi": the dialog, modal, with the options restored
// on "Annulla" and every change bit sent when accepted and changed.
bool ComandoOpzioniAnalisi(QWidget* principale);
