/*
 * Builds the main window and connects menus, toolbars and status panels to the project commands.
 * Each menu item is registered under its name together with its toolbar copies, so enabling or
 * hiding a command acts on all of them. File commands go to comandi_, which was given this window
 * at construction; the others open dialogs or result windows. Changes come back through
 * RiceviTipoMsg, which clears results, refreshes open windows and recomputes the command state.
 * Menus must be created before toolbars, and pronto_ holds back state updates until everything
 * exists.
 */
#include "app/ui/FrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cassert>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/AvvioAnalisi.h"
#include "app/Principale.h"
#include "app/Sfondo.h"
#include "app/StatoComandi.h"
#include "app/ui/AreaClient.h"
#include "app/ui/BarraGradiente.h"
#include "app/ui/FrmAbout.h"
#include "app/ui/FrmAbout2.h"
#include "app/ui/FrmChangeTheme.h"
#include "app/ui/FrmColorForm.h"
#include "app/ui/FinestreSuperfici.h"
#include "app/ui/FinestreTerreno.h"
#include "app/ui/FrmDatiColata.h"
#include "app/ui/FrmNormativa.h"
#include "app/ui/FrmFalda.h"
#include "app/ui/FrmGeomTerra.h"
#include "app/ui/FrmProfilo.h"
#include "app/ui/FrmStabilita.h"
#include "app/ui/FrmStratigrafia.h"
#include "app/ui/FrmTerreni.h"
#include "app/ui/FrmElencoRinforzi.h"
#include "app/ui/FrmElencoTipiRinforzi.h"
#include "app/ui/FrmGeomRinforzi.h"
#include "app/ui/FrmDatiGen.h"
#include "app/ui/FrmOpzAna.h"
#include "app/ui/FrmOpzLettura.h"
#include "app/ui/FrmOpzSisma.h"
#include "app/ui/FrmRisultatiComposti.h"
#include "app/ui/FrmSintesiSuperfici.h"
#include "app/ui/FrmVerificheDoppioCuneo.h"
#include "app/ui/FrmVerDettagliInterne.h"
#include "app/ui/FrmVerEsterne.h"
#include "app/ui/FrmVerifiche.h"
#include "app/ui/FrmVerImpatti.h"
#include "app/ui/FrmVerSintesiInterne.h"
#include "controls/ErroriCalcolo.h"
#include "controls/ui/FrmConversione.h"
#include "controls/ui/FrmErrori.h"
#include "controls/ui/FrmUmisura.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoDaAprire.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/ui/FrmOpzAnaModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmGestioneModelli.h"
#include "displacement/Modello.h"
#include "drawing/ui/FrmGrafica.h"
#include "drawing/ui/FrmInputGrafico.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoDati.h"
#include "model/ui/FrmCarichiTer.h"
#include "model/ui/FrmCombinazioniUtente.h"
#include "model/ui/FrmElencoCombinazioni.h"
#include "platform/CanvasFont.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"
#include "platform/ui/ColoriQt.h"
#include "report/ui/EsportaSchedaQt.h"
#include "report/ui/FrmFRel.h"
#include "report/ui/FrmGenRel2.h"
#include "report/ui/GeneraRelazioneQt.h"

namespace fs = std::filesystem;

namespace {

constexpr int LarghezzaPanel = 216;
constexpr int LarghezzaPanelStato = 400;
constexpr TColor clMoneyGreen = RGB(192, 220, 192);

QString Testo(const std::string& s) { return QString::fromStdString(s); }

// The picture of a button, built into the program (resources/icone): the
// file commands' own, a small square with the button's initials for the others.
// Decoded once per run, as a PNG without asking which format it is.
QIcon IconaBottone(const QString& sigla) {
  static QHash<QString, QIcon> icone;
  auto i = icone.find(sigla);
  // The icon is stored even when the picture cannot be loaded: the button then has an empty icon,
  // and the load is not tried again.
  if (i == icone.end()) i = icone.insert(sigla, QIcon(QPixmap(":/resources/icone/" + sigla + ".png", "PNG")));
  return *i;
}

QLabel* CreaPanel(const char* nome, QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(nome);
  panel->setFixedWidth(LarghezzaPanel);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setStyleSheet("QLabel { background: white; color: maroon; font-weight: bold; }");
  return panel;
}

// A project whose save under another name was interrupted before its file
// took its place has only dotted files, which the list hides: in each folder
// the chooser shows, its name is offered in the name box, unless the user
// typed another there. The chooser's own widgets are found by the names Qt
// gives them; without them nothing is offered.
void ProponiProgettiDaCompletare(QFileDialog& d) {
  auto* nome = d.findChild<QLineEdit*>("fileNameEdit");
  auto* cartelle = d.findChild<QFileSystemModel*>();
  if (!nome || !cartelle) return;
  // The last proposal is shared because the function object is copied into the connection below,
  // while the first call uses the original. Both copies must compare against the same text.
  auto proponi = [nome, proposto = std::make_shared<QString>()](const QString& cartella) {
    // Text that is neither empty nor the last proposal was typed by the user and is kept. If
    // "a.vlm" was proposed and is still there, changing folder replaces it; if the user wrote "b",
    // it stays.
    if (!nome->text().isEmpty() && nome->text() != *proposto) return;
    const std::vector<std::string> nomi = ProgettiDaCompletare(fs::path(cartella.toStdString()));
    *proposto = nomi.empty() ? QString() : Testo(nomi.front());
    // A folder with nothing to complete writes an empty name, which removes the proposal made for
    // the previous folder.
    nome->setText(*proposto);
  };
  QObject::connect(cartelle, &QFileSystemModel::rootPathChanged, &d, proponi);
  // The signal reports later changes of folder, so the folder the chooser opens on is handled by
  // this direct call.
  proponi(d.directory().absolutePath());
}

}  // namespace

// The order matters here. Menus come first because toolbar buttons look up their menu entry, and
// the status bar follows because its label and meter are hidden further down. Events that reach
// the window meanwhile find pronto_ false and skip the state update, which would otherwise look up
// menus not yet registered.
TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), comandi_(*this) {
  setObjectName("frmMain");
  setAttribute(Qt::WA_QuitOnClose);
  QFont font(QString::fromStdString(FacciaEquivalente("Tahoma")));
  font.setPointSize(8);
  setFont(font);

  area_ = new AreaClient(this);
  area_->setObjectName("AreaClient");
  setCentralWidget(area_);
  area_->primoDisegno = [this] {
    if (AboutMostrato) return;
    // Set before the dialog opens: it is modal and runs its own event loop, so another first paint
    // arriving meanwhile would open a second one.
    AboutMostrato = 1;
    Informazioni1Click();
  };
  area_->clickSfondo = [this](Qt::MouseButton b, Qt::KeyboardModifiers m) { ClickSfondo(b, m); };

  CreaMenu();
  CreaBarre();
  CreaBarraStato();

  // The suffix is set before the title is composed on the next line.
  SuffissoTitolo = SuffissoFinestraPrincipale;
  setWindowTitle(Testo(TitoloFinestra()));
  ImpostaFileHelp(FileHelpProgramma);
  comandi_.Avvio();
  // From here on AggiornaStatoComandi does its work. The calls that follow need the panels, bars
  // and menus created above.
  pronto_ = true;
  MostraNormativa();
  MostraTipologia();
  AggiornaMenuTipologia();
  // The gradient the first toolbar returns to when the background of the current structure type is
  // not to be applied to the bar; see ApplicaSfondoBarra.
  barraColore1_ = RGB(150, 255, 255);
  barraColore2_ = clWhite;
  barraDirezione_ = 1;
  labelM_->hide();
  meter_->hide();

  // From now on change messages reach this window. The receiver it replaces is remembered, so that
  // the destructor can put it back.
  ricevitorePrecedente_ = ImpostaRicevitorePrincipale(this);
  AggiornaStatoComandi();
}

TfrmMain::~TfrmMain() {
  // The previous receiver is restored only if this window is still the registered one; otherwise a
  // receiver installed later would be thrown out.
  if (RicevitorePrincipale() == this) ImpostaRicevitorePrincipale(ricevitorePrecedente_);
}

// --- Building the window ---

QAction* TfrmMain::Voce(QMenu* menu, const char* nome, const char* testo, Gestore gestore) {
  // Creates a menu item and its entry in comandiMenu_. The menu action is kept at the front of the
  // list, because Azione, Bottone and Bottoni rely on that position. Without a handler the item is
  // never available, as for the title rows of the displacement results, and Abilita cannot turn it
  // on.
  QAction* a = menu->addAction(QString::fromUtf8(testo));
  a->setObjectName(nome);
  Comando& c = comandiMenu_[nome];
  c.azioni.prepend(a);
  c.disponibile = gestore != nullptr;
  if (gestore) connect(a, &QAction::triggered, this, [this, gestore] { (this->*gestore)(); });
  a->setEnabled(c.disponibile);
  return a;
}

void TfrmMain::Bottone(QToolBar* barra, const char* nome, const char* sigla, const char* suggerimento) {
  // Throws if no menu item has this name, so a button can only be added for a command that
  // CreaMenu has already registered.
  Comando& c = comandiMenu_.at(nome);
  QAction* voce = c.azioni.front();
  QAction* b = barra->addAction(IconaBottone(QString::fromUtf8(sigla)), voce->text());
  // The bar's name is appended because the same command may sit on several bars: Salva1 becomes
  // Salva1_ToolBarMenu on one and Salva1_ToolBarMenu2 on another.
  b->setObjectName(QString(nome) + "_" + barra->objectName());
  // A button without a hint of its own is explained by its menu caption.
  b->setToolTip(suggerimento ? QString::fromUtf8(suggerimento) : voce->text());
  b->setEnabled(c.disponibile);
  // The button triggers the menu action and not the handler, so a command has a single path, and a
  // disabled menu item also blocks its buttons.
  connect(b, &QAction::triggered, voce, &QAction::trigger);
  c.azioni.append(b);
}

void TfrmMain::CreaMenu() {
  // Creates a menu on the bar, or inside another menu when padre is given, and registers it by
  // name for the later state updates.
  auto nuovoMenu = [this](const char* nome, const char* titolo, QMenu* padre = nullptr) {
    QMenu* m = padre ? padre->addMenu(QString::fromUtf8(titolo)) : menuBar()->addMenu(QString::fromUtf8(titolo));
    m->setObjectName(nome);
    menu_[nome] = m;
    // The state is recomputed just before a menu opens, so its items reflect the project at that
    // moment even if no message announced a change.
    connect(m, &QMenu::aboutToShow, this, &TfrmMain::AggiornaStatoComandi);
    return m;
  };

  QMenu* m = nuovoMenu("MenuFile", "File");
  Voce(m, "Nuovo1", "Nuovo", &TfrmMain::Nuovo1Click);
  Voce(m, "Apri1", "Apri", &TfrmMain::Apri1Click);
  Voce(m, "Salva1", "Salva", &TfrmMain::Salva1Click);
  Voce(m, "Salvaconnome1", "Salva con nome ...", &TfrmMain::Salvaconnome1Click);
  m->addSeparator();
  Voce(m, "Importafiletxt1", "Importa file txt ZEF 11", &TfrmMain::ImportafileZEF111Click);
  Voce(m, "Opzioniletturafile1", "Opzioni lettura file", &TfrmMain::Opzioniletturafile1Click);
  m->addSeparator();
  Voce(m, "Esci1", "Esci", &TfrmMain::Esci1Click);

  m = nuovoMenu("MenuDati", "Dati");
  Voce(m, "Generali1", "Generali", &TfrmMain::Generali1Click);
  Voce(m, "Normativa1", "Normativa", &TfrmMain::Normativa1Click);
  m->addSeparator();
  Voce(m, "Elencoterreni1", "Elenco terreni", &TfrmMain::Elencoterreni1Click);
  Voce(m, "Stratigrafia1", "Stratigrafia", &TfrmMain::Stratigrafia1Click);
  Voce(m, "Falda1", "Falda", &TfrmMain::Falda1Click);
  m->addSeparator();
  Voce(m, "ElencoTipologieRinforzi1", "Elenco Tipologie Rinforzi", &TfrmMain::ElencoTipologieRinforzi1Click);
  m->addSeparator();
  Voce(m, "Unitadimisura1", "Unità di misura", &TfrmMain::Unitadimisura1Click);

  m = nuovoMenu("MenuGeometria", "Geometria");
  Voce(m, "Profiloterreno1", "Profilo terreno", &TfrmMain::Profiloterreno1Click);
  Voce(m, "Daticolata1", "Dati colata", &TfrmMain::Daticolata1Click);
  m->addSeparator();
  Voce(m, "GeometriaTerraArmata1", "Geometria Terra Armata", &TfrmMain::GeometriaTerraArmata1Click);
  Voce(m, "ProgettoVerificaRinforzi1", "Progetto/Verifica Rinforzi", &TfrmMain::ProgettoVerificaRinforzi1Click);
  Voce(m, "Elencorinforzi1", "Elenco rinforzi", &TfrmMain::Elencorinforzi1Click);

  m = nuovoMenu("MenuCarichi", "Carichi");
  Voce(m, "Carichi1", "Carichi", &TfrmMain::Carichi1Click);
  Voce(m, "Combinazionidicarico1", "Combinazioni di carico", &TfrmMain::Combinazionidicarico1Click);
  m->addSeparator();
  Voce(m, "Elencocombinazioni1", "Elenco combinazioni", &TfrmMain::Elencocombinazioni1Click);

  m = nuovoMenu("MenuAnalisi", "Analisi");
  Voce(m, "Opzionianalisi1", "Opzioni analisi", &TfrmMain::Opzionianalisi1Click);
  m->addSeparator();
  Voce(m, "Impostaanalisisismica1", "Imposta analisi sismica", &TfrmMain::Impostaanalisisismica1Click);
  m->addSeparator();
  Voce(m, "Magliadeicentri1", "Maglia dei centri", &TfrmMain::Magliadeicentri1Click);
  Voce(m, "Avviaanalisi1", "Avvia analisi", &TfrmMain::Avviaanalisi1Click);
  m->addSeparator();
  Voce(m, "Azzeraanalisi1", "Azzera analisi", &TfrmMain::Azzeraanalisi1Click);

  m = nuovoMenu("MenuRisultati", "Risultati");
  Voce(m, "Visualizzatuttiirisultati1", "Visualizza tutti i risultati", &TfrmMain::Visualizzatuttiirisultati1Click);
  m->addSeparator();
  Voce(m, "VerificheEsterne1", "Verifiche Esterne", &TfrmMain::VerificheEsterne1Click);
  Voce(m, "Verificheimpatti1", "Verifiche impatti", &TfrmMain::Verificheimpatti1Click);
  Voce(m, "Verificherinforziimpatti1", "Verifiche rinforzi impatti", &TfrmMain::Verificherinforziimpatti1Click);
  QMenu* sub = nuovoMenu("MenuVerificheRinforzi", "Verifiche Rinforzi", m);
  Voce(sub, "SintesiRinforzi1", "Sintesi", &TfrmMain::SintesiRinforzi1Click);
  Voce(sub, "DettagliRinforzi1", "Dettagli", &TfrmMain::DettagliRinforzi1Click);
  sub = nuovoMenu("MenuVerificheComposte", "Verifiche Composte", m);
  Voce(sub, "SintesiComposte1", "Sintesi", &TfrmMain::SintesiComposte1Click);
  Voce(sub, "Tuttelesuperfici1", "Tutte le superfici", &TfrmMain::Tuttelesuperfici1Click);
  Voce(m, "VerificheDoppioCuneo1", "Verifiche Doppio Cuneo", &TfrmMain::VerificheDoppioCuneo1Click);
  Voce(m, "Meccanismiecombinazionicritiche1", "Meccanismi e combinazioni critiche",
       &TfrmMain::Meccanismiecombinazionicritiche1Click);
  m->addSeparator();
  Voce(m, "Visualizzaerrori1", "Visualizza errori", &TfrmMain::Visualizzaerrori1Click);
  m->addSeparator();
  Voce(m, "Chiudirisultati1", "Chiudi risultati", &TfrmMain::Chiudirisultati1Click);

  m = nuovoMenu("MenuModelloSpostamenti", "Modello Spostamenti");
  Voce(m, "OpzioniAnalisiModello1", "Opzioni Analisi Modello", &TfrmMain::OpzioniAnalisiModello1Click);
  Voce(m, "GestioneAccelerogrammi1", "Gestione Accelerogrammi", &TfrmMain::GestioneAccelerogrammi1Click);
  m->addSeparator();
  Voce(m, "GestioneModelli1", "Gestione Modelli", &TfrmMain::GestioneModelli1Click);
  m->addSeparator();
  Voce(m, "Azzeramodelli1", "Azzera modelli", &TfrmMain::Azzeramodelli1Click);

  m = nuovoMenu("MenuRisultatiSpostamenti", "Risultati Spostamenti");
  // Passed without a handler, so this row is a heading: visible in the menu but permanently
  // disabled. The modal and dynamic headings below work the same way.
  Voce(m, "TitoloStatica1", "________Analisi Statica_______");
  Voce(m, "SintesiStatica1", "Sintesi", &TfrmMain::SintesiStatica1Click);
  Voce(m, "SpostamentiStatica1", "Spostamenti", &TfrmMain::SpostamentiStatica1Click);
  Voce(m, "SforziRinforziStatica1", "Sforzi Rinforzi", &TfrmMain::SforziRinforziStatica1Click);
  Voce(m, "TensioniInterfacceStatica1", "Tensioni Interfacce", &TfrmMain::TensioniInterfacceStatica1Click);
  Voce(m, "TitoloModale1", "________Analisi Modale______");
  Voce(m, "Autovalori1", "Autovalori", &TfrmMain::Autovalori1Click);
  Voce(m, "TitoloDinamica1", "______Analisi Dinamica______");
  Voce(m, "SintesiDinamica1", "Sintesi", &TfrmMain::SintesiDinamica1Click);
  Voce(m, "SpostamentiDinamica1", "Spostamenti", &TfrmMain::SpostamentiDinamica1Click);
  Voce(m, "SforziRinforziDinamica1", "Sforzi Rinforzi", &TfrmMain::SforziRinforziDinamica1Click);
  Voce(m, "TensioniInterfacceDinamica1", "Tensioni interfacce", &TfrmMain::TensioniInterfacceDinamica1Click);

  m = nuovoMenu("MenuRelazione", "Relazione");
  Voce(m, "Generarelazione1", "Genera relazione", &TfrmMain::Generarelazione1Click);
  Voce(m, "Formatorelazione1", "Formato relazione", &TfrmMain::Formatorelazione1Click);
  m->addSeparator();
  Voce(m, "EsportadatiKANDRO1", "Esporta dati KANDRO", &TfrmMain::EsportadatiKANDRO1Click);

  m = nuovoMenu("MenuWindow", "Window");
  Voce(m, "Inputgrafico1", "Input grafico", &TfrmMain::Inputgrafico1Click);
  Voce(m, "Grafica1", "Grafica", &TfrmMain::Grafica1Click);
  m->addSeparator();
  Voce(m, "ChiudiFinestre1", "Chiudi Finestre", &TfrmMain::ChiudiFinestre1Click);
  m->addSeparator();
  Voce(m, "Temi1", "Temi", &TfrmMain::Temi1Click);

  m = nuovoMenu("MenuStrumenti", "Strumenti");
  Voce(m, "ConvertifileZEF111", "Converti file ZEF 11", &TfrmMain::ConvertifileZEF111Click);
  m->addSeparator();
  Voce(m, "Conversioniunitadimisura1", "Conversioni unità di misura", &TfrmMain::Conversioniunitadimisura1Click);

  m = nuovoMenu("MenuHelp", "Help");
  Voce(m, "Indice1", "Indice", &TfrmMain::Indice1Click);
  Voce(m, "Richiamiteorici1", "Richiami teorici", &TfrmMain::Richiamiteorici1Click);
  Voce(m, "ManualePDF1", "Manuale PDF", &TfrmMain::ManualePDF1Click);
  m->addSeparator();
  Voce(m, "Informazioni1", "Informazioni", &TfrmMain::Informazioni1Click);
  m->addSeparator();
  Voce(m, "Riferimentiprogetto1", "Riferimenti progetto", &TfrmMain::Riferimentiprogetto1Click);
}

void TfrmMain::CreaBarre() {
  // Bars are fixed in place. Which of the first two is visible depends on the structure type and
  // is decided in AggiornaMenuTipologia.
  auto nuovaBarra = [this](const char* nome) {
    auto* barra = new BarraGradiente(QString::fromUtf8(nome), this);
    barra->setObjectName(nome);
    barra->setIconSize(QSize(20, 20));
    barra->setMovable(false);
    addToolBar(Qt::TopToolBarArea, barra);
    return barra;
  };
  // An empty widget that takes all the spare width, which pushes the panels added after it to the
  // right end of the bar.
  auto spaziatore = [](QToolBar* barra) {
    auto* w = new QWidget(barra);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    barra->addWidget(w);
  };
  // The group of file buttons shared by the two main bars, so that they stay alike.
  auto comandiFile = [this](QToolBar* b) {
    Bottone(b, "Nuovo1", "Nuovo", "Nuovo");
    Bottone(b, "Apri1", "Apri", "Apri");
    Bottone(b, "Salva1", "Salva", "Salva");
    Bottone(b, "Salvaconnome1", "SN", "Salva con nome");
    b->addSeparator();
    Bottone(b, "Unitadimisura1", "U", "Estensioni");
  };

  toolBarMenu_ = nuovaBarra("ToolBarMenu");
  BarraGradiente* b = toolBarMenu_;
  comandiFile(b);
  Bottone(b, "Normativa1", "N", "Normativa");
  b->addSeparator();
  Bottone(b, "Elencoterreni1", "T", "Terreni");
  Bottone(b, "Stratigrafia1", "S", "Stratigrafia");
  Bottone(b, "Profiloterreno1", "P", "Profilo terreno");
  Bottone(b, "Falda1", "F", "Falda");
  b->addSeparator();
  Bottone(b, "Carichi1", "C", "Carichi");
  Bottone(b, "Combinazionidicarico1", "Cb", "Combinazioni");
  b->addSeparator();
  Bottone(b, "ElencoTipologieRinforzi1", "R", "Definizione rinforzi");
  Bottone(b, "GeometriaTerraArmata1", "G", "Geometria");
  Bottone(b, "ProgettoVerificaRinforzi1", "PV", "Progetto / Verifica");
  b->addSeparator();
  Bottone(b, "Opzionianalisi1", "O", nullptr);
  Bottone(b, "Impostaanalisisismica1", "Si", nullptr);
  Bottone(b, "Magliadeicentri1", "M", "Definizione maglia dei centri");
  Bottone(b, "Avviaanalisi1", "An", "Avvia Analisi");
  Bottone(b, "Azzeraanalisi1", "Az", nullptr);
  Bottone(b, "Generarelazione1", "Re", nullptr);
  spaziatore(b);
  panelNormativa_ = CreaPanel("panelNormativa", b);
  panelTipologia_ = CreaPanel("panelTipologia", b);
  b->addWidget(panelNormativa_);
  b->addWidget(panelTipologia_);
  b->ImpostaGradiente(clWhite, clSilver, 1);

  // Starts a new row in the toolbar area; without the break the next bar would be placed beside
  // this one.
  addToolBarBreak();
  toolBarMenu2_ = nuovaBarra("ToolBarMenu2");
  b = toolBarMenu2_;
  comandiFile(b);
  b->addSeparator();
  Bottone(b, "Elencoterreni1", "T", "Terreni");
  Bottone(b, "Stratigrafia1", "S", "Stratigrafia");
  Bottone(b, "Profiloterreno1", "P", "Profilo terreno");
  b->addSeparator();
  Bottone(b, "Daticolata1", "D", nullptr);
  Bottone(b, "ElencoTipologieRinforzi1", "R", "Definizione rinforzi");
  Bottone(b, "GeometriaTerraArmata1", "G", "Geometria");
  Bottone(b, "ProgettoVerificaRinforzi1", "PV", "Progetto / Verifica");
  b->addSeparator();
  Bottone(b, "Opzionianalisi1", "O", nullptr);
  Bottone(b, "Avviaanalisi1", "An", "Avvia Analisi");
  Bottone(b, "Azzeraanalisi1", "Az", nullptr);
  Bottone(b, "Generarelazione1", "Re", nullptr);
  spaziatore(b);
  panelTipologia2_ = CreaPanel("panelTipologia2", b);
  b->addWidget(panelTipologia2_);
  b->ImpostaGradiente(clWhite, clMoneyGreen, 1);

  addToolBarBreak();
  toolBar1_ = nuovaBarra("ToolBar1");
  toolBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolBar1_->ImpostaGradiente(clWhite, clSilver, 1);
  // Each entry carries the address where its action is to be stored. The pointers collected in
  // bottoniDisegno_ are passed to ComandoInputGrafico and ComandoGrafica, which thus get hold of
  // the two buttons.
  for (const auto& [nome, testo, bottone] :
       {std::tuple{"Inputgrafico1", " Input Grafico ", &bottoniDisegno_.inputGrafico},
        std::tuple{"Grafica1", "      Grafica      ", &bottoniDisegno_.grafica}}) {
    Comando& c = comandiMenu_.at(nome);
    QAction* a = *bottone = toolBar1_->addAction(QString::fromUtf8(testo));
    a->setObjectName(QString(nome) + "_ToolBar1");
    // Unlike the buttons made by Bottone, these two can stay pressed, which is why they are built
    // here by hand. They still join the command's list, so Abilita and Mostra reach them.
    a->setCheckable(true);
    a->setEnabled(c.disponibile);
    connect(a, &QAction::triggered, c.azioni.front(), &QAction::trigger);
    c.azioni.append(a);
  }

  // A click on the building-code panel is the "Normativa" command.
  panelNormativa_->installEventFilter(this);
}

void TfrmMain::CreaBarraStato() {
  auto* testo = new QLabel("Velmo 14.0 - Terre Armate", this);
  statusBar()->addWidget(testo, 1);
  auto* destra = new QWidget(this);
  destra->setFixedWidth(LarghezzaPanelStato);
  auto* riga = new QHBoxLayout(destra);
  riga->setContentsMargins(2, 0, 2, 0);
  labelM_ = new QLabel("--", destra);
  labelM_->setObjectName("LabelM");
  meter_ = new QProgressBar(destra);
  meter_->setObjectName("Meter");
  riga->addWidget(labelM_);
  riga->addWidget(meter_, 1);
  // A permanent widget keeps its place on the right and is not covered by temporary status
  // messages, so the progress display stays visible.
  statusBar()->addPermanentWidget(destra);
}

// --- State of the commands ---

QAction* TfrmMain::Azione(const QString& nome) const {
  const auto it = comandiMenu_.find(nome);
  // An unknown name gives a null pointer, not an exception, so callers with a name that may not
  // exist have to test the result.
  return it == comandiMenu_.end() ? nullptr : it->second.azioni.front();
}

QList<QAction*> TfrmMain::Bottoni(const QString& nome) const {
  const auto it = comandiMenu_.find(nome);
  if (it == comandiMenu_.end()) return {};
  // Skips the menu action at the front and returns only the toolbar copies; a command without
  // buttons gives an empty list.
  return it->second.azioni.mid(1);
}

QStringList TfrmMain::NomiComandi() const {
  QStringList nomi;
  for (const auto& [nome, comando] : comandiMenu_) nomi << nome;
  return nomi;
}

QMenu* TfrmMain::Menu(const QString& nome) const {
  const auto it = menu_.find(nome);
  return it == menu_.end() ? nullptr : it->second;
}

void TfrmMain::Abilita(const char* nome, bool abilitato) {
  const Comando& c = comandiMenu_.at(nome);
  // Both conditions are needed: a command without a handler stays disabled whatever the state asks
  // for. A name that is not registered throws in the line above.
  for (QAction* a : c.azioni) a->setEnabled(c.disponibile && abilitato);
}

void TfrmMain::Mostra(const char* nome, bool visibile) {
  // Acts on the menu item and on its buttons together, so a command hidden in the menu does not
  // remain on a bar.
  for (QAction* a : comandiMenu_.at(nome).azioni) a->setVisible(visibile);
}

void TfrmMain::AggiornaStatoComandi() {
  // Hiding an action sends events to this window: no second pass meanwhile.
  if (aggiornando_ || !pronto_) return;
  // Marks the update as running, so the events caused by the changes below return at once from the
  // nested call.
  aggiornando_ = true;
  // The whole state is computed once from one picture of the situation, then applied. The rules
  // themselves belong to CalcolaStatoComandi; this method only maps its results to menus and
  // commands.
  const StatoComandi s = CalcolaStatoComandi(SituazioneCorrente());
  Abilita("Azzeraanalisi1", s.azzeraAnalisi);
  menu_.at("MenuRisultati")->menuAction()->setEnabled(s.menuRisultati);
  menu_.at("MenuRisultatiSpostamenti")->menuAction()->setEnabled(s.menuRisultatiSpostamenti);
  Abilita("GestioneModelli1", s.gestioneModelli);
  Abilita("Elencocombinazioni1", s.elencoCombinazioni);
  menu_.at("MenuVerificheComposte")->menuAction()->setEnabled(s.verificheComposte);
  menu_.at("MenuVerificheRinforzi")->menuAction()->setEnabled(s.verificheRinforzi);
  for (const char* nome : {"SpostamentiStatica1", "TensioniInterfacceStatica1", "SforziRinforziStatica1"})
    Abilita(nome, s.risultatiStatici);
  for (const char* nome :
       {"SintesiDinamica1", "SpostamentiDinamica1", "SforziRinforziDinamica1", "TensioniInterfacceDinamica1"})
    Abilita(nome, s.risultatiDinamici);
  Abilita("Autovalori1", s.autovalori);
  Abilita("Azzeramodelli1", s.azzeraModelli);
  Mostra("Daticolata1", s.datiColata);
  // Visibility and enabling are separate: MenuRisultatiSpostamenti is shown or hidden here, while
  // the line near the top decides whether it can be opened.
  for (const char* nome : {"MenuModelloSpostamenti", "MenuRisultatiSpostamenti", "MenuCarichi"})
    menu_.at(nome)->menuAction()->setVisible(s.comandiSpinta);
  for (const char* nome : {"GestioneAccelerogrammi1", "Impostaanalisisismica1", "Magliadeicentri1"})
    Mostra(nome, s.comandiSpinta);
  Mostra("VerificheDoppioCuneo1", s.verificheDoppioCuneo);
  aggiornando_ = false;
}

bool TfrmMain::event(QEvent* evento) {
  // The state is refreshed before each event the window handles, so a change that sent no message
  // is picked up too. This runs very often, so the computation has to stay light, and the guard in
  // AggiornaStatoComandi is what stops recursion.
  AggiornaStatoComandi();
  return QMainWindow::event(evento);
}

bool TfrmMain::eventFilter(QObject* oggetto, QEvent* evento) {
  if (oggetto == panelNormativa_ && evento->type() == QEvent::MouseButtonRelease) {
    QAction* normativa = Azione("Normativa1");
    // The click goes through the menu action, so the panel obeys the same enabling as the command.
    // The release is consumed in either case.
    if (normativa->isEnabled()) normativa->trigger();
    return true;
  }
  return QMainWindow::eventFilter(oggetto, evento);
}

void TfrmMain::MostraNormativa() {
  const std::string t = TestoNormativa(DatiProgetto.normativa);
  // An empty text means there is nothing to show for this code, and the panel keeps what it had.
  if (!t.empty()) panelNormativa_->setText(Testo(t));
}

void TfrmMain::MostraTipologia() {
  const std::string t = TestoTipologia(DatiProgetto.tipoStruttura);
  if (!t.empty()) panelTipologia_->setText(Testo(t));
  // The second bar's panel copies the first, also when no new text was set, so the two stay equal
  // whichever bar is visible.
  panelTipologia2_->setText(panelTipologia_->text());
}

void TfrmMain::AggiornaMenuTipologia() {
  const VisibilitaTipologia v = CalcolaVisibilitaTipologia(DatiProgetto.tipoStruttura);
  // The two main bars exclude each other: the same flag shows one and hides the other.
  toolBarMenu_->setVisible(v.barraSpinta);
  toolBarMenu2_->setVisible(!v.barraSpinta);
  for (const char* nome : {"Falda1", "Normativa1", "SintesiRinforzi1", "Meccanismiecombinazionicritiche1"})
    Mostra(nome, v.soloSpinta);
  // Only visibility is set here; whether this menu can be opened is decided in
  // AggiornaStatoComandi. The items shown or hidden by the two methods are distinct, so neither
  // undoes the other.
  menu_.at("MenuVerificheComposte")->menuAction()->setVisible(v.soloSpinta);
  for (const char* nome : {"Verificheimpatti1", "Verificherinforziimpatti1"}) Mostra(nome, v.soloColate);
  AggiornaStatoComandi();
}

void TfrmMain::AggiornaFileRecenti() {
  QMenu* file = menu_.at("MenuFile");
  for (QAction* a : voceRecenti_) {
    file->removeAction(a);
    // Deletion is deferred because the list may be rebuilt while the triggered signal of one of
    // these very actions is still being delivered.
    a->deleteLater();
  }
  voceRecenti_.clear();
  const auto& voci = comandi_.Recenti().Voci();
  // With no recent files the menu is left without entries. A separator made earlier stays, as it
  // is created once and reused.
  if (voci.empty()) return;
  if (!separatoreFile_) {
    separatoreFile_ = file->addSeparator();
    separatoreFile_->setObjectName("separatorefile");
  }
  for (size_t i = 0; i < voci.size(); ++i) {
    QString testo = QString::fromStdString(voci[i]);
    // A literal '&' of a path is no accelerator marker.
    QAction* a = file->addAction(testo.replace('&', "&&"));
    a->setObjectName(QStringLiteral("FileRecente%1").arg(i));
    // The handler captures the position in the list, not the path. The entries must therefore be
    // rebuilt when the list changes, or an old item would open whichever file has taken its place.
    const int indice = static_cast<int>(i);
    connect(a, &QAction::triggered, this, [this, indice] { comandi_.ApriRecente(indice); });
    voceRecenti_.append(a);
  }
}

// --- The change message ---

void TfrmMain::RiceviTipoMsg(int bits, int /*tag*/) {
  // The counts the file stores follow the arrays, which every reader uses.
  assert(DatiProgetto == DatiAllineati(ProgettoCorrente));
  // A first refresh before any window reacts to the message; the one at the end accounts for what
  // the steps in between have cleared.
  AggiornaStatoComandi();
  if (bits & MSG_DATACNG) DatiModificati = 1;
  if (bits & MSG_AZZERAANA) {
    // The error window is closed before the list is emptied, and the model manager before the
    // models are cleared, so neither is left open on data that is going away.
    if (frmErrori) frmErrori->close();
    SvuotaErrori();
    if (frmGestioneModelli) frmGestioneModelli->close();
    AzzeraModelli();
    AzzeraAnalisi(1, 1);
    ChiudiRisultati();
  }
  // A one-shot request, raised by Azzeramodelli1Click before it sends its message. The model
  // windows close first, then the models go, and the flag is lowered so that the next message does
  // not clear them again.
  if (FlagAzzeraModelli == 1) {
    ChiudiFinestreModello();
    AzzeraModelli();
    FlagAzzeraModelli = 0;
  }
  // Also a one-shot flag: the drawing and the model windows are refreshed once for a changed
  // model. It is tested after the clearing above, so they redraw what is left.
  if (FlagModelloCambiato == 1) {
    if (frmGrafica) frmGrafica->update();
    AggiornaFinestreModello();
    FlagModelloCambiato = 0;
  }
  AggiornaGrafica(bits);
  AggiornaInputGrafico(bits);
  // Either bit is enough, since the lists depend on the data and on how it is displayed. Messages
  // with neither bit skip the reload.
  if (bits & (MSG_GRAPH | MSG_DATACNG)) AggiornaElenchi();
  AggiornaStatoComandi();
}

void TfrmMain::AggiornaElenchi() {
  // The lists show the project and the units as they are now: a change made
  // elsewhere (another window, the units, another project) reaches them too.
  if (frmTerreni) frmTerreni->Aggiorna();
  if (frmStratigrafia) frmStratigrafia->Aggiorna();
  if (frmElencoTipiRinforzi) frmElencoTipiRinforzi->Aggiorna();
  if (frmElencoRinforzi) frmElencoRinforzi->Aggiorna();
}

// --- Background ---

void TfrmMain::ClickSfondo(Qt::MouseButton bottone, Qt::KeyboardModifiers modificatori) {
  // The background editor opens only on Shift with the left button; other clicks on the empty area
  // do nothing.
  if (bottone != Qt::LeftButton || !(modificatori & Qt::ShiftModifier)) return;
  GradienteSfondo& sfondo = SfondoPerTipologia(DatiProgetto.tipoStruttura);
  // The dialog edits the gradient in place through the reference, so this copy is the only way
  // back when it is cancelled.
  const GradienteSfondo prima = sfondo;
  bool accettato;
  {
    TfrmColorForm dialogo(this, sfondo);
    accettato = dialogo.exec() == QDialog::Accepted;
  }
  if (!accettato) {
    sfondo = prima;
    return;
  }
  ApplicaSfondoBarra();
  area_->viewport()->update();
}

void TfrmMain::ApplicaSfondoBarra() {
  const GradienteSfondo& s = SfondoPerTipologia(DatiProgetto.tipoStruttura);
  // The bar takes the gradient of the background only when that gradient asks for it; otherwise it
  // returns to the colours set in the constructor. This concerns toolBarMenu_ alone, while the
  // second bar keeps its own gradient.
  if (s.ApplicaBarra == 1)
    toolBarMenu_->ImpostaGradiente(s.Colore1, s.Colore2, s.Direzione);
  else
    toolBarMenu_->ImpostaGradiente(barraColore1_, barraColore2_, barraDirezione_);
}

// --- Project commands and the main window ---

std::optional<fs::path> TfrmMain::ScegliFileDaAprire() {
  // When sceltaFile is set it replaces the chooser altogether. Its argument tells the two uses
  // apart: false for opening, true for saving.
  if (sceltaFile) return sceltaFile(false);
  QFileDialog d(this, "Apri file Velmo", ".", "File di dati Velmo (*.vlm)");
  // A name that is not there is taken, and the command tells whether an
  // interrupted save would make it; a platform's chooser may refuse one.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setFileMode(QFileDialog::AnyFile);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  // A name typed without an extension gets this one, so "prova" becomes "prova.vlm".
  d.setDefaultSuffix("vlm");
  // Has to follow the choice of Qt's own dialog: the name box and the folder model are looked up
  // among its child widgets, and a native chooser does not have them.
  ProponiProgettiDaCompletare(d);
  // Cancelling and an empty selection both give nullopt, which tells the caller that no file was
  // chosen.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return fs::path(d.selectedFiles().front().toStdString());
}

std::optional<fs::path> TfrmMain::ScegliFileTesto() {
  if (sceltaFileTesto) return sceltaFileTesto();
  QFileDialog d(this, "Importa file txt ZEF 11", ".", "File testo (*.txt)");
  // Here the file must exist, unlike in the project chooser, which also takes a name that is not
  // there.
  d.setFileMode(QFileDialog::ExistingFile);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setDefaultSuffix("txt");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return fs::path(d.selectedFiles().front().toStdString());
}

std::optional<fs::path> TfrmMain::ScegliFileDaSalvare() {
  if (sceltaFile) return sceltaFile(true);
  QFileDialog d(this, "Salva con nome", ".", "File di dati Velmo (*.vlm)");
  d.setAcceptMode(QFileDialog::AcceptSave);
  // The save asks before it replaces anything, and about the folder it
  // writes in: the chosen file's own is seldom what goes.
  d.setOption(QFileDialog::DontConfirmOverwrite);
  d.setDefaultSuffix("vlm");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return fs::path(d.selectedFiles().front().toStdString());
}

void TfrmMain::ChiudiRisultati() {
  // Also reached from RiceviTipoMsg when the analysis is cleared and from ChiudiFinestreDati, so
  // it has to work when none of these windows is open.
  if (frmErrori) frmErrori->close();
  ChiudiFinestreVerifiche();
  ChiudiFinestreSuperfici();
  ChiudiFinestreModello();
}

void TfrmMain::ChiudiFinestreDati() {
  ChiudiRisultati();
  ChiudiFinestreTerreno();
  if (frmCarichiTer) frmCarichiTer->close();
  if (frmDatiGen) frmDatiGen->close();
  // Recorded before the loop below closes the window, because ProgettoLetto uses it to decide
  // whether to bring the graphical input back for the next project.
  inputGraficoAperto_ = !frmInputGrafico.isNull();
  // The loop walks a copy of the list, since closing and deleting windows changes the one the area
  // keeps. A window that refuses to close is not deleted.
  const auto figlie = area_->subWindowList();
  for (auto it = figlie.rbegin(); it != figlie.rend(); ++it) {
    // Gone now rather than at the next turn of the event loop: the drawing
    // window shown for the next project must be a new one, not this one.
    if ((*it)->close()) delete *it;
  }
}

// Everything that depends on the structure type is refreshed here: panels, bars and menus, lists,
// and the background, whose gradient is chosen by type.
void TfrmMain::TipologiaCambiata() {
  MostraNormativa();
  MostraTipologia();
  AggiornaMenuTipologia();
  AggiornaElenchi();
  area_->viewport()->update();
}

void TfrmMain::FileCambiato() {
  // The title is composed again from the current file, and the recent list is rebuilt because its
  // entries work by position.
  setWindowTitle(Testo(TitoloFinestra()));
  AggiornaFileRecenti();
  AggiornaStatoComandi();
}

void TfrmMain::ProgettoLetto() {
  // The graphical input comes back when it was open; the graphics window
  // always opens, in front. The result windows an open shows come with their
  // own windows.
  if (inputGraficoAperto_) ComandoInputGrafico(this, bottoniDisegno_);
  ComandoGrafica(this, bottoniDisegno_);
  // Result windows open only when the project just read says it holds results.
  if (DatiProgetto.risultatiPresenti == 1) MostraRisultatiEsterni(this);
  AggiornaStatoComandi();
}

void TfrmMain::closeEvent(QCloseEvent* evento) {
  // The project commands may refuse the closing; the event is then ignored and the window stays
  // open with nothing released.
  if (!comandi_.PuoChiudere()) {
    evento->ignore();
    return;
  }
  // Windows are closed before the working project and the current model are released, so that none
  // is left showing a model that no longer exists.
  ChiudiFinestreDati();
  ChiudiLavoro();
  LiberaModelloCorrente(0);
  evento->accept();
}

// --- Commands ---

void TfrmMain::Nuovo1Click() { comandi_.Nuovo(); }
void TfrmMain::Apri1Click() { comandi_.Apri(); }
void TfrmMain::Salva1Click() { comandi_.Salva(); }
void TfrmMain::Salvaconnome1Click() { comandi_.SalvaConNome(); }

void TfrmMain::ImportafileZEF111Click() { comandi_.ImportaTesto(); }

void TfrmMain::Opzioniletturafile1Click() {
  TfrmOpzLettura d(this);
  d.exec();
}

// Goes through closeEvent, so leaving from the menu can be refused in the same way as closing the
// window.
void TfrmMain::Esci1Click() { close(); }

void TfrmMain::Avviaanalisi1Click() { AvviaAnalisi(); }

void TfrmMain::Azzeraanalisi1Click() {
  if (MessaggioConRisposta("Azzerare l'analisi ?", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  // Nothing is cleared here: the message returns to RiceviTipoMsg, where MSG_AZZERAANA empties
  // errors, models and analysis and closes the result windows, and MSG_DATACNG marks the project
  // as modified.
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM);
}

void TfrmMain::Daticolata1Click() { ComandoDatiColata(this); }
void TfrmMain::Unitadimisura1Click() { ComandoUnitaMisura(this); }
void TfrmMain::Conversioniunitadimisura1Click() { ComandoConversione(this); }
void TfrmMain::ElencoTipologieRinforzi1Click() { ComandoElencoTipiRinforzi(this); }
void TfrmMain::ProgettoVerificaRinforzi1Click() { ComandoGeomRinforzi(this); }
void TfrmMain::Elencorinforzi1Click() { ComandoElencoRinforzi(this); }
void TfrmMain::Grafica1Click() { ComandoGrafica(this, bottoniDisegno_); }
void TfrmMain::Inputgrafico1Click() { ComandoInputGrafico(this, bottoniDisegno_); }
// The panel holds a copy of the text, so it is rewritten after the dialog; after a cancelled one
// this just sets the same text again.
void TfrmMain::Normativa1Click() { ComandoNormativa(this); MostraNormativa(); }
void TfrmMain::Impostaanalisisismica1Click() { ComandoOpzSisma(this); }
void TfrmMain::Magliadeicentri1Click() { ComandoMagliaCentri(this); }
void TfrmMain::Elencoterreni1Click() { ComandoElencoTerreni(this); }
void TfrmMain::Stratigrafia1Click() { ComandoStratigrafia(this); }
void TfrmMain::Falda1Click() { ComandoFalda(this); }
void TfrmMain::GeometriaTerraArmata1Click() { ComandoGeometriaTerraArmata(this); }
void TfrmMain::Profiloterreno1Click() { ComandoProfiloTerreno(this); }
void TfrmMain::Carichi1Click() { ComandoCarichi(this); }
void TfrmMain::Generali1Click() { ComandoDatiGenerali(this); }
void TfrmMain::Opzionianalisi1Click() { ComandoOpzioniAnalisi(this); }
void TfrmMain::Combinazionidicarico1Click() { ComandoCombinazioni(this); }
void TfrmMain::Elencocombinazioni1Click() { ComandoElencoCombinazioni(this); }
void TfrmMain::GestioneAccelerogrammi1Click() { ComandoGestioneAccelerogrammi(this, NomeFileProgetto); }

void TfrmMain::Visualizzaerrori1Click() {
  // Without recorded errors there is nothing to show and no window is created.
  if (ErroriCalcolo.empty()) return;
  // The result of new is not kept: the constructor is relied on to set frmErrori, which is used on
  // the next line. A window already open is reused and brought to the front.
  if (!frmErrori) new TfrmErrori(this, -1, 1);
  frmErrori->show();
  frmErrori->raise();
}

void TfrmMain::Chiudirisultati1Click() { ChiudiRisultati(); }

void TfrmMain::Visualizzatuttiirisultati1Click() {
  // The handlers are called directly and not through their actions, so the enabled state of the
  // menu plays no part; what limits them is the tests inside each handler.
  VerificheEsterne1Click();
  DettagliRinforzi1Click();
  // For this structure type only the external checks, the reinforcement details and the impact
  // checks are opened. The remaining windows belong to the other types.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) {
    Verificheimpatti1Click();
    return;
  }
  SintesiRinforzi1Click();
  Tuttelesuperfici1Click();
  SintesiComposte1Click();
  VerificheDoppioCuneo1Click();
  Meccanismiecombinazionicritiche1Click();
}
bool TfrmMain::CompostePresenti() {
  // Composite results need both a structure type other than the impact one and the rotational
  // mechanism switched on in the analysis options. With either missing, the two commands that use
  // this test do nothing.
  return DatiProgetto.tipoStruttura != STRUTTURA_IMPATTO_COLATE && OpzioniAnalisi.meccanismoRotazionale;
}

void TfrmMain::SintesiComposte1Click() {
  if (CompostePresenti()) MostraVerificheDoppioCuneo(this, 1);
}
void TfrmMain::Tuttelesuperfici1Click() {
  if (CompostePresenti()) MostraRisultatiComposti(this);
}
void TfrmMain::VerificheDoppioCuneo1Click() {
  // The test matters when this is called from Visualizzatuttiirisultati1Click, which does not look
  // at whether the menu item is visible.
  if (OpzioniAnalisi.meccanismoDoppioCuneo) MostraVerificheDoppioCuneo(this, 0);
}
void TfrmMain::Meccanismiecombinazionicritiche1Click() { MostraSintesiSuperfici(this); }

void TfrmMain::VerificheEsterne1Click() { MostraRisultatiEsterni(this); }
void TfrmMain::Verificheimpatti1Click() { MostraRisultatiImpatti(this); }
void TfrmMain::Verificherinforziimpatti1Click() { MostraDettagliVerificheInterne(this); }
void TfrmMain::SintesiRinforzi1Click() { MostraSintesiVerificheInterne(this); }
void TfrmMain::DettagliRinforzi1Click() { MostraDettagliVerificheInterne(this); }

void TfrmMain::Azzeramodelli1Click() {
  if (MessaggioConRisposta("Azzerare i modelli presenti ?", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
  // The flag has to be raised before the message is sent, because RiceviTipoMsg reads it while
  // handling that message. MSG_AZZERAANA is not sent, so the analysis results are kept and only
  // the models go.
  FlagAzzeraModelli = 1;
  InviaTipoMsg(MSG_DATACNG);
}

void TfrmMain::ChiudiFinestre1Click() { ChiudiFinestreDati(); }

void TfrmMain::GestioneModelli1Click() { ApriGestioneModelli(this); }

// --- "Risultati Spostamenti": each item asks for the analysis its window shows ---

namespace {

bool ConModello() { return ModelloCorrente != nullptr; }
// The pointer is tested first, so without a current model the answer is false and the model is not
// read. ConDinamica follows the same pattern.
bool ConModale() { return ModelloCorrente && ModelloCorrente->modale; }
bool ConDinamica() { return ModelloCorrente && ModelloCorrente->dinamica; }

}  // namespace

void TfrmMain::SintesiStatica1Click() {
  if (ConModello()) ApriRisultatiModello(this);
}

void TfrmMain::SpostamentiStatica1Click() {
  if (ConModello()) ApriSpostamentiBlocchi(this);
}

void TfrmMain::SforziRinforziStatica1Click() {
  // Static and dynamic forces share one window function: the second argument is 0 here and 1 in
  // SforziRinforziDinamica1Click.
  if (ConModello()) ApriSforziRinforziModello(this, 0, nullptr);
}

void TfrmMain::TensioniInterfacceStatica1Click() {
  if (ConModello()) ApriTensioniInterfacce(this, 0);
}

void TfrmMain::Autovalori1Click() {
  // Requires a model that has the modal analysis; a model alone is not enough for this window.
  if (ConModale()) ApriAutovalori(this);
}

void TfrmMain::SintesiDinamica1Click() {
  if (ConDinamica()) ApriRisultatiDinamica(this);
}

void TfrmMain::SpostamentiDinamica1Click() {
  if (ConDinamica()) ApriSpostamentiDinamica(this, nullptr);
}

void TfrmMain::SforziRinforziDinamica1Click() {
  if (ConDinamica()) ApriSforziRinforziModello(this, 1, nullptr);
}

void TfrmMain::TensioniInterfacceDinamica1Click() {
  if (ConModello()) ApriTensioniInterfacce(this, 1);
}

// A live editor: the options are written as they are edited and "Annulla"
// keeps them too. Accepted and changed, they mark the project modified.
void TfrmMain::OpzioniAnalisiModello1Click() {
  // A byte image of the options before editing. Comparing images finds a change in any saved
  // option without naming the fields one by one.
  const std::vector<uint8_t> prima = ImmagineSalvata(OpzioniModello);
  bool accettato;
  {
    TfrmOpzAnaModello d(this);
    accettato = d.exec() == QDialog::Accepted;
  }
  // The comparison runs after the dialog has been destroyed, so whatever its fields still write on
  // closing is included. Accepting without a change sends nothing, and the project is not marked
  // as modified.
  if (accettato && ImmagineSalvata(OpzioniModello) != prima) InviaTipoMsg(MSG_DATACNG);
}

bool TfrmMain::ApriDocumento(const QString& file) {
  // A function set in apriConShell takes the place of the desktop, and its answer is returned as
  // the outcome.
  return apriConShell ? apriConShell(file) : ApriConIlDesktop(file);
}

void TfrmMain::Generarelazione1Click() {
  std::unique_ptr<FrmGenRelBase> d;
  // The calculation type picks the report dialog: 1, the design calculation, uses TfrmGenRel2, and
  // any other value uses TfrmGenRel. Both are handled through their common base from here on.
  if (DatiProgetto.tipoCalcolo == 1)
    d = std::make_unique<TfrmGenRel2>(this);
  else
    d = std::make_unique<TfrmGenRel>(this);
  // Has to be set before exec, since the dialog can ask to open a document only while it is
  // running. The lambda refers to this window, which outlives the local dialog.
  d->apri = [this](const QString& file) { return ApriDocumento(file); };
  d->exec();
}

// Owned by the application, as the report dialogs' styles are.
void TfrmMain::Formatorelazione1Click() {
  TfrmFRel d;
  d.exec();
}

void TfrmMain::EsportadatiKANDRO1Click() {
  // The chooser function and the opener are handed over, so the export uses the same ApriDocumento
  // as the reports. Whether the document opened is not checked here.
  EsportaSchedaSismaQt(this, sceltaFileScheda, [this](const QString& file) { ApriDocumento(file); });
}

void TfrmMain::Temi1Click() {
  TfrmChangeTheme d(this);
  d.exec();
}

void TfrmMain::Indice1Click() { ApriHelp(1); }
void TfrmMain::Richiamiteorici1Click() { ApriHelp(2); }

void TfrmMain::ApriConShell(const char* file) {
  // The name is resolved against the current working directory, not the program's folder: with
  // /dati as current directory, ManualeVELMO.pdf becomes /dati/ManualeVELMO.pdf.
  const QString percorso = QDir::current().absoluteFilePath(QString::fromUtf8(file));
  const bool aperto =
      apriConShell ? apriConShell(percorso) : QDesktopServices::openUrl(QUrl::fromLocalFile(percorso));
  // The message gives the short name as passed in and not the full path. It appears whether the
  // failure came from apriConShell or from the desktop.
  if (!aperto) Messaggio(std::string("Impossibile aprire ") + file);
}

void TfrmMain::ManualePDF1Click() { ApriConShell("ManualeVELMO.pdf"); }

// The converter writes the text that the import reads; nothing is awaited.
void TfrmMain::ConvertifileZEF111Click() { ApriConShell("ConvertZEF11.exe"); }

// Reached from the Help menu and also from the first paint of the client area, where AboutMostrato
// keeps it from opening twice.
void TfrmMain::Informazioni1Click() {
  TfrmAbout d(this);
  d.exec();
}

void TfrmMain::Riferimentiprogetto1Click() {
  TfrmAbout2 d(this);
  d.exec();
}
