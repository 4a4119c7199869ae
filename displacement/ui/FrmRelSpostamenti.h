#pragma once
// "Opzioni Spostamenti": which models and accelerograms the report's
// displacement chapters cover. The ticks are written back however the form
// closes, "Annulla" included.
#include "controls/ui/DialogoModale.h"

class QListWidget;

class TfrmRelSpostamenti : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmRelSpostamenti(QWidget* parent = nullptr);
  void done(int risultato) override;

private:
  QListWidget* LbSuperfici;
  QListWidget* LbAcc;
};
