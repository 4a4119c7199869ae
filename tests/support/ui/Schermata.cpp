/*
 * Saves window pictures and shows windows, reporting problems as test failures.
 */
#include "support/ui/Schermata.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

void SalvaSchermata(QWidget* finestra, const char* nome) {
  const QImage img = finestra->grab().toImage();
  ASSERT_FALSE(img.isNull()) << nome;
  // Without the variable the picture goes to the current directory.
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(img.save(QDir(cartella ? cartella : ".").filePath(nome))) << nome;
}

void Mostra(QWidget* finestra) {
  finestra->show();
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
}
