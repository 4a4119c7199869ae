#pragma once
// "Coefficienti Psi": the recommended ψ values of the variable actions; the
// row chosen with "Seleziona  e  Accetta" goes into `PsiSelezionati`.
#include "controls/ui/DialogoModale.h"

class QVGrid;

// ψ0, ψ1, ψ2: what the table hands to the condition dialog, both ways.
extern double PsiSelezionati[3];

class TfrmCoeffPsi : public DialogoModale {
  Q_OBJECT

public:
  // At the given screen position.
  TfrmCoeffPsi(QWidget* owner, int left, int top);

  QVGrid* Griglia() const { return griglia_; }

private:
  void Seleziona();

  QVGrid* griglia_;
};
