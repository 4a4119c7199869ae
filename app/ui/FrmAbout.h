#pragma once
// "Informazioni": the program's name and version. A click on the version label
// tells the release of the last file read and of the program.
#include "controls/ui/DialogoModale.h"

class QLabel;

class TfrmAbout : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmAbout(QWidget* owner);

  QLabel* LabelVersione() const { return versione_; }
  // The text the version label's click shows.
  static QString TestoRilascio();

protected:
  bool eventFilter(QObject* oggetto, QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

private:
  QLabel* versione_ = nullptr;
};
