#pragma once
// "Risultati statica": the static analysis summary of the current model, with
// the model selector. A viewer; it writes nothing but the current-model choice.
#include <QPointer>
#include <QWidget>

class PannelloSelettore;
class QLabel;
class QTabWidget;
class TfrmRisultatiModello;

extern QPointer<TfrmRisultatiModello> frmRisultatiModello;

class TfrmRisultatiModello : public QWidget {
  Q_OBJECT

public:
  explicit TfrmRisultatiModello(QWidget* owner = nullptr);
  ~TfrmRisultatiModello() override;

  void Aggiorna();

  PannelloSelettore* Selettore() const { return selettore_; }
  QTabWidget* PageControl1;
  QLabel* LabelStatica;   // the column headings, red while their phase did not converge
  QLabel* LabelSismica;
  // Static / seismic values, as the rows of the "Risultati" page.
  QLabel *Label10, *Label13, *Label11, *Label14, *Label16, *Label17;
  QLabel *Label6, *Label7, *Label8, *Label9, *Label25, *Label24, *Label23, *Label22;
  QLabel* Label12;
  QLabel *Label20, *Label21;
  // "Informazioni".
  QLabel *Label31, *Label32, *Label33;

private:
  PannelloSelettore* selettore_;
};
