// The graphics window's mouse and keys: every event first maps the canvas as
// the window draws it and converts the device point to logical units.
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include <string>

#include "drawing/DidascaliaDisegno.h"
#include "drawing/Impaginatore.h"
#include "drawing/ui/FrmElencoDida.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Progetto.h"
#include "model/Risultati.h"
#include "platform/CanvasVuoto.h"

namespace {

// Logical distance within which a pick finds the centre of a surface, m.
constexpr double TOLLERANZA_SUPERFICIE = 1.0;

// The cast drops the fraction towards zero: 10.9 becomes 10.
TPoint Dispositivo(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

}  // namespace

// Sets the window's mapping on an empty canvas and converts the point there, without painting. The
// result holds only for the present zoom and pan, so it must be computed anew after either
// changes.
TPoint TfrmGrafica::Logico(TPoint d) const {
  TCanvasVuoto canvas;
  ImpostaMappatura(&canvas);
  canvas.DPtoLP(&d, 1);
  return d;
}

// Measures n letters "m" in the text font under the window's mapping, so the size comes out in
// logical units. The hit tests use it to size their frames as a number of characters and lines.
TSize TfrmGrafica::MisuraM(int n) const {
  TCanvasVuoto canvas;
  ImpostaMappatura(&canvas);
  if (const TFont* f = vista_.FontTesto()) canvas.Font = *f;
  return canvas.TextExtent(std::string(static_cast<size_t>(n), 'm'));
}

// --- Hit tests ---

// The frame r starts being dragged from p.
void TfrmGrafica::Afferra(Trascinato cosa, const TQVRect& r, TPoint p) {
  trascinato_ = cosa;
  riquadroColpito_ = r;
  vista_.zoom.mouseX = p.x;
  vista_.zoom.mouseY = p.y;
  update();
}

bool TfrmGrafica::TrovaEtichettaStrato(TPoint p) {
  // The label's frame is 26 characters wide and four lines high, going down from its point because
  // y grows upwards: with a line height of 20 and a point at 500 it reaches 420.
  const TSize m = MisuraM(26);
  for (int i = 0; i < static_cast<int>(Strati.size()); ++i) {
    const PointR& q = Strati[static_cast<size_t>(i)].puntoLontano;
    // A label without a place has no frame to hit.
    if (q.x == PUNTO_NON_COLLOCATO) continue;
    const TQVRect r(q.x, q.y, q.x + m.cx, q.y - 4.0 * m.cy);
    if (!r.Contiene(p.x, p.y)) continue;
    strato_ = i;
    Afferra(Trascinato::Etichetta, r, p);
    return true;
  }
  return false;
}

bool TfrmGrafica::TrovaLineaQuoteRinforzi(TPoint p) {
  const int v = vista_.vista;
  if ((v != VISTA_SEZIONE && v != VISTA_CUNEI_INTERNI) || !OpzioniGrafiche.IndicaQuoteRinforzi ||
      TerraArmata.contorno.Vuoto())
    return false;
  const double S = ScalaDisegno;
  const double a = OpzioniGrafiche.AscissaLineaQuote * S;
  // The line is caught within 10 logical units on either side: at abscissa 3 with a scale of 100
  // the frame runs from 290 to 310.
  const TQVRect r(a - 10, 5, a + 10, S * TerraArmata.PuntoBaseMonte().y - 5);
  if (!r.Contiene(p.x, p.y)) return false;
  // This shares Riquadro with the box of the surface views; mouseMoveEvent tells them apart by the
  // view, as this line is caught only in views that have no such box.
  Afferra(Trascinato::Riquadro, r, p);
  return true;
}

bool TfrmGrafica::TrovaRiquadro(TPoint p) {
  const int v = vista_.vista;
  if (v != VISTA_COMPOUND && v != VISTA_STABILITA) return false;
  const PointR& q = v == VISTA_STABILITA ? vista_.riquadroStabilita : vista_.riquadroCompound;
  if (q.x == NON_COLLOCATO) return false;
  const TSize m = MisuraM(20);
  // Here the point is the lower left corner, so the frame goes up five lines, the opposite of the
  // layer labels.
  const TQVRect r(q.x, q.y - 5.0 * m.cy, q.x + m.cx, q.y);
  if (!r.Contiene(p.x, p.y)) return false;
  Afferra(Trascinato::Riquadro, r, p);
  return true;
}

// The picks of a press when neither pan nor dynamic zoom is on; true when
// the press ends here.
bool TfrmGrafica::Seleziona(TPoint p) {
  const int v = vista_.vista;
  if ((v == VISTA_COMPOUND || v == VISTA_TIEBACK || v == VISTA_DOPPIO_CUNEO) && vista_.diagrammaRinforzi &&
      FinestreRisultati.diagrammaRinforzo) {
    // Opening the reinforcement diagram does not end the press: the picks below still run on the
    // same point.
    const int r = TerraArmata.RinforzoPiuVicino(p.y / ScalaDisegno);
    if (r >= 0) FinestreRisultati.diagrammaRinforzo(*this, r);
  }
  // The tests stop at the first hit, so where frames overlap a layer label wins over the dimension
  // line or the box.
  if (TrovaEtichettaStrato(p) || TrovaLineaQuoteRinforzi(p) || TrovaRiquadro(p)) return true;
  if (v == VISTA_STABILITA && vista_.superficie == -1) return true;
  if ((v == VISTA_PRESSIONI_TOTALI || v == VISTA_PRESSIONI_INTERNE) && vista_.combinazione == -1) return true;
  if (v == VISTA_COMPOUND || v == VISTA_STABILITA) {
    auto& superfici = v == VISTA_COMPOUND ? SuperficiComposte : SuperficiGlobali;
    const PointR q(p.x / ScalaDisegno, p.y / ScalaDisegno);
    const cSuperficieScorrimento* calcolata = vista_.Calcolata();
    // With no slices calculated the point counts as outside them, and the press goes on to search
    // for a surface.
    const bool inStriscia = calcolata && calcolata->StrisciaInPunto(q) != nullptr;
    // In the compound view with slices hidden, every press looks for a surface centre. Otherwise a
    // press inside a slice falls through to the values below.
    if ((v == VISTA_COMPOUND && !vista_.mostraStrisce) || !inStriscia) {
      const int m = SuperficiePiuVicina(superfici, q, TOLLERANZA_SUPERFICIE);
      if (m != -1) SelezionaSuperficie(m);
      // The press ends here even when no centre lies within the tolerance, and the current surface
      // stays.
      return true;
    }
  }
  if (v >= VISTA_MODELLO) {
    InterrogaModello(p);
    return true;
  }
  const bool valori = v == VISTA_PRESSIONI_TOTALI || v == VISTA_PRESSIONI_INTERNE ||
                      v == VISTA_PRESSIONI_FONDAZIONE || v == VISTA_COMPOUND || v == VISTA_STABILITA;
  if (valori && FinestreRisultati.valori) FinestreRisultati.valori(*this, p);
  return true;
}

// --- Mouse ---

void TfrmGrafica::Premi(Qt::MouseButton b, TPoint d, bool doppio) {
  // The right button is left out before any state is touched.
  if (b == Qt::RightButton) return;
  const TPoint p = Logico(d);
  // The middle button is announced first and then follows the same path, so a caption under the
  // pointer still takes the press.
  if (b == Qt::MiddleButton) interazione_.PremiCentrale();
  if (OpzioniGrafiche.MostraDidascalie) {
    int i = CercaDidascalia(p.x, p.y, vista_.vista, DidascalieGrafica, 0, MODO_OGNI_FASE);
    // A double click on a caption edits it instead of dragging it; one elsewhere goes on as an
    // ordinary press.
    if (doppio && i >= 0) {
      ModificaDidascalia(DidascalieGrafica, &i, 0, 0, 0);
      update();
      return;
    }
    vista_.zoom.mouseX = p.x;
    vista_.zoom.mouseY = p.y;
    if (i >= 0) {
      didascalia_ = i;
      Afferra(Trascinato::Didascalia, DidascalieGrafica[i]->box, p);
      return;
    }
  }
  // Captions come first, then the zoom window, then the picks; a drag of the whole drawing is what
  // remains.
  if (interazione_.IniziaFinestra(p)) {
    update();
    return;
  }
  if (interazione_.ModoSelezione()) {
    Seleziona(p);
    return;
  }
  // Takes the device point and not the logical one, since the drag changes the mapping that
  // logical points depend on.
  interazione_.IniziaTrascinamento(d);
}

void TfrmGrafica::mousePressEvent(QMouseEvent* evento) {
  Premi(evento->button(), Dispositivo(evento->position()), false);
  AggiornaControlli();
}

void TfrmGrafica::mouseDoubleClickEvent(QMouseEvent* evento) {
  Premi(evento->button(), Dispositivo(evento->position()), true);
  AggiornaControlli();
}

void TfrmGrafica::mouseMoveEvent(QMouseEvent* evento) {
  const TPoint d = Dispositivo(evento->position());
  const TPoint p = Logico(d);
  pannelloCoordinate_->setText(QString::fromStdString(TestoCoordinate(p)));
  if (interazione_.Muovi(d, p)) {
    if (interazione_.trascinamento == TRASCINA_ZOOM) AggiornaControlli();
    update();
  }
  if (trascinato_ == Trascinato::Niente) {
    // The values window follows the pointer only while nothing is being dragged, neither an object
    // nor the drawing.
    if (FinestreRisultati.aggiornaValori && interazione_.trascinamento == TRASCINA_NIENTE)
      FinestreRisultati.aggiornaValori(*this, p);
    return;
  }
  FinestraZoom& z = vista_.zoom;
  // The shift is taken from the last point, not from the press, which is why mouseX and mouseY are
  // updated at the end: moves from 100 to 130 to 135 give 30 and then 5.
  double dx = p.x - z.mouseX, dy = p.y - z.mouseY;
  switch (trascinato_) {
    case Trascinato::Didascalia:
      // The index is tested again on each move, so one no longer in the list is not used.
      if (didascalia_ >= 0 && didascalia_ < DidascalieGrafica.Numero()) DidascalieGrafica[didascalia_]->box.Trasla(dx, dy);
      break;
    case Trascinato::Etichetta:
      if (strato_ >= 0 && strato_ < static_cast<int>(Strati.size())) {
        PointR& q = Strati[static_cast<size_t>(strato_)].puntoLontano;
        q = PointR(q.x + dx, q.y + dy);
      }
      break;
    case Trascinato::Riquadro:
      if (vista_.vista == VISTA_STABILITA) {
        vista_.riquadroStabilita = PointR(vista_.riquadroStabilita.x + dx, vista_.riquadroStabilita.y + dy);
      } else if (vista_.vista == VISTA_COMPOUND) {
        vista_.riquadroCompound = PointR(vista_.riquadroCompound.x + dx, vista_.riquadroCompound.y + dy);
      } else {
        // The reinforcement dimension line moves sideways only.
        OpzioniGrafiche.AscissaLineaQuote += dx * 0.01;
        // Cleared so that the hit frame, moved below by the same dx and dy, stays at its height
        // too.
        dy = 0.0;
      }
      break;
    case Trascinato::Niente:
      break;
  }
  if (riquadroColpito_) riquadroColpito_->Trasla(dx, dy);
  z.mouseX = p.x;
  z.mouseY = p.y;
  update();
}

void TfrmGrafica::mouseReleaseEvent(QMouseEvent* evento) {
  const TPoint d = Dispositivo(evento->position());
  // Ending a pan returns before the code for dragged objects, as the two do not mix.
  if (interazione_.trascinamento == TRASCINA_PAN) {
    interazione_.Rilascia(Logico(d));
    update();
    AggiornaControlli();
    return;
  }
  const TPoint p = Logico(d);
  // Read before Rilascia, which ends the interaction and could change the answer.
  const bool rettangolo = interazione_.RettangoloAttivo();
  if (interazione_.Rilascia(p)) {
    if (rettangolo) unsetCursor();
    update();
  }
  if (trascinato_ == Trascinato::Didascalia) {
    // Adds what the pointer travelled since the last move event, so the caption ends exactly at
    // the release point.
    const double dx = p.x - vista_.zoom.mouseX, dy = p.y - vista_.zoom.mouseY;
    if (didascalia_ >= 0 && didascalia_ < DidascalieGrafica.Numero()) DidascalieGrafica[didascalia_]->box.Trasla(dx, dy);
    didascalia_ = -1;
    if (frmElencoDida) frmElencoDida->Aggiorna();
  }
  if (trascinato_ != Trascinato::Niente) {
    strato_ = -1;
    trascinato_ = Trascinato::Niente;
    riquadroColpito_.reset();
    update();
  }
  AggiornaControlli();
}

void TfrmGrafica::wheelEvent(QWheelEvent* evento) {
  // A purely horizontal turn gives 0 here and leaves the zoom alone.
  const int delta = evento->angleDelta().y();
  if (delta != 0 && interazione_.Rotella(delta)) update();
  evento->accept();
}

// --- Keys ---

void TfrmGrafica::keyPressEvent(QKeyEvent* evento) {
  const int v = vista_.vista;
  const bool ctrl = evento->modifiers() & Qt::ControlModifier;
  const bool cunei = v == VISTA_CUNEO_STATICO || v == VISTA_CUNEO_SISMICO || v == VISTA_TIEBACK || v == VISTA_CUNEI_INTERNI;
  switch (evento->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int passo = evento->key() == Qt::Key_PageUp ? -1 : 1;
      if (!ctrl) {
        // Page Up is "Cerchio ++", Page Down "Cerchio --".
        CambiaCerchio(-passo);
      } else if (cunei) {
        // With Ctrl the sign is not reversed: Page Up passes -1 and Page Down 1, and only in the
        // four wedge views.
        vista_.SpostaCuneo(passo);
        update();
      }
      break;
    }
    case Qt::Key_Home: EseguiZoom(ZOOM_ADATTA); break;
    case Qt::Key_Left: EseguiPan(PAN_SINISTRA); break;
    case Qt::Key_Right: EseguiPan(PAN_DESTRA); break;
    case Qt::Key_Up: EseguiPan(PAN_SU); break;
    case Qt::Key_Down: EseguiPan(PAN_GIU); break;
    case Qt::Key_Insert:
      if (ctrl) CopiaAppunti();
      break;
    case Qt::Key_Plus: EseguiZoom(ZOOM_AVANTI); break;
    case Qt::Key_Minus: EseguiZoom(ZOOM_INDIETRO); break;
    case Qt::Key_A: {
      if (v == VISTA_DIAGRAMMI_SFORZI) {
        // The key works as a switch: the first press remembers the view left, the second one
        // restores it.
        vista_.vista = vistaRicordata_;
      } else {
        vistaRicordata_ = v;
        vista_.vista = VISTA_DIAGRAMMI_SFORZI;
      }
      const int s = SuperficieSforzoMassimo(0, vista_.combinazione);
      // An index out of range, as when there are no surfaces, keeps the current one. A valid index
      // is followed by its slices, so that the surface and its calculation agree. This happens
      // both on entering and on leaving.
      if (s >= 0 && s < static_cast<int>(SuperficiComposte.size())) {
        vista_.superficie = s;
        CalcolaStrisce(VISTA_COMPOUND, s, vista_.combinazione);
      }
      vista_.ImpostaFont();
      AdattaVista();
      break;
    }
    case Qt::Key_R:
      vista_.contornoPressioni = !vista_.contornoPressioni;
      update();
      break;
    case Qt::Key_S:
      // Hiding the slices also changes the picks: in this view Seleziona then looks for a surface
      // wherever the press falls.
      if (v == VISTA_COMPOUND) vista_.mostraStrisce = !vista_.mostraStrisce;
      update();
      break;
    case Qt::Key_N:
      if (v == VISTA_SPOSTAMENTI_STATICI || v == VISTA_SPOSTAMENTI_DINAMICI) {
        OpzioniGrafiche.MostraIndeformata = !OpzioniGrafiche.MostraIndeformata;
        update();
      }
      break;
    case Qt::Key_V:
      if (ModelloInGrafica) ModelloInGrafica->InvertiSegniEstremi();
      update();
      break;
    // Other keys go to the base class and skip the refresh of the controls below.
    default: QWidget::keyPressEvent(evento); return;
  }
  AggiornaControlli();
}
