#pragma once
// The project's accelerograms: import, copy, delete, correction factor,
// selection for the dynamic analysis, summary values and chart.
#include "controls/ui/DialogoModale.h"

#include <filesystem>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TQVEdit;
class cAccelerogramma;

class TfrmElencoAccelerogrammi : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmElencoAccelerogrammi(QWidget* owner);
  ~TfrmElencoAccelerogrammi() override;

  // The import of a text file, as the button does after its open dialog.
  void Importa(const QString& file);
  void Copia();
  void Elimina();
  void ProssimaComponente();
  // Shows entry k (clamped) as the current one.
  void Seleziona(int k);
  const cAccelerogramma* Corrente() const { return corrente_.get(); }
  TQVEdit* Fattore() const { return fattore_; }
  QListWidget* Elenco() const { return elenco_; }
  QListWidget* Risultati() const { return risultati_; }
  QLabel* Etichetta(int k) const { return etichette_[k]; }

  void done(int r) override;

private:
  void Riempi();
  // Entry i becomes the current accelerogram, shown; a file that cannot be
  // read is named in a message and leaves none.
  void CaricaCorrente(int i);
  void MostraValori();
  void MostraGrafico();
  // Writes the current accelerogram back when its factor was edited.
  void SalvaCorrente();
  void LeggiFattore();
  void ElementoCliccato(QListWidgetItem* item);
  void ElementoCambiato(QListWidgetItem* item);
  void RisultatoCambiato(QListWidgetItem* item);

  std::unique_ptr<cAccelerogramma> corrente_;
  int componente_ = 0;
  double fattoreCorrente_ = 1.0;  // the field edits this, copied to and from the current one
  double fattoreLetto_ = 1.0;     // the current one's factor as its file holds it
  bool riempiendo_ = false;
  QListWidget* elenco_;
  QListWidget* risultati_;
  QPushButton* importa_;
  QPushButton* copia_;
  QPushButton* elimina_;
  QPushButton* componenteBtn_;
  TQVEdit* fattore_;
  // Label1 .. Label10 of the layout; index 0 unused.
  QLabel* etichette_[11] = {};
};

// "Gestione Accelerogrammi": the window on the project's list, then the
// dynamic results of the accelerograms no longer selected are discarded
// (deleted by the next save), and the models no longer claim any results
// discarded.
void ComandoGestioneAccelerogrammi(QWidget* principale, const std::filesystem::path& progetto);
