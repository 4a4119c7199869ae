#pragma once
// Static label that shows a unit or a bound double in display units.
#include <QLabel>

#include "controls/Unita.h"

class TQVLabel : public QLabel {
  Q_OBJECT

public:
  explicit TQVLabel(QWidget* parent = nullptr);

  TipoUnita VUnita() const { return vunita_; }
  void SetVuni(TipoUnita tipo) { vunita_ = tipo; }

  // While no double is bound, appends the unit name of VUnita to the caption,
  // in brackets unless `plain`. Areas take the first length unit here ("mq").
  // Kinds without a name of their own here (UDIM and those after WRES) leave
  // the caption as it is.
  void SetLabel(int plain);
  // Binds a double (internal units) and shows it in the display unit with
  // ndec decimals adjusted to the unit (angles: as given). Null unbinds.
  void SetVar(double* var, int ndec);

private:
  TipoUnita vunita_ = LUNG1;
  double* var_ = nullptr;
};
