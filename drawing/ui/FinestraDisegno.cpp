/*
 * Shows a drawing window and keeps two checkable buttons in step with it: the signal connections
 * are made once, for a new window, while showing it and pressing its button happen at each call.
 */
#include "drawing/ui/FinestraDisegno.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

void MostraFinestraDisegno(QWidget* principale, QWidget* finestra, bool nuova, QAction* proprio, QAction* altro) {
  // The buttons are held by guarded pointers because this closure stays in a connection and can
  // run after a button has been deleted.
  auto attiva = [proprio = QPointer<QAction>(proprio), altro = QPointer<QAction>(altro)] {
    if (proprio) proprio->setChecked(true);
    if (altro) altro->setChecked(false);
  };
  if (nuova) {
    if (proprio)
      QObject::connect(finestra, &QObject::destroyed, proprio, [bottone = QPointer<QAction>(proprio)] {
        if (bottone) bottone->setChecked(false);
      });
    auto* area = principale ? principale->findChild<QMdiArea*>() : nullptr;
    if (area) {
      QMdiSubWindow* figlia = area->addSubWindow(finestra);
      figlia->setAttribute(Qt::WA_DeleteOnClose);
      QObject::connect(area, &QMdiArea::subWindowActivated, finestra, [figlia, attiva](QMdiSubWindow* w) {
        if (w == figlia) attiva();
      });
    } else {
      finestra->setParent(principale, Qt::Window);
    }
  }
  // addSubWindow makes the subwindow frame the parent of the window, so the frame is what must be
  // maximised; a window of its own has no such parent and is maximised itself.
  QWidget* cornice = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
  (cornice ? cornice : finestra)->showMaximized();
  finestra->show();
  attiva();
}
