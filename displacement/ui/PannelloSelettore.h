#pragma once
// The top panel of the model result windows: "Seleziona superficie" and its
// drop-down. Choosing a model makes it current, refreshes the own window, then
// tells the main window, which refreshes every open model window (the own one
// again) before this returns.
#include <QWidget>

#include <functional>

#include "displacement/SelettoreModello.h"

class QHBoxLayout;
class QToolButton;
class TQVCombo;
class TQVEdit;

// A step arrow ("<<", ">>") of the model result windows.
QToolButton* Freccia(QWidget* parent, const char* nome, const char* testo, const char* suggerimento = nullptr);

// The step bar of the dynamic result windows: "<<", the time of the step in
// seconds (4 decimals, at most `tempoMassimo`) bound to `tempo`, ">>", in
// `riga`. The back arrow keeps each window's own object name, `nomeIndietro`.
struct BarraPassi {
  QToolButton* indietro;
  TQVEdit* tempo;
  QToolButton* avanti;
  QHBoxLayout* riga;
};
BarraPassi CreaBarraPassi(QWidget* parent, const char* nomeIndietro, double& tempo, double tempoMassimo);

class PannelloSelettore : public QWidget {
  Q_OBJECT

public:
  // `tipo`: 0 static, 1 dynamic, 2 modal; `aggiorna`: the window's own refresh.
  PannelloSelettore(QWidget* parent, int tipo, std::function<void()> aggiorna);

  // Selects the current model's item (no message).
  void Seleziona();
  const SelettoreModello& Selettore() const { return selettore_; }
  TQVCombo* Combo() const { return QVCombo1; }

private:
  void QVCombo1Change(int indice);

  SelettoreModello selettore_;
  std::function<void()> aggiorna_;
  TQVCombo* QVCombo1;
};
