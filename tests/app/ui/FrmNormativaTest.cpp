/*
 * Drives the dialog that picks the building code and edits its partial factors, and checks both
 * the widgets and the model globals behind them. Tests that build TfrmNormativa directly see a
 * click or a typed value reach DatiProetto, CoeffStatici, CoeffSismici or OpzioniAnalisi at once,
 * with nothing announced. Tests that go through ComandoNormativa check the layer above: restoring
 * those globals on cancel, and sending messages on accept. The fixture records messages in
 * principale and message boxes in box. Because the state is global, each test sets the code and
 * factors it relies on before it opens a window.
 */
#include "app/ui/FrmNormativa.h"

#include <QAbstractButton>
#include <QDir>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmOpzSisma.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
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

using F = CoeffNormativa::Fattore;

// Members are built in declaration order, so principale exists before prima is initialised with a
// call that takes its address. Keep prima after principale if fields are added.
class FrmNormativa : public ::testing::Test {
protected:
  // Records a failure with EXPECT because the ASSERT macros need a function returning void. The
  // name is streamed so that a renamed field can be found from the log.
  static TQVEdit* Fattore(QWidget* d, const char* nome) {
    auto* e = d->findChild<TQVEdit*>(nome);
    EXPECT_NE(e, nullptr) << nome;
    return e;
  }
  // Unwanted pages are hidden, not removed, so count() still includes them and each tab must be
  // asked whether it is visible. The titles come back in tab order, which the expected lists must
  // follow.
  static QStringList PagineVisibili(TfrmNormativa& d) {
    QStringList v;
    for (int i = 0; i < d.Pagine()->count(); ++i)
      if (d.Pagine()->isTabVisible(i)) v << d.Pagine()->tabText(i);
    return v;
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Installing the recorder hands back the receiver that was there before, kept here so it can be
  // reinstated.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  // A destructor's body runs before the members are destroyed, so the global receiver stops
  // pointing at principale while principale is still alive.
  ~FrmNormativa() override { ImpostaRicevitorePrincipale(prima); }
};

// The code chosen shows its pages and enables, or highlights, its fields.
TEST_F(FrmNormativa, LaNormativaSceglieLePagineEICampi) {
  // One row per code, 0 to 4. Codes 0 and 1 show the same single page and differ only in dm96.
  // Code 2 enables the r12 fields, codes 3 and 4 the r3 ones; 3 alone highlights, and 4 alone
  // turns on the sismici group.
  struct Caso {
    int normativa;
    QStringList pagine;
    const char* corrente;
    bool r12, r3, sismici, dm96, evidenziati;
  } casi[] = {
      {0, {"Verifiche (D.M. 1996)"}, "Verifiche (D.M. 1996)", false, false, false, false, false},
      {1, {"Verifiche (D.M. 1996)"}, "Verifiche (D.M. 1996)", false, false, false, true, false},
      {2, {"Azioni", "Parametri geotecnici", "Verifiche"}, "Azioni", true, false, false, false, false},
      {3, {"Azioni", "Parametri geotecnici", "Verifiche"}, "Azioni", false, true, false, false, true},
      {4, {"Azioni", "Parametri geotecnici", "Verifiche"}, "Azioni", false, true, true, false, false},
  };
  const QColor evidenziato(255, 255, 200);
  for (const Caso& c : casi) {
    // Each pass starts from code 4, so the first four rows make a real change, while the last
    // clicks the choice that is already current and must still show the right pages.
    DatiProgetto.normativa = 4;
    TfrmNormativa d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Copied before the click, so the comparison at the end of the pass proves that switching code
    // left both factor sets alone.
    const CoeffNormativa statici = CoeffStatici, sismici = CoeffSismici;
    PulsanteDi(&d, QString::fromUtf8(c.normativa == 0   ? "D.M. 1988 + D.M. 1996   Tens. Amm"
                                      : c.normativa == 1 ? "D.M. 1988 + D.M. 1996   Stato Limite"
                                      : c.normativa == 2 ? "N.T.C. 2008 - Approccio 1"
                                      : c.normativa == 3 ? "N.T.C. 2008 - Approccio 2"
                                                         : "N.T.C. 2018"))
        ->click();
    EXPECT_EQ(DatiProgetto.normativa, c.normativa);
    EXPECT_EQ(PagineVisibili(d), c.pagine) << c.normativa;
    EXPECT_EQ(d.Pagine()->tabText(d.Pagine()->currentIndex()), c.corrente) << c.normativa;
    EXPECT_EQ(Fattore(&d, "statici208")->isEnabled(), c.r12) << c.normativa;   // R1 bearing capacity
    EXPECT_EQ(Fattore(&d, "statici248")->isEnabled(), c.r12) << c.normativa;   // R2 downstream soil
    EXPECT_EQ(Fattore(&d, "statici264")->isEnabled(), c.r3) << c.normativa;    // R3 sliding
    // This static factor shares its flag with a seismic one: both are editable under code 4 and
    // disabled under the other four codes.
    EXPECT_EQ(Fattore(&d, "statici288")->isEnabled(), c.sismici) << c.normativa;  // R3 overturning
    EXPECT_EQ(Fattore(&d, "sismici256")->isEnabled(), c.sismici) << c.normativa;
    EXPECT_TRUE(Fattore(&d, "statici280")->isEnabled()) << c.normativa;         // R2 global stability
    EXPECT_EQ(Fattore(&d, "statici176")->isEnabled(), c.dm96) << c.normativa;
    // Highlighting is read from the palette's Base colour, which must match exactly. These four
    // fields take it under code 3 only; the A1 field checked after the loop must not have it under
    // any code.
    for (const char* a2m2 : {"statici16", "sismici352", "statici104", "sismici152"})
      EXPECT_EQ(Fattore(&d, a2m2)->palette().color(QPalette::Base) == evidenziato, c.evidenziati) << a2m2;
    EXPECT_FALSE(Fattore(&d, "statici8")->palette().color(QPalette::Base) == evidenziato);  // A1
    EXPECT_TRUE(CoeffStatici == statici && CoeffSismici == sismici) << "the code alone changes no factor";
  }
}

TEST_F(FrmNormativa, OgniCampoScriveIlSuoFattoreEIlLimite) {
  // A null limiti means the value is accepted and must equal atteso. Otherwise the value is
  // refused and atteso is never compared, which is why it can be NaN. The rows cover both ends:
  // 101 is above [0.0..100.0] and 0.9 is below [1.0..100.0], while 0 is accepted for G2favEQU. The
  // statici or sismici prefix of a field name tells which array it writes.
  struct Caso {
    const char* campo;
    double* variabile;
    const char* digitato;
    double atteso;  // NaN: refused with the limits below
    const char* limiti;
  } casi[] = {
      {"statici0", &CoeffStatici[F::G1favEQU], "0.8", 0.8, nullptr},
      {"sismici368", &CoeffSismici[F::G2favEQU], "0", 0, nullptr},
      {"statici320", &CoeffStatici[F::QtfSfavA1], "101", NAN, "[0.0..100.0]"},
      {"sismici120", &CoeffSismici[F::CoesioneM2], "1.4", 1.4, nullptr},
      {"statici96", &CoeffStatici[F::TanPhiM1], "0.9", NAN, "[1.0..100.0]"},
      {"statici280", &CoeffStatici[F::R2Stabilita], "1.2", 1.2, nullptr},
      {"sismici272", &CoeffSismici[F::R3Valle], "0.5", NAN, "[1.0..100.0]"},
  };
  DatiProgetto.normativa = 4;
  for (const Caso& c : casi) {
    box.mostrati.clear();
    // Read before typing, since a refused value must leave the factor as it was.
    const double vecchio = *c.variabile;
    TfrmNormativa d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    TQVEdit* e = Fattore(&d, c.campo);
    // QTabWidget keeps its pages in an internal QStackedWidget. Climbing until the parent is that
    // stack ends on the page itself, which is what setCurrentWidget needs; a field on a page that
    // is not current is hidden and cannot take keyboard focus.
    QWidget* pagina = e;
    while (pagina->parentWidget() && !qobject_cast<QStackedWidget*>(pagina->parentWidget())) pagina = pagina->parentWidget();
    d.Pagine()->setCurrentWidget(pagina);
    // The text on display before the edit. After a refusal the field must return to it, not keep
    // the rejected digits.
    const QString mostrato = e->text();
    Digita(e, c.digitato);
    if (c.limiti) {
      ASSERT_EQ(box.mostrati.size(), 1u) << c.campo;
      EXPECT_EQ(box.mostrati[0].testo, std::string("Valore fuori dai limiti ammessi ") + c.limiti);
      EXPECT_EQ(*c.variabile, vecchio) << c.campo;
      EXPECT_EQ(e->text(), mostrato) << c.campo;
    } else {
      EXPECT_TRUE(box.mostrati.empty()) << c.campo;
      EXPECT_EQ(*c.variabile, c.atteso) << c.campo;
    }
  }
  // Edits inside the dialog write the factors but send no message. Announcing them is left to
  // ComandoNormativa.
  EXPECT_TRUE(principale.ricevuti.empty());
}

// The safety factors of the D.M. 1996 page live in OpzioniAnalisi, not in the two coefficient
// arrays. Code 0 is set first because it makes that page visible.
TEST_F(FrmNormativa, ISicurezzaDelDM96) {
  DatiProgetto.normativa = 0;
  TfrmNormativa d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  Digita(CampoDi(&d, QString::fromUtf8("Stabilit\u00E0 globale sismico")), "1.6");
  // "Ribaltamento" also names a row of the N.T.C. checks.
  EXPECT_EQ(OpzioniAnalisi.fsStabilitaGlobaleSismica, 1.6);
  Digita(Fattore(&d, "fsRibaltamento"), "0.9");
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [1.0..100.0]");
  // 0.9 is below the lower limit of 1.0, so the factor keeps the 1.5 it held before.
  EXPECT_EQ(OpzioniAnalisi.fsRibaltamento, 1.5);
}

TEST_F(FrmNormativa, ImpostaCoefficienti) {
  for (int normativa : {0, 2, 4}) {
    DatiProgetto.normativa = normativa;
    // 7 and 8 are marker values: after the button is pressed they show whether the factors were
    // overwritten or left alone.
    CoeffStatici[F::G1sfavA1] = 7;
    CoeffSismici[F::R3Portanza] = 8;
    // The expected sets start as copies that already hold the markers, so a factor the two
    // functions do not touch is expected to stay unchanged. For code 0 the functions are not
    // called, and the button must change nothing.
    CoeffNormativa statici = CoeffStatici, sismici = CoeffSismici;
    if (normativa != 0) {
      ImpostaCoeffStatici(statici, normativa);
      ImpostaCoeffSismici(sismici, normativa);
    }
    TfrmNormativa d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    PulsanteDi(&d, "&Imposta coefficienti")->click();
    EXPECT_TRUE(CoeffStatici == statici) << normativa;
    EXPECT_TRUE(CoeffSismici == sismici) << normativa;
    // The field must be refreshed as well as the model, with two decimals. Under code 0 the
    // untouched marker reads 7.00.
    EXPECT_EQ(Fattore(&d, "statici32")->text(), QString::number(statici[F::G1sfavA1], 'f', 2)) << normativa;
  }
}

// The command: cancel puts back the factors and the code; accept with no
// change sends nothing; sharing the D.M. 1996 action factors or choosing
// another code marks the project modified; a change sends every bit once.
TEST_F(FrmNormativa, IlComandoRipristinaOAnnuncia) {
  struct Caso {
    const char* nome;
    std::function<void(QWidget*)> azione;
    const char* pulsante;
    int normativa;
    double g1sfavA1;
    Messaggi inviati;
    // Starting value of the seismic GfavDM96. The static one starts at 0.5, so with the default
    // 0.9 an accept has to copy 0.5 over it, and that alone counts as a change. Rows that give 0.5
    // have nothing to share and isolate the other causes.
    double gfavSismico = 0.9;
  } casi[] = {
      {"annulla dopo imposta",
       [](QWidget* w) {
         // Changes both the code and the factors, so cancel has to bring back code 4 as well as
         // the 7.
         PulsanteDi(w, "N.T.C. 2008 - Approccio 1")->click();
         PulsanteDi(w, "&Imposta coefficienti")->click();
       },
       "Annulla", 4, 7, {}},
      {"annulla durante la modifica", [](QWidget* w) { Digita(Fattore(w, "statici32"), "2", false); }, "Annulla", 4, 7,
       {}},
      {"accetta senza cambi", [](QWidget*) {}, "Accetta", 4, 7, {}, 0.5},
      {"accetta: i fattori D.M. 1996 condivisi", [](QWidget*) {}, "Accetta", 4, 7, {{MSG_DATACNG, 0}}},
      {"accetta un cambio", [](QWidget* w) { Digita(Fattore(w, "statici32"), "2", false); }, "Accetta", 4, 2,
       {{MSG_TUTTI, 0}}},
      {"solo il codice: il progetto \u00E8 modificato",
       [](QWidget* w) { PulsanteDi(w, "N.T.C. 2008 - Approccio 2")->click(); }, "Accetta", 3, 7, {{MSG_DATACNG, 0}},
       0.5},
  };
  for (const Caso& c : casi) {
    DatiProgetto.normativa = 4;
    CoeffStatici[F::G1sfavA1] = 7;
    CoeffStatici[F::GfavDM96] = 0.5;
    CoeffSismici[F::GfavDM96] = c.gfavSismico;
    principale.ricevuti.clear();
    // The handler is registered before the command runs, because the command does not return until
    // the modal dialog is closed, and it is the handler that presses the closing button.
    QuandoAppareModale([&](QWidget* w) {
      c.azione(w);
      PulsanteDi(w, c.pulsante)->click();
    });
    // The return value must agree with the messages: true when something was announced, false
    // after a cancel or an accept without changes.
    EXPECT_EQ(ComandoNormativa(nullptr), !c.inviati.empty()) << c.nome;
    EXPECT_EQ(DatiProgetto.normativa, c.normativa) << c.nome;
    EXPECT_EQ(CoeffStatici[F::G1sfavA1], c.g1sfavA1) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
    // After an accept the seismic factor equals the static 0.5; after a cancel it is back at its
    // starting value, 0.9 in both cancel rows.
    EXPECT_EQ(CoeffSismici[F::GfavDM96], std::string(c.pulsante) == "Accetta" ? 0.5 : c.gfavSismico) << c.nome;
  }
  EXPECT_TRUE(box.mostrati.empty());
}

TEST_F(FrmNormativa, UnCodiceNuovoConCombinazioniAvverte) {
  DatiProgetto.normativa = 4;
  // Two combinations are enough to make the list non-empty, the condition the warning reports.
  CombinazioniCalcolo.resize(2);
  OpzioniRelazione.SelCombinazioni.Aggiungi(1);
  OpzioniRelazione.SelCerchiEsterni.Aggiungi(1);
  OpzioniRelazione.SelCerchiComposti.Aggiungi(1);
  OpzioniRelazione.SelModelli.Aggiungi(1);
  QuandoAppareModale([&](QWidget* w) {
    PulsanteDi(w, "N.T.C. 2008 - Approccio 1")->click();
    Digita(Fattore(w, "statici32"), "2", false);
    PulsanteDi(w, "Accetta")->click();
  });
  EXPECT_TRUE(ComandoNormativa(nullptr));
  // The order matters in this comparison: the general change comes first, then a second message
  // that the accepts without combinations did not send.
  EXPECT_EQ(principale.ricevuti, (Messaggi{{MSG_TUTTI, 0}, {7, 0}}));
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Attenzione!!\nEsistono delle combinazioni. Controllare le impostazioni.");
  EXPECT_EQ(OpzioniRelazione.SelCombinazioni.Numero(), 0);
  EXPECT_EQ(OpzioniRelazione.SelCerchiEsterni.Numero(), 0);
  EXPECT_EQ(OpzioniRelazione.SelCerchiComposti.Numero(), 0);
  // The selections of combinations and circles are emptied, but the selection of models must
  // survive the change of code.
  EXPECT_EQ(OpzioniRelazione.SelModelli.Numero(), 1);
  // Empties what this test put in the globals and the command left there.
  OpzioniRelazione.SelModelli.Svuota();
  CombinazioniCalcolo.clear();
}

TEST_F(FrmNormativa, HelpEImmagine) {
  HelpRegistrato help;
  DatiProgetto.normativa = 3;
  TfrmNormativa d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  PulsanteDi(&d, "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{11}));
  const QImage img = d.grab().toImage();
  ASSERT_FALSE(img.isNull());
  // When the variable is not set, the image goes to the current working directory.
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(img.save(QDir(cartella ? cartella : ".").filePath("FrmNormativa.png")));
}

// The main window's commands are enabled and open their dialogs; the building
// code's panel follows the code chosen.
TEST_F(FrmNormativa, ComandiDellaFinestraPrincipale) {
  AboutMostrato = 1;
  auto finestra = std::make_unique<TfrmMain>();
  ImpostaRicevitorePrincipale(&principale);  // the window installed itself
  DatiProgetto.normativa = 4;
  QAction* normativa = finestra->Azione("Normativa1");
  ASSERT_TRUE(normativa->isEnabled());
  QuandoAppareModale([](QWidget* w) {
    ASSERT_NE(qobject_cast<TfrmNormativa*>(w), nullptr);
    PulsanteDi(w, "N.T.C. 2008 - Approccio 1")->click();
    PulsanteDi(w, "Accetta")->click();
  });
  normativa->trigger();
  EXPECT_EQ(DatiProgetto.normativa, 2);
  // Approccio 1 is code 2, so the panel must show the text that TestoNormativa gives for 2.
  EXPECT_EQ(finestra->PanelNormativa()->text(), QString::fromStdString(TestoNormativa(2)));

  QAction* sisma = finestra->Azione("Impostaanalisisismica1");
  ASSERT_TRUE(sisma->isEnabled());
  // Set from inside the handler and checked after the trigger, so the test also fails if no dialog
  // appears at all.
  bool aperto = false;
  QuandoAppareModale([&](QWidget* w) {
    aperto = qobject_cast<TfrmOpzSisma*>(w) != nullptr;
    PulsanteDi(w, "Annulla")->click();
  });
  sisma->trigger();
  EXPECT_TRUE(aperto);
}

}  // namespace SPAZIO_PROVA
}  // namespace
