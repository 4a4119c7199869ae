// The graphics window's displacement-model views: their buttons, the model
// bar, the step buttons and the playback timer, the picks and the generation
// of the model of a mechanism. What they load and draw is the model layer's
// (ModelloInGrafica); the windows they open are its too (FinestreDelModello).
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

#include "drawing/ui/FrmGrafica.h"
#include "geometry/Disegno.h"
#include "platform/TipoMsg.h"

// Hooks to the model's windows. Each call below tests its member first, so a hook left empty just
// does nothing.
FinestreModelloGrafica FinestreDelModello;

namespace {

// The playback's first pace, ms.
constexpr int INTERVALLO_TIMER = 100;

// The commands of the static and dynamic bands, which read the current
// model's results of their family.
constexpr const char* COMANDI_STATICA[] = {"btSpostatica", "btSforziStat", "btTensIntSta", "btRisStatica",
                                           "btIntStatica"};
// These strings must equal the names given to the buttons in CostruisciBandeModello.
// AggiornaControlliModello looks them up by name and skips one it cannot find, so a misspelt name
// gives no error and the button is never enabled or disabled.
constexpr const char* COMANDI_DINAMICA[] = {"btSpostaDin",   "btSforziDin",  "btTensIntDin",
                                            "btRisDinamica", "btIntinamica", "btAndamentoSpostamenti"};

// The views that have time steps; ImpostaPasso and CambiaPassoModello change steps in these only.
bool VistaDinamica(int v) {
  return v == VISTA_SPOSTAMENTI_DINAMICI || v == VISTA_SFORZI_DINAMICI || v == VISTA_TENSIONI_DINAMICHE;
}

}  // namespace

void TfrmGrafica::CostruisciBarreModello() {
  // The group has to exist before this call; otherwise the buttons are still made, but outside any
  // group, and SegnaVista cannot check them.
  auto* gruppo = findChild<QActionGroup*>("gruppoViste");
  auto vista = [&](const char* nome, const char* testo, int v, void (TfrmGrafica::*gestore)()) {
    QAction* a = Bottone(barraSopra_, nome, testo, gestore);
    a->setCheckable(true);
    // The view number travels in the action's data, which SegnaVista compares to find the button
    // to check.
    a->setData(v);
    // Buttons start disabled and are enabled by AggiornaControlliModello once the model has what
    // they show.
    a->setEnabled(false);
    if (gruppo) gruppo->addAction(a);
  };
  vista("btModello", "Modello", VISTA_MODELLO, &TfrmGrafica::btModelloClick);
  vista("btStatica", "Spostamenti", VISTA_SPOSTAMENTI_STATICI, &TfrmGrafica::btStaticaClick);
  vista("btModale", "Modi", VISTA_MODI, &TfrmGrafica::btModaleClick);
  vista("btDinamica", "Spostamenti dinamica", VISTA_SPOSTAMENTI_DINAMICI, &TfrmGrafica::btDinamicaClick);
  QAction* genMod = Bottone(barraSopra_, "btGenMod", "Genera modello superficie", &TfrmGrafica::GeneraModelloSuperficie);
  genMod->setEnabled(false);
  genMod->setVisible(false);

  barraModello_ = NuovaBarra("ToolBarUp3", Qt::Horizontal);
  Bottone(barraModello_, "btModPrec", "<", &TfrmGrafica::btModPrecClick)->setEnabled(false);
  auto* pannelloModello = new QLabel("---", barraModello_);
  pannelloModello->setObjectName("PanelMod");
  pannelloModello->setStyleSheet("color: maroon");
  barraModello_->addWidget(pannelloModello);
  Bottone(barraModello_, "btModSucc", ">", &TfrmGrafica::btModSuccClick)->setEnabled(false);
  // No handler is passed because the slot needs a direction; the lambda supplies -1 here and 1 for
  // the other button.
  connect(Bottone(barraModello_, "btaccprec", "<", nullptr), &QAction::triggered, this,
          [this] { ScorriAccelerogramma(-1); });
  auto* pannelloAcc = new QLabel("---", barraModello_);
  pannelloAcc->setObjectName("PanelAc");
  barraModello_->addWidget(pannelloAcc);
  connect(Bottone(barraModello_, "btaccsucc", ">", nullptr), &QAction::triggered, this,
          [this] { ScorriAccelerogramma(1); });
  connect(Bottone(barraModello_, "btInfoModello", "Info", nullptr), &QAction::triggered, this, [this] {
    if (ModelloInGrafica && ModelloInGrafica->Stato().presente && FinestreDelModello.info) FinestreDelModello.info(*this);
  });

  // The timer is only prepared here, not started. Its ticks go to Timer1Timer, which also stops
  // it.
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(INTERVALLO_TIMER);
  connect(timer1_, &QTimer::timeout, this, &TfrmGrafica::Timer1Timer);
}

void TfrmGrafica::CostruisciBandeModello() {
  auto* gruppo = new QActionGroup(this);
  gruppo->setObjectName("gruppoModello");
  auto vista = [&](QToolBar* banda, const char* nome, const char* testo, int v) {
    QAction* a = Bottone(banda, nome, testo, nullptr);
    a->setCheckable(true);
    a->setData(v);
    gruppo->addAction(a);
    // The signal is triggered, which setChecked does not emit, so SegnaVista can check these
    // buttons without entering a view again.
    connect(a, &QAction::triggered, this, [this, v] {
      if (!ModelloInGrafica) return;
      if (v == VISTA_SPOSTAMENTI_STATICI || v == VISTA_SFORZI_STATICI || v == VISTA_TENSIONI_STATICHE)
        VistaModelloStatica(v);
      else
        VistaModelloDinamica(v);
    });
  };
  auto diagramma = [&](QToolBar* banda, const char* nome) {
    QAction* a = Bottone(banda, nome, "Diagramma", nullptr);
    a->setCheckable(true);
    // The signal here is toggled, which also fires when code changes the check. Unchecking the
    // button on entering a view therefore resets diagrammaModello to 0 as well.
    connect(a, &QAction::toggled, this, [](bool premuto) {
      if (ModelloInGrafica) ModelloInGrafica->diagrammaModello = premuto ? 1 : 0;
    });
  };
  auto dettagli = [&](QToolBar* banda, const char* nome) {
    connect(Bottone(banda, nome, "Dettagli sforzi rinforzi", nullptr), &QAction::triggered, this, [this] {
      if (FinestreDelModello.dettagli) FinestreDelModello.dettagli(*this, vista_.vista);
    });
  };
  // Bands 1 and 2 are the same numbers btStaticaClick and btDinamicaClick pass to
  // MostraBarraDestra, and both must have been built before this call.
  QToolBar* statica = bandeDestra_[1];
  vista(statica, "btSpostatica", "Spostamenti", VISTA_SPOSTAMENTI_STATICI);
  vista(statica, "btSforziStat", "Sforzi rinforzi", VISTA_SFORZI_STATICI);
  vista(statica, "btTensIntSta", "Tensioni interfaccia", VISTA_TENSIONI_STATICHE);
  dettagli(statica, "btRisStatica");
  diagramma(statica, "btIntStatica");
  QToolBar* dinamica = bandeDestra_[2];
  vista(dinamica, "btSpostaDin", "Spostamenti dinamica", VISTA_SPOSTAMENTI_DINAMICI);
  vista(dinamica, "btSforziDin", "Sforzi rinforzi dinamica", VISTA_SFORZI_DINAMICI);
  vista(dinamica, "btTensIntDin", "Tensioni interfaccia", VISTA_TENSIONI_DINAMICHE);
  dettagli(dinamica, "btRisDinamica");
  diagramma(dinamica, "btIntinamica");
  connect(Bottone(dinamica, "btAndamentoSpostamenti", "Andamento spostamenti", nullptr), &QAction::triggered, this,
          [this] {
            if (ModelloInGrafica && ModelloInGrafica->Stato().dinamico && FinestreDelModello.andamentoSpostamenti)
              FinestreDelModello.andamentoSpostamenti(*this);
          });
}

// Brings every model control in line with the given state. It reads the two panels without a null
// test, so CostruisciBarreModello must have run before.
void TfrmGrafica::AggiornaControlliModello(const StatoControlli& s, const StatoModello& m) {
  auto abilita = [this](const char* nome, bool si) {
    if (QAction* a = findChild<QAction*>(nome)) a->setEnabled(si);
  };
  // With no model layer installed the view, band and generation commands are off, whatever the
  // state says, and the panels show "---".
  const bool installato = ModelloInGrafica != nullptr;
  abilita("btModello", installato && s.modello);
  abilita("btModale", installato && s.modale);
  abilita("btStatica", installato && s.statica);
  abilita("btDinamica", installato && s.dinamica);
  for (const char* n : COMANDI_STATICA) abilita(n, installato && s.statica);
  for (const char* n : COMANDI_DINAMICA) abilita(n, installato && s.dinamica);
  abilita("btInfoModello", installato && s.modello);
  for (const char* n : {"btModPrec", "btModSucc"}) abilita(n, installato && s.scorriModelli);
  for (const char* n : {"btaccprec", "btaccsucc"}) abilita(n, s.accelerogrammi);
  const bool genera = installato && s.generaModello;
  // The tool button and the command of the same purpose are shown and enabled together, so neither
  // is seen while generation is not possible.
  for (const char* n : {"btGenMod", "GeneraModelloSuperficie1"})
    if (QAction* a = findChild<QAction*>(n)) {
      a->setEnabled(genera);
      a->setVisible(genera);
    }
  if (QAction* a = findChild<QAction*>("VisualizzaSequenza1")) a->setVisible(installato && s.sequenza);
  auto* pannelloModello = findChild<QLabel*>("PanelMod");
  auto* pannelloAcc = findChild<QLabel*>("PanelAc");
  pannelloModello->setText(QString::fromStdString(installato && m.presente ? ModelloInGrafica->TestoModello() : "---"));
  pannelloAcc->setEnabled(s.accelerogrammi);
  // The accelerogram is named only while the dynamic family is open; in the static family the
  // panel shows "---" even if the model has dynamic results.
  pannelloAcc->setText(QString::fromStdString(
      installato && m.presente && famiglia_ == FAMIGLIA_MODELLO_DINAMICO ? ModelloInGrafica->TestoAccelerogramma() : "---"));
}

// --- Views ---

void TfrmGrafica::SegnaVista(int v) {
  // The upper bars show the family of the view, the right bar the view.
  int sopra = v;
  // For VISTA_SFORZI_STATICI, for example, the upper groups check the button of
  // VISTA_SPOSTAMENTI_STATICI, while the right group checks the one of VISTA_SFORZI_STATICI
  // itself.
  if (v == VISTA_SPOSTAMENTI_STATICI || v == VISTA_SFORZI_STATICI || v == VISTA_TENSIONI_STATICHE)
    sopra = VISTA_SPOSTAMENTI_STATICI;
  if (v == VISTA_SPOSTAMENTI_DINAMICI || v == VISTA_SFORZI_DINAMICI || v == VISTA_TENSIONI_DINAMICHE)
    sopra = VISTA_SPOSTAMENTI_DINAMICI;
  // These six views share the mark -2 in the upper bars, so they check only a button whose data is
  // -2.
  if (v == VISTA_PRESSIONI_TOTALI || v == VISTA_PRESSIONI_INTERNE || v == VISTA_CUNEO_STATICO ||
      v == VISTA_CUNEO_SISMICO || v == VISTA_CUNEI_INTERNI || v == VISTA_DIAGRAMMI_SFORZI)
    sopra = -2;
  for (const char* nome : {"gruppoViste", "gruppoRidotta"})
    if (const auto* gruppo = findChild<QActionGroup*>(nome))
      for (QAction* a : gruppo->actions())
        if (a->data().toInt() == sopra) a->setChecked(true);
  if (const auto* gruppo = findChild<QActionGroup*>("gruppoModello"))
    for (QAction* a : gruppo->actions())
      if (a->data().toInt() == v) a->setChecked(true);
}

// The common last part of entering a model view. The view is assigned first because the fonts and
// the fit that follow depend on it. chiudi is true for the plain model and the mode view when
// entered by button, and closes the result windows.
void TfrmGrafica::MostraVistaModello(int v, bool chiudi) {
  vista_.vista = v;
  vista_.cuneo = -1;
  if (chiudi) ChiudiFinestreRisultati();
  SegnaVista(v);
  vista_.ImpostaFont();
  AdattaVista();
}

void TfrmGrafica::btModelloClick() {
  // The click has already altered the button's check, so even when nothing is entered the controls
  // are refreshed to agree with the view.
  if (vista_.vista == VISTA_MODELLO || !ModelloInGrafica || !ModelloInGrafica->Stato().presente) {
    AggiornaControlli();
    return;
  }
  TornaAlModello();
}

// Needs ModelloInGrafica to be set; both callers test it before coming here.
void TfrmGrafica::TornaAlModello() {
  // Playback stops first, so no tick advances the steps once the plain model is shown.
  timer1_->stop();
  ModelloInGrafica->bloccoEvidenziato = -1;
  famiglia_ = FAMIGLIA_NESSUNA;
  MostraBarraDestra(-1);
  MostraVistaModello(VISTA_MODELLO, true);
}

void TfrmGrafica::btModaleClick() {
  if (vista_.vista == VISTA_MODI || !ModelloInGrafica || !ModelloInGrafica->Stato().presente) {
    AggiornaControlli();
    return;
  }
  famiglia_ = FAMIGLIA_NESSUNA;
  MostraBarraDestra(-1);
  // The mode is set before the view is shown, so the first drawing is already of mode 0.
  // MostraModo below then finds the mode view open and does not enter it a second time.
  ModelloInGrafica->modo = 0;
  MostraVistaModello(VISTA_MODI, true);
  MostraModo(0);
}

void TfrmGrafica::btStaticaClick() {
  if (!ModelloInGrafica) return;
  MostraBarraDestra(1);
  // The family is set before the view is entered, because the control refreshes that follow read
  // famiglia_.
  famiglia_ = FAMIGLIA_MODELLO_STATICO;
  // Unchecking the button writes 0 only if it was checked, since toggled fires on a change; the
  // direct assignment covers the other case.
  ModelloInGrafica->diagrammaModello = 0;
  if (QAction* a = findChild<QAction*>("btIntStatica")) a->setChecked(false);
  VistaModelloStatica(VISTA_SPOSTAMENTI_STATICI);
  ModelloInGrafica->ImpostaScalaTensioni();
  AggiornaControlli();
}

void TfrmGrafica::btDinamicaClick() {
  if (!ModelloInGrafica) return;
  MostraBarraDestra(2);
  famiglia_ = FAMIGLIA_MODELLO_DINAMICO;
  // Each press of "Spostamenti dinamica" starts again from step 0 with an increment of 1.
  ModelloInGrafica->passo = 0;
  ModelloInGrafica->incremento = 1;
  // Already in view 16: the step shown follows the step reset.
  if (vista_.vista == VISTA_SPOSTAMENTI_DINAMICI) ModelloInGrafica->ImpostaPasso(VISTA_SPOSTAMENTI_DINAMICI, 0);
  VistaModelloDinamica(VISTA_SPOSTAMENTI_DINAMICI);
  ModelloInGrafica->ImpostaScalaTensioni();
  AggiornaControlli();
}

void TfrmGrafica::VistaModelloStatica(int v) {
  // The order of the tests matters: EntraStatica is called only for a new view with a model
  // present, and its false refuses the change before vista_ has been touched.
  if (vista_.vista == v || !ModelloInGrafica->Stato().presente || !ModelloInGrafica->EntraStatica(v)) {
    // The view stays: its buttons show it again.
    SegnaVista(vista_.vista);
    AggiornaControlli();
    return;
  }
  if (QAction* a = findChild<QAction*>("btIntStatica")) a->setChecked(false);
  MostraVistaModello(v, false);
}

void TfrmGrafica::VistaModelloDinamica(int v) {
  if (vista_.vista == v || !ModelloInGrafica->Stato().presente) {
    SegnaVista(vista_.vista);
    AggiornaControlli();
    return;
  }
  // Unlike EntraStatica, EntraDinamica has no result checked here, so the view is already assigned
  // when it runs.
  vista_.vista = v;
  if (QAction* a = findChild<QAction*>("btIntinamica")) a->setChecked(false);
  ModelloInGrafica->EntraDinamica(v);
  MostraVistaModello(v, false);
}

void TfrmGrafica::MostraModo(int modo) {
  if (!ModelloInGrafica || !ModelloInGrafica->Stato().presente) return;
  // A mode the model layer turns down leaves view, panels and drawing as they were.
  if (!ModelloInGrafica->MostraModo(modo)) return;
  // Coming from another view, the whole mode view is entered and fitted, but the result windows
  // stay open. Within the mode view only panels and drawing are refreshed, so the zoom is kept.
  if (vista_.vista != VISTA_MODI) {
    famiglia_ = FAMIGLIA_NESSUNA;
    MostraBarraDestra(-1);
    MostraVistaModello(VISTA_MODI, false);
    return;
  }
  AggiornaPannelli();
  update();
}

// --- Steps and playback ---

void TfrmGrafica::ImpostaPasso(int passo) {
  if (!ModelloInGrafica || !VistaDinamica(vista_.vista)) return;
  ModelloInGrafica->ImpostaPasso(vista_.vista, passo);
  AggiornaPannelli();
  update();
}

// The result tells the caller whether the step belonged to the model views. False is returned only
// for views numbered below VISTA_MODELLO; a model view without steps returns true with nothing
// changed.
bool TfrmGrafica::CambiaPassoModello(int verso) {
  const int v = vista_.vista;
  if (v < VISTA_MODELLO) return false;
  if (!ModelloInGrafica) return true;
  if (v == VISTA_MODI) {
    const int n = ModelloInGrafica->NumeroModi();
    // The count is tested first, so no index is worked out when there are no modes.
    if (n > 0) MostraModo(IndiceConPasso(ModelloInGrafica->modo, verso, n));
    return true;
  }
  if (!VistaDinamica(v)) return true;
  // combsuccMouseDown: the keys held choose the increment in views 16 and 17.
  if (verso > 0 && (v == VISTA_SPOSTAMENTI_DINAMICI || v == VISTA_SFORZI_DINAMICI)) {
    const Qt::KeyboardModifiers tasti = QApplication::keyboardModifiers();
    ModelloInGrafica->ImpostaIncremento(v, tasti & Qt::ShiftModifier, tasti & Qt::ControlModifier);
  }
  // Scorri moves the step before the hook is called, so the other windows are given the new step
  // and not the old one.
  ModelloInGrafica->Scorri(v, verso);
  if (FinestreDelModello.passoCambiato) FinestreDelModello.passoCambiato(v, ModelloInGrafica->passo);
  AggiornaPannelli();
  update();
  return true;
}

void TfrmGrafica::Timer1Timer() {
  // Each tick advances the view now shown. When Avanza returns false the timer stops itself, so
  // playback needs no other end.
  if (!ModelloInGrafica || !ModelloInGrafica->Avanza(vista_.vista)) {
    timer1_->stop();
    return;
  }
  AggiornaPannelli();
  update();
}

// --- Browsing ---

void TfrmGrafica::ScorriModello(int verso) {
  // If the model layer did not move, nothing is announced and nothing is redrawn.
  if (!ModelloInGrafica || !ModelloInGrafica->ScorriModello(verso)) return;
  if (FinestreDelModello.modelloCorrente) FinestreDelModello.modelloCorrente();
  // The main window refreshes the model windows, and this one through AggiornaGrafica.
  InviaTipoMsg(0);
  ModelloCambiato();
}

void TfrmGrafica::ScorriAccelerogramma(int verso) {
  // Accelerograms are browsed only while the dynamic family is open, the same condition under
  // which the panel names one.
  if (!ModelloInGrafica || famiglia_ != FAMIGLIA_MODELLO_DINAMICO) return;
  ModelloInGrafica->ScorriAccelerogramma(verso);
  AggiornaControlli();
  update();
}

void TfrmGrafica::ModelloCambiato() {
  if (!ModelloInGrafica) return;
  // The model views are numbered from VISTA_MODELLO upwards, so one comparison separates them from
  // the rest.
  const bool vistaModello = vista_.vista >= VISTA_MODELLO;
  // The model layer adapts to the shown view first, since the availability test below reads its
  // state.
  if (vistaModello) ModelloInGrafica->ModelloCambiato(vista_.vista);
  // A view of results the model now current does not have gives way to the
  // plain model view, as "Modello" shows it.
  if (vistaModello && !VistaModelloDisponibile(vista_.vista, ModelloInGrafica->Stato())) {
    TornaAlModello();
    return;
  }
  // In every view the model buttons follow the model now current: one
  // generated elsewhere enables "Modello" at once.
  AggiornaControlli();
  if (vistaModello) update();
}

// --- Generation ---

bool TfrmGrafica::PuoGenerareModello() const {
  // Uses the same rule that enables the button, so the command cannot run in a state where its
  // button would be disabled.
  return ModelloInGrafica && CalcolaStatoControlli(vista_.vista, famiglia_, ModelloInGrafica->Stato()).generaModello;
}

void TfrmGrafica::GeneraModelloSuperficie() {
  if (!PuoGenerareModello()) return;
  // The result is handed to the hook whatever its value; the controls are refreshed in every case.
  const int r = ModelloInGrafica->GeneraModello(vista_.vista, vista_.superficie, vista_.combinazione);
  if (FinestreDelModello.generato) FinestreDelModello.generato(r);
  AggiornaControlli();
}

// --- Picks ---

void TfrmGrafica::InterrogaModello(TPoint p) {
  const int v = vista_.vista;
  if (!ModelloInGrafica || !ModelloInGrafica->Stato().presente) return;
  // Dividing by the scale turns logical units into model lengths: with a scale of 100, logical 250
  // becomes 2.5.
  const PointR q(p.x / ScalaDisegno, p.y / ScalaDisegno);
  const ColpoModello c = ModelloInGrafica->Trova(v, q);
  // A press that hits nothing returns here, so the block highlighted before stays highlighted.
  if (c.Vuoto()) return;
  if (FinestreDelModello.interroga) FinestreDelModello.interroga(*this, v, c);
  // Only these three views highlight the block hit; in the others the pick just reaches the hook.
  if (v == VISTA_MODELLO || v == VISTA_SPOSTAMENTI_STATICI || v == VISTA_SPOSTAMENTI_DINAMICI) {
    ModelloInGrafica->bloccoEvidenziato = c.blocco;
    update();
  }
}
