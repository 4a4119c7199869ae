// The accelerogram manager shows no intensity that is not a number at any
// factor its field takes: a text that would overflow at the largest is
// refused at the import, an .acc file whose factor is not one the field takes
// is refused when chosen, naming the file; a record at the edge shows finite
// figures at the largest factor.
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "controls/ui/QVEdit.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/Progetto.h"
#include "platform/ui/MessaggiQt.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

// The intensity labels, "Ex= ... (...)" and the like, hold numbers only.
void IntensitaNumeriche(const TfrmElencoAccelerogrammi& f, const char* quando) {
  for (int k : {4, 9, 10}) {
    const QString t = f.Etichetta(k)->text();
    EXPECT_FALSE(t.contains("INF", Qt::CaseInsensitive) || t.contains("NAN", Qt::CaseInsensitive))
        << quando << ": " << t.toStdString();
  }
}

TEST(FrmElencoAccelerogrammiLimiti, IntensitaFiniteAOgniFattore) {
  CartellaTemporanea dir;
  ProgettoCorrente = ProgettoNuovo(Progetto{});
  ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
  ElencoAccelerogrammi->SetCartella(dir.Percorso());
  // 1e153 cm/s²: 1e153 m/s² at factor 100, squared still a double.
  ScriviTesto(dir / "forte.txt", "0 1e153 -1e153 0\n0.01 -1e153 1e153 1\n0.02 0 0 0\n");
  ScriviTesto(dir / "eccesso.txt", "0 0 0 0\n0.01 1e155 0 0\n");
  ScriviTesto(dir / "lieve.txt", "0 1 2 3\n0.01 -1 -2 -3\n");
  MessaggiRegistrati messaggi;
  {
    TfrmElencoAccelerogrammi f(nullptr);
    Mostra(&f);
    f.Importa("eccesso.txt");
    EXPECT_EQ(ElencoAccelerogrammi->GetCount(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "eccesso.txt: Riga 2: l'intensità non è un numero finito con il fattore correttivo 100.");

    f.Importa("forte.txt");
    f.Importa("lieve.txt");
    ASSERT_EQ(ElencoAccelerogrammi->GetCount(), 2);
    emit f.Elenco()->itemClicked(f.Elenco()->item(0));
    Digita(f.Fattore(), "100");
    EXPECT_EQ(f.Fattore()->text(), "100.00");
    IntensitaNumeriche(f, "fattore 100");
    SalvaSchermata(&f, "accelerogramma_fattore_massimo.png");

    // "lieve", no longer current, gets a factor of no number on disk.
    const std::filesystem::path lieve = ElencoAccelerogrammi->FileAccelerogramma(1);
    cAccelerogramma a;
    ASSERT_TRUE(LeggiFileAccelerogramma(lieve, a));
    a.fattore = std::nan("");
    ASSERT_TRUE(ScriviFileAccelerogramma(lieve, a));
    messaggi.mostrati.clear();
    emit f.Elenco()->itemClicked(f.Elenco()->item(1));
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              "Fattore correttivo non compreso tra 0.01 e 100 nel file accelerogramma: " + lieve.string());
    EXPECT_EQ(f.Fattore()->text(), "");
    IntensitaNumeriche(f, "fattore non numerico");
    {
      // The box as the user sees it, for a look.
      GestoreMessaggiQt qt;
      GestoreMessaggi* registrati = ImpostaGestoreMessaggi(&qt);
      emit f.Elenco()->itemClicked(f.Elenco()->item(0));
      QuandoAppareModale([](QWidget* box) {
        SalvaSchermata(box, "accelerogramma_fattore_rifiutato.png");
        box->close();
      });
      emit f.Elenco()->itemClicked(f.Elenco()->item(1));
      ImpostaGestoreMessaggi(registrati);
    }
    f.accept();
  }
  ElencoAccelerogrammi.reset();
  ProgettoCorrente = Progetto{};
}

}  // namespace SPAZIO_PROVA
}  // namespace
