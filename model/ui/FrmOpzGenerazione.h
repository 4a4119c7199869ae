#pragma once
// "Opzioni Generazione": the options of one generation of combinations,
// edited in place; page 0 for the base combinations, page 1 for the design
// combinations, only the page asked for shown. "Genera" confirms.
#include "controls/ui/DialogoModale.h"

struct OpzioniGenerazione;
class QLabel;
class QTabWidget;
class TQVEdit;
class TRadioG;

class TfrmOpzGenerazione : public DialogoModale {
  Q_OBJECT

public:
  TfrmOpzGenerazione(QWidget* owner, int pagina, OpzioniGenerazione& opzioni);

  // The four ticks of the design generation's kinds, in the order A1M1,
  // A2M2, EQU, STAB, and their labels.
  QLabel* Spunta(int i) const { return spunte_[i]; }
  QLabel* EtichettaSpunta(int i) const { return etichette_[i]; }

private:
  void MetodoScelto();

  OpzioniGenerazione& opzioni_;
  TRadioG* metodo_;
  TQVEdit* fattori_[2];
  QLabel* spunte_[4];
  QLabel* etichette_[4];
};
