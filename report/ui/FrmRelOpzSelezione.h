#pragma once
// The design shared by the report's selection forms: a radio group of modes
// ("all", "select", and for circles "the one with the least safety factor"),
// a check list of the items, and "Accetta"/"Annulla". The mode is written at
// once, as the entries are when a mode ticks or unticks them all: "Annulla"
// keeps both. The list can be ticked only in the "select" mode.
#include "controls/ui/DialogoModale.h"

#include <cstdint>

#include "geometry/Lista.h"

class QListWidget;
class QVBoxLayout;
class TRadioG;

class FrmRelOpzSelezione : public DialogoModale {
  Q_OBJECT

public:
  void RadioGroup2Click();
  void Button1Click();

protected:
  // `voce` is the text before each item's number; `nessuna` the warning when
  // the "select" mode ends with nothing selected.
  FrmRelOpzSelezione(QWidget* parent, const QString& titolo, const QString& gruppo, const QStringList& modi,
                     const QString& voce, Lista<int>& selezione, int32_t& modo, const char* nessuna);
  QVBoxLayout* corpo_;

private:
  void Abilita();
  void Spunta(bool tutte);

  QListWidget* lista_;
  TRadioG* RadioGroup2;
  Lista<int>& selezione_;
  int32_t& modo_;
  const char* nessuna_;
};
