#pragma once
// "Risultati": the sliding and overturning checks of a debris-flow barrier at
// each deposit level, one row per flow, with a panel naming the step of the
// selected row. Frees itself when closed; at most one, `frmRisultatiImpatti`.
#include <QPointer>
#include <QWidget>

class QLabel;
class QVGrid;

class TfrmRisultatiImpatti : public QWidget {
  Q_OBJECT

public:
  explicit TfrmRisultatiImpatti(QWidget* owner);
  ~TfrmRisultatiImpatti() override;

  QVGrid* Griglia() const { return griglia_; }
  QLabel* Pannello() const { return pannello_; }

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  QVGrid* griglia_;
  QLabel* pannello_;
};

extern QPointer<TfrmRisultatiImpatti> frmRisultatiImpatti;

// The command "Verifiche impatti": the open window shown again, or a new one.
void MostraRisultatiImpatti(QWidget* principale);
