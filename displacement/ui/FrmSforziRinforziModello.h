#pragma once
// "Sforzi Rinforzi": the axial force of every beam element of the current
// model's reinforcements, under the static results or at one step of the
// dynamic analysis; "Massimo" keeps the connection elements and shows the
// resultant of their forces. One class, two variants, each with its own
// single instance. A viewer: every refresh reads the forces again from the
// current model; what cannot be read is cleared and explained in the
// window's red line. It closes itself when the current model has no results
// of its variant.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "displacement/SforziRinforzi.h"

class PannelloSelettore;
class QLabel;
class QToolButton;
class QVGrid;
class TQVEdit;
class TfrmSforziRinforziModello;

extern QPointer<TfrmSforziRinforziModello> frmSforziRinforziModelloStat;
extern QPointer<TfrmSforziRinforziModello> frmSforziRinforziModelloDin;

class TfrmSforziRinforziModello : public QWidget {
  Q_OBJECT

public:
  // `variante` 0 static, 1 dynamic; `passo` the graphics window's step (the
  // window then starts with "Massimo" down), or null.
  TfrmSforziRinforziModello(QWidget* owner, int variante, const int* passo);
  ~TfrmSforziRinforziModello() override;

  void Aggiorna();
  // To step n (the graphics window's step buttons).
  void SetPasso(int n);

  const SforziRinforzi& Dati() const { return dati_; }
  PannelloSelettore* Selettore() const { return selettore_; }

  QVGrid* QVGrid1;
  QToolButton* SpeedButton1;  // "Massimo"
  QLabel* Label1;             // the resultant line
  QToolButton* SpeedButton3;  // "<<"
  TQVEdit* QVEdit1;
  QToolButton* SpeedButton2;  // ">>"
  QLabel* messaggio;          // why nothing could be read; hidden otherwise

private:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void QVEdit1Exit();
  // The caption, the lines, the time and the grid after the forces changed.
  void Mostra();
  void DiAllaGrafica();

  SforziRinforzi dati_;
  PannelloSelettore* selettore_;
};

// The read-only grid of a result table of `colonne` columns described by
// `colonna`, its cells from `cella` (data column, data row).
QVGrid* CreaGrigliaRisultati(QWidget* parent, int colonne, const ColonnaSpostamenti* (*colonna)(int),
                             std::function<CellaRisultati(int, int)> cella);
