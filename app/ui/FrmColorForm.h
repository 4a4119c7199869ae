#pragma once
// "Select Color": edits a background record in place (colours at each change,
// direction, band count and the tool-bar flag). The caller puts the record
// back on "Annulla" and repaints on "Accetta".
#include "controls/ui/DialogoModale.h"

struct GradienteSfondo;
class QPushButton;
class TQVCheck;
class TQVEdit;
class TRadioG;

class TfrmColorForm : public DialogoModale {
  Q_OBJECT

public:
  TfrmColorForm(QWidget* owner, GradienteSfondo& sfondo);

  QPushButton* ColoreInizio() const { return colore1_; }
  QPushButton* ColoreFine() const { return colore2_; }
  TRadioG* Gradiente() const { return gradiente_; }
  TQVEdit* NumeroOnde() const { return onde_; }
  TQVCheck* ApplicaBarra() const { return barra_; }

private:
  void Accetta();
  void ScegliColoreDi(QPushButton* bottone, int* colore);

  QPushButton* colore1_ = nullptr;
  QPushButton* colore2_ = nullptr;
  TRadioG* gradiente_ = nullptr;
  TQVEdit* onde_ = nullptr;
  TQVCheck* barra_ = nullptr;
  double ondeMinime_;
  double ondeMassime_;
};
