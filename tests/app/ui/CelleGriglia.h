#pragma once
// Typing into a cell of a dialog's table as a user does: a click on the cell,
// the characters to the widget that has the focus, then Enter.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/ui/QVGrid.h"

inline void ClicCella(QVGrid* g, int c, int r) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->RettangoloCella(c, r).center());
}

inline void ScriviCella(QVGrid* g, int c, int r, const QString& testo) {
  // Keys go to the focus, which only an active window has.
  g->window()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(g->window()));
  g->setFocus();
  ClicCella(g, c, r);
  // A click on the current cell opens its editor on the value: typing replaces it.
  if (!g->EditorCella()->isHidden()) g->EditorCella()->clear();
  for (QChar ch : testo) {
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(QApplication::focusWidget(), &giu);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
