// The mouse, the wheel and the keys of the graphical input window.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

#include "drawing/DidascaliaDisegno.h"
#include "drawing/StatoGrafica.h"
#include "drawing/ui/FrmElencoDida.h"
#include "drawing/ui/FrmInputGrafico.h"
#include "model/Progetto.h"

// --- Mouse and keys ---

void TfrmInputGrafico::mousePressEvent(QMouseEvent* evento) { Premi(evento, false); }

// Qt sends the second press of a double click here instead of to mousePressEvent, so the first
// press has already been handled as a single one by then.
void TfrmInputGrafico::mouseDoubleClickEvent(QMouseEvent* evento) { Premi(evento, true); }

// One press gets one meaning, tested in this order: a caption under the pointer, an armed zoom
// window, pan or drag zoom, and last the editing action. Each match returns, so a press that picks
// up a caption does not also edit the point beneath it.
void TfrmInputGrafico::Premi(QMouseEvent* evento, bool doppio) {
  const QPoint d = evento->position().toPoint();
  const PointR l = ig_.Logico(d.x(), d.y(), Area());
  // The middle button turns pan mode on for the length of a drag; mouseReleaseEvent drops it again
  // unless btPan is checked.
  if (evento->button() == Qt::MiddleButton) ig_.modoPan = 1;
  if (OpzioniGrafiche.MostraDidascalie) {
    int i = CercaDidascalia(static_cast<int>(l.x), static_cast<int>(l.y), ig_.modo, DidascalieInput, 0, MODO_OGNI_FASE);
    if (i >= 0 && doppio) {
      ig_.trascinaDidascalia = 0;
      ModificaDidascalia(DidascalieInput, &i, CONTESTO_HELP_DIDASCALIA, 0, 0);
      update();
      return;
    }
    // The logical point of the press is the base from which the first caption move is measured.
    ig_.zoom.mouseX = static_cast<int>(l.x);
    ig_.zoom.mouseY = static_cast<int>(l.y);
    if (i >= 0) {
      ig_.didascalia = i;
      ig_.trascinaDidascalia = 1;
      return;
    }
  }
  if (ig_.zoomArmato) {
    IniziaFinestraZoom(nullptr, ig_.zoom, static_cast<int>(l.x), static_cast<int>(l.y));
    return;
  }
  if (ig_.modoPan || ig_.modoZoomDrag) {
    ultimoDispositivo_ = d;
    // mouseY holds a device row here, not a logical one as for captions, because ZoomTrascinato is
    // given device rows.
    ig_.zoom.mouseY = d.y();
    ig_.trascinamento = ig_.modoPan ? TRASCINA_PAN : TRASCINA_ZOOM;
    return;
  }
  if (ig_.azione == AZIONE_NESSUNA || evento->button() != Qt::LeftButton || doppio) return;
  switch (ig_.azione) {
    case AZIONE_INSERISCI: ig_.InserisciPunto(l.x, l.y); break;
    case AZIONE_MODIFICA: ig_.ModificaPunto(l.x, l.y); break;
    case AZIONE_SPOSTA: ig_.IniziaSpostamento(l.x, l.y); break;
    case AZIONE_ELIMINA: ig_.EliminaPunto(l.x, l.y); break;
    default: break;
  }
  update();
}

void TfrmInputGrafico::mouseMoveEvent(QMouseEvent* evento) {
  const QPoint d = evento->position().toPoint();
  const PointR l = ig_.Logico(d.x(), d.y(), Area());
  panel1_->setText(QString::fromStdString(TestoCoordinate(l.x, l.y)));
  if (ig_.zoom.attiva) {
    ig_.zoom.x2 = static_cast<int>(l.x);
    ig_.zoom.y2 = static_cast<int>(l.y);
    update();
  }
  if (ig_.trascinamento == TRASCINA_PAN) {
    // The last point is kept in device pixels and converted again under the current pan, as l was.
    // A logical point saved before panX changed would belong to another view and give a wrong
    // difference.
    const PointR prima = ig_.Logico(ultimoDispositivo_.x(), ultimoDispositivo_.y(), Area());
    ig_.zoom.panX += static_cast<int>(l.x - prima.x);
    ig_.zoom.panY += static_cast<int>(l.y - prima.y);
    ultimoDispositivo_ = d;
    update();
  } else if (ig_.trascinamento == TRASCINA_ZOOM) {
    if (ig_.ZoomTrascinato(d.y())) update();
  }
  // The index outlives the press that set it, so it is tested against the present length of the
  // list before use.
  if (ig_.trascinaDidascalia && ig_.didascalia >= 0 && ig_.didascalia < DidascalieInput.Numero()) {
    DidascalieInput[ig_.didascalia]->box.Trasla(l.x - ig_.zoom.mouseX, l.y - ig_.zoom.mouseY);
    ig_.zoom.mouseX = static_cast<int>(l.x);
    ig_.zoom.mouseY = static_cast<int>(l.y);
    update();
  }
  if (ig_.trascinaElemento) {
    ig_.TrascinaElemento(l.x, l.y);
    update();
  }
}

void TfrmInputGrafico::mouseReleaseEvent(QMouseEvent* evento) {
  const QPoint d = evento->position().toPoint();
  const PointR l = ig_.Logico(d.x(), d.y(), Area());
  if (ig_.trascinamento == TRASCINA_PAN) {
    ig_.trascinamento = TRASCINA_NIENTE;
    // A pan begun with the middle button ends here, while one chosen with btPan stays on for the
    // next drag.
    const QAction* pan = findChild<QAction*>("btPan");
    if (!pan || !pan->isChecked()) ig_.modoPan = 0;
    update();
  } else if (ig_.trascinamento == TRASCINA_ZOOM) {
    ig_.trascinamento = TRASCINA_NIENTE;
    update();
  }
  if (ig_.zoom.attiva) {
    // Arming serves for one window: with the flag cleared, the next press goes back to panning or
    // editing.
    ig_.zoomArmato = 0;
    ig_.zoom.attiva = 0;
    unsetCursor();
    ig_.zoom.x2 = static_cast<int>(l.x);
    ig_.zoom.y2 = static_cast<int>(l.y);
    ApplicaFinestraZoom(ig_.zoom);
    update();
  }
  if (ig_.trascinaDidascalia) {
    // Adds the last stretch, from the latest move event to the point of release.
    if (ig_.didascalia >= 0 && ig_.didascalia < DidascalieInput.Numero())
      DidascalieInput[ig_.didascalia]->box.Trasla(l.x - ig_.zoom.mouseX, l.y - ig_.zoom.mouseY);
    ig_.trascinaDidascalia = 0;
    ig_.didascalia = -1;
    update();
    if (frmElencoDida) frmElencoDida->Aggiorna();
  }
  if (ig_.trascinaElemento) {
    ig_.FineSpostamento(l.x, l.y);
    update();
  }
}

void TfrmInputGrafico::wheelEvent(QWheelEvent* evento) {
  if (evento->angleDelta().y() < 0)
    ig_.ZoomAvanti();
  else
    ig_.ZoomIndietro();
  update();
}

void TfrmInputGrafico::keyPressEvent(QKeyEvent* evento) {
  // Only the plus and minus of the keypad zoom; those of the main keys break out of the switch and
  // reach QWidget, which ignores them so that the parent may take them.
  const bool tastierino = evento->modifiers() & Qt::KeypadModifier;
  switch (evento->key()) {
    case Qt::Key_Home: Zoom(ZOOM_TUTTO); return;
    case Qt::Key_Left: Muovi(0); return;
    case Qt::Key_Right: Muovi(1); return;
    case Qt::Key_Up: Muovi(2); return;
    case Qt::Key_Down: Muovi(3); return;
    case Qt::Key_Insert:
      if (evento->modifiers() & Qt::ControlModifier) {
        CopiaImmagine();
        return;
      }
      break;
    case Qt::Key_Plus:
      if (tastierino) {
        Zoom(ZOOM_AVANTI);
        return;
      }
      break;
    case Qt::Key_Minus:
      if (tastierino) {
        Zoom(ZOOM_INDIETRO);
        return;
      }
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(evento);
}

void TfrmInputGrafico::resizeEvent(QResizeEvent* evento) {
  // A new size starts again without pan, unlike AdattaVista, which keeps it.
  ig_.zoom.panX = 0;
  ig_.zoom.panY = 0;
  QWidget::resizeEvent(evento);
  update();
}
