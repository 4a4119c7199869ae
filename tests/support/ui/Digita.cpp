/*
 * Drives widgets with synthetic mouse and key events, so that their own event handling runs.
 */
#include "support/ui/Digita.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

void Digita(QWidget* campo, const QString& testo, bool lascia) {
  QTest::mouseClick(campo, Qt::LeftButton);
  // With everything selected, the single Backspace below clears the whole old text.
  if (auto* e = qobject_cast<QLineEdit*>(campo)) e->selectAll();
  QTest::keyClick(campo, Qt::Key_Backspace);
  for (QChar c : testo) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(campo, c.toLatin1());
    } else {  // QTest knows keys for ASCII only
      // For 'è' (U+00E8) the key code is that of 'È', 0xC8, while the text sent with it stays 'è'.
      const auto tasto = static_cast<Qt::Key>(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Press, campo, tasto, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, campo, tasto, QString(c), Qt::NoModifier);
    }
  }
  if (lascia) QTest::keyClick(campo, Qt::Key_Tab);
}

void DoppioClicNelTesto(QLineEdit* campo, int posizione) {
  QApplication::processEvents();  // the field where its layout puts it
  campo->setCursorPosition(posizione);
  const QRect cursore = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QWidget* finestra = campo->window();
  // Sent to the top-level window in its own coordinates, so that Qt picks the widget under the
  // point; windowHandle() needs a window already shown.
  QTest::mouseDClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     campo->mapTo(finestra, cursore.center()));
}
