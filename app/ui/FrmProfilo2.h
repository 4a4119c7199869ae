#pragma once
// "Profilo terreno" of a debris-flow barrier: the downstream ground only.
// Stays on top, is not modal, frees itself when closed. At most one is open:
// `frmProfilo2`.
#include <QPointer>
#include <QWidget>

class TfrmProfilo2 : public QWidget {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 20;

  explicit TfrmProfilo2(QWidget* owner);
  ~TfrmProfilo2() override;
};

extern QPointer<TfrmProfilo2> frmProfilo2;
