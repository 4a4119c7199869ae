#pragma once
// "Carichi": the loads of the project condition by condition, from condition
// 2 on (conditions 0 and 1 are self weight and earth thrust). The grid only
// shows; loads are added, edited and deleted through the one-load dialog, the
// condition itself through the condition dialog. Stays on top, is not modal,
// frees itself when closed; at most one is open: `frmCarichiTer`.
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QVGrid;

class TfrmCarichiTer : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 30;

  explicit TfrmCarichiTer(QWidget* owner);
  ~TfrmCarichiTer() override;

  // Reloads the loads of the current condition, the grid and the captions.
  void AggiornaCondizione();

  int Corrente() const { return corrente_; }
  QVGrid* Griglia() const { return griglia_; }

  void Successiva();
  void Precedente();
  void AggiungiCarico();
  void ModificaCarico();
  void EliminaCarico();
  void DettagliCondizione();

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  void CellaCaricata(int colonna, int riga, QVariant& valore);
  void AbilitaElimina();
  // The load of the current grid row; -1 when the condition has none.
  int CaricoSelezionato() const;

  int corrente_ = 2;
  std::vector<int> carichi_;  // indices into Carichi of the current condition's loads
  QVGrid* griglia_;
  QLabel* pannello_;
  QPushButton* elimina_;
};

// The open load browser, or null.
extern QPointer<TfrmCarichiTer> frmCarichiTer;

// The command "Carichi": the open browser shown again, or a new one.
void ComandoCarichi(QWidget* principale);
