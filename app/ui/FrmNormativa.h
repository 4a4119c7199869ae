#pragma once
// "Coefficienti parziali e di combinazione": the building code of the project
// and the partial factors of its static and seismic combinations, with the
// required safety factors of the D.M. 1996 codes, edited in place. The pages
// and the fields that can be edited follow the code chosen.
#include <vector>

#include "controls/ui/DialogoModale.h"

class QGridLayout;
class QTabWidget;
class QWidget;
class TQVEdit;
class TRadioG;
class CoeffNormativa;

class TfrmNormativa : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 11;

  explicit TfrmNormativa(QWidget* owner);

  QTabWidget* Pagine() const { return pagine_; }

  void accept() override;

private:
  // Shows the pages of the code and enables and colours its fields.
  void ApplicaNormativa();
  void ImpostaCoefficienti();
  TQVEdit* Campo(QGridLayout* griglia, int riga, int colonna, double& variabile, const double* minimo,
                 const QString& nome);
  TQVEdit* CampoFattore(QGridLayout* griglia, int riga, int colonna, CoeffNormativa& c, int fattore,
                        const double* minimo);

  TRadioG* normativa_;
  QTabWidget* pagine_;
  QWidget* azioni_;
  QWidget* geotecnici_;
  QWidget* dm96_;
  QWidget* verifiche_;
  std::vector<TQVEdit*> evidenziati_;  // the A2 and M2 columns
  std::vector<TQVEdit*> soloR12_;      // enabled under code 2
  std::vector<TQVEdit*> soloR3_;       // under codes 3 and 4
  std::vector<TQVEdit*> solo2018_;     // under code 4
  std::vector<TQVEdit*> soloDM96SL_;   // under code 1
  std::vector<TQVEdit*> ricaricati_;   // reloaded by "&Imposta coefficienti"
};

// The command "Normativa": the dialog, modal. On "Annulla" the factors, the
// analysis options and the building code are put back; accepted, every change
// bit goes when a record changed, the D.M. 1996 action factors of the seismic
// set become those of the static one, and a new code with design combinations
// empties the report's combination selections with a warning. True when the
// records changed.
bool ComandoNormativa(QWidget* principale);
