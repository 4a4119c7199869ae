// "Opzioni Analisi Modello" from the main window: a protected edit, so that
// "Annulla" gives the options back even with a field still being edited, and
// only an accepted change marks the project modified.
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

TEST(OpzioniAnalisiModello, ProtettaDalComando) {
  AboutMostrato = 1;
  AzzeraStatoFile();
  {
    TfrmMain finestra;
    ProgettoAperto progetto;
    QAction* comando = finestra.Azione("OpzioniAnalisiModello1");
    ASSERT_TRUE(comando->isEnabled());
    const struct {
      const char* nome;
      std::function<void(QWidget*)> azione;
      const char* pulsante;
      double passi;
      int modificato;
    } casi[] = {
        {"annulla durante la modifica",
         [](QWidget* w) {
           auto* pagine = w->findChild<QTabWidget*>();
           pagine->setCurrentIndex(2);
           PulsanteDi(w, "Calcolo a collasso")->click();
           Digita(CampoDi(w, "Numero passi carico"), "50", false);
         },
         "Annulla", 20, 0},
        {"accetta senza cambi", [](QWidget*) {}, "Accetta", 20, 0},
        {"accetta un cambio",
         [](QWidget* w) {
           w->findChild<QTabWidget*>()->setCurrentIndex(2);
           Digita(CampoDi(w, "Numero passi carico"), "50", false);
           SalvaSchermata(w, "FrmOpzAnaModello.png");
         },
         "Accetta", 50, 1},
    };
    for (const auto& c : casi) {
      DatiModificati = 0;
      QuandoAppareModale([&](QWidget* w) {
        c.azione(w);
        PulsanteDi(w, c.pulsante)->click();
      });
      comando->trigger();
      EXPECT_EQ(OpzioniModello.NumeroPassiCarico, c.passi) << c.nome;
      EXPECT_EQ(OpzioniModello.CalcoloACollasso, 0) << c.nome;
      EXPECT_EQ(DatiModificati, c.modificato) << c.nome;
    }
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AzzeraStatoFile();
  DatiModificati = 0;
}
