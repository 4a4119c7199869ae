/*
 * Tests the dialog for the grid of slip circle centres, which edits the global MagliaCentri.
 * Fields write into it as soon as they are left and send nothing themselves. ComandoMagliaCentri
 * wraps the dialog: it restores the record on cancel, and it returns true and announces only when
 * an accepted dialog changed something. The fixture puts the defaults back before and after a
 * test, because the record is shared by the whole process.
 */
#include "app/ui/FrmStabilita.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RiletturaProgetto.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class FrmStabilita : public ::testing::Test {
protected:
  void SetUp() override { MagliaCentri = MAGLIA_CENTRI{}; }
  void TearDown() override { MagliaCentri = MAGLIA_CENTRI{}; }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Swaps in the recorder and keeps the old receiver for the destructor, which restores it while
  // principale is still alive.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmStabilita() override { ImpostaRicevitorePrincipale(prima); }
};

// Gives null when the widget beside the label is not a TQVEdit, which the first test checks for.
TQVEdit* Campo(QWidget* d, const QString& etichetta) { return qobject_cast<TQVEdit*>(CampoDi(d, etichetta)); }

// One dialog serves the whole table, so a row that wrote into another row's field would spoil a
// value unless that field is typed later.
TEST_F(FrmStabilita, OgniRigaScriveIlSuoCampo) {
  struct Caso {
    const char* etichetta;
    const char* digitato;  // lengths in cm
    // A plain function pointer: the lambdas capture nothing and read the global when called, after
    // the edit. The two counts are cast to double to share this type.
    double (*letto)();
    double atteso;
  } casi[] = {
      {"X", "-250", [] { return MagliaCentri.x0; }, -2.5},
      {"Y", "300", [] { return MagliaCentri.y0; }, 3.0},
      {"DX", "20", [] { return MagliaCentri.dx; }, 0.2},
      {"DY", "40", [] { return MagliaCentri.dy; }, 0.4},
      {"Nx", "12", [] { return double(MagliaCentri.nx); }, 12},
      {"Ny", "500", [] { return double(MagliaCentri.ny); }, 500},
      {"Raggio iniziale", "800", [] { return MagliaCentri.raggioIniziale; }, 8},
  };
  // Must be set before the dialog is built. Lengths are then typed in centimetres, so "-250" is
  // stored as -2.5, while Nx and Ny are counts and are not converted.
  UnitaCorrenti.L1 = 1;
  TfrmStabilita d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  for (const Caso& c : casi) {
    TQVEdit* e = Campo(&d, c.etichetta);
    ASSERT_NE(e, nullptr) << c.etichetta;
    Digita(e, c.digitato);
    EXPECT_NEAR(c.letto(), c.atteso, 1e-9) << c.etichetta;
  }
  EXPECT_TRUE(box.mostrati.empty());
  EXPECT_TRUE(principale.ricevuti.empty());  // the fields send nothing
}

// The values lie just outside a bound, such as 501 against 500; the table above shows that 500
// itself is accepted. The unit is left as it was, so the limits appear as -300 to 1000.
TEST_F(FrmStabilita, ValoriFuoriLimiteRifiutati) {
  struct Caso {
    const char* etichetta;
    const char* digitato;
    const char* limiti;
  } casi[] = {
      {"X", "1001", "[-300.0..1000.0]"},
      {"Nx", "0", "[1.0..500.0]"},
      {"Ny", "501", "[1.0..500.0]"},
      {"Raggio iniziale", "0.5", "[1.0..1000.0]"},
  };
  for (const Caso& c : casi) {
    box.mostrati.clear();
    TfrmStabilita d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    Digita(Campo(&d, c.etichetta), c.digitato);
    ASSERT_EQ(box.mostrati.size(), 1u) << c.etichetta;
    EXPECT_EQ(box.mostrati[0].testo, std::string("Valore fuori dai limiti ammessi ") + c.limiti) << c.etichetta;
    // Comparing with a fresh record shows that the refused text reached no field at all.
    EXPECT_TRUE(MagliaCentri == MAGLIA_CENTRI{}) << c.etichetta;
  }
}

// The two increment fields follow "Variabile".
TEST_F(FrmStabilita, IncrementiSoloConRaggioVariabile) {
  TfrmStabilita d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_FALSE(Campo(&d, "Valore incremento raggio")->isEnabled());
  EXPECT_FALSE(Campo(&d, "Numero incrementi raggio")->isEnabled());
  // The click writes the flag at once, and the two fields become usable without reopening the
  // dialog.
  PulsanteDi(&d, "Variabile")->click();
  EXPECT_EQ(MagliaCentri.raggioVariabile, 1);
  EXPECT_TRUE(Campo(&d, "Valore incremento raggio")->isEnabled());
  EXPECT_TRUE(Campo(&d, "Numero incrementi raggio")->isEnabled());
}

TEST_F(FrmStabilita, IlComandoRipristinaOAnnuncia) {
  struct Caso {
    const char* nome;
    const char* digitato;  // into "Nx", not left
    const char* pulsante;
    int nx;
    Messaggi inviati;
  } casi[] = {
      {"annulla durante la modifica", "30", "Annulla", 10, {}},
      {"accetta senza cambi", "10", "Accetta", 10, {}},
      {"accetta un cambio", "30", "Accetta", 30, {{MSG_TUTTI, 0}}},
  };
  for (const Caso& c : casi) {
    // The accepted 30 of one case must not become the starting value of another.
    MagliaCentri = MAGLIA_CENTRI{};
    principale.ricevuti.clear();
    QuandoAppareModale([&](QWidget* w) {
      // Two clicks switch the flag on and off again. The record was touched but ends up equal, so
      // accepting with Nx still at 10 must count as no change.
      PulsanteDi(w, "Variabile")->click();
      PulsanteDi(w, "Variabile")->click();
      // The text is left pending in the field. The button has to settle it: Accetta takes the 30,
      // Annulla drops it and Nx stays 10.
      Digita(Campo(w, "Nx"), c.digitato, false);
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(ComandoMagliaCentri(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_EQ(MagliaCentri.nx, c.nx) << c.nome;
    EXPECT_EQ(MagliaCentri.raggioVariabile, 0) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
  // Nx is still 30 from the last case, so the reread is done with a value that differs from the
  // default.
  EXPECT_TRUE(RiapreUguale());
}

TEST_F(FrmStabilita, Immagine) {
  TfrmStabilita d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(d.grab().toImage().save(QDir(cartella ? cartella : ".").filePath("FrmStabilita.png")));
}

}  // namespace SPAZIO_PROVA
}  // namespace
