#pragma once
// "Risultati Analisi Dinamica": the modal summary of the dynamic analysis of
// the current model for its current accelerogram; "<<" and ">>" choose
// another analysed accelerogram, which becomes the model's current one (the
// other windows use it at their next read). A viewer, created per use.
#include "controls/ui/DialogoModale.h"
#include <QPointer>

#include <array>

class QLabel;
class QToolButton;
class TfrmRisultatiDinamica;

extern QPointer<TfrmRisultatiDinamica> frmRisultatiDinamica;

class TfrmRisultatiDinamica : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmRisultatiDinamica(QWidget* owner = nullptr);

  void Aggiorna();

  // The value labels of the table, in its row order: Label24, Label12 ... Label22.
  std::array<QLabel*, 12> valori{};
  QLabel* Label26;  // the accelerogram
  QLabel* Label27;  // "[n]"
  QLabel* messaggio;  // why a header could not be read; hidden otherwise
  QToolButton* SpeedButton1;  // "<<"
  QToolButton* SpeedButton2;  // ">>"

private:
  void SpeedButton1Click();
  void SpeedButton2Click();
};
