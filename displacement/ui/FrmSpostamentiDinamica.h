#pragma once
// "Spostamenti dinamica": the displacements of the blocks and beam nodes of
// the current model at one step of its dynamic analysis for the model's
// current accelerogram, with the extremes of the whole history; "<<", ">>"
// and the time edit move through the steps, and stepping here moves the
// graphics window's dynamic view. A viewer: every refresh reads the header
// and the step again from the current model; what cannot be read is cleared
// and explained in the window's red line. It closes itself when the current
// model has no dynamic results.
#include <QPointer>
#include <QWidget>

#include <memory>

#include "displacement/PassiDinamica.h"

class PannelloSelettore;
class QLabel;
class QToolButton;
class QVGrid;
class TQVEdit;
class TfrmSpostamentiDinamica;

extern QPointer<TfrmSpostamentiDinamica> frmSpostamentiDinamica;

class TfrmSpostamentiDinamica : public QWidget {
  Q_OBJECT

public:
  // `passo`: the step to show first, null for step 0.
  TfrmSpostamentiDinamica(QWidget* owner, const int* passo);
  ~TfrmSpostamentiDinamica() override;

  // `passo` 0 or more becomes the current step; -1 keeps it.
  void Aggiorna(int passo);

  const PassiSpostamentiDinamica& Passi() const { return passi_; }
  PannelloSelettore* Selettore() const { return selettore_; }

  QLabel* Panel2;
  QVGrid* QVGrid1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* messaggio;  // why nothing could be read; hidden otherwise
  QToolButton* SpeedButton1;  // "<<"
  QToolButton* SpeedButton2;  // ">>"
  TQVEdit* QVEdit1;

private:
  void SpeedButton1MouseDown();
  void SpeedButton2MouseDown();
  void QVEdit1Exit();
  // The lines, the time and the grid after the step changed.
  void Mostra();
  void DiAllaGrafica();

  PassiSpostamentiDinamica passi_;
  PannelloSelettore* selettore_;
};
