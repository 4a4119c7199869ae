#pragma once
// The double-wedge results (mode 0, "Risultati Verifiche doppio cuneo", one
// row per double-wedge surface) and the compound synthesis (mode 1,
// "Verifiche composte (sintesi)", one row per design combination with a
// critical surface through the toe). On top, one per mode in
// frmVerificheDoppioCuneo and frmVerificheDoppioCuneo2, freed when closed.
#include <QPointer>
#include <QWidget>

#include "geometry/Lista.h"
#include "platform/CanvasTipi.h"

class QPushButton;
class QVGrid;

class TfrmVerificheDoppioCuneo : public QWidget {
  Q_OBJECT
public:
  TfrmVerificheDoppioCuneo(QWidget* owner, int modo);
  ~TfrmVerificheDoppioCuneo() override;

  int Modo() const { return modo_; }
  // Opens or moves "Sforzo nei rinforzi" to what the current row designates.
  void SforzoRinforzi();

  QVGrid* QVGrid1;
  QPushButton* btSforzo;
  QPushButton* btHelp;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void RigaCambiata(int riga);
  void Libera();

  int modo_;
  Lista<TPoint> coppie_;  // (combination, compound surface) of mode 1
};

extern QPointer<TfrmVerificheDoppioCuneo> frmVerificheDoppioCuneo;
extern QPointer<TfrmVerificheDoppioCuneo> frmVerificheDoppioCuneo2;

// "Verifiche Doppio Cuneo" (modo 0) and the compound "Sintesi" (modo 1): the
// open window of the mode shown again, or a new one.
void MostraVerificheDoppioCuneo(QWidget* principale, int modo);
