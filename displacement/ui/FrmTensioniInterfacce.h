#pragma once
// "Tensioni interfacce": the active interfaces of the current model with
// their ends and the normal and tangential stresses at both ends, from the
// interfaces' own results or at one step of the dynamic analysis; for the
// selected interface its geometry and the force it applies. One class, two
// variants, each with its own single instance. A viewer: every refresh takes
// the current model's interfaces and (dynamic) reads the step again; what
// cannot be read is cleared and explained in the window's red line. It
// closes itself when the current model has no results of its variant.
#include <QPointer>
#include <QWidget>

#include "displacement/TensioniInterfacce.h"

class PannelloSelettore;
class QLabel;
class QToolButton;
class QVGrid;
class TQVEdit;
class TfrmTensioniInterfacce;

extern QPointer<TfrmTensioniInterfacce> frmTensioniInterfacceStat;
extern QPointer<TfrmTensioniInterfacce> frmTensioniInterfacceDin;

class TfrmTensioniInterfacce : public QWidget {
  Q_OBJECT

public:
  // `variante` 0 static, 1 dynamic; `passo` the first step, or null (step 0).
  TfrmTensioniInterfacce(QWidget* owner, int variante, const int* passo);
  ~TfrmTensioniInterfacce() override;

  void Aggiorna();

  const TensioniInterfacce& Dati() const { return dati_; }
  PannelloSelettore* Selettore() const { return selettore_; }

  QVGrid* QVGrid1;
  QLabel* Label1;             // the geometry line
  QLabel* Label2;             // the resultant line
  QToolButton* SpeedButton3;  // "<<"
  TQVEdit* QVEdit1;
  QToolButton* SpeedButton2;  // ">>"
  QLabel* messaggio;          // why nothing could be read; hidden otherwise

private:
  void SpeedButton2Click();
  void SpeedButton3Click();
  void QVEdit1Exit();
  void QVGrid1RowChanged(int r);
  // The caption, the time, the grid and the lines after the rows or the step changed.
  void Mostra();
  void DiAllaGrafica();

  TensioniInterfacce dati_;
  PannelloSelettore* selettore_;
};
