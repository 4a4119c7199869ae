#include "app/ui/FrmDatiColata.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class FrmDatiColata : public ::testing::Test {
protected:
  void SetUp() override {
    // A block 6 m high: the upper limit of the deposit.
    TerraArmata.contorno = cPoligono();
    for (PointR p : {PointR{0, 0}, PointR{5, 0}, PointR{5, 6}, PointR{0, 6}}) TerraArmata.contorno.AggiungiVertice(p, 0);
  }

  TQVEdit* Campo(QWidget* d, const QString& etichetta) { return qobject_cast<TQVEdit*>(CampoDi(d, etichetta)); }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmDatiColata() override { ImpostaRicevitorePrincipale(prima); }
};

// Each row: typed in a unit other than the internal one where it has one,
// stored in internal units.
TEST_F(FrmDatiColata, OgniRigaScriveIlSuoCampo) {
  struct Caso {
    const char* etichetta;
    int L1, F1;  // the units shown: cm and T where they are 1
    const char* digitato;
    double (*letto)();
    double atteso;
  } casi[] = {
      {"Altezza", 1, 0, "250", [] { return DatiColata.altezza; }, 2.5},
      {"Nr. colate intermedie", 0, 0, "7", [] { return double(DatiColata.numeroColate); }, 7},
      {"Peso di volume \u03B3d", 0, 1, "1.8", [] { return DatiColata.pesoFluido; }, 1800},
      {"Peso di volume \u03B3s", 0, 1, "2.1", [] { return DatiColata.pesoDeposito; }, 2100},
      {"Angolo di attrito [\u00B0]", 0, 0, "12.5", [] { return DatiColata.angoloAttrito; }, 12.5},
      {"Velocit\u00E0 [m/s]", 0, 0, "2.5", [] { return DatiColata.velocita; }, 2.5},
      {"Fattore correttivo", 0, 0, "4", [] { return FattoreCorrettivoImpatto; }, 4},
  };
  for (const Caso& c : casi) {
    UnitaCorrenti.L1 = c.L1;
    UnitaCorrenti.F1 = c.F1;
    TfrmDatiColata d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    TQVEdit* e = Campo(&d, QString::fromUtf8(c.etichetta));
    ASSERT_NE(e, nullptr) << c.etichetta;
    Digita(e, c.digitato);
    EXPECT_NEAR(c.letto(), c.atteso, 1e-9) << c.etichetta;
  }
  EXPECT_TRUE(box.mostrati.empty());
  EXPECT_TRUE(principale.ricevuti.empty());  // the controls send nothing: the command decides
}

TEST_F(FrmDatiColata, ValoriFuoriLimiteRifiutati) {
  struct Caso {
    const char* etichetta;
    const char* digitato;
    const char* limiti;
  } casi[] = {
      {"Altezza", "6.5", "[0.0..6.0]"},  // higher than the block
      {"Nr. colate intermedie", "0", "[1.0..100.0]"},
      {"Nr. colate intermedie", "101", "[1.0..100.0]"},
      {"Fattore correttivo", "0.5", "[1.0..100.0]"},
      {"Velocit\u00E0 [m/s]", "101", "[0.0..100.0]"},
  };
  for (const Caso& c : casi) {
    const DATI_COLATA prima = DatiColata;
    const double fattore = FattoreCorrettivoImpatto;
    box.mostrati.clear();
    TfrmDatiColata d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    TQVEdit* e = Campo(&d, QString::fromUtf8(c.etichetta));
    ASSERT_NE(e, nullptr) << c.etichetta;
    const QString mostrato = e->text();
    Digita(e, c.digitato);
    ASSERT_EQ(box.mostrati.size(), 1u) << c.etichetta;
    EXPECT_EQ(box.mostrati[0].testo, std::string("Valore fuori dai limiti ammessi ") + c.limiti) << c.etichetta;
    EXPECT_EQ(e->text(), mostrato) << c.etichetta;
    EXPECT_TRUE(DatiColata == prima) << c.etichetta;
    EXPECT_EQ(FattoreCorrettivoImpatto, fattore) << c.etichetta;
  }
}

// Choosing another model resets the factor to that model's; the same model again leaves it.
TEST_F(FrmDatiColata, IlModelloScegliIlFattore) {
  ModelloImpatto = 1;
  FattoreCorrettivoImpatto = 2;
  TfrmDatiColata d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  TQVEdit* fattore = Campo(&d, "Fattore correttivo");
  PulsanteDi(&d, "Idrostatico")->click();
  EXPECT_EQ(ModelloImpatto, 0);
  EXPECT_EQ(FattoreCorrettivoImpatto, 9.0);
  EXPECT_EQ(fattore->text(), "9.00");
  Digita(fattore, "5");
  PulsanteDi(&d, "Idrostatico")->click();
  EXPECT_EQ(FattoreCorrettivoImpatto, 5.0);
  PulsanteDi(&d, "Idrodinamico")->click();
  EXPECT_EQ(FattoreCorrettivoImpatto, 3.0);
}

// The command: cancel with a field still being edited leaves the records as
// they were; accept with no change sends nothing; accept with a change sends
// every bit once.
TEST_F(FrmDatiColata, IlComandoRipristinaOAnnuncia) {
  struct Caso {
    const char* nome;
    const char* digitato;  // into "Altezza", not left
    const char* pulsante;
    double altezza;
    Messaggi inviati;
  } casi[] = {
      {"annulla durante la modifica", "4", "Annulla", 3.0, {}},
      {"accetta senza cambi", "3", "Accetta", 3.0, {}},
      {"accetta un cambio", "4", "Accetta", 4.0, {{MSG_TUTTI, 0}}},
  };
  for (const Caso& c : casi) {
    DatiColata.altezza = 3.0;
    principale.ricevuti.clear();
    QuandoAppareModale([&](QWidget* w) {
      Digita(Campo(w, "Altezza"), c.digitato, false);
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(ComandoDatiColata(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_EQ(DatiColata.altezza, c.altezza) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
}

// Enter accepts with the typed value checked while the dialog is on screen.
TEST_F(FrmDatiColata, InvioConfermaIlCampoInModifica) {
  QuandoAppareModale([&](QWidget* w) {
    Digita(Campo(w, "Altezza"), "9", false);
    QTest::keyClick(Campo(w, "Altezza"), Qt::Key_Return);
  });
  EXPECT_FALSE(ComandoDatiColata(nullptr));
  ASSERT_EQ(box.mostrati.size(), 1u);  // refused once, not again when the field goes
  EXPECT_EQ(DatiColata.altezza, 3.0);
}

TEST_F(FrmDatiColata, HelpEF1) {
  HelpRegistrato help;
  TfrmDatiColata d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  PulsanteDi(&d, "Help")->click();
  QTest::keyClick(Campo(&d, "Altezza"), Qt::Key_F1);
  EXPECT_EQ(help.contesti, (std::vector<int>{21, 21}));
}

// A picture to look at: written beside the tests.
TEST_F(FrmDatiColata, Immagine) {
  TfrmDatiColata d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const QImage img = d.grab().toImage();
  ASSERT_FALSE(img.isNull());
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(img.save(QDir(cartella ? cartella : ".").filePath("FrmDatiColata.png")));
}

}  // namespace SPAZIO_PROVA
}  // namespace
