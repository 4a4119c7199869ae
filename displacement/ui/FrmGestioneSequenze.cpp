/*
 * Builds a small tool window whose buttons act directly on the timer of the graphics window. Stop,
 * slower, faster and repaint first ask GraficaAttiva for the window and do nothing when it returns
 * null; start goes to frmGrafica itself. The pace is stored nowhere but in the timer's interval,
 * so each speed change is worked out from the interval in force.
 */
#include "displacement/ui/FrmGestioneSequenze.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "displacement/PassiDinamica.h"
#include "drawing/ui/FrmGrafica.h"

QPointer<TfrmGestioneSequenze> frmGestioneSequenze;

namespace {

// The graphics window when it is the current one: the current child of its
// document area (even while this window has the focus), or shown on its own.
TfrmGrafica* GraficaAttiva() {
  TfrmGrafica* g = frmGrafica.data();
  if (!g || !g->isVisible()) return nullptr;
  // Inside a document area the window counts only if its frame is the area's current child; with
  // no such frame, being visible is enough.
  if (auto* cornice = qobject_cast<QMdiSubWindow*>(g->parentWidget()))
    if (QMdiArea* area = cornice->mdiArea()) return area->currentSubWindow() == cornice ? g : nullptr;
  return g;
}

}  // namespace

TfrmGestioneSequenze::TfrmGestioneSequenze(TfrmGrafica* owner) : QWidget(owner, Qt::Tool) {
  setObjectName("frmGestioneSequenze");
  setWindowTitle("Gestione sequenze");
  // Closing destroys the window, and ApriGestioneSequenze then creates a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  frmGestioneSequenze = this;

  auto* colonna = new QVBoxLayout(this);
  auto* comandi = new QHBoxLayout;
  auto* avvia = new QPushButton("Avvia", this);
  avvia->setObjectName("btAvvia");
  auto* arresta = new QPushButton("Arresta", this);
  arresta->setObjectName("btArresta");
  comandi->addWidget(avvia);
  comandi->addWidget(arresta);
  colonna->addLayout(comandi);
  auto* velocita = new QGroupBox(" Velocità ", this);
  auto* passo = new QHBoxLayout(velocita);
  auto* prec = new QPushButton("<<", velocita);
  prec->setObjectName("prec");
  prec->setToolTip("Più lento");
  auto* succ = new QPushButton(">>", velocita);
  succ->setObjectName("succ");
  succ->setToolTip("Più veloce");
  passo->addWidget(prec);
  passo->addWidget(succ);
  colonna->addWidget(velocita);

  connect(avvia, &QPushButton::clicked, this, &TfrmGestioneSequenze::btAvviaClick);
  connect(arresta, &QPushButton::clicked, this, &TfrmGestioneSequenze::btArrestaClick);
  connect(prec, &QPushButton::clicked, this, &TfrmGestioneSequenze::precClick);
  connect(succ, &QPushButton::clicked, this, &TfrmGestioneSequenze::succClick);
}

TfrmGestioneSequenze::~TfrmGestioneSequenze() {
  // Clears the global pointer already at this point, and only if it still refers to this window
  // and not to a later one.
  if (frmGestioneSequenze == this) frmGestioneSequenze = nullptr;
}

// Works even when the graphics window is not the current one. Each start sets the interval back to
// INTERVALLO_SEQUENZA, so a pace chosen earlier is lost.
void TfrmGestioneSequenze::btAvviaClick() {
  TfrmGrafica* g = frmGrafica.data();
  if (!g) return;
  g->Timer1()->setInterval(INTERVALLO_SEQUENZA);
  g->Timer1()->start();
  g->update();
}

void TfrmGestioneSequenze::btArrestaClick() {
  if (TfrmGrafica* g = GraficaAttiva()) g->Timer1()->stop();
}

// On a running QTimer the new interval applies at once. On a stopped one it starts nothing, and
// the next start overwrites it.
void TfrmGestioneSequenze::precClick() {
  if (TfrmGrafica* g = GraficaAttiva()) g->Timer1()->setInterval(IntervalloPiuLento(g->Timer1()->interval()));
}

// Faster means a shorter interval between ticks.
void TfrmGestioneSequenze::succClick() {
  if (TfrmGrafica* g = GraficaAttiva()) g->Timer1()->setInterval(IntervalloPiuVeloce(g->Timer1()->interval()));
}

void TfrmGestioneSequenze::Ridisegna() {
  if (TfrmGrafica* g = GraficaAttiva()) g->update();
}

// The constructor sets frmGestioneSequenze, which is why it can be used right after. If the window
// already exists, `grafica` is ignored.
void ApriGestioneSequenze(TfrmGrafica* grafica) {
  if (!frmGestioneSequenze) new TfrmGestioneSequenze(grafica);
  frmGestioneSequenze->show();
  frmGestioneSequenze->raise();
}
