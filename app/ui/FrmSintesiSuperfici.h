#pragma once
// "Meccanismi e combinazioni critiche": for each failure mechanism its
// critical surface and combination and the reinforcement force, taken once
// when the window opens. One at a time in frmSintesiSuperfici, freed when closed.
#include <QPointer>
#include <QWidget>

#include "app/CelleComposte.h"

class QPushButton;
class QVGrid;

class TfrmSintesiSuperfici : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSintesiSuperfici(QWidget* owner);
  ~TfrmSintesiSuperfici() override;

  QVGrid* QVGrid1;
  QPushButton* btHelp;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  StatoSintesi stato_;
};

extern QPointer<TfrmSintesiSuperfici> frmSintesiSuperfici;

// "Meccanismi e combinazioni critiche": the open window shown again, or a new one.
void MostraSintesiSuperfici(QWidget* principale);
