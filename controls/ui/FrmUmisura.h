#pragma once
// "Unità di misura": the display unit of each of the eight basic kinds of the
// unit system, one radio group each, written at the click (so "Annulla" keeps
// what was clicked).
#include <QEvent>

#include "controls/ui/DialogoModale.h"

class QTabWidget;

class TfrmUmisura : public DialogoModale {
  Q_OBJECT

public:
  static constexpr int CONTESTO_HELP = 100;

  explicit TfrmUmisura(QWidget* owner);

  QTabWidget* Pagine() const { return pagine_; }

private:
  QTabWidget* pagine_;
};

// The command "Unità di misura": the dialog, modal. The unit system is saved
// with the project, so a change marks the project modified and redraws. True
// when the units changed.
bool ComandoUnitaMisura(QWidget* principale);

// Sent to every top-level window after the unit system changed: a window that
// shows values with units binds them again in its handler.
QEvent::Type EventoUnitaCambiate();
