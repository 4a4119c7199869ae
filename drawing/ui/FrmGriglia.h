#pragma once
// "Griglia e snap": the grid of the graphical input window, its steps, snap,
// visibility and colour, edited in place; kept when cancelled.
#include "controls/ui/DialogoModale.h"

class TPanelColor;

class TfrmGriglia : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmGriglia(QWidget* owner);

  TPanelColor* Colore() const { return colore_; }
  // The colour dialog on the grid's colour; a confirmed colour is stored.
  void ScegliColoreGriglia();

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  TPanelColor* colore_;
};
