/*
 * Runs the graphical input window, where the project's input is drawn and edited. The toolbar
 * commands change the state held in ig_ (mode, action, view, current condition) and then ask for a
 * repaint; paintEvent maps the canvas and lets ig_ draw. Export, clipboard and page preview reuse
 * the same drawing call on other canvases. The editors opened by the modify command are supplied
 * from outside through ImpostaEditoriInputGrafico. The open window is reached through one global
 * pointer, which the functions at the end use to create, show and refresh it.
 */
#include "drawing/ui/FrmInputGrafico.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <string>

#include "drawing/DidascaliaDisegno.h"
#include "drawing/ui/FinestraDisegno.h"
#include "drawing/ui/FrmElencoDida.h"
#include "drawing/ui/FrmFont.h"
#include "drawing/ui/FrmGriglia.h"
#include "drawing/ui/FrmPreview.h"
#include "drawing/ui/UscitaDisegno.h"
#include "drawing/ui/FrmOpzQuote.h"
#include "geometry/QV_Dxf.h"
#include "model/CarichiGeometria.h"
#include "model/CarichiModifica.h"
#include "model/Progetto.h"
#include "model/ui/FrmCarProf.h"
#include "model/ui/FrmCarichiTer.h"
#include "model/ui/FrmNomeCond.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"
#include "platform/TipoMsg.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/ColoriQt.h"

namespace fs = std::filesystem;

// The window deletes itself on closing, and a QPointer then becomes null by itself. That is how
// the next command knows that it must create a new one.
QPointer<TfrmInputGrafico> frmInputGrafico;

namespace {

constexpr int CONTESTO_HELP = 85;

// Entries may be empty, so each one is tested before it is called.
EditoriInputGrafico editori;

QWidget* Principale(QWidget* w) {
  QWidget* p = w->window();
  return p ? p : w;
}

}  // namespace

// Replaces the whole set at once: an entry left empty in the new set switches off the editor that
// was there.
void ImpostaEditoriInputGrafico(const EditoriInputGrafico& e) { editori = e; }

TfrmInputGrafico::TfrmInputGrafico(QWidget* owner) : QWidget(owner) {
  setObjectName("frmInputGrafico");
  setWindowTitle("Input Grafico");
  setAttribute(Qt::WA_DeleteOnClose);
  // Qt no longer erases the background before painting, so paintEvent must fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Mouse moves arrive even with no button held down.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(320, 240);
  frmInputGrafico = this;

  // True only for a confirmed dialog, so the caller can tell an edited load from a cancelled one.
  ig_.servizi.modificaCarico = [this](CaricoProfilo& c) {
    TfrmCarProf d(this, c);
    return d.exec() == QDialog::Accepted;
  };
  ig_.servizi.aggiornaCarichi = [] {
    if (frmCarichiTer) frmCarichiTer->AggiornaCondizione();
  };
  // The set is read when the call is made, not now, so editors supplied after the window was
  // created are used too.
  ig_.servizi.aggiornaProfilo = [] {
    if (editori.aggiornaProfilo) editori.aggiornaProfilo();
  };
  // The bars must exist before the first ImpostaModo, which goes through the action groups and
  // writes to the condition label.
  CreaBarre();

  if (DatiProgetto.tipoStruttura != STRUTTURA_SPINTA) {
    // Of the mode buttons only btGeom is left, so the window stays in the block mode set below.
    // The actions are found by object name: renaming one in CreaBarre would leave it visible
    // without any error.
    for (const char* n : {"btProfilo", "btCar", "btMaglia", "btFalda", "ToolButton1", "btCondP", "btCondS", "btNomeCond"})
      if (QAction* a = findChild<QAction*>(n)) a->setVisible(false);
    // A widget in a toolbar is shown and hidden through its action, so the action is hidden and
    // not the label.
    if (QAction* a = findChild<QAction*>("panelTipo")) a->setVisible(false);
    ImpostaModo(MODO_BLOCCO);
  } else {
    ImpostaModo(MODO_PROFILO);
  }
}

TfrmInputGrafico::~TfrmInputGrafico() = default;

// The object name matters beyond this call: findChild uses it later to hide, enable or uncheck the
// action. Without a hint Qt shows the text as the tooltip.
QAction* TfrmInputGrafico::Azione(QToolBar* barra, const char* nome, const char* testo, const char* suggerimento) {
  QAction* a = barra->addAction(QString::fromUtf8(testo));
  a->setObjectName(nome);
  if (suggerimento) a->setToolTip(QString::fromUtf8(suggerimento));
  return a;
}

void TfrmInputGrafico::CreaBarre() {
  barraSopra_ = new QToolBar(this);
  barraSopra_->setObjectName("ToolBarUp");
  barraDestra_ = new QToolBar(this);
  barraDestra_->setObjectName("ToolBarR");
  barraDestra_->setOrientation(Qt::Vertical);
  barraSotto_ = new QToolBar(this);
  barraSotto_->setObjectName("ToolBarDown");
  for (QToolBar* b : {barraSopra_, barraDestra_, barraSotto_}) {
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoFillBackground(true);
  }

  // Modes.
  modi_ = new QActionGroup(this);
  const struct {
    const char* nome;
    const char* testo;
    const char* suggerimento;
    int modo;
  } modi[] = {{"btProfilo", "Profilo", "Profilo terreno", MODO_PROFILO},
              {"btFalda", "Falda", "Falda", MODO_FALDA},
              {"btGeom", "Geometria", "Geometria terra rinforzata", MODO_BLOCCO},
              {"btCar", "Carichi", "Carichi ", MODO_CARICHI},
              {"btMaglia", "Maglia", "Maglia dei centri", MODO_MAGLIA}};
  for (const auto& m : modi) {
    QAction* a = Azione(barraSopra_, m.nome, m.testo, m.suggerimento);
    a->setCheckable(true);
    // The mode travels with its button, so that ImpostaModo can find the one to press when the
    // mode is set from code.
    a->setData(m.modo);
    modi_->addAction(a);
    // Connected to triggered, which setChecked does not emit: ImpostaModo can check the buttons
    // without calling itself again.
    connect(a, &QAction::triggered, this, [this, modo = m.modo] { ImpostaModo(modo); });
  }
  // The separator is named because the constructor hides it together with the buttons.
  barraSopra_->addSeparator()->setObjectName("ToolButton1");
  connect(Azione(barraSopra_, "btCondP", "<"), &QAction::triggered, this, &TfrmInputGrafico::CondizionePrecedente);
  connect(Azione(barraSopra_, "btCondS", ">"), &QAction::triggered, this, &TfrmInputGrafico::CondizioneSuccessiva);
  panelTipo_ = new QLabel("---", barraSopra_);
  panelTipo_->setObjectName("panelTipoEtichetta");
  panelTipo_->setMinimumWidth(240);
  barraSopra_->addWidget(panelTipo_)->setObjectName("panelTipo");
  connect(Azione(barraSopra_, "btNomeCond", "Condizione"), &QAction::triggered, this,
          &TfrmInputGrafico::ModificaCondizione);

  // Actions: at most one of insert, move and delete down.
  azioni_ = new QActionGroup(this);
  azioni_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const struct {
    const char* nome;
    const char* testo;
    int azione;
  } azioni[] = {{"btIns", "Inserisci", AZIONE_INSERISCI},
                {"btMod", "Modifica", AZIONE_MODIFICA},
                {"btMove", "Sposta", AZIONE_SPOSTA},
                {"btDel", "Elimina", AZIONE_ELIMINA}};
  for (const auto& a : azioni) {
    QAction* b = Azione(barraDestra_, a.nome, a.testo);
    // This command opens an editor at once instead of waiting for the mouse, so it has no down
    // state and stays out of the group.
    if (a.azione != AZIONE_MODIFICA) {
      b->setCheckable(true);
      azioni_->addAction(b);
    }
    connect(b, &QAction::triggered, this, [this, azione = a.azione, b] {
      if (azione == AZIONE_MODIFICA) {
        Modifica();
      } else {
        // When triggered arrives the button already has its new state: a second click on a pressed
        // button finds it up and clears the action.
        ImpostaAzione(b->isChecked() ? azione : AZIONE_NESSUNA);
      }
    });
  }
  QAction* delCond = Azione(barraDestra_, "btDelCond", "Elimina tutti");
  delCond->setCheckable(true);
  connect(delCond, &QAction::triggered, this, [this, delCond] {
    EliminaCarichiCondizione();
    // The deletion is finished by now, so the button comes back up; it does not mark a lasting
    // action.
    delCond->setChecked(false);
  });

  // View and output.
  static const char* const zoom[][2] = {{"Zoomp", "Zoom +"}, {"Zoomm", "Zoom -"}, {"Zoomf", "Zoom finestra"},
                                        {"ZoomD1", "Zoom dinamico"}, {"Zoomt", "Zoom tutto"}};
  // The row number in the table is what Zoom receives as its command, so the order of the rows
  // must agree with the ZOOM_ constants. The count passed must match the rows as well.
  BottoneMenu("btZoom", "PopupMenuZoom", zoom, 5, &zoomScelto_, &TfrmInputGrafico::Zoom);
  static const char* const muovi[][2] = {{"Left", "Sinistra"}, {"Right", "Destra"}, {"Up", "Su"}, {"Down", "Giù"}};
  // Here too the row number is the argument, this time the direction given to Muovi.
  BottoneMenu("btMuovi", "PopupMenuMuovi", muovi, 4, &muoviScelto_, &TfrmInputGrafico::Muovi);

  QAction* pan = Azione(barraSotto_, "btPan", "Pan");
  pan->setCheckable(true);
  // Connected to toggled, so it also runs when code unchecks the button. It clears modoZoomDrag in
  // both directions, and Zoom has to allow for that.
  connect(pan, &QAction::toggled, this, [this](bool giu) {
    ig_.modoZoomDrag = 0;
    ig_.modoPan = giu ? 1 : 0;
  });
  connect(Azione(barraSotto_, "btFont", "Font"), &QAction::triggered, this, &TfrmInputGrafico::Font);
  connect(Azione(barraSotto_, "btColor", "Colore"), &QAction::triggered, this, &TfrmInputGrafico::Colore);
  connect(Azione(barraSotto_, "btDxf", "Esporta"), &QAction::triggered, this, &TfrmInputGrafico::EsportaDisegno);
  connect(Azione(barraSotto_, "btDida", "Didascalia"), &QAction::triggered, this, &TfrmInputGrafico::NuovaDidascalia);
  connect(Azione(barraSotto_, "btOpz", "Opzioni"), &QAction::triggered, this, &TfrmInputGrafico::Opzioni);
  connect(Azione(barraSotto_, "ToolButton20", "Anteprima"), &QAction::triggered, this, &TfrmInputGrafico::Anteprima);
  connect(Azione(barraSotto_, "btGriglia", "Griglia", "Griglia e snap"), &QAction::triggered, this,
          &TfrmInputGrafico::Griglia);
  connect(Azione(barraSotto_, "btHelp", "Help"), &QAction::triggered, this, [] { ApriHelp(CONTESTO_HELP); });
  panel1_ = new QLabel(barraSotto_);
  panel1_->setObjectName("Panel1");
  panel1_->setMinimumWidth(220);
  barraSotto_->addWidget(panel1_);

  auto* copia = new QAction("Copia immagine", this);
  copia->setObjectName("Copiaimmagine1");
  connect(copia, &QAction::triggered, this, &TfrmInputGrafico::CopiaImmagine);
  addAction(copia);
  auto* impagina = new QAction("Impagina disegno", this);
  impagina->setObjectName("Impaginadisegno1");
  connect(impagina, &QAction::triggered, this, &TfrmInputGrafico::ImpaginaDisegno);
  addAction(impagina);
  // The actions added to the widget itself become its right-click menu.
  setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  colonna->addWidget(barraSopra_);
  auto* riga = new QHBoxLayout;
  // The stretch pushes the bar to the right edge. The space it leaves holds no widget: the drawing
  // is painted there by the window itself.
  riga->addStretch(1);
  riga->addWidget(barraDestra_);
  colonna->addLayout(riga, 1);
  colonna->addWidget(barraSotto_);
}

// The bars are children lying over the painted surface, so the size is that of the whole window
// and their sizes are given apart, for the view to allow for them.
AreaGrafica TfrmInputGrafico::Area() const {
  AreaGrafica a;
  a.larghezza = width();
  a.altezza = height();
  a.barraDestra = barraDestra_->sizeHint().width();
  a.barraSotto = barraSotto_->height();
  a.barraSopra = barraSopra_->height();
  return a;
}

// A button of the lower bar that repeats the command last chosen from its
// menu, and shows its name.
void TfrmInputGrafico::BottoneMenu(const char* nome, const char* nomeMenu, const char* const (*voci)[2], int n,
                                   int* scelto, void (TfrmInputGrafico::*esegui)(int)) {
  auto* menu = new QMenu(this);
  menu->setObjectName(nomeMenu);
  auto* gruppo = new QActionGroup(this);
  auto* bottone = new QToolButton(barraSotto_);
  for (int i = 0; i < n; ++i) {
    QAction* a = menu->addAction(QString::fromUtf8(voci[i][1]));
    a->setObjectName(voci[i][0]);
    a->setCheckable(true);
    // The first entry starts as the chosen one, in the check mark and in the text below. The
    // variable behind scelto is not set here, so it must start at 0 for a plain click to match.
    a->setChecked(i == 0);
    gruppo->addAction(a);
    // The pointer is kept by this connection and by the click below, so it must point to something
    // that lives as long as the button; the callers pass members of the window.
    connect(a, &QAction::triggered, this, [this, i, a, bottone, scelto, esegui] {
      *scelto = i;
      bottone->setText(a->text());
      (this->*esegui)(i);
    });
  }
  bottone->setObjectName(nome);
  bottone->setText(QString::fromUtf8(voci[0][1]));
  bottone->setMenu(menu);
  // The arrow opens the menu, while the rest of the button emits clicked and repeats the last
  // command.
  bottone->setPopupMode(QToolButton::MenuButtonPopup);
  connect(bottone, &QToolButton::clicked, this, [this, scelto, esegui] { (this->*esegui)(*scelto); });
  barraSotto_->addWidget(bottone);
}

// Brings the bars into line with the current mode. It must be called after each change of mode or
// condition, because the label does not follow ig_ by itself.
void TfrmInputGrafico::AggiornaComandi() {
  const bool carichi = ig_.modo == MODO_CARICHI;
  for (const char* n : {"btNomeCond", "btCondP", "btCondS", "btDelCond", "panelTipo"})
    if (QAction* a = findChild<QAction*>(n)) a->setEnabled(carichi);
  panelTipo_->setEnabled(carichi);
  panelTipo_->setStyleSheet(carichi ? "color: black" : "color: #808080");
  // Outside the loads mode the last condition stays readable, only greyed.
  panelTipo_->setText(carichi ? QString::fromStdString(ig_.TestoCondizioneCorrente()) : panelTipo_->text());
  const bool maglia = ig_.modo == MODO_MAGLIA;
  // The grid of centres can be moved but neither inserted nor deleted, so btMove is left alone.
  for (const char* n : {"btDel", "btIns"})
    if (QAction* a = findChild<QAction*>(n)) a->setEnabled(!maglia);
}

void TfrmInputGrafico::AdattaVista() {
  ig_.ImpostaVista();
  AggiornaComandi();
  update();
}

// Draws at once when given a drawing context; otherwise it stores the index for the next paint. A
// plain call clears only its own highlight: with 3 highlighted, a plain call for 2 changes nothing
// and one for 3 sets -1.
void TfrmInputGrafico::EvidenziaRinforzo(QV_Dxf* dc, int i, int evidenziato) {
  if (i < 0 || i >= TerraArmata.NumeroRinforzi()) return;
  if (dc) {
    TerraArmata.DisegnaRinforzo(dc, ScalaDisegno, i, evidenziato);
    return;
  }
  // A widget is painted only by its paint handler: the highlight is kept
  // until the next plain call and drawn there.
  if (evidenziato)
    evidenziato_ = i;
  else if (evidenziato_ == i)
    evidenziato_ = -1;
  update();
}

// --- Commands ---

void TfrmInputGrafico::ImpostaModo(int m) {
  // A refused change stops here, so buttons and view still match the old mode.
  if (!ig_.CambiaModo(m)) return;
  for (QAction* a : modi_->actions())
    if (a->data().toInt() == m) a->setChecked(true);
  // The optional exclusion of the group is what allows all its buttons to be up together.
  for (QAction* a : azioni_->actions()) a->setChecked(false);
  if (QAction* a = findChild<QAction*>("btDelCond")) a->setChecked(false);
  AdattaVista();
}

void TfrmInputGrafico::ImpostaAzione(int a) { ig_.azione = a; }

void TfrmInputGrafico::CondizionePrecedente() {
  ig_.CondizionePrecedente();
  AggiornaComandi();
  update();
}

void TfrmInputGrafico::CondizioneSuccessiva() {
  ig_.CondizioneSuccessiva();
  AggiornaComandi();
  update();
}

void TfrmInputGrafico::ModificaCondizione() {
  const int c = ig_.condizione;
  if (ig_.modo != MODO_CARICHI || c < 0 || c >= static_cast<int>(Condizioni.size())) return;
  const CondizioneCarico prima = Condizioni[static_cast<size_t>(c)];  // what the combinations were made from
  // The dialog receives only the index and so works on the live condition. The guard is created
  // before it opens, and each way out must call Concludi: false when cancelled, true when
  // accepted.
  ModificaProtetta modifica(Condizioni[static_cast<size_t>(c)]);
  bool accettato;
  {
    TfrmNomeCond d(this, c);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) {
    modifica.Concludi(false);
    return;
  }
  // The copy taken before the dialog is compared with the edited condition; the answer decides
  // both the warning and the bits sent.
  const bool perCombinazioni = CondizioneCambiataPerCombinazioni(prima, Condizioni[static_cast<size_t>(c)]);
  // With no combinations generated yet there is nothing to regenerate, so the warning is left out.
  if (perCombinazioni && !CombinazioniBase.empty()) Messaggio(MESSAGGIO_RIGENERA_COMBINAZIONI);
  // Only a change that the combinations depend on has bits of its own.
  modifica.Concludi(true, perCombinazioni ? MSG_INPUT : 0);
  AggiornaComandi();
}

void TfrmInputGrafico::EliminaCarichiCondizione() {
  if (ig_.EliminaCarichiCondizione()) update();
}

// Opens the editor that belongs to the current mode. The loads mode has no case of its own and
// falls to the default, which opens nothing.
void TfrmInputGrafico::Modifica() {
  ig_.azione = AZIONE_MODIFICA;
  for (QAction* a : azioni_->actions()) a->setChecked(false);
  QWidget* principale = Principale(this);
  switch (ig_.modo) {
    case MODO_PROFILO:
      if (editori.profilo) editori.profilo(principale);
      break;
    case MODO_FALDA:
      if (editori.falda) editori.falda(principale);
      break;
    case MODO_BLOCCO:
      if (editori.blocco) editori.blocco(principale);
      break;
    case MODO_MAGLIA:
      if (editori.maglia) editori.maglia(principale);
      break;
    default:
      break;
  }
  update();
}

void TfrmInputGrafico::NuovaDidascalia() {
  DIDASCALIA d = ig_.NuovaDidascalia();
  // The dialog edits a local copy: cancelling, or confirming an empty text, leaves the list of
  // captions untouched.
  if (!DialogoDidascalia(d, CONTESTO_HELP_DIDASCALIA, nullptr, 0) || d.testo[0] == '\0') return;
  DidascalieInput.Aggiungi(d);
  update();
  if (frmElencoDida) frmElencoDida->Aggiorna();
}

void TfrmInputGrafico::ImpaginaDisegno() { ig_.ImpaginaDisegno(ig_.impaginatore); }

void TfrmInputGrafico::Opzioni() {
  {
    TfrmOpzQuote d(this, 1);
    d.exec();
  }
  // Done whether the dialog was confirmed or cancelled, and before the repaint so that the loads
  // are drawn with the new scales.
  ScaleCarichiAutomatiche(ProgettoCorrente);
  update();
}

void TfrmInputGrafico::Griglia() {
  bool accettato;
  {
    TfrmGriglia d(this);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (accettato) update();
}

// "Annulla" keeps the fonts chosen too: the drawing takes them either way.
void TfrmInputGrafico::Font() {
  {
    TfrmFont d(this, &ig_.font);
    d.exec();
  }
  ig_.CreaFont();
  ig_.ImpostaVista();
  update();
}

void TfrmInputGrafico::Colore() {
  const QColor c = QColorDialog::getColor(ColoreQt(ig_.sfondo), this);
  // A cancelled choice comes back as an invalid colour.
  if (!c.isValid()) return;
  ig_.sfondo = RGB(c.red(), c.green(), c.blue());
  update();
}

void TfrmInputGrafico::Anteprima() {
  // The preview gets this window as its source of drawings, and the mode is saved around it so
  // that the user returns to the one being edited.
  const int modo = ig_.modo;
  ApriAnteprima(Principale(this), *this, ig_.impaginatore);
  ig_.modo = modo;
  update();
}

void TfrmInputGrafico::Zoom(int comando) {
  switch (comando) {
    case ZOOM_AVANTI:
      ig_.ZoomAvanti();
      break;
    case ZOOM_INDIETRO:
      ig_.ZoomIndietro();
      break;
    case ZOOM_FINESTRA:
      // This only arms the choice of a window. The view has not changed yet, so the case returns
      // without a repaint.
      ig_.zoomArmato = 1;
      ig_.modoPan = 0;
      ig_.modoZoomDrag = 0;
      if (QAction* a = findChild<QAction*>("btPan")) a->setChecked(false);
      setCursor(Qt::CrossCursor);
      return;
    case ZOOM_TRASCINATO:
      ig_.modoPan = 0;
      if (QAction* a = findChild<QAction*>("btPan")) a->setChecked(false);
      // Must follow the unchecking of btPan: if that button was down, its toggled handler has just
      // set modoZoomDrag to 0 and would undo an earlier assignment.
      ig_.modoZoomDrag = 1;
      return;
    case ZOOM_TUTTO:
      ig_.Adatta();
      break;
    default:
      return;
  }
  update();
}

void TfrmInputGrafico::Muovi(int direzione) {
  ig_.PassoPan(direzione);
  update();
}

// --- SorgenteDisegni ---

void TfrmInputGrafico::DisegnaDisegno(QV_Dxf* dc, const DISEGNO_PAGINA& disegno) {
  // For a page the view number is the mode to draw. It is passed by pointer, apart from ig_.modo,
  // so a page can show a mode other than the current one; the export passes null instead.
  const int modo = disegno.vista;
  ig_.DisegnaInput(dc, &modo, false);
}

void TfrmInputGrafico::AggiungiDisegnoCorrente(IMPAGINATORE& impaginatore) { ig_.ImpaginaDisegno(impaginatore); }

// --- Painting ---

void TfrmInputGrafico::paintEvent(QPaintEvent* /*evento*/) {
  QPainter p(this);
  // Needed on every paint, since Qt does not clear the background of this widget.
  p.fillRect(rect(), ColoreQt(ig_.sfondo));
  TCanvasQt canvas(p);
  // The mapping comes before any drawing, because it ties the canvas to the current view and to
  // the area around the bars.
  ig_.ImpostaMappatura(&canvas, Area());
  {
    QV_Dxf dc(&canvas);
    ig_.DisegnaInput(&dc);
    // Drawn after the input so that the highlight lies on top. The index is checked again because
    // reinforcements may have been removed since it was stored.
    if (evidenziato_ >= 0 && evidenziato_ < TerraArmata.NumeroRinforzi())
      TerraArmata.DisegnaRinforzo(&dc, ScalaDisegno, evidenziato_, 1);
  }
  if (ig_.zoom.attiva) {
    const TPoint a = ig_.Dispositivo(ig_.zoom.x1, ig_.zoom.y1, Area());
    const TPoint b = ig_.Dispositivo(ig_.zoom.x2, ig_.zoom.y2, Area());
    QPainter q(this);
    q.setPen(QPen(Qt::black, 1, Qt::DotLine));
    q.drawRect(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized());
  }
  if (ig_.trascinaDidascalia && ig_.didascalia >= 0 && ig_.didascalia < DidascalieInput.Numero()) {
    const TQVRect& r = DidascalieInput[ig_.didascalia]->box;
    const TPoint a = ig_.Dispositivo(r.altoSinistra.x, r.altoSinistra.y, Area());
    const TPoint b = ig_.Dispositivo(r.bassoDestra.x, r.bassoDestra.y, Area());
    QPainter q(this);
    q.setPen(QPen(Qt::black, 1, Qt::DashLine));
    q.drawRect(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized());
  }
}

// --- Output ---

DisegnoEsportato TfrmInputGrafico::Disegno() {
  // Two steps for the exporter: the first maps the canvas it is given, the second draws on it.
  // Both keep a pointer to the window, so the result must be used while the window is alive.
  return {[this](TCanvas* canvas) { ig_.ImpostaMappatura(canvas, Area()); },
          [this](QV_Dxf* dc) { ig_.DisegnaInput(dc, nullptr, false); }};
}

// Window size and background colour are passed along, so the image keeps the proportions seen on
// screen.
QImage TfrmInputGrafico::Immagine() { return ImmagineDisegno(Disegno(), size(), ig_.sfondo); }

bool TfrmInputGrafico::Esporta(const fs::path& nome) { return EsportaFileDisegno(Disegno(), nome, size(), ig_.sfondo); }

void TfrmInputGrafico::EsportaDisegno() {
  const std::optional<fs::path> nome = ChiediFileDisegno(this, sceltaFile);
  // No file chosen means that nothing is written.
  if (!nome) return;
  Esporta(*nome);
  update();
}

bool TfrmInputGrafico::CopiaImmagine() { return CopiaImmagineAppunti(Immagine()); }

// --- Main window ---

bool ComandoInputGrafico(QWidget* principale, const BottoniDisegno& bottoni) {
  // Read before the window is created, because the constructor fills the global pointer and the
  // test would then fail.
  const bool nuova = !frmInputGrafico;
  // The result is not stored here: the constructor registers the window, and closing it deletes
  // it, since it has no owner.
  if (nuova) new TfrmInputGrafico(nullptr);
  MostraFinestraDisegno(principale, frmInputGrafico, nuova, bottoni.inputGrafico, bottoni.grafica);
  // Done for a window already open too, so the view is fitted again each time the command is
  // given.
  frmInputGrafico->AdattaVista();
  return true;
}

void AggiornaInputGrafico(int bits) {
  // Messages without the graphics bit are ignored, and a closed window is simply a null pointer
  // here.
  if (frmInputGrafico && (bits & MSG_GRAPH)) frmInputGrafico->AdattaVista();
}
