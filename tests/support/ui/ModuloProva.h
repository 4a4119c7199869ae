#pragma once
// A form for the widget tests of the bound controls: it is shown and active so
// that focus moves as it does for a user, it records the change messages it
// gets as a form, and a second recorder stands in for the main window.
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>
#include <vector>

#include "support/ui/StampaQString.h"
#include "platform/TipoMsg.h"

using Messaggi = std::vector<std::pair<int, int>>;  // (bits, tag) as received

struct RicevitoreRegistrato : RicevitoreTipoMsg {
  Messaggi ricevuti;
  void RiceviTipoMsg(int bits, int tag) override { ricevuti.push_back({bits, tag}); }
};

class ModuloProva : public QWidget, public RicevitoreTipoMsg {
public:
  ModuloProva() : colonna(new QVBoxLayout(this)) {
    precedente_ = ImpostaRicevitorePrincipale(&principale);
  }
  ~ModuloProva() override { ImpostaRicevitorePrincipale(precedente_); }

  void RiceviTipoMsg(int bits, int tag) override { ricevuti.push_back({bits, tag}); }

  template <class W>
  W* Aggiungi() {
    auto* w = new W(this);
    colonna->addWidget(w);
    if (isVisible()) w->show();
    return w;
  }

  // Shows the form and makes it the active window.
  bool Mostra() {
    show();
    activateWindow();
    return QTest::qWaitForWindowActive(this);
  }

  QVBoxLayout* colonna;
  Messaggi ricevuti;            // as the controls' own form
  RicevitoreRegistrato principale;  // as the main window

private:
  RicevitoreTipoMsg* precedente_;
};
