#pragma once
// "Ordinamento cerchi": the order in which slip circles are listed.
#include <QDialog>

class TRadioG;

class TfrmSelOrdCerchi : public QDialog {
  Q_OBJECT
public:
  TfrmSelOrdCerchi(QWidget* genitore, int* ordinamento);

  TRadioG* RadioG1;
};
