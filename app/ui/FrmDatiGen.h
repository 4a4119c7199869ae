#pragma once
// "Dati generali": the project's identification texts, written while the
// user types. Stays on top, is not modal, frees itself when closed; at most
// one is open: `frmDatiGen`.
#include <QPointer>
#include <QWidget>

class TfrmDatiGen : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 10;

  explicit TfrmDatiGen(QWidget* owner);
  ~TfrmDatiGen() override;

protected:
  void keyPressEvent(QKeyEvent* e) override;
};

extern QPointer<TfrmDatiGen> frmDatiGen;

// The command "Generali": the open window shown again, or a new one.
void ComandoDatiGenerali(QWidget* principale);
