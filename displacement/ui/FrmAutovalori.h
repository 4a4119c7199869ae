#pragma once
// "Autovalori": the vibration modes of the current model's modal analysis and
// the totals of the participating masses. A viewer; it holds nothing of the
// model: every refresh reads the current model's results again, which a
// change of model frees. It closes itself when the current model has no
// modal results. Selecting a row shows that mode in the graphics window.
#include <QPointer>
#include <QWidget>

class PannelloSelettore;
class QLabel;
class QVGrid;
class TfrmAutovalori;

extern QPointer<TfrmAutovalori> frmAutovalori;

class TfrmAutovalori : public QWidget {
  Q_OBJECT

public:
  explicit TfrmAutovalori(QWidget* owner = nullptr);
  ~TfrmAutovalori() override;

  void Aggiorna();

  PannelloSelettore* Selettore() const { return selettore_; }
  QVGrid* QVGrid1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;

private:
  void AggiornaTotali();

  PannelloSelettore* selettore_;
};
