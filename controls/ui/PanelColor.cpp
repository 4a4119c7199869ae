/*
 * Runs Qt's colour dialog and tints a panel, converting between Windows colour values and QColor
 * at the Qt calls; SetColore updates the stored value and the palette together, so Colore matches
 * what it set.
 */
#include "controls/ui/PanelColor.h"

#include <QColor>
#include <QColorDialog>

bool ScegliColore(int* colore, QWidget* parent) {
  const QColor scelto = QColorDialog::getColor(ColoreQt(*colore), parent);
  if (!scelto.isValid()) return false;
  *colore = ColoreWindows(scelto);
  return true;
}

TPanelColor::TPanelColor(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  colore_ = ColoreWindows(palette().color(QPalette::Window));
}

void TPanelColor::SetColore(int coloreWindows) {
  colore_ = coloreWindows;
  QPalette p = palette();
  p.setColor(QPalette::Window, ColoreQt(coloreWindows));
  setPalette(p);
}
