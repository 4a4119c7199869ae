/*
 * Draws one reinforcement or one model block with its force diagrams, and reads out the force
 * under the mouse. SetDiagramma stores what to show and passes its outline to vista_, which then
 * serves both directions: Disegna maps the drawing to the window through it, and mouseMoveEvent
 * turns a pixel back into a drawing point. The item is kept as an index and looked up again at
 * each use, so one that no longer exists is simply not drawn. The free functions at the end create
 * the window on demand and redirect it afterwards.
 */
#include "displacement/ui/FrmDiagrammaRinforzo.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "displacement/DisegnoModelloBlocco.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "geometry/Disegno.h"
#include "geometry/QV_Dxf.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoTerreno.h"
#include "model/RinforzoRisultati.h"
#include "model/TerraArmata.h"
#include "platform/CanvasVuoto.h"
#include "platform/ui/CanvasQt.h"

QPointer<TfrmDiagrammaRinforzo> frmDiagrammaRinforzo;

namespace {

// Returns null for an index outside the list, including negative ones; callers take that as
// nothing to show.
const cRinforzo* Rinforzo(int i) {
  return i >= 0 && i < static_cast<int>(TerraArmata.rinforzi.size()) ? &TerraArmata.rinforzi[static_cast<size_t>(i)]
                                                                     : nullptr;
}

const cBlock* BloccoModello(int i) { return ModelloCorrente ? ModelloCorrente->Blocco(i) : nullptr; }

}  // namespace

TfrmDiagrammaRinforzo::TfrmDiagrammaRinforzo(QWidget* owner, int conModello)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmDiagrammaRinforzo");
  setWindowTitle("Diagramma");
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));
  // Without tracking, Qt reports mouse moves only while a button is held, and the force reading
  // would not follow the pointer.
  setMouseTracking(true);
  frmDiagrammaRinforzo = this;
  Label1 = new QLabel("--", this);
  Label1->setObjectName("Label1");
  Label1->move(8, 8);
  Label1->setMinimumWidth(320);
  if (conModello) PrendiScalaForze();
  resize(389, 265);
}

TfrmDiagrammaRinforzo::~TfrmDiagrammaRinforzo() = default;

void TfrmDiagrammaRinforzo::PrendiScalaForze() {
  // With no current model the scale keeps its value, so SetDiagramma tries again later if it is
  // still 0.
  if (ModelloCorrente) scalaForze_ = ScalaForzeModello(TerraArmata, 0.0);
}

void TfrmDiagrammaRinforzo::SetDiagramma(int indice, int combinazione, int modo) {
  indice_ = indice;
  combinazione_ = combinazione;
  modo_ = modo;
  // A window first opened on the project's results has no model scale yet:
  // the model's forces would be drawn flat.
  if (modo == DIAGRAMMA_RINFORZO_MODELLO && scalaForze_ == 0.0) PrendiScalaForze();
  // The index, combination and mode are already stored at this point because ImpostaVista reads
  // them. A missing reinforcement gets a title with height 0.
  const cRinforzo* r = Rinforzo(indice);
  setWindowTitle(QString::fromStdString(TitoloDiagramma(indice, modo, r ? r->y : 0.0)));
  ImpostaVista();
  update();
}

// The index refers to a model block in block mode and to a project reinforcement in the other
// modes. If the item is missing, the view receives an empty outline.
void TfrmDiagrammaRinforzo::ImpostaVista() {
  cPoligono contorno;
  if (modo_ == DIAGRAMMA_BLOCCO_MODELLO) {
    if (const cBlock* b = BloccoModello(indice_)) contorno = b->Poligono();
  } else if (const cRinforzo* r = Rinforzo(indice_)) {
    contorno = r->contorno;
  }
  vista_.Imposta(contorno, modo_);
}

void TfrmDiagrammaRinforzo::Disegna(TCanvas& c) {
  // The mapping comes before any drawing because what follows is given in drawing coordinates.
  vista_.Mappa(c, width(), height());
  QV_Dxf dc(&c);
  const TERRENO* terreno = TerraArmata.TerrenoStrato(0, Terreni);
  ImpostaPennello(&dc, terreno ? terreno->colore : clWhite, bsSolid, 1);
  if (modo_ == DIAGRAMMA_RISULTATI) {
    if (Rinforzo(indice_)) {
      TerraArmata.DisegnaRinforzo(&dc, ScalaDisegno, indice_, 0);
      TerraArmata.DisegnaDiagrammaForze(&dc, ScalaDisegno, combinazione_, indice_);
    }
  } else if (modo_ == DIAGRAMMA_RINFORZO_MODELLO) {
    if (Rinforzo(indice_)) DisegnaForzeModello(&dc, ScalaDisegno, indice_, scalaForze_);
  } else if (const cBlock* b = BloccoModello(indice_)) {
    // The block is drawn three times side by side, each copy with a different diagram. The step is
    // twice its Ingombro().x: with 1.5 the copies start at 0, 3 and 6.
    const double dx = 2.0 * b->Poligono().Ingombro().x;
    b->Disegna(&dc, ScalaDisegno, -1, 0, PointR(0, 0));
    b->DisegnaDiagrammi(&dc, 0, ScalaDisegno, 0, PointR(0, 0));
    b->Disegna(&dc, ScalaDisegno, -1, 0, PointR(dx, 0));
    b->DisegnaDiagrammi(&dc, 0, ScalaDisegno, 1, PointR(dx, 0));
    b->Disegna(&dc, ScalaDisegno, -1, 0, PointR(2 * dx, 0));
    b->DisegnaDiagrammiFrecce(&dc, 0, ScalaDisegno, -1, PointR(2 * dx, 0));
  }
  RipristinaPennaPennello(&dc, 1, 0);
}

void TfrmDiagrammaRinforzo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  TCanvasQt canvas(p);
  Disegna(canvas);
}

void TfrmDiagrammaRinforzo::resizeEvent(QResizeEvent* e) {
  // The offset is dropped at a change of size, so the drawing returns to its unshifted position.
  vista_.scostamento[0] = vista_.scostamento[1] = 0;
  QWidget::resizeEvent(e);
  update();
}

void TfrmDiagrammaRinforzo::wheelEvent(QWheelEvent* e) {
  // Repaints only when Zoom reports true; the event is accepted either way, so Qt does not pass it
  // on to the parent.
  if (vista_.Zoom(e->angleDelta().y())) update();
  e->accept();
}

void TfrmDiagrammaRinforzo::mouseMoveEvent(QMouseEvent* e) {
  TCanvasVuoto canvas;
  const QPoint q = e->position().toPoint();
  // Uses the same width and height as Disegna, so that the point found matches what is on screen
  // under the pointer.
  const PointR punto = vista_.Punto(canvas, width(), height(), q.x(), q.y());
  if (modo_ == DIAGRAMMA_BLOCCO_MODELLO) return;
  const cRinforzo* r = Rinforzo(indice_);
  // Outside the reinforcement the label goes back to "--", so no force from an earlier position
  // stays on view.
  if (!r || r->contorno.NumeroVertici() == 0 || !r->Contiene(punto)) {
    Label1->setText("--");
    return;
  }
  // Only the project results have a force reading; over a model reinforcement the label is left as
  // it is.
  if (modo_ != DIAGRAMMA_RISULTATI) return;
  const double forza = ForzaRinforzo(TerraArmata, punto.x, combinazione_, indice_, CombinazioniCalcolo);
  Label1->setText(QString::fromStdString(LetturaDiagramma(punto.x, forza)));
}

void DiagrammaRinforzoMostra(QWidget* grafica, int indice, int combinazione, int tipo) {
  // The kind matters here only for taking the model scale at creation; a window that already
  // exists gets it in SetDiagramma when needed.
  if (!frmDiagrammaRinforzo) new TfrmDiagrammaRinforzo(grafica, tipo == DIAGRAMMA_RISULTATI ? 0 : 1);
  frmDiagrammaRinforzo->SetDiagramma(indice, combinazione, tipo);
  frmDiagrammaRinforzo->show();
}

void DiagrammaRinforzoCombinazione(int combinazione) {
  // In block mode the stored index is a block number, and reusing it below would bring up an
  // unrelated reinforcement.
  if (!frmDiagrammaRinforzo || frmDiagrammaRinforzo->Modo() == DIAGRAMMA_BLOCCO_MODELLO) return;
  frmDiagrammaRinforzo->SetDiagramma(frmDiagrammaRinforzo->Indice(), combinazione, DIAGRAMMA_RISULTATI);
}
