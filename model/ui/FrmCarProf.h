#pragma once
// One load on the upstream ground profile, edited in place: a distributed
// load (Xi, Xf, Qi, Qf) or a concentrated one (X, Fv, Fh). The dialog stays
// open on "Accetta" while the load has no component or, distributed, starts
// where it ends; abscissae given the wrong way round are exchanged then.
#include "controls/ui/DialogoModale.h"

struct CaricoProfilo;
class QStackedWidget;
class TQVEdit;
class TRadioG;

class TfrmCarProf : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 32;

  TfrmCarProf(QWidget* owner, CaricoProfilo& carico);

  void accept() override;

private:
  void TipoScelto();
  void AggiornaAscisse();

  CaricoProfilo& carico_;
  TRadioG* tipo_;
  QStackedWidget* pagine_;
  TQVEdit* xi_;
  TQVEdit* xf_;
};
