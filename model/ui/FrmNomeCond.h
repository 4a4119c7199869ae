#pragma once
// One load condition, edited in place: its name, its type, the ψ factors and
// the group of a variable action. The opener keeps a copy and puts it back
// on "Annulla". "Imposta >>" takes the ψ factors from the table of
// recommended values.
#include "controls/ui/DialogoModale.h"

class QPushButton;
class QLabel;
class TQVEdit;
class TRadioG;

class TfrmNomeCond : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 31;

  TfrmNomeCond(QWidget* owner, int indice);

  QPushButton* Imposta() const { return imposta_; }

private:
  void TipoScelto();
  void ImpostaPsi();

  int indice_;
  TRadioG* tipo_;
  TQVEdit* psi_[3];
  TQVEdit* gruppo_;
  QLabel* etichettaGruppo_;
  QPushButton* imposta_;
};
