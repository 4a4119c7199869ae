#pragma once
// "Geometria Rinforzi": the calculation type, the reinforcement layers of the
// block (verification) or the design options (design), the length mode and
// the secondary reinforcements, edited in place under the command's protected
// edit: the fields send nothing while the dialog is open, so "Annulla" leaves
// the project as it was. Accepting is refused while the levels are not in
// decreasing order.
#include "controls/ui/DialogoModale.h"

class QMenu;
class QStackedWidget;
class QVGrid;
class TQVEdit;
class TRadioG;

class TfrmGeomRinforzi : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 23;

  explicit TfrmGeomRinforzi(QWidget* owner);

  QVGrid* Griglia() const { return griglia_; }
  QStackedWidget* Pagine() const { return pagine_; }

  void Genera();
  void Aggiungi();
  void Inserisci();
  void Elimina();
  void AssegnaRinforzo();

  void accept() override;

protected:
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  QWidget* PaginaVerifica();
  QWidget* PaginaProgetto();
  void CellaCaricata(int colonna, int riga, QVariant& valore);
  void CellaModificata(int colonna, int riga);
  void Aggiorna();
  void ModoLunghezzaScelto();
  void PassiLasciati();

  int modoLunghezzaIniziale_;
  QStackedWidget* pagine_;
  QVGrid* griglia_ = nullptr;
  QMenu* menu_ = nullptr;
  TQVEdit* passoMinimo_ = nullptr;
  TQVEdit* passoMassimo_ = nullptr;
};

// The command "Progetto/Verifica Rinforzi": the dialog, modal, with the
// options, the project record and the layers restored on "Annulla" and every
// change bit sent when accepted and changed. True when something changed.
bool ComandoGeomRinforzi(QWidget* principale);
