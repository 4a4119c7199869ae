#pragma once
// "Elenco Combinazioni": the design combinations, and the conditions of the
// selected one with their factors. Single combinations, conditions and the
// duplicates are deleted here; an item's favourable flag is the one value
// edited.
#include <vector>

#include "controls/ui/DialogoModale.h"
#include "model/Combinazione.h"

class QPushButton;
class QVGrid;

class TfrmElencoCombinazioni : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 34;

  explicit TfrmElencoCombinazioni(QWidget* owner);

  void reject() override;

  int Selezionata() const { return selezionata_; }
  void Seleziona(int indice);
  const std::vector<int>& Uguali() const { return uguali_; }
  QVGrid* GrigliaCombinazioni() const { return combinazioni_; }
  QVGrid* GrigliaCondizioni() const { return condizioni_; }

  void EliminaCombinazioneSelezionata();
  void EliminaUguali();
  void EliminaCondizione();

private:
  void CombinazioneCaricata(int colonna, int riga, QVariant& v);
  void CondizioneCaricata(int colonna, int riga, QVariant& v);
  void FavorevoleModificato(int colonna, int riga);
  void Aggiorna();
  void AggiornaUguali();

  int selezionata_ = 0;
  FattoriParziali fattori_{};
  std::vector<int> uguali_;
  QVGrid* combinazioni_;
  QVGrid* condizioni_;
  QPushButton* eliminaCombinazione_;
  QPushButton* eliminaUguali_;
  QPushButton* eliminaCondizione_;
};

// The command "Elenco combinazioni".
void ComandoElencoCombinazioni(QWidget* principale);
