/*
 * Checks that colours kept as integers with red in the low byte convert to and from QColor, and
 * that the colour dialog changes the caller's integer only when it is accepted.
 */
#include "controls/ui/PanelColor.h"

#include <QColorDialog>
#include <gtest/gtest.h>

#include "support/ui/Finestre.h"

namespace {
namespace SPAZIO_PROVA {

TEST(PanelColor, ColoriWindowsRossoNelByteBasso) {
  EXPECT_EQ(ColoreQt(0x0000FF), QColor(255, 0, 0));
  // 0xF0F0E6 splits into blue F0, green F0 and red E6.
  EXPECT_EQ(ColoreQt(0xF0F0E6), QColor(0xE6, 0xF0, 0xF0));
  EXPECT_EQ(ColoreWindows(QColor(0, 128, 0)), 0x008000);
  EXPECT_EQ(ColoreWindows(QColor(1, 2, 3)), 0x030201);

  TPanelColor p;
  p.SetColore(0x0000FF);
  EXPECT_EQ(p.Colore(), 0x0000FF);
  EXPECT_EQ(p.palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST(PanelColor, DialogoDelColoreConfermatoOAnnullato) {
  int colore = 0x0000FF;
  QColor iniziale;
  // Registered before ScegliColore, which returns only once the modal dialog is closed; the
  // handler plays the user.
  QuandoAppareModale([&](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    iniziale = d->currentColor();
    d->setCurrentColor(QColor(1, 2, 3));
    d->accept();
  });
  EXPECT_TRUE(ScegliColore(&colore));
  EXPECT_EQ(iniziale, QColor(255, 0, 0));
  EXPECT_EQ(colore, 0x030201);

  QuandoAppareModale([](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(QColor(9, 9, 9));
    d->reject();
  });
  EXPECT_FALSE(ScegliColore(&colore));
  EXPECT_EQ(colore, 0x030201);
}

}  // namespace SPAZIO_PROVA
}  // namespace
