/*
 * Checks the analysis options dialog, its advanced details window and the general data window
 * against the globals they edit. Opened directly, the options dialog writes its safety factors as
 * they are typed, while the surface shape waits until the window closes. ComandoOpzioniAnalisi
 * wraps that dialog with the restore on cancel and the single announcement on accept. The general
 * data window works differently: it is not modal, is reached through the global frmDatiGen, and
 * announces its own edits.
 */
#include "app/ui/FrmOpzAna.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <cstring>

#include "app/ui/FrmDatiGen.h"
#include "app/ui/FrmOpzAvanzate.h"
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
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// The recorder must be declared before prima, whose initialiser installs it and saves the previous
// receiver. The destructor puts that receiver back while principale still exists.
class FrmOpzAna : public ::testing::Test {
protected:
  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmOpzAna() override { ImpostaRicevitorePrincipale(prima); }
};

TEST_F(FrmOpzAna, OgniCampoScriveIlSuo) {
  // letto is a plain function pointer made from a lambda without captures, so the global is read
  // at the time of the check, after the typing. The expected values all differ, which helps to
  // expose a field wired to the wrong variable.
  struct Caso {
    const char* etichetta;
    const char* digitato;
    double (*letto)();
    double atteso;
  } casi[] = {
      {"FS sfilamento rinforzi", "2.5", [] { return OpzioniRinforzi.fsSfilamento; }, 2.5},
      {"FS scorrimento diretto rinforzi", "1.7", [] { return OpzioniRinforzi.fsScorrimentoDiretto; }, 1.7},
      {"FS trazione rinforzi", "1.4", [] { return OpzioniRinforzi.fsTrazione; }, 1.4},
      {"FS scorrimento risvolto", "1.9", [] { return OpzioniRinforzi.fsScorrimentoRisvolto; }, 1.9},
      {"Coefficiente di sicurezza stabilit\u00E0 globale", "1.6", [] { return OpzioniAnalisi.fsComposta; }, 1.6},
      {"Coefficiente di sicurezza stabilit\u00E0 globale sismico", "1.2",
       [] { return OpzioniAnalisi.fsCompostaSismica; }, 1.2},
  };
  TfrmOpzAna d(nullptr);
  Mostra(&d);
  for (const Caso& c : casi) {
    auto* e = qobject_cast<TQVEdit*>(CampoDi(&d, QString::fromUtf8(c.etichetta)));
    ASSERT_NE(e, nullptr) << c.etichetta;
    Digita(e, c.digitato);
    EXPECT_DOUBLE_EQ(c.letto(), c.atteso) << c.etichetta;
  }
  // Depends on the loop above: 0.5 is below the lower limit of 1.0, so the factor must keep the
  // 1.4 typed there.
  Digita(CampoDi(&d, "FS trazione rinforzi"), "0.5");
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [1.0..100.0]");
  EXPECT_DOUBLE_EQ(OpzioniRinforzi.fsTrazione, 1.4);

  // Method and mechanism choices reach the model on the click, without waiting for the window to
  // close. None of the edits in this test sends a message.
  PulsanteDi(&d, "Vesic")->click();
  EXPECT_EQ(OpzioniAnalisi.metodoPortanza, 3);
  PulsanteDi(&d, "Meccanismo doppio cuneo")->click();
  EXPECT_EQ(OpzioniAnalisi.meccanismoDoppioCuneo, 0);
  EXPECT_TRUE(principale.ricevuti.empty());
}

// Janbu excludes the circle; the spiral is stored as 4 when the window closes.
TEST_F(FrmOpzAna, MetodoEFormaSiEscludono) {
  // Both values are set before the dialog is built, so it opens with the circle chosen and Janbu
  // therefore disabled.
  OpzioniAnalisi.formaSuperficie = 1;
  OpzioniAnalisi.metodoStabilita = 1;
  TfrmOpzAna d(nullptr);
  Mostra(&d);
  EXPECT_FALSE(PulsanteDi(&d, "Janbu")->isEnabled());
  EXPECT_TRUE(PulsanteDi(&d, "Escludi cerchi passanti primo rinforzo dall'alto")->isEnabled());
  // The spiral has to be chosen first: it releases Janbu, and click() on a disabled Qt button does
  // nothing. It also disables the option about circles crossing the first reinforcement, which has
  // no use without circles.
  PulsanteDi(&d, "Spirale Logarit.")->click();
  EXPECT_FALSE(PulsanteDi(&d, "Escludi cerchi passanti primo rinforzo dall'alto")->isEnabled());
  ASSERT_TRUE(PulsanteDi(&d, "Janbu")->isEnabled());
  PulsanteDi(&d, "Janbu")->click();
  EXPECT_FALSE(PulsanteDi(&d, "Circolare")->isEnabled());
  EXPECT_EQ(OpzioniAnalisi.formaSuperficie, 1);  // written when the window closes
  // Even reject() writes the pending shape, so the dialog by itself does not undo anything.
  // Putting the old options back after a cancel is the job of ComandoOpzioniAnalisi.
  d.reject();
  EXPECT_EQ(OpzioniAnalisi.formaSuperficie, 4);
  EXPECT_EQ(OpzioniAnalisi.metodoStabilita, 2);
}

// A barrier project cannot change the double-wedge and rotational mechanisms
// nor the shape; one water-table point leaves "Falda presente" off limits.
TEST_F(FrmOpzAna, BarrieraEFalda) {
  // The structure type and the water table are set before construction, because the test checks
  // the state in which the dialog opens.
  DatiProgetto.tipoStruttura = 1;
  ProfiloFalda = LPointR();
  ProfiloFalda.Aggiungi(PointR(0, -1));
  TfrmOpzAna d(nullptr);
  Mostra(&d);
  EXPECT_FALSE(PulsanteDi(&d, "Meccanismo doppio cuneo")->isEnabled());
  EXPECT_FALSE(PulsanteDi(&d, "Meccanismo Rotazionale")->isEnabled());
  EXPECT_FALSE(PulsanteDi(&d, "Circolare")->isEnabled());
  // The planar mechanism stays available for a barrier, so the dialog must not disable the whole
  // group.
  EXPECT_TRUE(PulsanteDi(&d, "Meccanismo planare (cuneo)")->isEnabled());
  EXPECT_FALSE(PulsanteDi(&d, "Falda presente")->isEnabled());
}

// The command: cancel puts back everything, the advanced options too;
// accept without change sends nothing; a change sends every bit once.
TEST_F(FrmOpzAna, IlComandoRipristinaOAnnuncia) {
  // The globals are not reset between passes, so the order of the rows matters. The first two must
  // leave fsSfilamento at 3.0; the row that really changes it to 4.0 comes last.
  struct Caso {
    const char* nome;
    const char* pulsante;
    bool cambia;
    Messaggi inviati;
  } casi[] = {
      {"annulla", "Annulla", true, {}},
      {"accetta senza cambi", "Accetta", false, {}},
      {"accetta un cambio", "Accetta", true, {{MSG_TUTTI, 0}}},
  };
  for (const Caso& c : casi) {
    // Both structures are copied because the details window edits the second one, and a cancel in
    // the outer dialog must restore the two together.
    const OPZIONI_ANALISI analisi = OpzioniAnalisi;
    const OPZIONI_AVANZATE avanzate = OpzioniAvanzate;
    principale.ricevuti.clear();
    QuandoAppareModale([&](QWidget* w) {
      if (c.cambia) {
        Digita(CampoDi(w, "FS sfilamento rinforzi"), "4", false);
        // The inner handler is registered before Dettagli is clicked, since that click opens a
        // second modal window. The details are accepted even in the cancel row, which proves that
        // the outer Annulla also undoes changes already accepted inside.
        QuandoAppareModale([](QWidget* dettagli) {
          PulsanteDi(dettagli, "Automatica")->click();
          PulsanteDi(dettagli, "Accetta")->click();
        });
        PulsanteDi(w, "Dettagli >>")->click();
      }
      PulsanteDi(w, c.pulsante)->click();
    });
    // True is expected only for the row that sends a message; that message is a single MSG_TUTTI,
    // although two windows were edited.
    EXPECT_EQ(ComandoOpzioniAnalisi(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
    if (c.inviati.empty()) {
      EXPECT_TRUE(OpzioniAnalisi == analisi) << c.nome;
      EXPECT_TRUE(OpzioniAvanzate == avanzate) << c.nome;
      EXPECT_EQ(OpzioniRinforzi.fsSfilamento, 3.0) << c.nome;
    } else {
      EXPECT_EQ(OpzioniRinforzi.fsSfilamento, 4.0);
      // This is the effect of Automatica in the details window, kept because the outer dialog was
      // accepted too.
      EXPECT_EQ(OpzioniAvanzate.sforziCrescenti, 0);
    }
  }
}

TEST_F(FrmOpzAna, DettagliLegati) {
  TfrmOpzAvanzate d(nullptr);
  Mostra(&d);
  PulsanteDi(&d, "Coefficiente sicurezza minimo")->click();
  PulsanteDi(&d, "Supericie generica")->click();
  PulsanteDi(&d, "Metti in conto risvolto")->click();
  PulsanteDi(&d, "solo a sfilamento")->click();
  EXPECT_EQ(OpzioniAvanzate.ricercaSquilibrio, 0);
  EXPECT_EQ(OpzioniAvanzate.superficieBilineare, 0);
  EXPECT_EQ(OpzioniAvanzate.contaRisvolto, 0);
  EXPECT_EQ(OpzioniAvanzate.resistenzaMinima, 0);
  // Not one of the four buttons clicked above, yet it must read 1 once they have been pressed.
  EXPECT_EQ(OpzioniAvanzate.soloSpostamentiOrizzontali, 1);
  HelpRegistrato help;
  PulsanteDi(&d, "Help")->click();
  EXPECT_EQ(help.contesti, std::vector<int>{43});
}

// "Dati generali": the texts are written as typed, and the project is marked
// modified (nobody else hears of these edits); one window at most.
TEST_F(FrmOpzAna, DatiGenerali) {
  // The call returns with the window still open, so the test can go on and use it without a modal
  // handler.
  ComandoDatiGenerali(nullptr);
  ASSERT_NE(frmDatiGen, nullptr);
  TfrmDatiGen* f = frmDatiGen;
  Mostra(f);
  Digita(CampoDi(f, "Comune"), QString::fromUtf8("Cortina d'Ampezzo"), false);
  EXPECT_STREQ(DatiGenerali.comune, "Cortina d'Ampezzo");
  Digita(CampoDi(f, "Direttore dei Lavori"), "Ing. Rossi");
  EXPECT_STREQ(DatiGenerali.direttoreLavori, "Ing. Rossi");
  // Without this check the loop below would pass on an empty list. Together they require at least
  // one message, and no kind other than MSG_DATACNG.
  EXPECT_FALSE(principale.ricevuti.empty());
  for (const auto& r : principale.ricevuti) EXPECT_EQ(r.first, MSG_DATACNG);
  // A second call must reuse the open window: the global still holds the same pointer.
  ComandoDatiGenerali(nullptr);
  EXPECT_EQ(frmDatiGen, f);
  delete f;
  // Deleting the window must clear the global, otherwise a later command would find a pointer to a
  // destroyed window.
  EXPECT_EQ(frmDatiGen, nullptr);
}

// The two option dialogs sit in their own blocks, so each is destroyed before the next window is
// shown and captured.
TEST_F(FrmOpzAna, Immagini) {
  {
    TfrmOpzAna d(nullptr);
    Mostra(&d);
    SalvaSchermata(&d, "FrmOpzAna.png");
  }
  {
    TfrmOpzAvanzate d(nullptr);
    Mostra(&d);
    SalvaSchermata(&d, "FrmOpzAvanzate.png");
  }
  TfrmDatiGen f(nullptr);
  Mostra(&f);
  SalvaSchermata(&f, "FrmDatiGen.png");
}

}  // namespace SPAZIO_PROVA
}  // namespace
