#pragma once
// "Definizione falda": the points of the water table, edited in place in a
// table with the section's picture beside it; the command compares them with
// a copy on "Accetta".
#include "controls/ui/DialogoModale.h"

class QPushButton;
class QVGrid;
class VistaFalda;

class TfrmFalda : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 15;

  explicit TfrmFalda(QWidget* owner);

  void Aggiorna();
  QVGrid* Griglia() const { return griglia_; }
  VistaFalda* Disegno() const { return disegno_; }

private:
  void Cella(int colonna, int riga, QVariant& valore);
  void Modificata(int colonna, int riga);

  QVGrid* griglia_;
  QPushButton* elimina_;
  VistaFalda* disegno_;
};

// The command "Falda": the dialog, modal, with the points restored on
// "Annulla" and every change bit sent when accepted and changed. True when
// something changed.
bool ComandoFalda(QWidget* principale);
