/*
 * Builds the modeless window of view options and manages its single instance. Both tabs are filled
 * at construction and one is then hidden, so the control pointers of both pages are valid
 * whichever is shown. The controls carry MSG_GRAPH as their message and are bound to
 * OpzioniGrafiche, except the slices box, which works on a switch of the caller. The constructor
 * records the window in frmOpzVis and the destructor clears it, which is how MostraOpzioniVista
 * knows whether to create one.
 */
#include "drawing/ui/FrmOpzVis.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "drawing/VistaGrafica.h"
#include "model/ProgettoOpzioni.h"
#include "platform/TipoMsg.h"

QPointer<TfrmOpzVis> frmOpzVis;

namespace {

// The fields receive these limits by address, so they are variables that last as long as the
// program and not locals of the constructor.
double ampiezzaMinima = 1, ampiezzaMassima = 100;
double scalaDeformataMinima = 1, scalaMassima = 99999;

TQVEdit* Campo(QWidget* pagina, QFormLayout* modulo, const QString& etichetta, double* var, double* minimo,
               double* massimo, int decimali) {
  auto* e = new TQVEdit(pagina);
  e->SetVuni(UDIM);
  e->Setndec(decimali);
  e->tipomsg = MSG_GRAPH;
  e->SetVar(*var, minimo, massimo, 1);
  auto* l = new QLabel(etichetta, pagina);
  l->setBuddy(e);
  modulo->addRow(l, e);
  return e;
}

TQVCheck* Casella(QWidget* pagina, QFormLayout* modulo, const QString& testo, int* var) {
  auto* c = new TQVCheck(pagina);
  c->setText(testo);
  c->tipomsg = MSG_GRAPH;
  c->SetVar(*var, 1);
  modulo->addRow(c);
  return c;
}

}  // namespace

TfrmOpzVis::TfrmOpzVis(QWidget* genitore, int pagina, int* strisce) : QWidget(genitore, Qt::Window) {
  // Closing deletes the window, which empties frmOpzVis, so the next request builds a new one with
  // its own page and switch.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(QStringLiteral("Opzioni"));
  frmOpzVis = this;
  auto* colonna = new QVBoxLayout(this);
  pagine = new QTabWidget(this);
  colonna->addWidget(pagine);
  OPZIONI_GRAFICHE& o = OpzioniGrafiche;

  auto* verifiche = new QWidget(pagine);
  auto* m0 = new QFormLayout(verifiche);
  RadioG1 = new TRadioG(verifiche);
  RadioG1->setTitle(QStringLiteral(" Visualizza diagramma ... "));
  RadioG1->SetItems({QStringLiteral("Sforzi"), QStringLiteral("Impegno")});
  RadioG1->tipomsg = MSG_GRAPH;
  RadioG1->SetVar(&o.TipoDiagramma, 1);
  m0->addRow(RadioG1);
  QVCheck1 = new TQVCheck(verifiche);
  QVCheck1->setText(QStringLiteral("Visualizza strisce"));
  QVCheck1->tipomsg = MSG_GRAPH;
  // Without a switch the box stays unbound and disabled. A switch that is given must outlive this
  // window, since the window is modeless and may stay open after the caller has returned.
  if (strisce) QVCheck1->SetVar(*strisce, 1);
  QVCheck1->setEnabled(strisce != nullptr);
  m0->addRow(QVCheck1);
  QVEdit1 = Campo(verifiche, m0, QStringLiteral("Ampiezza diagramma"), &o.AmpiezzaDiagramma, &ampiezzaMinima,
                  &ampiezzaMassima, 2);

  auto* modello = new QWidget(pagine);
  auto* m1 = new QFormLayout(modello);
  QVEdit2 = Campo(modello, m1, QStringLiteral("Scala deformata "), &o.ScalaDeformata, &scalaDeformataMinima,
                  &scalaMassima, 5);
  QVEdit3 = Campo(modello, m1, QStringLiteral("Scala sforzi rinforzi"), &o.ScalaSforziRinforzi, nullptr, &scalaMassima, 5);
  QVEdit5 = Campo(modello, m1, QStringLiteral("Scala tensioni interfaccia"), &o.ScalaTensioniInterfaccia, nullptr,
                  &scalaMassima, 5);
  QVCheck3 = Casella(modello, m1, QStringLiteral("Visualizza nodi"), &o.MostraNodi);
  QVCheck2 = Casella(modello, m1, QStringLiteral("Visualizza indeformata"), &o.MostraIndeformata);
  QVEdit4 = Campo(modello, m1, QStringLiteral("Ampiezza diagramma"), &o.AmpiezzaDiagrammaModello, &ampiezzaMinima,
                  &ampiezzaMassima, 2);

  pagine->addTab(verifiche, QStringLiteral("Opzioni vista"));
  pagine->addTab(modello, QStringLiteral("Opzioni vista"));
  // Only 1 selects the model page; other values fall back to page 0. With pagina 1, mostrata is 1
  // and tab 1 - 1 = 0 is hidden.
  const int mostrata = pagina == 1 ? 1 : 0;
  pagine->setTabVisible(1 - mostrata, false);
  pagine->setCurrentIndex(mostrata);
}

TfrmOpzVis::~TfrmOpzVis() {
  // Clears the pointer only if it still names this window, since a later one would have replaced
  // it.
  if (frmOpzVis == this) frmOpzVis = nullptr;
}

TfrmOpzVis* MostraOpzioniVista(QWidget* genitore, int vista, int* strisce) {
  // The result of new is not kept because the constructor sets frmOpzVis. The arguments count only
  // at creation: a window already open is raised with the page and switch it has.
  if (!frmOpzVis) new TfrmOpzVis(genitore, vista >= VISTA_MODELLO ? 1 : 0, strisce);
  frmOpzVis->show();
  frmOpzVis->raise();
  return frmOpzVis;
}
