#pragma once
// "Riferimenti progetto": the research project behind the program.
#include <QDialog>

class TfrmAbout2 : public QDialog {
  Q_OBJECT

public:
  explicit TfrmAbout2(QWidget* owner);
};
