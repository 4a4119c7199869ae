/*
 * Builds the graphics window, its bars and its menu, and links them to the view object that does
 * the drawing. A view button leads to VistaCliccata, which settles the family and the right bar,
 * then to MostraVista, which chooses combination and surface, and finally to AdattaVista, which
 * recomputes the mapping, refreshes the controls and asks for a repaint; paintEvent then draws
 * through vista_. Zoom and pan go through interazione_, with the position of an item in its menu
 * as command number. Controls are looked up by object name, so those names are keys that must
 * match wherever they are used.
 */
#include "drawing/ui/FrmGrafica.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <string>

#include "drawing/EsportaGrafica.h"
#include "drawing/ui/FinestraDisegno.h"
#include "drawing/ui/FrmOpzImpaginatore.h"
#include "drawing/ui/FrmPreview.h"
#include "drawing/ui/UscitaDisegno.h"
#include "drawing/Impaginatore.h"
#include "geometry/QV_Dxf.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/Risultati.h"
#include "model/CombinazioneElenco.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/ColoriQt.h"

namespace fs = std::filesystem;

// Null while no graphics window exists; ComandoGrafica and AggiornaGrafica decide by it.
QPointer<TfrmGrafica> frmGrafica;
// Callbacks that open and close the result windows. Each one may be empty, so it is tested before
// use, and buttons that depend on one are disabled in AggiornaControlli.
FinestreRisultatiGrafica FinestreRisultati;

namespace {


// The zoom and pan menus: object name and caption, in the order of their commands.
constexpr const char* VOCI_ZOOM[][2] = {
    {"Zoomp", "Zoom +"}, {"Zoomm", "Zoom -"}, {"Zoomf", "Zoom finestra"}, {"Zoomt", "Zoom totale"}, {"ZoomD1", "Zoom dinamico"}};
// The position in the table is the command number passed to EseguiPan, so the order cannot be
// changed freely; the same holds for the zoom table and EseguiZoom.
constexpr const char* VOCI_PAN[][2] = {{"Left", "Sinistra"}, {"Right", "Destra"}, {"Up", "Su"}, {"Down", "Giù"}};
// The glyph each item shows on its button.
constexpr const char* GLIFI_ZOOM[] = {"+", "−", "▭", "⛶", "↕"};
// Needs one glyph for each row of VOCI_PAN, in the same order, because MenuComandi reads both
// tables with one index.
constexpr const char* GLIFI_PAN[] = {"←", "→", "↑", "↓"};

// Draws the icon at run time: a rounded frame one pixel inside a 22 by 22 pixmap with the glyph
// centred on it. The font size is given in pixels so that the glyph fits the fixed pixmap whatever
// the screen resolution.
QIcon Glifo(const QString& testo) {
  QPixmap p(22, 22);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 120), 1.2));
  g.setBrush(QColor(235, 240, 250));
  g.drawRoundedRect(QRectF(1, 1, 20, 20), 4, 4);
  QFont f = g.font();
  f.setPixelSize(15);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 0, 22, 22), Qt::AlignCenter, testo);
  return QIcon(p);
}

// The views for which MostraVista resets the chosen wedge to -1 on entry; it adds the double wedge
// to them itself.
bool VistaDiCunei(int v) {
  return v == VISTA_CUNEO_STATICO || v == VISTA_CUNEO_SISMICO || v == VISTA_TIEBACK || v == VISTA_CUNEI_INTERNI;
}

}  // namespace

TfrmGrafica::TfrmGrafica(QWidget* owner) : QWidget(owner) {
  setObjectName("frmGrafica");
  setWindowTitle("Grafica");
  setAttribute(Qt::WA_DeleteOnClose);
  // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 240);
  // Mouse moves are reported even with no button held down.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  frmGrafica = this;

  // The interaction object knows nothing of the window: it gets logical coordinates and a fresh
  // mapping through these two callbacks, which are set before the bars can send it commands.
  interazione_.logico = [this](TPoint d) { return Logico(d); };
  interazione_.adatta = [this] { vista_.CalcolaMappatura(); };
  CostruisciBarre();

  vista_.CalcolaMappatura();
  vista_.CompletaFont();
  vista_.AggiornaCombinazione();
  // CostruisciBarre has already refreshed the panels once through AggiornaControlli, but before
  // the mapping, the fonts and the combination were prepared; hence this second call.
  AggiornaPannelli();
}

// Defined here, where cAnalisiGlobale is a complete type, as the unique_ptr in analisi_ needs in
// order to delete it.
TfrmGrafica::~TfrmGrafica() = default;

void TfrmGrafica::CalcolaStrisce(int v, int indice, int combinazione) {
  // The analysis object is created from the current project on first use and kept; later calls
  // make it read its data again, so that slices are not cut on stale input.
  if (analisi_)
    analisi_->Rileggi();
  else
    analisi_ = std::make_unique<cAnalisiGlobale>(ProgettoCorrente);
  vista_.CalcolaSuperficie(v, indice, combinazione, *analisi_);
}

// --- Bars ---

QToolBar* TfrmGrafica::NuovaBarra(const char* nome, Qt::Orientation verso) {
  auto* b = new QToolBar(this);
  b->setObjectName(nome);
  b->setOrientation(verso);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setAutoFillBackground(true);
  return b;
}

QAction* TfrmGrafica::Bottone(QToolBar* barra, const char* nome, const char* testo, void (TfrmGrafica::*gestore)()) {
  QAction* a = barra->addAction(QString::fromUtf8(testo));
  // The object name is what findChild looks for later on. With a null handler the action is left
  // unconnected, and the caller attaches a lambda to the returned action.
  a->setObjectName(nome);
  a->setToolTip(QString::fromUtf8(testo));
  if (gestore) connect(a, &QAction::triggered, this, gestore);
  return a;
}

QAction* TfrmGrafica::BottoneVista(QToolBar* barra, const char* nome, const char* testo, int vista, int banda) {
  // The right bar's buttons are a group of their own: "Pressioni e cunei" stays down over them.
  const char* nomeGruppo = banda == -3 ? "gruppoDestra" : barra == barraRidotta_ ? "gruppoRidotta" : "gruppoViste";
  // The group is created by the first button that needs it and found by name for the others.
  // Action groups are exclusive by default, so pressing one view button raises the others of its
  // group.
  auto* gruppo = findChild<QActionGroup*>(nomeGruppo);
  if (!gruppo) {
    gruppo = new QActionGroup(this);
    gruppo->setObjectName(nomeGruppo);
  }
  QAction* a = Bottone(barra, nome, testo, nullptr);
  a->setCheckable(true);
  // The view number kept in the action lets MostraVista tick the matching button in each group
  // when the view changes by another route.
  a->setData(vista);
  gruppo->addAction(a);
  // The signal is triggered, not toggled: setChecked from code does not emit it, so ticking a
  // button does not start a change of view. As for banda, 0 to 3 is the right band to show, -1
  // hides the right bar, and -3 marks a button of that bar, which leaves it as it is.
  connect(a, &QAction::triggered, this, [this, vista, banda] { VistaCliccata(vista, banda); });
  return a;
}

// Fills the drop-down of the zoom or pan button; n must not exceed the rows of voci or of the
// glyph table chosen by zoom. The group is stored in vociZoom_ or vociPan_, where SegnaComando
// later finds an item by its command number.
QMenu* TfrmGrafica::MenuComandi(QToolButton* bottone, const char* const (*voci)[2], int n, bool zoom) {
  auto* menu = new QMenu(bottone);
  auto* gruppo = new QActionGroup(menu);
  gruppo->setExclusive(true);
  for (int i = 0; i < n; ++i) {
    QAction* a = menu->addAction(Glifo(QString::fromUtf8(zoom ? GLIFI_ZOOM[i] : GLIFI_PAN[i])),
                                 QString::fromUtf8(voci[i][1]));
    a->setObjectName(voci[i][0]);
    a->setCheckable(true);
    a->setChecked(i == 0);
    gruppo->addAction(a);
    connect(a, &QAction::triggered, this, [this, i, zoom] { zoom ? EseguiZoom(i) : EseguiPan(i); });
  }
  (zoom ? vociZoom_ : vociPan_) = gruppo;
  bottone->setMenu(menu);
  // The button has two parts: a click on its face repeats the last command, while the arrow opens
  // the menu.
  bottone->setPopupMode(QToolButton::MenuButtonPopup);
  // The first item is the one ticked above, so icon and tick agree from the start.
  bottone->setIcon(gruppo->actions().front()->icon());
  bottone->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return menu;
}

void TfrmGrafica::CostruisciBarre() {
  // Upper cool bar: the view buttons, the model browsing, the reduced view bar.
  barraSopra_ = NuovaBarra("ToolBarUp1", Qt::Horizontal);
  BottoneVista(barraSopra_, "btProfilo", "Sezione", VISTA_SEZIONE, -1)->setChecked(true);
  // The value -2 is not a view: VistaCliccata turns it into the total pressures and opens right
  // band 0.
  QAction* pressCunei = BottoneVista(barraSopra_, "btPressCunei", "Pressioni e cunei", -2, 0);
  pressCunei->setData(-2);
  BottoneVista(barraSopra_, "btPressF", "Pressioni terreno fondazione", VISTA_PRESSIONI_FONDAZIONE, -1);
  BottoneVista(barraSopra_, "btStab", "Stabilità globale", VISTA_STABILITA, 3);
  BottoneVista(barraSopra_, "btTieback", "Tieback", VISTA_TIEBACK, 3);
  BottoneVista(barraSopra_, "btCompound", "Compound", VISTA_COMPOUND, 3);
  BottoneVista(barraSopra_, "btCuneo2", "Meccanismo doppio cuneo", VISTA_DOPPIO_CUNEO, 3);
  // The displacement-model views and the model bar: FrmGraficaModello.cpp.
  CostruisciBarreModello();

  barraRidotta_ = NuovaBarra("ToolBarUp2", Qt::Horizontal);
  BottoneVista(barraRidotta_, "ToolButton1", "Sezione", VISTA_SEZIONE, -1);
  // The tag property marks the buttons of the reduced bar that AggiornaControlli enables or
  // disables together; "Sezione" has none and stays available.
  BottoneVista(barraRidotta_, "ToolButton2", "Pressioni e cunei", -2, 0)->setProperty("tag", 1);
  BottoneVista(barraRidotta_, "ToolButton4", "Pressioni terreno fondazione", VISTA_PRESSIONI_FONDAZIONE, -1)
      ->setProperty("tag", 1);
  BottoneVista(barraRidotta_, "ToolButton7", "Tieback", VISTA_TIEBACK, 3)->setProperty("tag", 1);

  // Right cool bar: one band at a time.
  barraDestra_ = new QWidget(this);
  barraDestra_->setObjectName("CoolBarR");
  barraDestra_->setAutoFillBackground(true);
  auto* colonnaDestra = new QVBoxLayout(barraDestra_);
  colonnaDestra->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    // Bands are named ToolBarR1 to ToolBarR4 but indexed 0 to 3: band 3, used by the surface
    // views, is ToolBarR4.
    const std::string nome = "ToolBarR" + std::to_string(i + 1);
    bandeDestra_[i] = NuovaBarra(nome.c_str(), Qt::Vertical);
    colonnaDestra->addWidget(bandeDestra_[i]);
  }
  colonnaDestra->addStretch(1);
  CostruisciBandeModello();
  BottoneVista(bandeDestra_[0], "btPressT", "Pressioni totali", VISTA_PRESSIONI_TOTALI, -3);
  BottoneVista(bandeDestra_[0], "btPressP", "Pressioni interne", VISTA_PRESSIONI_INTERNE, -3);
  BottoneVista(bandeDestra_[0], "btCuneoSt", "Cuneo statico", VISTA_CUNEO_STATICO, -3);
  BottoneVista(bandeDestra_[0], "btCuneoSis", "Cuneo sismico", VISTA_CUNEO_SISMICO, -3);
  BottoneVista(bandeDestra_[0], "btCunei", "Cuneo interno", VISTA_CUNEI_INTERNI, -3);
  BottoneVista(bandeDestra_[0], "btDiaSforzi", "Diagrammi sforzi", VISTA_DIAGRAMMI_SFORZI, -3);
  // The callback is tested at the moment of the click, so it may be installed after the window has
  // been built.
  connect(Bottone(bandeDestra_[3], "ToolButton13", "Dettagli sforzi rinforzi", nullptr), &QAction::triggered, this,
          [this] {
            if (FinestreRisultati.dettagliSforzi) FinestreRisultati.dettagliSforzi(*this);
          });
  QAction* diagramma = Bottone(bandeDestra_[3], "ToolButton9", "Diagramma rinforzo", nullptr);
  diagramma->setCheckable(true);
  connect(diagramma, &QAction::toggled, this, [this](bool premuto) {
    vista_.diagrammaRinforzi = premuto ? 1 : 0;
    update();
  });
  // Starts with the right bar hidden, as suits the section view.
  MostraBarraDestra(-1);

  // Lower bar.
  barraSotto_ = NuovaBarra("ToolBarDown", Qt::Horizontal);
  btZoom_ = new QToolButton(barraSotto_);
  btZoom_->setObjectName("btZoom");
  btZoom_->setToolTip("Zoom");
  MenuComandi(btZoom_, VOCI_ZOOM, 5, true);
  // Repeats the command chosen last, which interazione_ remembers.
  connect(btZoom_, &QToolButton::clicked, this, [this] { EseguiZoom(interazione_.comandoZoom); });
  barraSotto_->addWidget(btZoom_);
  btMuovi_ = new QToolButton(barraSotto_);
  btMuovi_->setObjectName("btMuovi");
  btMuovi_->setToolTip("Spostamento");
  MenuComandi(btMuovi_, VOCI_PAN, 4, false);
  connect(btMuovi_, &QToolButton::clicked, this, [this] { EseguiPan(interazione_.comandoPan); });
  barraSotto_->addWidget(btMuovi_);
  QAction* pan = Bottone(barraSotto_, "btPan", "Pan", nullptr);
  pan->setCheckable(true);
  connect(pan, &QAction::toggled, this, [this](bool premuto) { interazione_.ImpostaBottonePan(premuto); });
  Bottone(barraSotto_, "btFont", "Font", &TfrmGrafica::ScegliFont);
  Bottone(barraSotto_, "btColor", "Colori", &TfrmGrafica::ScegliColore);
  Bottone(barraSotto_, "btDxf", "Esporta DXF", &TfrmGrafica::EsportaDisegno);
  Bottone(barraSotto_, "btDida", "Didascalia", nullptr);
  connect(findChild<QAction*>("btDida"), &QAction::triggered, this, [this] { NuovaDidascalia(); });
  Bottone(barraSotto_, "btHelp", "Help", nullptr);
  connect(findChild<QAction*>("btHelp"), &QAction::triggered, this, [] { ApriHelp(86); });
  Bottone(barraSotto_, "btOpz", "Quotature", &TfrmGrafica::OpzioniQuote);
  Bottone(barraSotto_, "btOpzVis", "Opzioni viste", &TfrmGrafica::OpzioniViste);
  connect(Bottone(barraSotto_, "ToolButton20", "Opzioni impaginatore", nullptr), &QAction::triggered, this,
          [this] { ComandoOpzImpaginatore(this, ImpaginatoreGrafica); });
  connect(Bottone(barraSotto_, "ToolButton21", "Preview", nullptr), &QAction::triggered, this, [this] {
    // The pages draw through this window's views: come back to what was shown.
    const int v = vista_.vista, c = vista_.combinazione, s = vista_.superficie;
    ApriAnteprima(window(), *this, ImpaginatoreGrafica);
    // The fields are restored directly because MostraVista would choose a combination and a
    // surface of its own for some views, and would do nothing if the view number were unchanged.
    vista_.vista = v;
    vista_.combinazione = c;
    vista_.superficie = s;
    vista_.ImpostaFont();
    AdattaVista();
  });
  // The read-out and the browsing on a second row: one row is too narrow for them.
  QToolBar* comandi = barraSotto_;
  // From here on barraSotto_ is the second row; the first stays reachable through comandi, and
  // both are stacked in righeSotto_ below.
  barraSotto_ = NuovaBarra("ToolBarPannelli", Qt::Horizontal);
  pannelloCoordinate_ = new QLabel(barraSotto_);
  pannelloCoordinate_->setObjectName("Panel1");
  pannelloCoordinate_->setMinimumWidth(190);
  barraSotto_->addWidget(pannelloCoordinate_);
  Bottone(barraSotto_, "combprec", "<", &TfrmGrafica::CombinazionePrecedente);
  pannelloCombinazione_ = new QLabel("--", barraSotto_);
  pannelloCombinazione_->setObjectName("Panelco");
  pannelloCombinazione_->setMinimumWidth(170);
  pannelloCombinazione_->setAlignment(Qt::AlignCenter);
  pannelloCombinazione_->setToolTip("Click per Selezionare");
  barraSotto_->addWidget(pannelloCombinazione_);
  Bottone(barraSotto_, "combsucc", ">", &TfrmGrafica::CombinazioneSuccessiva);
  QAction* inviluppo = Bottone(barraSotto_, "btCombInv", "Inviluppo", &TfrmGrafica::Inviluppo);
  inviluppo->setCheckable(true);
  connect(Bottone(barraSotto_, "btRis", "Risultati", nullptr), &QAction::triggered, this, [this] {
    // One button serves two sets of results: the displacement-model families open the model's own
    // window, any other family the window of the checks.
    if (famiglia_ == FAMIGLIA_MODELLO_STATICO || famiglia_ == FAMIGLIA_MODELLO_DINAMICO) {
      if (FinestreDelModello.risultati) FinestreDelModello.risultati(*this, famiglia_);
    } else if (FinestreRisultati.risultati) {
      FinestreRisultati.risultati(*this);
    }
  });
  Bottone(barraSotto_, "cerchprec", "Cerchio --", &TfrmGrafica::CerchioPrecedente);
  pannelloCerchio_ = new QLabel("--", barraSotto_);
  pannelloCerchio_->setObjectName("Panelcer");
  pannelloCerchio_->setMinimumWidth(100);
  pannelloCerchio_->setAlignment(Qt::AlignCenter);
  pannelloCerchio_->setToolTip("Doppio Click per Selezionare");
  barraSotto_->addWidget(pannelloCerchio_);
  for (QLabel* l : {pannelloCoordinate_, pannelloCombinazione_, pannelloCerchio_})
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bottone(barraSotto_, "cerchsucc", "Cerchio ++", &TfrmGrafica::CerchioSuccessivo);
  Bottone(barraSotto_, "invcerchi", "Tutti", &TfrmGrafica::InvertiCerchi);
  connect(Bottone(barraSotto_, "btdett", "Dettagli superficie", nullptr), &QAction::triggered, this, [this] {
    if (FinestreRisultati.dettagliSuperficie) FinestreRisultati.dettagliSuperficie(*this);
  });
  // A QLabel has no clicked signal, so the window watches the mouse events of both labels through
  // an event filter.
  pannelloCombinazione_->installEventFilter(this);
  pannelloCerchio_->installEventFilter(this);
  righeSotto_ = new QWidget(this);
  righeSotto_->setObjectName("barraSotto");
  auto* righe = new QVBoxLayout(righeSotto_);
  righe->setContentsMargins(0, 0, 0, 0);
  righe->setSpacing(0);
  righe->addWidget(comandi);
  righe->addWidget(barraSotto_);

  // Pop-up menu.
  menu_ = new QMenu(this);
  menu_->setObjectName("PopupMenu1");
  auto voce = [this](const char* nome, const char* testo, void (TfrmGrafica::*gestore)()) {
    QAction* a = menu_->addAction(QString::fromUtf8(testo));
    a->setObjectName(nome);
    if (gestore) connect(a, &QAction::triggered, this, gestore);
    return a;
  };
  voce("Ordinamentocerchi1", "Ordinamento cerchi", &TfrmGrafica::OrdinamentoCerchi);
  voce("GeneraModelloSuperficie1", "Genera Modello Superficie", &TfrmGrafica::GeneraModelloSuperficie)->setEnabled(false);
  QAction* sequenza = voce("VisualizzaSequenza1", "Visualizza Sequenza", nullptr);
  sequenza->setVisible(false);
  connect(sequenza, &QAction::triggered, this, [this] {
    if (FinestreDelModello.sequenza) FinestreDelModello.sequenza(*this);
  });
  QAction* numera = voce("Numerablocchi1", "Numera blocchi", nullptr);
  numera->setCheckable(true);
  connect(numera, &QAction::triggered, this, [this](bool si) {
    // The flag belongs to the model, not to the window, and there may be no model; MostraMenu
    // reads it back for the tick.
    if (ModelloInGrafica) ModelloInGrafica->numeraBlocchi = si ? 1 : 0;
    update();
  });
  menu_->addSeparator();
  QAction* copia = voce("CopiaImmagine", "Copia immagine", nullptr);
  connect(copia, &QAction::triggered, this, [this] { CopiaAppunti(); });
  voce("Elencodidascalie1", "Elenco didascalie", &TfrmGrafica::ElencoDidascalie);
  QAction* impagina = voce("Impaginadisegno1", "Impagina disegno", nullptr);
  connect(impagina, &QAction::triggered, this, [this] { ImpaginaDisegno(); });
  QAction* strati = voce("Disegnastrati1", "Disegna strati", nullptr);
  strati->setCheckable(true);
  connect(strati, &QAction::triggered, this, [this] {
    // The field is flipped without looking at the state of the item, which MostraMenu sets from
    // the field each time before the menu opens.
    vista_.stratiNeiCunei = !vista_.stratiNeiCunei;
    update();
  });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, &TfrmGrafica::MostraMenu);

  // The layout holds just the bars: the stretches in its middle row leave the centre free, and the
  // drawing is painted on the window itself, behind them.
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  auto* sopra = new QHBoxLayout;
  sopra->setSpacing(0);
  sopra->addWidget(barraSopra_);
  sopra->addWidget(barraRidotta_);
  sopra->addStretch(1);
  colonna->addLayout(sopra);
  // The model bar wraps below the view buttons, as a cool bar's band does
  // when the row is full.
  auto* sottoSopra = new QHBoxLayout;
  sottoSopra->setSpacing(0);
  sottoSopra->addWidget(barraModello_);
  sottoSopra->addStretch(1);
  colonna->addLayout(sottoSopra);
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(barraDestra_);
  colonna->addLayout(riga, 1);
  colonna->addWidget(righeSotto_);

  // The model bar starts hidden; AggiornaControlli then shows it if the current state asks for it.
  barraModello_->setVisible(false);
  AggiornaControlli();
}

// Visibility and ticks are worked out just before the menu opens, so changes of view need not keep
// the menu up to date. Circle ordering belongs to the compound view, block numbers to the model
// view, and layers to the static and seismic wedges.
void TfrmGrafica::MostraMenu(const QPoint& dove) {
  const int v = vista_.vista;
  findChild<QAction*>("Ordinamentocerchi1")->setVisible(v == VISTA_COMPOUND);
  QAction* numera = findChild<QAction*>("Numerablocchi1");
  numera->setVisible(v == VISTA_MODELLO);
  numera->setChecked(ModelloInGrafica && ModelloInGrafica->numeraBlocchi);
  QAction* strati = findChild<QAction*>("Disegnastrati1");
  strati->setVisible(v == VISTA_CUNEO_STATICO || v == VISTA_CUNEO_SISMICO);
  strati->setChecked(vista_.stratiNeiCunei != 0);
  // The signal gives the point relative to this widget, while popup expects screen coordinates.
  menu_->popup(mapToGlobal(dove));
}

void TfrmGrafica::ChiudiFinestreRisultati() {
  if (FinestreRisultati.chiudi) FinestreRisultati.chiudi();
}

void TfrmGrafica::MostraBarraDestra(int n) {
  // A negative n hides the whole bar; otherwise band n is shown and the other three are hidden, so
  // 0 shows the pressure and wedge buttons.
  barraDestra_->setVisible(n >= 0);
  for (int i = 0; i < 4; ++i) bandeDestra_[i]->setVisible(i == n);
}

// Brings the controls in line with the view, the family and the model state; CalcolaStatoControlli
// makes the decisions and this method applies them. It can be called at any time, and has to be
// called after one of those inputs changes. With no model a default StatoModello is used.
void TfrmGrafica::AggiornaControlli() {
  const int v = vista_.vista;
  const StatoModello m = ModelloInGrafica ? ModelloInGrafica->Stato() : StatoModello{};
  const StatoControlli s = CalcolaStatoControlli(v, famiglia_, m);
  auto abilita = [this](const char* nome, bool si) {
    // A name that is not found is skipped, so a missing button does no harm.
    if (QAction* a = findChild<QAction*>(nome)) a->setEnabled(si);
  };
  auto mostra = [this](const char* nome, bool si) {
    if (QAction* a = findChild<QAction*>(nome)) a->setVisible(si);
  };
  for (const char* n : {"combprec", "combsucc"}) abilita(n, s.combinazioni);
  pannelloCombinazione_->setEnabled(s.combinazioni);
  abilita("btCombInv", s.inviluppo);
  // Combination -1 stands for the envelope. The tick follows that value, and setting it here does
  // not run Inviluppo, which is connected to triggered.
  if (QAction* inv = findChild<QAction*>("btCombInv")) inv->setChecked(vista_.combinazione == -1);
  for (const char* n : {"cerchprec", "cerchsucc", "invcerchi"}) abilita(n, s.superfici);
  // Two conditions must hold: the state allows results, and the application has installed a window
  // to show them.
  abilita("btRis", s.risultati && FinestreRisultati.risultati);
  abilita("btdett", s.superfici && FinestreRisultati.dettagliSuperficie);
  const int v13 = vista_.vista;
  abilita("ToolButton13", FinestreRisultati.dettagliSforzi && DatiProgetto.risultatiPresenti &&
                              (v13 == VISTA_COMPOUND || v13 == VISTA_STABILITA || v13 == VISTA_TIEBACK ||
                               v13 == VISTA_DOPPIO_CUNEO));
  pannelloCerchio_->setEnabled(s.superfici);
  mostra("btdett", s.dettagliVisibile);
  // Hidden and wanted, or shown and not wanted, are the two cases where the values are equal, and
  // then the bar changes; otherwise nothing is touched. isHidden is used because isVisible is also
  // false while the window itself is not on screen.
  if (barraModello_->isHidden() == s.barraModello) barraModello_->setVisible(s.barraModello);
  // The structure type chooses the view bar: the reduced one for the impact barriers.
  const bool spinta = DatiProgetto.tipoStruttura == STRUTTURA_SPINTA;
  // The two view bars exclude each other: with spinta true barraSopra_ is shown and barraRidotta_
  // hidden, otherwise the reverse. As above, setVisible runs just when something changes.
  if (barraSopra_->isHidden() == spinta) barraSopra_->setVisible(spinta);
  if (barraRidotta_->isHidden() != spinta) barraRidotta_->setVisible(!spinta);
  for (const char* n : {"btPressCunei", "btPressF", "btStab"}) abilita(n, s.viste);
  for (QAction* a : barraRidotta_->actions())
    if (a->property("tag").toInt() != 0) a->setEnabled(s.viste);
  abilita("btTieback", s.tieback);
  abilita("btCompound", s.compound);
  abilita("btCuneo2", s.doppioCuneo);
  mostra("btCuneoSt", s.cuneiSpinta);
  mostra("btCuneoSis", s.cuneiSpinta);
  abilita("ToolButton9", s.diagrammaRinforzi);
  AggiornaControlliModello(s, m);
  // The dynamic zoom moves the check mark as it steps.
  SegnaComando(vociZoom_, btZoom_, interazione_.comandoZoom);
  SegnaComando(vociPan_, btMuovi_, interazione_.comandoPan);
  AggiornaPannelli();
}

// --- Views ---

void TfrmGrafica::VistaCliccata(int v, int banda) {
  if (v == -2) {
    // "Pressioni e cunei": the total pressures with their right bar.
    famiglia_ = FAMIGLIA_VERIFICHE;
    MostraBarraDestra(0);
    // Ticking the button does not emit triggered, so this method is not entered a second time.
    if (QAction* a = findChild<QAction*>("btPressT")) a->setChecked(true);
    v = VISTA_PRESSIONI_TOTALI;
    banda = -3;
  }
  // The view is already on screen, so there is nothing to compute, but the lines above may have
  // changed family or band, and the controls must follow.
  if (v == vista_.vista) {
    AggiornaControlli();
    return;
  }
  // Buttons of the right bar pass -3 and keep both the family and the open band, so the user can
  // go through the views of one band.
  if (banda != -3) {
    famiglia_ = FAMIGLIA_VERIFICHE;
    MostraBarraDestra(banda);
  }
  // Without critical surfaces the global stability view is refused before vista_ is touched, so
  // the previous drawing stays.
  if (v == VISTA_STABILITA && SuperficiGlobali.empty()) {
    Messaggio("Non sono state individuate superfici di rottura per la stabilità globale");
    AggiornaControlli();
    return;
  }
  MostraVista(v);
}

void TfrmGrafica::MostraVista(int v) {
  // Asking for the current view does nothing at all; to refresh the same view, AdattaVista is the
  // call to use.
  if (v == vista_.vista) return;
  vista_.vista = v;
  if (VistaDiCunei(v) || v == VISTA_DOPPIO_CUNEO) vista_.cuneo = -1;
  if (v == VISTA_STABILITA && !SuperficiGlobali.empty()) {
    // A negative answer means that no such combination was found, and combination 0 is used
    // instead.
    const int c = TrovaCombinazione(9, 0, -1, CombinazioniCalcolo);
    vista_.combinazione = c < 0 ? 0 : c;
    vista_.AggiornaCombinazione();
    const int s = SuperficieFsMinimo(1, vista_.combinazione);
    // The index is checked against the list before it is stored, since the search may find no
    // surface; in that case the former surface stays and no slices are cut.
    if (s >= 0 && s < static_cast<int>(SuperficiGlobali.size())) {
      vista_.superficie = s;
      CalcolaStrisce(VISTA_STABILITA, s, vista_.combinazione);
    }
  }
  if (v == VISTA_COMPOUND) {
    // The compound view needs a real combination, not the envelope (-1), also because the number
    // serves below as an index into OrdineCerchi.
    if (vista_.combinazione < 0) {
      vista_.combinazione = 0;
      vista_.AggiornaCombinazione();
    }
    if (!SuperficiComposte.empty()) {
      int s = SuperficieSforzoMassimo(0, vista_.combinazione);
      // Position 0 matches the surface chosen just below, the first in the ordering, so that
      // browsing starts from there.
      posizioneOrdine_ = 0;
      const auto c = static_cast<size_t>(vista_.combinazione);
      // If the circles have been ordered for this combination, the first of that order takes the
      // place of the surface found by SuperficieSforzoMassimo; with no ordering the latter stands.
      if (c < OrdineCerchi.size() && !OrdineCerchi[c].empty()) s = OrdineCerchi[c].front();
      if (s >= 0 && s < static_cast<int>(SuperficiComposte.size())) {
        vista_.superficie = s;
        CalcolaStrisce(VISTA_COMPOUND, s, vista_.combinazione);
      }
    }
  }
  if (v == VISTA_DOPPIO_CUNEO) {
    vista_.CalcolaMappatura();
    // The double-wedge pop-ups stay: they read the mechanism this view shows.
    if (FinestreRisultati.chiudiSforzi) FinestreRisultati.chiudiSforzi();
  } else {
    ChiudiFinestreRisultati();
  }
  // The six views of right band 0. For them the "Pressioni e cunei" button, whose data is -2, is
  // ticked along with the button of the view itself.
  const bool destra = v == VISTA_PRESSIONI_TOTALI || v == VISTA_PRESSIONI_INTERNE || v == VISTA_CUNEO_STATICO ||
                      v == VISTA_CUNEO_SISMICO || v == VISTA_CUNEI_INTERNI || v == VISTA_DIAGRAMMI_SFORZI;
  for (const char* nome : {"gruppoViste", "gruppoRidotta", "gruppoDestra"})
    if (const auto* gruppo = findChild<QActionGroup*>(nome))
      for (QAction* a : gruppo->actions())
        if (a->data().toInt() == v || (destra && a->data().toInt() == -2)) a->setChecked(true);
  vista_.ImpostaFont();
  AdattaVista();
}

AreaGrafica TfrmGrafica::Area() const {
  AreaGrafica a;
  a.larghezza = width();
  a.altezza = height();
  // The right bar counts even when hidden: showing it does not move the drawing.
  a.barraDestra = bandeDestra_[0]->sizeHint().width();
  // The lower rows are taken at their actual height, and of the two upper bars the visible one
  // counts.
  a.barraSotto = righeSotto_->height();
  a.barraSopra = barraSopra_->isVisible() ? barraSopra_->height() : barraRidotta_->height();
  // The size hint is used because a bar that has just been shown does not have its final height
  // until the layout has run.
  if (!barraModello_->isHidden()) a.barraSopra += barraModello_->sizeHint().height();
  return a;
}

// The common last step after a change of view or data: mapping first, then controls, then the
// repaint. update only schedules the painting, so several calls in a row cost a single redraw.
void TfrmGrafica::AdattaVista() {
  vista_.CalcolaMappatura();
  AggiornaControlli();
  update();
}

void TfrmGrafica::Reimposta() {
  ChiudiFinestreRisultati();
  vista_.Reimposta();
  // With no results left, the section button of both view bars is ticked and the right bar is
  // hidden, since the other views would have nothing to show.
  if (!DatiProgetto.risultatiPresenti) {
    if (QAction* a = findChild<QAction*>("btProfilo")) a->setChecked(true);
    if (QAction* a = findChild<QAction*>("ToolButton1")) a->setChecked(true);
    MostraBarraDestra(-1);
    vista_.ImpostaFont();
  }
  AdattaVista();
}

void TfrmGrafica::ImpostaCombinazioneSuperficie(int c, int s) {
  // Changes what is shown without recomputing the mapping, so the zoom in use is not reset from
  // here.
  vista_.ImpostaCombinazioneSuperficie(c, s);
  AggiornaPannelli();
  update();
}

// --- Zoom and pan commands ---

void TfrmGrafica::SegnaComando(QActionGroup* gruppo, QToolButton* bottone, int comando) {
  const auto voci = gruppo->actions();
  // A command outside the menu leaves tick and icon as they are.
  if (comando < 0 || comando >= voci.size()) return;
  voci[comando]->setChecked(true);
  bottone->setIcon(voci[comando]->icon());
}

void TfrmGrafica::EseguiZoom(int comando) {
  const bool ridisegna = interazione_.Zoom(comando);
  // The command is read back from interazione_ rather than taken from the argument, so the mark
  // shows what is really in force.
  SegnaComando(vociZoom_, btZoom_, interazione_.comandoZoom);
  if (comando == ZOOM_FINESTRA) setCursor(Qt::CrossCursor);
  // These two zooms are driven with the mouse, as the pan is, so the pan button is released.
  if (comando == ZOOM_FINESTRA || comando == ZOOM_DINAMICO)
    if (QAction* pan = findChild<QAction*>("btPan")) {
      // With its signals blocked the release does not reach ImpostaBottonePan, which would
      // otherwise act on the interaction just started.
      const QSignalBlocker blocco(pan);
      pan->setChecked(false);
    }
  if (ridisegna) update();
}

void TfrmGrafica::EseguiPan(int comando) {
  if (interazione_.Pan(comando)) update();
  SegnaComando(vociPan_, btMuovi_, interazione_.comandoPan);
}

// --- Painting ---

void TfrmGrafica::ImpostaMappatura(TCanvas* canvas) const { vista_.ImpostaMappatura(canvas, Area()); }

// Repaints everything at each event: background, view, then the frames on top. The mapping is set
// on the canvas first because the view draws in its own coordinates.
void TfrmGrafica::paintEvent(QPaintEvent* /*evento*/) {
  QPainter p(this);
  p.fillRect(rect(), ColoreQt(vista_.sfondo));
  TCanvasQt canvas(p);
  ImpostaMappatura(&canvas);
  {
    // The inner block ends the life of dc before the frames are drawn directly on the canvas.
    QV_Dxf dc(&canvas);
    vista_.DisegnaVista(&dc);
  }
  // On top: the rubber band and the frame being dragged, inverted as they were drawn.
  auto cornice = [&](int x1, int y1, int x2, int y2) {
    // R2_NOT inverts the pixels underneath, so the frame shows up on any background. The clear
    // brush leaves the inside as it was, and pen width 0 gives a thin line whatever the scale; the
    // normal mode is put back at the end.
    canvas.SetROP2(R2_NOT);
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 0;
    canvas.Rectangle(x1, y1, x2, y2);
    canvas.SetROP2(R2_COPYPEN);
  };
  const FinestraZoom& z = vista_.zoom;
  if (z.attiva) cornice(z.x1, z.y1, z.x2, z.y2);
  if (riquadroColpito_) {
    const TQVRect& r = *riquadroColpito_;
    cornice(static_cast<int>(r.altoSinistra.x), static_cast<int>(r.altoSinistra.y),
            static_cast<int>(r.bassoDestra.x), static_cast<int>(r.bassoDestra.y));
  }
}

void TfrmGrafica::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  // The interaction is told of the new size before the repaint is scheduled, so the next painting
  // already uses the adjusted state.
  interazione_.Ridimensiona();
  update();
}

// --- Output ---

QImage TfrmGrafica::Immagine() { return ImmagineDisegno(DisegnoVista(vista_, Area()), size(), vista_.sfondo); }

bool TfrmGrafica::Esporta(const fs::path& nome) {
  // Uses the same view, area, size and background as Immagine, so the exported file and the copied
  // image start from the same drawing.
  return EsportaFileDisegno(DisegnoVista(vista_, Area()), nome, size(), vista_.sfondo);
}

void TfrmGrafica::EsportaDisegno() {
  const std::optional<fs::path> nome = ChiediFileDisegno(this, sceltaFile);
  // An empty answer means that no file was chosen, and nothing is written.
  if (!nome) return;
  Esporta(*nome);
  update();
}

bool TfrmGrafica::CopiaAppunti() { return CopiaImmagineAppunti(Immagine()); }

// --- Main window ---

bool ComandoGrafica(QWidget* principale, const BottoniDisegno& bottoni) {
  // Must be read before the window is created, because the constructor fills frmGrafica.
  const bool nuova = !frmGrafica;
  if (nuova) new TfrmGrafica(nullptr);
  // The window's own button comes first: grafica is pressed and inputGrafico raised.
  MostraFinestraDisegno(principale, frmGrafica, nuova, bottoni.grafica, bottoni.inputGrafico);
  // Runs for a window that was already open too, so the command also refits and refreshes the
  // drawing.
  frmGrafica->AdattaVista();
  return true;
}

// The bits are independent and may arrive together: a reset is handled before a refit, so the
// refit works on the state after the reset. ModelloCambiato is called for any message, and without
// a graphics window the message is ignored.
void AggiornaGrafica(int bits) {
  if (!frmGrafica) return;
  if (bits & MSG_AZZERAANA) frmGrafica->Reimposta();
  if (bits & MSG_GRAPH) frmGrafica->AdattaVista();
  frmGrafica->ModelloCambiato();
}
