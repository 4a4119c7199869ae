/*
 * Lists the forces in the reinforcements in a read-only grid, in a static and a dynamic window
 * that can be open together. All figures, the current step and the maximum filter live in `dati_`;
 * handlers change that object first and then call `Mostra`, which redraws title, resultant,
 * message, time and grid from it. In the dynamic window the step buttons also pass the new step to
 * the graphics window, which can in turn set it through `SforziRinforziDinamicaMostraPasso`.
 */
#include "displacement/ui/FrmSforziRinforziModello.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/PannelloSelettore.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/StatusFile.h"
#include "platform/Help.h"

// One pointer per variant, each null while its window does not exist.
QPointer<TfrmSforziRinforziModello> frmSforziRinforziModelloStat;
QPointer<TfrmSforziRinforziModello> frmSforziRinforziModelloDin;

namespace {

constexpr int CONTESTO_HELP_STATICA = 72;
constexpr int CONTESTO_HELP_DINAMICA = 77;
constexpr int ALTEZZA_RIGA = 18;
constexpr TColor COLORE_INTESTAZIONI = 0x00000080;

QToolButton* Pulsante(QWidget* parent, const char* nome, const char* testo, const char* suggerimento) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nome);
  b->setText(testo);
  b->setToolTip(suggerimento);
  b->setMinimumWidth(32);
  return b;
}

}  // namespace

// Builds a results grid from two functions: `colonna` describes column `c`, counted from 1, and
// `cella` supplies a value when the grid loads a cell. The grid stores no results itself, so a
// refresh is enough to show new data.
QVGrid* CreaGrigliaRisultati(QWidget* parent, int colonne, const ColonnaSpostamenti* (*colonna)(int),
                             std::function<CellaRisultati(int, int)> cella) {
  auto* g = new QVGrid(parent);
  g->setObjectName("QVGrid1");
  for (int c = 1; c <= colonne; ++c) {
    const ColonnaSpostamenti& k = *colonna(c);
    // The limits are wide enough not to matter for a grid that only displays.
    g->SetVarCol(c, k.tipoDato, k.unita, k.decimali, -1e20, 1e20);
    g->SetColHeader(c, QString::fromUtf8(k.intestazione), ALLINEA_CENTRO);
    g->SetWidthCol(c, k.larghezza);
    g->SetColTextAlign(c, k.allineamento);
  }
  g->SetWidthCol0(20);
  g->SetFont("Arial", 9, 8, COLORE_INTESTAZIONI, clBlack);
  g->SetReadOnly(true);
  g->verticalHeader()->setDefaultSectionSize(ALTEZZA_RIGA);
  // `cella` is moved into the callback and lives as long as it does, so whatever it captures must
  // stay valid for the grid's whole use.
  g->OnCellLoaded = [cella = std::move(cella)](QVGrid* griglia, int c, int r, QVariant& v) {
    // Cleared first, so a cell of type `VUOTA` comes out blank.
    v = QVariant();
    const CellaRisultati x = cella(c, r);
    // The font colour is set by column, not by cell, so it is set again at each load, before the
    // type is looked at; otherwise one cell's colour would carry over to the next.
    griglia->SetColorFont(c, x.colore);
    switch (x.tipo) {
      case CellaRisultati::VUOTA: return;
      // The summary value is a number of one kind for both cases; here the cast drops any
      // fraction.
      case CellaRisultati::INTERO: griglia->SetDataCol(c, static_cast<int>(x.valore), v); break;
      case CellaRisultati::REALE: griglia->SetDataCol(c, x.valore, v); break;
      case CellaRisultati::TESTO: griglia->SetDataCol(c, QString::fromStdString(x.testo), v); break;
    }
  };
  return g;
}

// A null `passo` starts at step 0. `variante` 1 is the dynamic window; it decides the object name,
// the global pointer, the help page and whether the step bar shows.
TfrmSforziRinforziModello::TfrmSforziRinforziModello(QWidget* owner, int variante, const int* passo)
    : QWidget(owner, Qt::Window), dati_(StatusFile.percorsoFile, variante, passo ? *passo : 0) {
  setAttribute(Qt::WA_DeleteOnClose);
  const bool dinamica = variante == 1;
  setObjectName(dinamica ? "frmSforziRinforziModelloDin" : "frmSforziRinforziModelloStat");
  (dinamica ? frmSforziRinforziModelloDin : frmSforziRinforziModelloStat) = this;
  auto* colonna = new QVBoxLayout(this);
  colonna->setContentsMargins(0, 0, 0, 0);
  colonna->setSpacing(0);
  selettore_ = new PannelloSelettore(this, variante, [this] { Aggiorna(); });
  colonna->addWidget(selettore_);
  // The cell function reads `dati_` at load time, so the grid follows every change made there.
  QVGrid1 = CreaGrigliaRisultati(this, ColonneSforzi(), ColonnaSforzi, [this](int c, int r) { return dati_.Cella(c, r); });
  colonna->addWidget(QVGrid1, 1);

  auto* basso = new QWidget(this);
  auto* fondo = new QVBoxLayout(basso);
  fondo->setContentsMargins(6, 4, 6, 4);
  auto* riga = new QHBoxLayout();
  SpeedButton1 = Pulsante(basso, "SpeedButton1", "Massimo", "Solo gli elementi di connessione");
  SpeedButton1->setCheckable(true);
  Label1 = new QLabel(basso);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet("QLabel { color: #800000; }");
  // The time field is tied to `dati_.tempo`, which is why `VaiATempo` needs no argument and
  // `Mostra` has to refresh the field after a step.
  const BarraPassi passi = CreaBarraPassi(basso, "SpeedButton3", dati_.tempo, 1000.0);
  SpeedButton3 = passi.indietro;
  SpeedButton2 = passi.avanti;
  QVEdit1 = passi.tempo;
  auto* help = new QPushButton("Help", basso);
  help->setObjectName("btHelp");
  riga->addWidget(SpeedButton1);
  riga->addWidget(Label1, 1);
  riga->addLayout(passi.riga);
  riga->addSpacing(8);
  riga->addWidget(help);
  fondo->addLayout(riga);
  messaggio = new QLabel(basso);
  messaggio->setObjectName("messaggio");
  messaggio->setWordWrap(true);
  messaggio->setStyleSheet("QLabel { color: red; }");
  messaggio->hide();
  fondo->addWidget(messaggio);
  colonna->addWidget(basso);
  // The static window still creates the step controls and only hides them, so `Mostra` can use
  // `QVEdit1` without a test.
  if (!dinamica) {
    SpeedButton2->hide();
    SpeedButton3->hide();
    QVEdit1->hide();
  }

  connect(SpeedButton1, &QToolButton::clicked, this, &TfrmSforziRinforziModello::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TfrmSforziRinforziModello::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TfrmSforziRinforziModello::SpeedButton3Click);
  connect(QVEdit1, &TQVEdit::OnExit, this, &TfrmSforziRinforziModello::QVEdit1Exit);
  const int contesto = dinamica ? CONTESTO_HELP_DINAMICA : CONTESTO_HELP_STATICA;
  connect(help, &QPushButton::clicked, this, [contesto] { ApriHelp(contesto); });
  resize(419, 316);
  IscriviFinestraModello(this, dinamica ? RANGO_SFORZI_DINAMICA : RANGO_SFORZI_STATICA, [this] { Aggiorna(); });
  // Opened from the graphics window's step: the connection elements first.
  if (dinamica && passo) {
    // `setChecked` does not emit `clicked`, so the filter has to be set on `dati_` separately.
    SpeedButton1->setChecked(true);
    dati_.ImpostaMassimo(true);
  }
  Aggiorna();
}

TfrmSforziRinforziModello::~TfrmSforziRinforziModello() = default;

void TfrmSforziRinforziModello::Aggiorna() {
  // Closed now, deleted later: the rest still follows whatever is current.
  if (!ModelloConRisultati(dati_.Variante())) close();
  selettore_->Seleziona();
  // The data must be reloaded before `Mostra`, which only displays what `dati_` already holds.
  dati_.Aggiorna();
  Mostra();
}

// Does not call `DiAllaGrafica`, so a step that came from the graphics window is not sent back to
// it.
void TfrmSforziRinforziModello::SetPasso(int n) {
  dati_.ImpostaPasso(n);
  Mostra();
}

void TfrmSforziRinforziModello::Mostra() {
  setWindowTitle(QString::fromStdString(dati_.Titolo()));
  Label1->setText(QString::fromStdString(dati_.RigaRisultante()));
  const std::string errore = dati_.Errore();
  messaggio->setText(QString::fromStdString(errore));
  messaggio->setVisible(!errore.empty());
  QVEdit1->Aggiorna();
  // The row count changes with the filter and the model, so it is set before the cells are loaded
  // again.
  QVGrid1->SetDataRowCount(dati_.Righe());
  QVGrid1->RefreshData();
}

void TfrmSforziRinforziModello::DiAllaGrafica() {
  if (frmGrafica) frmGrafica->ImpostaPasso(dati_.Passo());
}

void TfrmSforziRinforziModello::SpeedButton1Click() {
  dati_.ImpostaMassimo(SpeedButton1->isChecked());
  Mostra();
  // Turning the filter on moves to the first data row, counted from 1; turning it off leaves the
  // selection to the grid.
  if (dati_.Massimo()) QVGrid1->SetCurrentDataRow(1);
}

void TfrmSforziRinforziModello::SpeedButton2Click() {
  // When there is no step to advance to, neither this window nor the graphics window is touched.
  if (!dati_.Avanti()) return;
  Mostra();
  DiAllaGrafica();
}

void TfrmSforziRinforziModello::SpeedButton3Click() {
  dati_.Indietro();
  Mostra();
  DiAllaGrafica();
}

void TfrmSforziRinforziModello::QVEdit1Exit() {
  dati_.VaiATempo();
  Mostra();
}

void ApriSforziRinforziModello(QWidget* owner, int modo, const int* passo) {
  // Only mode 1 means dynamic; every other value opens the static window, for which `passo` is
  // ignored.
  const int variante = modo == 1 ? 1 : 0;
  if (!ModelloConRisultati(variante)) return;
  // A reference to the global pointer, so the constructor's assignment makes `f` valid for the
  // calls below. `passo` counts only when the window is created.
  QPointer<TfrmSforziRinforziModello>& f = variante == 1 ? frmSforziRinforziModelloDin : frmSforziRinforziModelloStat;
  if (!f) new TfrmSforziRinforziModello(owner, variante, variante == 1 ? passo : nullptr);
  f->show();
  f->raise();
}

void SforziRinforziDinamicaMostraPasso(int passo) {
  if (frmSforziRinforziModelloDin) frmSforziRinforziModelloDin->SetPasso(passo);
}
