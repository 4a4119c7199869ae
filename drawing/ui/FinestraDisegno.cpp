#include "drawing/ui/FinestraDisegno.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

void MostraFinestraDisegno(QWidget* principale, QWidget* finestra, bool nuova, const char* proprio, const char* altro) {
  QPointer<QWidget> finestraPrincipale = principale;
  auto attiva = [finestraPrincipale, proprio, altro] {
    if (!finestraPrincipale) return;
    if (auto* b = finestraPrincipale->findChild<QAction*>(proprio)) b->setChecked(true);
    if (auto* b = finestraPrincipale->findChild<QAction*>(altro)) b->setChecked(false);
  };
  if (nuova) {
    QPointer<QAction> bottone = principale ? principale->findChild<QAction*>(proprio) : nullptr;
    if (bottone)
      QObject::connect(finestra, &QObject::destroyed, bottone, [bottone] {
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
  QWidget* cornice = qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
  (cornice ? cornice : finestra)->showMaximized();
  finestra->show();
  attiva();
}
