#pragma once
// "Combinazioni di carico di base": the base combinations one by one (which
// conditions act together, and whether seismic), their generation from the
// load conditions, and the generation of the design combinations from them.
// Every edit goes to the project at once and is announced; closing after
// edits while design combinations exist asks whether to make them again.
#include <QPointer>

#include "controls/ui/DialogoModale.h"
#include "model/GeneraCombinazioni.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TfrmPartecipazione;

class TfrmCombinazioniUtente : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 33;

  explicit TfrmCombinazioniUtente(QWidget* owner);
  ~TfrmCombinazioniUtente() override;

  void reject() override;

  int Corrente() const { return corrente_; }
  bool Cambiato() const { return cambiato_; }
  OpzioniGenerazione& Opzioni() { return opzioni_; }
  QListWidget* ListaCondizioni() const { return condizioni_; }
  QListWidget* ListaVoci() const { return voci_; }
  QLabel* Pannello() const { return pannello_; }

  void AggiungiVoce();
  void RimuoviVoce();
  void SismaCliccato();
  void Scorri(int passo);
  void AggiungiCombinazione();
  void EliminaCombinazione();
  void EliminaTutte();
  void GeneraBase();
  // True when the combinations were generated and the editor closed.
  bool GeneraCalcolo();
  void ApriPartecipazione();

private:
  void Aggiorna();
  void Abilita();
  void Modificato();
  void AggiornaPartecipazione();

  OpzioniGenerazione opzioni_;
  int corrente_ = 0;
  bool cambiato_ = false;
  QListWidget* condizioni_;
  QListWidget* voci_;
  QLabel* pannello_;
  QCheckBox* sisma_;
  QList<QWidget*> conBase_;  // enabled only while base combinations exist
  QAction* eliminaBase_;
  QPushButton* genera_;
};

// The command "Combinazioni di carico": counts the conditions the loads use,
// offers to delete the empty ones, opens the editor and then, when design
// combinations exist, their list.
void ComandoCombinazioni(QWidget* principale);
