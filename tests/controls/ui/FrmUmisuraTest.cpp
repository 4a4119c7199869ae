#include "controls/ui/FrmUmisura.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>


#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "support/HelpRegistrato.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Radio.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class FrmUmisura : public ::testing::Test {
protected:
  UnitaIniziali unita;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmUmisura() override { ImpostaRicevitorePrincipale(prima); }
};

// Each group writes its entry of the unit system at the click, as the index
// of the item.
TEST_F(FrmUmisura, OgniGruppoScriveLaSuaVoce) {
  struct Caso {
    const char* gruppo;
    const char* voce;
    int32_t UNITA_MISURA::*campo;
    int atteso;
  } casi[] = {
      {"Lunghezza 1", "PIEDI [ft]", &UNITA_MISURA::L1, 4},
      {"Lunghezza 2", "METRI [m]", &UNITA_MISURA::L2, 0},
      {"Lunghezza 3", "POLLICI [inch]", &UNITA_MISURA::L3, 5},
      {"Forze 1", "kiloNewton [kN] ", &UNITA_MISURA::F1, 2},
      {"Forze 2", "Kilolibbre [Kips]", &UNITA_MISURA::F2, 6},
      {"Angoli", "Pendenze %", &UNITA_MISURA::ANG, 2},
      {"Pressioni 1", "kiloPascal [kPa]       (kN/mq)", &UNITA_MISURA::P1, 6},
      {"Pressioni 2", "libbre/piede quadro [lb/ftq]", &UNITA_MISURA::P2, 9},
  };
  TfrmUmisura d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.Pagine()->currentIndex(), 0);
  for (const Caso& c : casi) {
    QRadioButton* b = VoceRadio(&d, c.gruppo, c.voce);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isChecked()) << c.voce;
    b->click();
    EXPECT_EQ(UnitaAttive().*c.campo, c.atteso) << c.gruppo;
  }
  EXPECT_TRUE(principale.ricevuti.empty());  // the groups send nothing themselves
}

// The groups show the unit system as it is when the dialog opens.
TEST_F(FrmUmisura, MostraLeUnitaInUso) {
  UnitaAttive().L2 = 2;
  UnitaAttive().P1 = 7;
  TfrmUmisura d(nullptr);
  EXPECT_TRUE(VoceRadio(&d, "Lunghezza 2", "MILLIMETRI[mm]")->isChecked());
  EXPECT_TRUE(VoceRadio(&d, "Pressioni 1", "MegaPascal [MPa]  (MN/mq)")->isChecked());
  EXPECT_TRUE(VoceRadio(&d, "Lunghezza 1", "METRI [m]")->isChecked());
}

// "Annulla" keeps the clicks; a change of the units marks the project
// modified (they are saved with it) whichever button closed the dialog.
TEST_F(FrmUmisura, IlComandoSegnaIlProgettoModificato) {
  struct Caso {
    const char* nome;
    const char* voce;  // clicked in "Angoli", or nothing
    const char* pulsante;
    int ANG;
    Messaggi inviati;
  } casi[] = {
      {"accetta senza cambi", nullptr, "Accetta", 0, {}},
      {"accetta la stessa voce", "Gradi", "Accetta", 0, {}},
      {"annulla dopo un cambio", "Pendenze %", "Annulla", 2, {{MSG_GRAPH | MSG_DATACNG, 0}}},
      {"accetta un cambio", "Radianti", "Accetta", 1, {{MSG_GRAPH | MSG_DATACNG, 0}}},
  };
  for (const Caso& c : casi) {
    UnitaAttive().ANG = 0;
    principale.ricevuti.clear();
    QuandoAppareModale([&](QWidget* w) {
      if (c.voce) VoceRadio(w, "Angoli", c.voce)->click();
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(ComandoUnitaMisura(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_EQ(UnitaAttive().ANG, c.ANG) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
}

// A length field opened after "PIEDI [ft]" was chosen shows 3.048 m as 10,
// with one decimal fewer than in metres.
TEST_F(FrmUmisura, UnCampoApertoDopoMostraLeNuoveUnita) {
  double lunghezza = 3.048;
  QuandoAppareModale([&](QWidget* w) {
    VoceRadio(w, "Lunghezza 1", "PIEDI [ft]")->click();
    PulsanteDi(w, "Accetta")->click();
  });
  ComandoUnitaMisura(nullptr);
  QWidget f;
  auto* forma = new QFormLayout(&f);
  TQVEdit* e = RigaCampo(forma, "Altezza", LUNG1, 2, 0, 100, true);
  e->SetVar(lunghezza, nullptr, nullptr, 0);
  EXPECT_EQ(e->text(), "10.0");
  EXPECT_EQ(e->VLabelAss()->text(), "Altezza [ft]");
}

TEST_F(FrmUmisura, HelpEImmagine) {
  HelpRegistrato help;
  TfrmUmisura d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  PulsanteDi(&d, "Help")->click();
  EXPECT_EQ(help.contesti, std::vector<int>{100});
  for (int p = 0; p < d.Pagine()->count(); ++p) {
    d.Pagine()->setCurrentIndex(p);
    SalvaSchermata(&d, QString("FrmUmisura%1.png").arg(p).toUtf8().constData());
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
