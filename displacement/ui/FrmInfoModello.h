#pragma once
// "Informazioni Modello": the size, volume and weight of the current model.
// A viewer, refreshed by `Aggiorna` after the current model changes.
#include <QPointer>
#include <QWidget>

class QLabel;
class TfrmInfoModello;

extern QPointer<TfrmInfoModello> frmInfoModello;

class TfrmInfoModello : public QWidget {
  Q_OBJECT

public:
  explicit TfrmInfoModello(QWidget* owner = nullptr);
  ~TfrmInfoModello() override;

  void Aggiorna();

private:
  QLabel* blocchi_;
  QLabel* travi_;
  QLabel* winkler_;
  QLabel* interfacce_;
  QLabel* Label9;
};
