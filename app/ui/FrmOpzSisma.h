#pragma once
// "Opzioni sisma": the seismic action of the project, edited in place: the
// intensity coefficient of the D.M. 1996 codes, or the site parameters of the
// ultimate (SLU) and serviceability (SLE) limit states with the coefficients
// the N.T.C. tables derive from them. The site can be imported from the
// seismic hazard grid. Confirming under the N.T.C. codes asks about values
// that differ from the tables.
#include "controls/ui/DialogoModale.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TQVCombo;
class TQVEdit;
class TRadioG;

class TfrmOpzSisma : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 41;

  explicit TfrmOpzSisma(QWidget* owner);
  ~TfrmOpzSisma() override;

  void accept() override;

private:
  TQVEdit* Campo(QWidget* padre, const char* nome, double& variabile, int decimali, const double* minimo,
                 const double* massimo);
  void Abilita();
  void MostraKh();
  void MostraAg();
  void CategoriaSuolo();
  void CategoriaTopografica();
  void AgSLU();
  void AgSLE();
  void F0SLU();
  void F0SLE();
  void Betam();
  void Importa();
  void Dettagli();
  void Ricarica();

  // ag of one limit state: the dialog edits it in m/s², the program reads the
  // percent form. Shown and closed again without a change, both stay as
  // stored, so that opening and accepting changes nothing.
  struct Ag {
    double& ms2;
    double& percento;
    double ms2Salvato, percentoSalvato, ms2Aperto, ricordato;
    Ag(double& valore, double& percentuale);
    void Percento();  // the percent form of the value in m/s²
    void Chiudi();
  };

  Ag agSLUVal_;
  Ag agSLEVal_;
  double f0SLU_;  // the last F0 of each state the dialog worked with
  double f0SLE_;
  QGroupBox* dm96_;
  QGroupBox* ntc_;
  QLabel* agSuGSLU_;
  QLabel* agSuGSLE_;
  QLabel* khSLU_;
  QLabel* khSLE_;
  TQVEdit* agSLU_;
  TQVEdit* agSLE_;
  TQVEdit* f0SLUEdit_;
  TQVEdit* f0SLEEdit_;
  TQVEdit* tcSLU_;
  TQVEdit* tcSLE_;
  TQVEdit* ssSLU_;
  TQVEdit* ssSLE_;
  TQVEdit* betamSLU_;
  TQVEdit* betamSLE_;
  TQVEdit* st_;
  TQVCombo* suolo_;
  TQVCombo* topografia_;
  QPushButton* importa_;
};

// The command "Imposta analisi sismica": the dialog, modal, with the analysis
// options, the seismic options and the imported site put back on "Annulla"
// and every change bit sent when accepted and changed. True when something
// changed.
bool ComandoOpzSisma(QWidget* principale);
