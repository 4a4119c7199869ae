/*
 * Exercises the dialog that edits the global point list ProfiloFalda, first on its own and then
 * through its command. The first test writes grid cells and presses buttons, comparing the list,
 * the drawing's view and its marked point after each step. The second lets ComandoFalda open the
 * dialog, answers it from a callback, and checks the return value, the points left and the
 * messages that reach the main receiver. The list outlives a test, so the fixture empties it
 * before and after.
 */
#include "app/ui/FrmFalda.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "CelleGriglia.h"
#include "RiletturaProgetto.h"
#include "app/ui/VistaFalda.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "support/ui/Griglia.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class FrmFalda : public ::testing::Test {
protected:
  void SetUp() override { ProfiloFalda.Svuota(); }
  void TearDown() override { ProfiloFalda.Svuota(); }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Initialised after principale, whose address it registers. The destructor body runs before the
  // members are destroyed, so the former receiver is back in place while principale still exists.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmFalda() override { ImpostaRicevitorePrincipale(prima); }
};

std::vector<PointR> Falda() { return std::vector<PointR>(ProfiloFalda.begin(), ProfiloFalda.end()); }

// Rows inserted, typed (in cm) and deleted; out-of-range values refused.
TEST_F(FrmFalda, InserisciModificaElimina) {
  UnitaCorrenti.L1 = 1;
  TfrmFalda d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QVGrid* g = d.Griglia();
  PulsanteDi(&d, "Inserisci")->click();
  EXPECT_EQ(Falda(), (std::vector<PointR>{{1, 0}}));
  ScriviCella(g, 2, 1, "600");
  ScriviCella(g, 3, 1, "-200");
  EXPECT_EQ(Falda(), (std::vector<PointR>{{6, -2}}));
  // The picture follows the points and the current row.
  VistaFalda* disegno = d.Disegno();
  // The view is in the shown unit: -2000 cm is stored as -20 m, yet xmin is compared with -2000.
  // Typing 600 again must also shrink the view back.
  ScriviCella(g, 2, 1, "-2000");
  EXPECT_LE(disegno->Vista().xmin, -2000);
  ScriviCella(g, 2, 1, "600");
  EXPECT_GT(disegno->Vista().xmin, -2000);
  g->SetCurrentDataRow(1);
  EXPECT_EQ(disegno->Selezionato(), 0);
  PulsanteDi(&d, "Inserisci")->click();
  // Inserting at the first row puts the new point ahead of it with half its coordinates: (6, -2)
  // gives (3, -1).
  EXPECT_EQ(Falda(), (std::vector<PointR>{{3, -1}, {6, -2}}));
  EXPECT_EQ(g->DataRowCount(), 2);
  // A click on either row moves the marked point along with it.
  ClicCella(g, 2, 2);
  EXPECT_EQ(disegno->Selezionato(), 1);
  ClicCella(g, 2, 1);
  EXPECT_EQ(disegno->Selezionato(), 0);

  ScriviCella(g, 2, 2, "1000000");
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo.rfind("Valore fuori dai limiti ammessi", 0), 0u);
  EXPECT_EQ(ProfiloFalda[1]->x, 6.0);

  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(d.grab().toImage().save(QDir(cartella ? cartella : ".").filePath("FrmFalda.png")));
  g->SetCurrentDataRow(1);
  PulsanteDi(&d, "Elimina")->click();
  EXPECT_EQ(Falda(), (std::vector<PointR>{{6, -2}}));
  EXPECT_TRUE(principale.ricevuti.empty());  // the command announces
}

TEST_F(FrmFalda, IlComandoRipristinaOAnnuncia) {
  struct Caso {
    const char* nome;
    bool cambia;
    const char* pulsante;
    std::vector<PointR> dopo;
    Messaggi inviati;
  } casi[] = {
      {"annulla dopo le modifiche", true, "Annulla", {{4, -1}}, {}},
      {"accetta senza cambi", false, "Accetta", {{4, -1}}, {}},
      {"accetta un cambio", true, "Accetta", {{2, -0.5}, {4, -1}}, {{MSG_TUTTI, 0}}},
  };
  for (const Caso& c : casi) {
    ProfiloFalda.Svuota();
    ProfiloFalda.Aggiungi(4, -1);
    principale.ricevuti.clear();
    // The callback has to be registered before the command runs, because the command does not
    // return until its dialog is closed.
    QuandoAppareModale([&](QWidget* w) {
      if (c.cambia) PulsanteDi(w, "Inserisci")->click();
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(ComandoFalda(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_EQ(Falda(), c.dopo) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
  EXPECT_TRUE(RiapreUguale());
}

}  // namespace SPAZIO_PROVA
}  // namespace
