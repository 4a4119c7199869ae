#pragma once
// "Conversione unità di misura": a calculator that converts a typed number
// between units of nine families, with tables of its own; it does not touch
// the project. Each page has its input (kept for the whole run), a from and a
// to group (back at their first choice at each opening) and the result.
#include <QPointer>
#include "controls/ui/DialogoModale.h"

#include "controls/ConversioneUnita.h"

class QLabel;
class QTabWidget;
class TQVEdit;
class TRadioG;

class TfrmConversione : public DialogoModale {
  Q_OBJECT

public:
  explicit TfrmConversione(QWidget* owner);
  ~TfrmConversione() override;

  QTabWidget* Pagine() const { return pagine_; }
  QLabel* Risultato(int pagina) const { return risultato_[pagina]; }
  QLabel* Pendenza() const { return pendenza_; }

private:
  void Calcola(int pagina);

  QTabWidget* pagine_;
  int da_[NUM_PAGINE_CONVERSIONE];
  int a_[NUM_PAGINE_CONVERSIONE];
  QLabel* risultato_[NUM_PAGINE_CONVERSIONE];
  QLabel* pendenza_ = nullptr;
};

// The open tool, null when none is open.
extern QPointer<TfrmConversione> frmConversione;

// The command "Conversioni unità di misura": the tool, modal.
void ComandoConversione(QWidget* principale);
