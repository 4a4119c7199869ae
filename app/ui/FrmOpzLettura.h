#pragma once
// "Opzioni lettura file": what an open reads. The boxes write the options at
// once; there is nothing to cancel.
#include <QDialog>

class TfrmOpzLettura : public QDialog {
  Q_OBJECT

public:
  explicit TfrmOpzLettura(QWidget* owner);
};
