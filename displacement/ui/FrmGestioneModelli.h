#pragma once
// "Elenco Superfici - Modelli": the model manager. Lists the project's
// displacement models, makes the chosen row the current model, shows its
// state, deletes the current model, generates the default models of the
// governing mechanisms and asks the graphics window for the model of the
// surface it shows. The main window is told after the list changed (bit 2)
// and after another model became current.
#include <QPointer>
#include <QWidget>

#include "displacement/TabellaModelli.h"

class QLabel;
class QPushButton;
class QVGrid;
class TfrmGestioneModelli;

extern QPointer<TfrmGestioneModelli> frmGestioneModelli;

class TfrmGestioneModelli : public QWidget {
  Q_OBJECT

public:
  explicit TfrmGestioneModelli(QWidget* owner = nullptr);
  ~TfrmGestioneModelli() override;

  // The rows again from the model list; with `notifica` a model was added
  // elsewhere: its row gets a sum of 0 and the main window is told.
  void AggiornaElenco(bool notifica);
  void MostraModelloCorrente();
  // Every model read again, as at opening: their results changed elsewhere.
  void Rileggi();
  void AggiornaBottoni();
  // The buttons' commands.
  void EliminaModello();
  void GeneraModelliDefault();
  void CreaModelloSuperficie();

  const TabellaModelli& Tabella() const { return tabella_; }
  QVGrid* QVGrid1;
  QPushButton *Button2, *Button5, *Button6, *btHelp;
  QLabel *Label8, *Label3, *Label5, *Label7;

protected:
  void changeEvent(QEvent* evento) override;

private:
  void RigaCambiata(int riga);
  // Grid rows from the list, current row `riga` (from 0; -1 keeps it), cells asked again.
  void Ridisegna(int riga);

  TabellaModelli tabella_;
};
