/*
 * Composes a label's text from a unit name or from a bound double, whose value is read just when
 * SetVar runs.
 */
#include "controls/ui/QVLabel.h"

TQVLabel::TQVLabel(QWidget* parent) : QLabel(parent) {}

void TQVLabel::SetLabel(int plain) {
  if (var_) return;
  const UNITA_MISURA u = UnitaValide(UnitaAttive());
  std::string nome;
  if (vunita_ == AREA)
    nome = std::string(NomeLunghezza(u.L1)) + "q";
  else if (vunita_ >= LUNG1 && vunita_ <= WRES && vunita_ != UDIM)
    nome = NomeUnita(vunita_);
  if (nome.empty()) return;
  const QString n = QString::fromStdString(nome);
  // Added to the present caption, so a second call adds the name again.
  setText(text() + (plain ? n : "[" + n + "]"));
}

void TQVLabel::SetVar(double* var, int ndec) {
  var_ = var;
  if (var_) setText(QString::fromStdString(FormattaValore(*var_, vunita_, ndec)));
}
