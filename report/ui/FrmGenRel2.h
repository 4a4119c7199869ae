#pragma once
// "Genera relazione" of a design project: no displacement-model chapters, and
// the chapters without a check box here keep their flags.
#include "report/ui/FrmGenRel.h"

class TfrmGenRel2 : public FrmGenRelBase {
  Q_OBJECT

public:
  explicit TfrmGenRel2(QWidget* parent = nullptr);

  void Button1Click();

private:
  void CollegaControlli() override;
  void AggiornaAbilitazioni() override;

  TQVCheck *QVCheck1, *QVCheck3, *QVCheck4, *QVCheck5, *QVCheck6;
  QPushButton* Button1;
};
