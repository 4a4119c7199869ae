#pragma once
// "Opzioni Generazione ed Analisi Modello Numerico": the generation and
// analysis options of the displacement models, bound to `OpzioniModello`.
// A live editor: each field writes into the record at once, and "Accetta" and
// "Annulla" both just close; "Annulla" undoes nothing.
#include "controls/ui/DialogoModale.h"

class TQVEdit;

class TfrmOpzAnaModello : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmOpzAnaModello(QWidget* owner = nullptr);

  void SpeedButton1Click();

private:
  TQVEdit* QVEdit1;
  TQVEdit* QVEdit2;
};
