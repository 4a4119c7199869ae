/*
 * Drives the seismic options dialog as a user would and checks the global records behind it. Typed
 * values go straight into OpzioniSisma, and the dialog then refreshes the figures that depend on
 * them. Some tests open the dialog directly and inspect it while it stays up. Others go through
 * ComandoOpzSisma, which blocks until the dialog closes, so the user's part has to be queued with
 * QuandoAppareModale beforehand. The records are process-wide, so the fixture sets them before a
 * test, and the replies and announcements land in the recorders box and principale.
 */
#include "app/ui/FrmOpzSisma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "controls/FormatoNumeri.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "model/SismaCoefficienti.h"
#include "model/SismaDatabase.h"
#include "model/ui/FrmCalcSisma.h"
#include "model/ui/FrmLocalitaSisma.h"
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

// Expected texts are built with FormatoFisso at the decimals the field shows, so a comparison
// covers rounding too: 25 * 0.31 * 1.15 = 8.9125 is expected with two decimals.
QString Fisso(double v, int decimali) { return QString::fromStdString(FormatoFisso(v, decimali)); }

// Without VELMO_BINARY_DIR the working directory is used. The seismic database is looked up here
// and the screenshot is written here.
std::filesystem::path Cartella() {
  const char* dir = std::getenv("VELMO_BINARY_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(".");
}

class FrmOpzSisma : public ::testing::Test {
protected:
  void SetUp() override {
    DatiProgetto.normativa = 2;
    OPZIONI_SISMA& o = OpzioniSisma;
    o.categoriaSuolo = 1;
    o.agSuGSLU = 25;  // 2.4525 m/s²
    o.agSuGSLE = 10;
    o.f0SLU = 2.5;
    o.f0SLE = 2.4;
    // The stored Ss must agree with ag and F0, or closing the dialog asks about it. For soil index
    // 1 that is 1.4 - 0.4 * 2.5 * 0.25 = 1.15 here, and for SLE 1.4 - 0.4 * 2.4 * 0.10 = 1.304,
    // capped at 1.2. Change ag or F0 and these two must change with them.
    o.ssSLU = 1.15;
    o.ssSLE = 1.2;
    o.betamSLU = 0.31;
    o.betamSLE = 0.18;
    o.st = 1.0;
    ImpostaPercorsoDatabaseSisma(Cartella() / NOME_DATABASE_SISMA);
  }
  // The database path is global state, so it is emptied again for whatever test runs next.
  void TearDown() override { ImpostaPercorsoDatabaseSisma({}); }

  std::unique_ptr<TfrmOpzSisma> Apri() {
    auto d = std::make_unique<TfrmOpzSisma>(nullptr);
    d->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    return d;
  }
  static TQVEdit* Campo(QWidget* d, const char* nome) { return d->findChild<TQVEdit*>(nome); }
  static QString Etichetta(QWidget* d, const char* nome) { return d->findChild<QLabel*>(nome)->text(); }
  // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
  // raised by hand after the index is in place.
  static void Scegli(QWidget* d, const char* combo, int indice) {
    auto* c = d->findChild<TQVCombo*>(combo);
    c->setCurrentIndex(indice);
    emit c->activated(indice);
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Installs the recorder and keeps the previous receiver. It must stay declared after principale,
  // since members are built in order and the recorder has to exist before its address is
  // registered.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  // The destructor body runs before the members are destroyed, so the old receiver is back before
  // principale goes away.
  ~FrmOpzSisma() override { ImpostaRicevitorePrincipale(prima); }
};

// Codes 0 and 1 enable only the intensity coefficient and show "--" for both kh; codes 3 and 4
// enable the ag, F0 and import side instead. Only code 4 changes the group title to 2018. A new
// dialog is opened after each change of code.
TEST_F(FrmOpzSisma, LaNormativaAbilitaIGruppi) {
  struct Caso {
    int normativa;
    bool ntc;
    const char* titolo;
  } casi[] = {{0, false, " N.T.C. 2008 "}, {1, false, " N.T.C. 2008 "}, {3, true, " N.T.C. 2008 "}, {4, true, " N.T.C. 2018 "}};
  for (const Caso& c : casi) {
    DatiProgetto.normativa = c.normativa;
    auto d = Apri();
    EXPECT_EQ(CampoDi(d.get(), QString::fromUtf8("Coefficiente di intensit\u00E0 sismica [%]"))->isEnabled(), !c.ntc);
    EXPECT_EQ(Campo(d.get(), "agSLU")->isEnabled(), c.ntc);
    EXPECT_EQ(PulsanteDi(d.get(), "C")->isEnabled(), c.ntc);
    EXPECT_EQ(PulsanteDi(d.get(), "<< Importa parametri sismici >>")->isEnabled(), c.ntc);
    EXPECT_TRUE(PulsanteDi(d.get(), "Dettagli >>")->isEnabled());
    EXPECT_EQ(Campo(d.get(), "agSLU")->parentWidget()->property("title").toString(), c.titolo);
    if (!c.ntc) {
      EXPECT_EQ(Etichetta(d.get(), "khSLU"), "--");
      EXPECT_EQ(Etichetta(d.get(), "khSLE"), "--");
    }
  }
}

// ag in m/s² from the stored percent; the labels and kh follow the edits.
TEST_F(FrmOpzSisma, IValoriDerivatiSeguonoLeModifiche) {
  auto d = Apri();
  EXPECT_EQ(Campo(d.get(), "agSLU")->text(), Fisso(2.4525, 3));
  EXPECT_EQ(Etichetta(d.get(), "agSuGSLU"), Fisso(0.25, 3));
  EXPECT_EQ(Etichetta(d.get(), "khSLU"), Fisso(25 * 0.31 * 1.15, 2));

  // The typed ag is divided by 9.81: 4.905 gives 50 percent. The formula then gives Ss = 1.4 - 0.4
  // * 2.5 * 0.5 = 0.9, which is raised to the lower bound 1.0.
  Digita(Campo(d.get(), "agSLU"), "4.905");  // 0.5 g: Ss of type B held at 1.0
  EXPECT_NEAR(OpzioniSisma.agSuGSLU, 50, 1e-12);
  EXPECT_EQ(OpzioniSisma.ssSLU, 1.0);
  EXPECT_EQ(Etichetta(d.get(), "agSuGSLU"), Fisso(0.5, 3));
  EXPECT_EQ(Etichetta(d.get(), "khSLU"), Fisso(50 * 0.31 * 1.0, 2));

  Digita(Campo(d.get(), "ssSLU"), "1.17");  // by hand
  Digita(Campo(d.get(), "agSLU"), "4.905");  // left unchanged: the typed Ss stays
  EXPECT_EQ(OpzioniSisma.ssSLU, 1.17);
  // A real change of F0 does recompute Ss and overwrites the 1.17 typed by hand: 1.4 - 0.4 * 0.5 =
  // 1.2.
  Digita(Campo(d.get(), "f0SLU"), "1.0");  // x = 0.5
  EXPECT_NEAR(OpzioniSisma.ssSLU, 1.2, 1e-12);

  // The new soil type recomputes both limit states. For SLU it is 2.4 - 1.5 * 0.5 = 1.65; for SLE
  // the expected value uses ag = 0.981, which is the stored 10 percent.
  Scegli(d.get(), "categoriaSuolo", 3);  // type D
  EXPECT_NEAR(OpzioniSisma.ssSLU, 1.65, 1e-12);
  EXPECT_NEAR(OpzioniSisma.ssSLE, CoefficienteSs(3, 2.4, 0.981), 1e-12);
  EXPECT_NEAR(OpzioniSisma.parametri96[0], 1.25 * std::pow(OpzioniSisma.tcSLU, -0.5), 1e-12);
  EXPECT_EQ(Campo(d.get(), "ssSLU")->text(), Fisso(1.65, 3));

  Scegli(d.get(), "categoriaTopografica", 3);
  EXPECT_EQ(OpzioniSisma.st, 1.4);
  EXPECT_EQ(Campo(d.get(), "st")->text(), Fisso(1.4, 2));

  // The button replaces the SLU coefficient with 0.345 and leaves the SLE one alone. Then kh is 50
  // * 0.345 * 1.4 * 1.65 = 39.8475, which also shows that the topographic factor takes part.
  PulsanteDi(d.get(), "C")->click();
  EXPECT_NEAR(OpzioniSisma.betamSLU, 0.31 + 0.1 * 0.35, 1e-12);
  EXPECT_EQ(OpzioniSisma.betamSLE, 0.18);
  EXPECT_EQ(Etichetta(d.get(), "khSLU"), Fisso(50 * OpzioniSisma.betamSLU * 1.4 * 1.65, 2));
  EXPECT_TRUE(box.mostrati.empty());
  EXPECT_TRUE(principale.ricevuti.empty());
}

TEST_F(FrmOpzSisma, ValoriFuoriLimiteRifiutati) {
  struct Caso {
    const char* campo;
    const char* digitato;
    const char* limiti;
  } casi[] = {
      {"agSLU", "101", "[0.0..100.0]"},
      {"rapportoVerticale", "1.5", "[0.0..1.0]"},
      {"betamSLE", "2", nullptr},
  };
  for (const Caso& c : casi) {
    box.mostrati.clear();
    const OPZIONI_SISMA prima = OpzioniSisma;
    auto d = Apri();
    TQVEdit* e = Campo(d.get(), c.campo);
    const QString mostrato = e->text();
    Digita(e, c.digitato);
    ASSERT_EQ(box.mostrati.size(), 1u) << c.campo;
    if (c.limiti) { EXPECT_EQ(box.mostrati[0].testo, std::string("Valore fuori dai limiti ammessi ") + c.limiti); }
    EXPECT_EQ(e->text(), mostrato) << c.campo;
    // The dialog is destroyed before the records are compared, so a value written while it closes
    // would be noticed as well.
    d.reset();
    EXPECT_TRUE(OpzioniSisma == prima) << c.campo;
  }
}

// The command: cancel puts the records back (although closing set the percent
// values); accepting without a change sends nothing; a change sends every bit.
TEST_F(FrmOpzSisma, IlComandoRipristinaOAnnuncia) {
  struct Caso {
    const char* nome;
    std::function<void(QWidget*)> azione;
    const char* pulsante;
    double agSuGSLU;
    Messaggi inviati;
  } casi[] = {
      {"annulla dopo una modifica", [](QWidget* w) { Digita(Campo(w, "agSLU"), "4.905"); }, "Annulla", 25, {}},
      {"annulla durante la modifica", [](QWidget* w) { Digita(Campo(w, "agSLU"), "4.905", false); }, "Annulla", 25, {}},
      {"accetta senza cambi", [](QWidget* w) { Digita(Campo(w, "agSLU"), Campo(w, "agSLU")->text()); }, "Accetta", 25, {}},
      {"accetta un cambio", [](QWidget* w) { Digita(Campo(w, "agSLU"), "1.962"); }, "Accetta", 20, {{MSG_TUTTI, 0}}},
      {"annulla dopo l'importazione", [](QWidget* w) {
         // The import opens a second modal dialog from inside the first, so its steps are queued
         // before the click that opens it.
         QuandoAppareModale([](QWidget* s) {
           Digita(CampoDi(s, "Ricerca il Comune"), "L'Aquila", false);
           PulsanteDi(s, "Avanti  >>")->click();
           PulsanteDi(s, "Avanti  >>")->click();
           PulsanteDi(s, "Accetta")->click();
         });
         PulsanteDi(w, "<< Importa parametri sismici >>")->click();
         EXPECT_STREQ(ParSisma.Comune, "L'Aquila");
       }, "Annulla", 25, {}},
  };
  for (const Caso& c : casi) {
    // The cases share one test body, so the options are put back by hand; otherwise the accepted
    // 20 percent would be the next case's starting value.
    SetUp();
    const OPZIONI_SISMA iniziali = OpzioniSisma;
    const cParSisma sito = ParSisma;
    principale.ricevuti.clear();
    box.mostrati.clear();
    QuandoAppareModale([&](QWidget* w) {
      c.azione(w);
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(ComandoOpzSisma(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_NEAR(OpzioniSisma.agSuGSLU, c.agSuGSLU, 1e-12) << c.nome;
    // The whole record is compared, so a leftover in a field other than ag, such as a recomputed
    // Ss, also fails.
    if (c.inviati.empty()) { EXPECT_TRUE(OpzioniSisma == iniziali) << c.nome; }
    EXPECT_TRUE(StessaImmagine(ParSisma, sito)) << c.nome;  // the site goes with its values
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
}

TEST_F(FrmOpzSisma, IlControlloDiChiusura) {
  // A hand-typed Ss(SLU): No accepts the typed value.
  box.Rispondi(IDNO);
  // The typed 1.17 differs from the computed 1.15, so accepting raises the question that the
  // queued IDNO answers.
  QuandoAppareModale([&](QWidget* w) {
    Digita(Campo(w, "ssSLU"), "1.17");
    PulsanteDi(w, "Accetta")->click();
  });
  EXPECT_TRUE(ComandoOpzSisma(nullptr));
  EXPECT_EQ(OpzioniSisma.ssSLU, 1.17);
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_NE(box.mostrati[0].testo.find("Ss(SLU)"), std::string::npos);

  // Yes recomputes and keeps the dialog open; the next attempt closes it.
  box.mostrati.clear();
  box.Rispondi(IDYES);
  // The options still hold 1.17 from the part above. The dialog is opened directly this time,
  // because it has to be inspected between the two attempts to close it.
  auto d = Apri();
  PulsanteDi(d.get(), "Accetta")->click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Campo(d.get(), "ssSLU")->text(), Fisso(1.15, 3));
  PulsanteDi(d.get(), "Accetta")->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(box.mostrati.size(), 1u);

  // kh SLE above kh SLU: only the warning.
  d.reset();
  box.mostrati.clear();
  // Even before Ss, 60 * 1.0 = 60 percent is far above the SLU figure of 25 * 0.31 * 1.15 = 8.91.
  OpzioniSisma.agSuGSLE = 60;
  OpzioniSisma.betamSLE = 1.0;
  d = Apri();
  PulsanteDi(d.get(), "Accetta")->click();
  EXPECT_TRUE(d->isVisible());
  ASSERT_EQ(box.mostrati.size(), 1u);
  // No Yes/No choice is offered here, so no reply is queued and the dialog simply stays open.
  EXPECT_EQ(box.mostrati[0].flags & MB_YESNO, 0);
}

// The site found by municipality becomes the SLU (SLV) and SLE (SLD) values.
TEST_F(FrmOpzSisma, ImportaIlSitoDallaGriglia) {
  auto d = Apri();
  QuandoAppareModale([&](QWidget* w) {
    ASSERT_NE(qobject_cast<TfrmCalcSisma*>(w), nullptr);
    Digita(CampoDi(w, "Ricerca il Comune"), "L'Aquila", false);
    PulsanteDi(w, "Avanti  >>")->click();
    PulsanteDi(w, "Avanti  >>")->click();
    PulsanteDi(w, "Accetta")->click();
  });
  PulsanteDi(d.get(), "<< Importa parametri sismici >>")->click();
  EXPECT_STREQ(ParSisma.Comune, "L'Aquila");
  // The site's ag is in tenths of g, and 0.980665 turns it into m/s²: 2.606526589 becomes about
  // 2.5561.
  EXPECT_NEAR(OpzioniSisma.agSLU, 2.606526589 * 0.980665, 1e-8);
  EXPECT_NEAR(OpzioniSisma.f0SLU, 2.363492606, 1e-8);
  EXPECT_NEAR(OpzioniSisma.tcSLU, 0.3464880543, 1e-8);
  EXPECT_NEAR(OpzioniSisma.agSLE, 1.041594324 * 0.980665, 1e-8);
  EXPECT_NEAR(OpzioniSisma.f0SLE, 2.332019988, 1e-8);
  EXPECT_NEAR(OpzioniSisma.tcSLE, 0.2810880947, 1e-8);
  // The percentage divides by 9.81, not 9.80665, so the result is about 26.056 rather than 26.065.
  EXPECT_NEAR(OpzioniSisma.agSuGSLU, OpzioniSisma.agSLU / 9.81 * 100, 1e-12);
  EXPECT_EQ(OpzioniSisma.ssSLU, CalcolaSsSLU(OpzioniSisma));
  EXPECT_EQ(Campo(d.get(), "f0SLU")->text(), Fisso(2.363492606, 3));

  // This window is not modal: the click returns at once and the window is reached through its
  // global pointer.
  PulsanteDi(d.get(), "Dettagli >>")->click();
  ASSERT_NE(frmLocalitaSisma, nullptr);
  EXPECT_EQ(frmLocalitaSisma->findChild<QLabel*>("Comune")->text(), "L'Aquila");

  // Cancelled: the site as it was, the options untouched.
  const OPZIONI_SISMA opzioni = OpzioniSisma;
  const double latitudine = ParSisma.Latitudine;
  // The latitude is edited and left before cancelling, so the test covers an edit that was already
  // finished.
  QuandoAppareModale([&](QWidget* w) {
    Digita(CampoDi(w, "Latitudine"), "45");
    PulsanteDi(w, "Annulla")->click();
  });
  PulsanteDi(d.get(), "<< Importa parametri sismici >>")->click();
  EXPECT_EQ(ParSisma.Latitudine, latitudine);
  EXPECT_STREQ(ParSisma.Comune, "L'Aquila");
  EXPECT_TRUE(OpzioniSisma == opzioni);
}

TEST_F(FrmOpzSisma, HelpEImmagine) {
  // The recorder has to be in place before the Help button is pressed.
  HelpRegistrato help;
  auto d = Apri();
  PulsanteDi(d.get(), "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{41}));
  const QImage img = d->grab().toImage();
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(img.save(QString::fromStdString((Cartella() / "FrmOpzSisma.png").string())));
}

}  // namespace SPAZIO_PROVA
}  // namespace
