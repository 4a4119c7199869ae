/*
 * Searches all descendants of a window by caption and counts the matches, so that an ambiguous
 * caption fails like a missing one. The failure does not stop the test, so callers must expect
 * null.
 */
#include "support/ui/Trova.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

QWidget* CampoDi(QWidget* finestra, const QString& etichetta) {
  QWidget* trovato = nullptr;
  int quanti = 0;
  for (QLabel* l : finestra->findChildren<QLabel*>()) {
    const QString t = l->text();
    // "Base" matches "Base" and "Base [m]", but not "Base larga".
    if (t == etichetta || t.startsWith(etichetta + " [")) {
      trovato = l->buddy();
      ++quanti;
    }
  }
  EXPECT_EQ(quanti, 1) << etichetta.toStdString();
  return quanti == 1 ? trovato : nullptr;
}

QAbstractButton* PulsanteDi(QWidget* finestra, const QString& testo) {
  QAbstractButton* trovato = nullptr;
  int quanti = 0;
  for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>())
    if (b->text() == testo) trovato = b, ++quanti;
  EXPECT_EQ(quanti, 1) << testo.toStdString();
  return quanti == 1 ? trovato : nullptr;
}
