// The main window driven through its own menu items and buttons, with the
// questions answered from a script and the file choosers replaced.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Principale.h"
#include "app/Sfondo.h"
#include "app/ui/AreaClient.h"
#include "app/ui/BarraGradiente.h"
#include "app/ui/FrmAbout.h"
#include "app/ui/FrmChangeTheme.h"
#include "app/ui/FrmColorForm.h"
#include "app/ui/FrmElencoTipiRinforzi.h"
#include "SceltePreparate.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmStratigrafia.h"
#include "app/ui/FrmTerreni.h"
#include "app/ui/PannelloTerreno.h"
#include "controls/Unita.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "controls/ui/RadioG.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/StatusFile.h"
#include "platform/TipoMsg.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Finestre.h"
#include "support/ui/Schermata.h"
#include "support/ProgettoCampione.h"
#include "support/StatoFile.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Radio.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Presses the first button with exactly this caption. A missing one is recorded as a non-fatal
// failure and the caller goes on.
void Premi(QWidget* finestra, const QString& testo) {
  for (auto* b : finestra->findChildren<QPushButton*>())
    if (b->text() == testo) return b->click();
  ADD_FAILURE() << "no button " << testo.toStdString();
}

// Holds the main window together with what answers for the user: messaggi gives the replies to the
// questions and scelte the file names. Both are filled before a command is triggered, because the
// command uses them while it runs.
class FinestraPrincipale : public ::testing::Test {
protected:
  void SetUp() override {
    AboutMostrato = 1;  // the About box of the first paint is not what these tests look at
    AzzeraStatoFile();
    finestra = std::make_unique<TfrmMain>();
    // The chooser works on the queue itself, not on a copy: names pushed later are found, and a
    // name not asked for stays in it. An empty queue acts as a cancelled chooser.
    finestra->sceltaFile = SceltePreparate(scelte);
  }
  // The window goes first, while the project it shows still exists; then the project and the file
  // state are cleared for the next test.
  void TearDown() override {
    finestra.reset();
    ChiudiLavoro();
    AzzeraStatoFile();
  }

  // Triggering a disabled action does nothing in Qt, so the check makes such a command fail here
  // instead of passing unnoticed. The assertions leave this helper alone; the test itself
  // continues.
  void Esegui(const char* comando) {
    QAction* a = finestra->Azione(comando);
    ASSERT_NE(a, nullptr) << comando;
    ASSERT_TRUE(a->isEnabled()) << comando;
    a->trigger();
  }
  void Apri(const fs::path& f) {
    scelte.push_back(f);
    Esegui("Apri1");
  }
  void SalvaConNome(const fs::path& f) {
    scelte.push_back(f);
    Esegui("Salvaconnome1");
  }
  bool Visibile(const char* comando) const { return finestra->Azione(comando)->isVisible(); }
  bool MenuAbilitato(const char* menu) const { return finestra->Menu(menu)->menuAction()->isEnabled(); }
  bool MenuVisibile(const char* menu) const { return finestra->Menu(menu)->menuAction()->isVisible(); }
  // Reads the captions in menu order, which is what the tests compare. The items are told from the
  // other entries of the file menu by the start of their object name.
  QStringList Recenti() const {
    QStringList r;
    for (QAction* a : finestra->Menu("MenuFile")->actions())
      if (a->objectName().startsWith("FileRecente")) r << a->text();
    return r;
  }

  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
  std::deque<fs::path> scelte;
  // Declared after the queue and the recorded messages, so it would be destroyed before them even
  // without the reset in TearDown.
  std::unique_ptr<TfrmMain> finestra;
};

TEST_F(FinestraPrincipale, AllAvvio) {
  EXPECT_EQ(finestra->windowTitle(), "Orsekon * Velmo 14.0 (32-bit)");
  EXPECT_EQ(finestra->PanelNormativa()->text(), "NORME TECNICHE 2018");
  EXPECT_EQ(finestra->PanelTipologia()->text(), "Spinta");
  EXPECT_EQ(finestra->PanelTipologia2()->text(), "Spinta");
  // The window is not shown in this test, so isVisible() would be false for both bars.
  // isVisibleTo() tells whether each would appear along with the window.
  EXPECT_TRUE(finestra->ToolBarMenu()->isVisibleTo(finestra.get()));
  EXPECT_FALSE(finestra->ToolBarMenu2()->isVisibleTo(finestra.get()));
  EXPECT_NE(qobject_cast<QMdiArea*>(finestra->centralWidget()), nullptr);
  EXPECT_FALSE(finestra->findChild<QWidget*>("Meter")->isVisibleTo(finestra.get()));

  struct Voce {
    const char* nome;
    const char* testo;
    bool abilitata;
  };
  // The commands a project at start-up offers, and some whose windows the
  // program does not have: present with their captions, but disabled.
  const Voce voci[] = {
      {"Nuovo1", "Nuovo", true},
      {"Salvaconnome1", "Salva con nome ...", true},
      {"Opzioniletturafile1", "Opzioni lettura file", true},
      {"Temi1", "Temi", true},
      {"Informazioni1", "Informazioni", true},
      {"Azzeraanalisi1", "Azzera analisi", false},  // no results
      {"Azzeramodelli1", "Azzera modelli", false},  // no models
      {"Generali1", "Generali", true},
      {"Unitadimisura1", "Unità di misura", true},
      {"Daticolata1", "Dati colata", false},
      {"Avviaanalisi1", "Avvia analisi", true},
      {"TitoloStatica1", "________Analisi Statica_______", false},
  };
  for (const Voce& v : voci) {
    QAction* a = finestra->Azione(v.nome);
    ASSERT_NE(a, nullptr) << v.nome;
    EXPECT_EQ(a->text(), QString::fromUtf8(v.testo)) << v.nome;
    EXPECT_EQ(a->isEnabled(), v.abilitata) << v.nome;
    // The buttons are actions of their own beside the menu item, so their state has to be compared
    // separately. A command without buttons passes this loop unchecked.
    for (QAction* b : finestra->Bottoni(v.nome)) EXPECT_EQ(b->isEnabled(), v.abilitata) << v.nome;
  }
  // "Salva" is a button on both command bars; the building code only on the first.
  EXPECT_EQ(finestra->Bottoni("Salva1").size(), 2);
  EXPECT_EQ(finestra->Bottoni("Normativa1").size(), 1);
  EXPECT_FALSE(MenuAbilitato("MenuRisultati"));
  EXPECT_TRUE(Recenti().isEmpty());
}

// Every button of the two command bars shows its picture, built into the
// program, and the window asks for a face that is installed.
TEST_F(FinestraPrincipale, BottoniConLaLoroFiguraEFontInstallato) {
  int bottoni = 0;
  for (QToolBar* barra : {static_cast<QToolBar*>(finestra->ToolBarMenu()), static_cast<QToolBar*>(finestra->ToolBarMenu2())})
    for (QAction* a : barra->actions()) {
      if (a->isSeparator() || qobject_cast<QWidgetAction*>(a)) continue;
      ++bottoni;
      // QIcon may return a smaller picture than the one asked for but does not enlarge it, so a
      // size of 20 by 20 also rules out a source that is too small.
      const QPixmap figura = a->icon().pixmap(20, 20);
      EXPECT_FALSE(figura.isNull()) << a->objectName().toStdString();
      EXPECT_EQ(figura.size(), QSize(20, 20)) << a->objectName().toStdString();
    }
  // The count keeps the loop from passing on empty bars, and has to change when a button is added
  // or removed.
  EXPECT_EQ(bottoni, 37);
  EXPECT_EQ(QFontInfo(finestra->font()).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(finestra->font()).pointSize(), 8);
  finestra->resize(1280, 400);
  SalvaSchermata(finestra.get(), "finestra_principale.png");
}

TEST_F(FinestraPrincipale, CreaModificaSalvaERiapre) {
  // Saving under a new name creates a folder named after the file, so Muro.vlm ends up in
  // Muro/Muro.vlm. The later checks use that path, not the one chosen.
  SalvaConNome(dir / "Muro.vlm");
  const fs::path file = dir / "Muro" / "Muro.vlm";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(finestra->windowTitle().toStdString(), "Orsekon * Velmo 14.0 - [ " + file.string() + " ] (32-bit)");

  // An edit announced as dialogs do, then saved.
  DatiProgetto.normativa = NORMATIVA_NTC08_A1;
  // MSG_DATACNG is the bit that marks the project as modified; MSG_GRAPH alone does not.
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG);
  EXPECT_EQ(DatiModificati, 1);
  Esegui("Salva1");
  EXPECT_EQ(DatiModificati, 0);

  messaggi.Rispondi(IDYES);  // "Avviare un nuovo lavoro ?"
  Esegui("Nuovo1");
  EXPECT_EQ(DatiProgetto.normativa, NORMATIVA_NTC18);
  EXPECT_EQ(finestra->windowTitle(), "Orsekon * Velmo 14.0 (32-bit)");

  Apri(file);
  EXPECT_EQ(DatiProgetto.normativa, NORMATIVA_NTC08_A1);
  EXPECT_EQ(finestra->PanelNormativa()->text(), "NORME TECNICHE 2008 - AP 1");
  EXPECT_EQ(NomeFileProgetto, file);
  EXPECT_EQ(Recenti(), QStringList{QString::fromStdString(file.string())});
  // The question of "Nuovo" is the one message of the whole run: neither saving nor opening over
  // an unmodified project asks anything.
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(FinestraPrincipale, DomandaPrimaDiApriConModifiche) {
  DatiProgetto.normativa = NORMATIVA_NTC08_A1;
  InviaTipoMsg(MSG_DATACNG);
  messaggi.Rispondi(IDCANCEL);
  scelte.push_back(dir / "mai.vlm");
  Esegui("Apri1");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Vuoi salvare i dati su file ?");
  // The name queued above is still there, which shows that the command stopped at the question and
  // never reached the chooser.
  EXPECT_EQ(scelte.size(), 1u);  // no file chooser
  EXPECT_EQ(DatiModificati, 1);
}

TEST_F(FinestraPrincipale, FileRecenti) {
  std::vector<fs::path> file;
  for (const char* nome : {"A", "B", "C", "D", "E", "F"}) {
    SalvaConNome(dir / (std::string(nome) + ".vlm"));
    // Takes the path from the program, because saving moved the file into its own folder.
    file.push_back(NomeFileProgetto);
  }
  auto q = [&](int i) { return QString::fromStdString(file[i].string()); };
  // Six files were saved and the list keeps five, newest first, so A, at index 0, has dropped out.
  EXPECT_EQ(Recenti(), (QStringList{q(5), q(4), q(3), q(2), q(1)}));
  int separatori = 0;
  for (QAction* a : finestra->Menu("MenuFile")->actions()) separatori += a->objectName() == "separatorefile";
  // The list was rebuilt at each save, and the separator must not pile up with it.
  EXPECT_EQ(separatori, 1);

  // A recent item opens its file and goes to the top, once.
  QAction* c = finestra->Menu("MenuFile")->findChild<QAction*>("FileRecente3");
  ASSERT_NE(c, nullptr);
  c->trigger();
  EXPECT_EQ(NomeFileProgetto, file[2]);
  EXPECT_EQ(Recenti(), (QStringList{q(2), q(5), q(4), q(3), q(1)}));
  Apri(file[2]);
  EXPECT_EQ(Recenti(), (QStringList{q(2), q(5), q(4), q(3), q(1)}));
}

TEST_F(FinestraPrincipale, ComandiPerTipologia) {
  struct Caso {
    int tipo;
    const char* tipologia;
    bool barraSpinta;
    bool carichi;       // the whole "Carichi" menu and the model menus
    bool datiColata;
    bool doppioCuneo;
    bool falda;
    bool impatti;
  };
  const Caso casi[] = {
      {0, "Spinta", true, true, false, true, true, false},
      {1, "Impatto colate", false, false, true, false, false, true},
      {2, "Impatto massi", false, false, false, false, false, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.tipologia);
    // The structure type is changed by opening a file that holds it, so the menus are checked
    // after the same steps a user would take.
    Progetto p = campione::Crea({.tipoStruttura = c.tipo});
    const fs::path f = dir / (std::to_string(c.tipo) + ".vlm");
    ScrittoreBinario w;
    ASSERT_TRUE(ScriviProgettoInMemoria(p, IntestazioneFile, w));
    ScriviTuttoIlFile(f, w.Dati());
    Apri(f);
    ASSERT_EQ(DatiProgetto.tipoStruttura, c.tipo);
    EXPECT_EQ(finestra->PanelTipologia2()->text(), c.tipologia);
    // The two command bars exclude each other: the first belongs to type 0, the second to the
    // other two.
    EXPECT_EQ(finestra->ToolBarMenu()->isVisibleTo(finestra.get()), c.barraSpinta);
    EXPECT_EQ(finestra->ToolBarMenu2()->isVisibleTo(finestra.get()), !c.barraSpinta);
    EXPECT_EQ(MenuVisibile("MenuCarichi"), c.carichi);
    EXPECT_EQ(MenuVisibile("MenuModelloSpostamenti"), c.carichi);
    EXPECT_EQ(Visibile("Magliadeicentri1"), c.carichi);
    EXPECT_EQ(Visibile("Daticolata1"), c.datiColata);
    EXPECT_EQ(finestra->Azione("Daticolata1")->isEnabled(), c.datiColata);  // its dialog exists
    EXPECT_EQ(Visibile("VerificheDoppioCuneo1"), c.doppioCuneo);
    EXPECT_EQ(Visibile("Falda1"), c.falda);
    EXPECT_EQ(Visibile("Verificheimpatti1"), c.impatti);
    EXPECT_EQ(MenuVisibile("MenuVerificheComposte"), c.tipo == 0);
    // The sample holds results: they can be shown and discarded.
    EXPECT_TRUE(MenuAbilitato("MenuRisultati"));
    EXPECT_TRUE(finestra->Azione("Azzeraanalisi1")->isEnabled());
  }
}

TEST_F(FinestraPrincipale, AzzeraAnalisiEMessaggiDiCambiamento) {
  Progetto p = campione::Crea({});
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(p, IntestazioneFile, w));
  ScriviTuttoIlFile(dir / "R.vlm", w.Dati());
  Apri(dir / "R.vlm");
  ASSERT_EQ(DatiProgetto.risultatiPresenti, 1);

  InviaTipoMsg(MSG_GRAPH);  // a redraw only
  EXPECT_EQ(DatiModificati, 0);

  // A refusal must leave the results in place; the same command is then repeated with a yes.
  messaggi.Rispondi(IDNO);
  Esegui("Azzeraanalisi1");
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 1);
  messaggi.Rispondi(IDYES);
  Esegui("Azzeraanalisi1");
  EXPECT_EQ(messaggi.mostrati.back().testo, "Azzerare l'analisi ?");
  EXPECT_EQ(DatiProgetto.risultatiPresenti, 0);
  EXPECT_EQ(DatiModificati, 1);
  // With the results gone the command has nothing left to discard, so its menu item, its buttons
  // and the results menu are all disabled together.
  EXPECT_FALSE(finestra->Azione("Azzeraanalisi1")->isEnabled());
  for (QAction* b : finestra->Bottoni("Azzeraanalisi1")) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(MenuAbilitato("MenuRisultati"));

  // Every mechanism switched off: "Verifiche Rinforzi" goes at the next message.
  OpzioniAnalisi.meccanismoPlanare = OpzioniAnalisi.meccanismoDoppioCuneo = OpzioniAnalisi.meccanismoRotazionale = 0;
  EXPECT_TRUE(MenuAbilitato("MenuVerificheRinforzi"));
  // The flags were written straight into the record, which tells nobody. A message without bits is
  // enough to have the menus read them again.
  InviaTipoMsg(0);
  EXPECT_FALSE(MenuAbilitato("MenuVerificheRinforzi"));
}

// An opened project shows the graphics window inside the main window; the
// command shows it again after it was closed; discarded results bring back the section.
TEST_F(FinestraPrincipale, FinestraGrafica) {
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(campione::Crea({}), IntestazioneFile, w));
  ScriviTuttoIlFile(dir / "G.vlm", w.Dati());
  Apri(dir / "G.vlm");
  ASSERT_TRUE(frmGrafica);
  ASSERT_EQ(finestra->Area()->subWindowList().size(), 1);
  EXPECT_EQ(finestra->Area()->subWindowList().front()->widget(), frmGrafica.data());
  QAction* bottone = finestra->Bottoni("Grafica1").back();
  EXPECT_TRUE(bottone->isChecked());
  // Moves to another view first, so that the return to VISTA_SEZIONE after discarding the results
  // can be seen.
  frmGrafica->MostraVista(VISTA_COMPOUND);
  messaggi.Rispondi(IDYES);
  Esegui("Azzeraanalisi1");
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_SEZIONE);

  finestra->Area()->closeAllSubWindows();
  // Closing leaves the graphics window to a deferred deletion, which Qt carries out from the event
  // loop. None is running here, so the pending deletions are delivered by hand before the pointer
  // is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmGrafica);
  EXPECT_FALSE(bottone->isChecked());
  Esegui("Grafica1");
  ASSERT_TRUE(frmGrafica);
  EXPECT_TRUE(bottone->isChecked());
  EXPECT_FALSE(frmGrafica->isHidden());  // shown inside the main window, itself not on screen here
}

TEST_F(FinestraPrincipale, ChiusuraDelProgramma) {
  finestra->show();
  // An unmodified project gets the plain exit question. Once it is modified, the question about
  // saving is asked instead, and a cancel there keeps the window open.
  messaggi.Rispondi(IDNO);  // "Uscire dal programma ?"
  EXPECT_FALSE(finestra->close());
  EXPECT_EQ(messaggi.mostrati.back().testo, "Uscire dal programma ?");

  DatiProgetto.normativa = NORMATIVA_NTC08_A1;
  InviaTipoMsg(MSG_DATACNG);
  messaggi.Rispondi(IDCANCEL);
  EXPECT_FALSE(finestra->close());
  EXPECT_EQ(messaggi.mostrati.back().testo, "Vuoi salvare i dati su file ?");
  EXPECT_TRUE(finestra->isVisible());

  messaggi.Rispondi(IDYES);  // save, but the chooser is cancelled: stays open
  EXPECT_FALSE(finestra->close());

  // The project has no file name yet, so a yes leads to the chooser. This time a name is waiting,
  // the file is written and the window closes.
  messaggi.Rispondi(IDYES);
  scelte.push_back(dir / "Ultimo.vlm");
  EXPECT_TRUE(finestra->close());
  EXPECT_TRUE(fs::exists(dir / "Ultimo" / "Ultimo.vlm"));
}

TEST_F(FinestraPrincipale, SfondoConShiftClick) {
  finestra->resize(800, 600);
  finestra->show();
  // A scroll area such as QMdiArea receives the mouse through its viewport, so the clicks are sent
  // there.
  QWidget* sfondo = finestra->Area()->viewport();
  // A plain click and a right click open nothing (a dialog would block here).
  QTest::mouseClick(sfondo, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  QTest::mouseClick(sfondo, Qt::RightButton, Qt::ShiftModifier, QPoint(50, 50));

  const GradienteSfondo prima = SfondoSpinta;
  QuandoAppareModale([](QWidget* w) {
    auto* d = qobject_cast<TfrmColorForm*>(w);
    ASSERT_NE(d, nullptr);
    d->Gradiente()->SetItemIndex(1);
    d->ApplicaBarra()->setChecked(true);
    d->NumeroOnde()->SetValue("7");
    // The three settings changed above must all be undone by the rejection; the whole record is
    // compared afterwards.
    d->reject();
  });
  QTest::mouseClick(sfondo, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
  EXPECT_EQ(SfondoSpinta, prima);

  QuandoAppareModale([](QWidget* w) {
    auto* d = qobject_cast<TfrmColorForm*>(w);
    ASSERT_NE(d, nullptr);
    d->ApplicaBarra()->setChecked(true);
    d->NumeroOnde()->setFocus();
    d->NumeroOnde()->setText("3");  // still being typed when "Accetta" is pressed
    // Calling click() from code does not move the focus, so the field is never left and accepting
    // has to take in the 3 by itself.
    Premi(d, "Accetta");
  });
  QTest::mouseClick(sfondo, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
  EXPECT_EQ(SfondoSpinta.ApplicaBarra, 1);
  EXPECT_EQ(SfondoSpinta.NumeroBande, 3);
  EXPECT_EQ(finestra->ToolBarMenu()->Inizio(), SfondoSpinta.Colore1);
  EXPECT_EQ(finestra->ToolBarMenu()->Fine(), SfondoSpinta.Colore2);
  EXPECT_EQ(finestra->ToolBarMenu()->Direzione(), SfondoSpinta.Direzione);
  // The background is global and was really changed by the accepted dialog, so the saved copy is
  // put back for the tests that follow.
  SfondoSpinta = prima;
}

// The open lists read the project again on the change message: after "Unità
// di misura" they show the new units, after "Apri" the project read.
TEST_F(FinestraPrincipale, GliElenchiApertiSiAggiornano) {
  UnitaIniziali unita;
  for (const char* comando : {"Elencoterreni1", "Stratigrafia1", "ElencoTipologieRinforzi1"}) Esegui(comando);
  ASSERT_TRUE(frmTerreni && frmStratigrafia && frmElencoTipiRinforzi);
  // Kept as text to be compared after the change of units.
  const std::string pesoPrima = frmStratigrafia->Pannello()->lbg->text().toStdString();
  QuandoAppareModale([](QWidget* d) {
    VoceRadio(d, "Lunghezza 1", "CENTIMETRI [cm]")->click();
    VoceRadio(d, "Forze 1", "kiloNewton [kN] ")->click();
    PulsanteDi(d, "Accetta")->click();
  });
  Esegui("Unitadimisura1");
  // One column from each open list, with the kind of unit it shows.
  const struct {
    const char* finestra;
    QVGrid* griglia;
    int colonna;
    TipoUnita unita;
  } colonne[] = {
      {"terreni", frmTerreni->Griglia(), 3, PESO},
      {"stratigrafia", frmStratigrafia->Griglia(), 2, LUNG1},
      {"tipologie rinforzi", frmElencoTipiRinforzi->Griglia(), 3, QLINEARE},
  };
  for (const auto& c : colonne) {
    // The chosen units must give a factor other than 1, or the next check would pass on a grid
    // that was never refreshed.
    ASSERT_NE(FattoreUnita(c.unita), 1.0) << c.finestra;
    EXPECT_DOUBLE_EQ(c.griglia->Colonna(c.colonna)->Fattore, FattoreUnita(c.unita)) << c.finestra;
  }
  const std::string peso = frmStratigrafia->Pannello()->lbg->text().toStdString();
  EXPECT_NE(peso, pesoPrima);
  EXPECT_TRUE(peso.ends_with(EtichettaUnita(PESO))) << peso;
  // The side panel widens the window for longer values.
  QApplication::processEvents();
  EXPECT_GE(frmStratigrafia->Pannello()->lbg->width(), frmStratigrafia->Pannello()->lbg->sizeHint().width());
  SalvaSchermata(frmTerreni, "TerreniDopoLeUnita.png");
  SalvaSchermata(frmStratigrafia, "StratigrafiaDopoLeUnita.png");

  // Another project: the reinforcement types, not closed with it, are its own.
  const size_t tipologiePrima = TipologieRinforzo.size();
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(campione::Crea({}), IntestazioneFile, w));
  ScriviTuttoIlFile(dir / "T.vlm", w.Dati());
  messaggi.Rispondi(IDNO);  // the units changed the project: not saved
  Apri(dir / "T.vlm");
  // The two projects must differ in their number of types, or the row count below would also match
  // a list that had not been read again.
  ASSERT_NE(TipologieRinforzo.size(), tipologiePrima);
  ASSERT_TRUE(frmElencoTipiRinforzi);
  EXPECT_EQ(frmElencoTipiRinforzi->Griglia()->DataRowCount(), static_cast<int>(TipologieRinforzo.size()));
}

}  // namespace SPAZIO_PROVA
}  // namespace
