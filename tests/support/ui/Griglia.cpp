/*
 * Sends clicks and keys to a grid: the click selects the cell, and the typing then follows the
 * keyboard focus rather than the grid itself.
 */
#include "support/ui/Griglia.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "controls/ui/QVGrid.h"

void ClicCella(QVGrid* griglia, int colonna, int riga) {
  griglia->setFocus();
  QTest::mouseClick(griglia->viewport(), Qt::LeftButton, Qt::NoModifier,
                    griglia->RettangoloCella(colonna, riga).center());
  QApplication::processEvents();
}

void ScriviInCella(QVGrid* griglia, int colonna, int riga, const QString& testo) {
  ClicCella(griglia, colonna, riga);
  for (QChar ch : testo) {
    // Looked up again for each character, since a key press may move the focus, for instance to an
    // editor opened in the cell.
    QWidget* fuoco = QApplication::focusWidget();
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(fuoco, &giu);
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(fuoco, &su);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
