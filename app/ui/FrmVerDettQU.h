#pragma once
// "Dettagli carico limite": the six bearing-capacity factors of one design
// combination, beside the external checks window that owns it. Stays on top,
// frees itself when closed; at most one, `frmDettQU`.
#include <QPointer>
#include <QWidget>

class QLabel;

class TfrmDettQU : public QWidget {
  Q_OBJECT

public:
  TfrmDettQU(QWidget* owner, int left, int top, int combinazione);
  ~TfrmDettQU() override;

  void MostraCombinazione(int combinazione);
  // The value of Nc, Nq, Ng, N'c, N'q, N'g (in that order).
  QString Valore(int i) const;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  QLabel* valori_[6];
};

extern QPointer<TfrmDettQU> frmDettQU;
