// "Opzioni Analisi Modello" from the main window: a live editor. The fields
// write the options as they are edited, a field still being edited too;
// "Accetta" and "Annulla" both just close, and an accepted change marks the
// project modified.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>

#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "model/OpzioniModello.h"
#include "support/ProgettoAperto.h"
#include "support/StatoFile.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

TEST(OpzioniAnalisiModello, ScriveDalVivo) {
  AboutMostrato = 1;
  AzzeraStatoFile();
  {
    TfrmMain finestra;
    ProgettoAperto progetto;
    QAction* comando = finestra.Azione("OpzioniAnalisiModello1");
    ASSERT_TRUE(comando->isEnabled());
    const OPZIONI_MODELLO iniziali = OpzioniModello;
    const auto cambia = [](QWidget* w) {
      w->findChild<QTabWidget*>()->setCurrentIndex(2);
      PulsanteDi(w, "Calcolo a collasso")->click();
      Digita(CampoDi(w, "Numero passi carico"), "50", false);
    };
    const struct {
      const char* nome;
      std::function<void(QWidget*)> azione;
      const char* pulsante;
      double passi;
      int collasso;
      int modificato;
    } casi[] = {
        {"annulla durante la modifica", cambia, "Annulla", 50, 1, 0},
        {"accetta senza cambi", [](QWidget*) {}, "Accetta", 20, 0, 0},
        {"accetta un cambio",
         [&](QWidget* w) {
           cambia(w);
           SalvaSchermata(w, "FrmOpzAnaModello.png");
         },
         "Accetta", 50, 1, 1},
    };
    for (const auto& c : casi) {
      OpzioniModello = iniziali;
      DatiModificati = 0;
      QuandoAppareModale([&](QWidget* w) {
        c.azione(w);
        PulsanteDi(w, c.pulsante)->click();
      });
      comando->trigger();
      EXPECT_EQ(OpzioniModello.NumeroPassiCarico, c.passi) << c.nome;
      EXPECT_EQ(OpzioniModello.CalcoloACollasso, c.collasso) << c.nome;
      EXPECT_EQ(DatiModificati, c.modificato) << c.nome;
    }
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AzzeraStatoFile();
  DatiModificati = 0;
}

}  // namespace SPAZIO_PROVA
}  // namespace
