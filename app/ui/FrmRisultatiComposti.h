#pragma once
// "Risultati Verifiche composte": every compound surface with its geometry and
// safety factor for one design combination, and the governing compound factor
// against the required one. On top, one at a time in frmRisultatiComposti,
// freed when closed; it closes the reinforcement-force window with itself.
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QVGrid;

class TfrmRisultatiComposti : public QWidget {
  Q_OBJECT
public:
  explicit TfrmRisultatiComposti(QWidget* owner);
  ~TfrmRisultatiComposti() override;

  // The grid, the summary, the combination panel and the indicator again.
  void Aggiorna();
  int Combinazione() const { return combinazione_; }
  void Passo(int direzione);
  // Opens or moves "Sforzo nei rinforzi" to the surface of the current row.
  void SforzoRinforzi();

  QVGrid* QVGrid1;
  QLabel* lbMinimoComb;
  QLabel* lbRichiesti;
  QLabel* lbMinimoAssoluto;
  QLabel* pnCombinazione;
  QFrame* shIndicatore;
  QPushButton* btPrecedente;
  QPushButton* btSuccessiva;
  QPushButton* btSforzo;
  QPushButton* btHelp;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  int combinazione_ = -1;
};

extern QPointer<TfrmRisultatiComposti> frmRisultatiComposti;

// "Tutte le superfici": the open window shown again, or a new one.
void MostraRisultatiComposti(QWidget* principale);
