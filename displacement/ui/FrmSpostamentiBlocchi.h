#pragma once
// "Spostamenti statica": the static displacement of every block and beam node
// of the current model. A viewer; the rows follow the current model at every
// refresh, and the window closes itself when the current model has no static
// results. Also the grid and the swatches that the dynamic displacements
// window shares with it.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "displacement/TabellaSpostamenti.h"

class PannelloSelettore;
class QVGrid;
class TfrmSpostamentiBlocchi;
class Vettore;

extern QPointer<TfrmSpostamentiBlocchi> frmSpostamentiBlocchi;

class TfrmSpostamentiBlocchi : public QWidget {
  Q_OBJECT

public:
  explicit TfrmSpostamentiBlocchi(QWidget* owner = nullptr);
  ~TfrmSpostamentiBlocchi() override;

  void Aggiorna();

  PannelloSelettore* Selettore() const { return selettore_; }
  QVGrid* QVGrid1;

private:
  PannelloSelettore* selettore_;
};

// The read-only displacement grid of table `t`: columns, font, row height; its
// cells come from the current model over the vector `vettore` gives (null
// reads as no vector).
QVGrid* CreaGrigliaSpostamenti(QWidget* parent, TabellaSpostamenti t, std::function<const Vettore*()> vettore);
// The rows of the current model (none without one), and every visible cell asked again.
void AggiornaGrigliaSpostamenti(QVGrid* g);
// The bottom bar: the swatches "Blocchi" and "Elementi", then "Help" (returned
// through `help`).
QWidget* CreaLegendaSpostamenti(QWidget* parent, class QPushButton** help);
