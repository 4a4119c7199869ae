#pragma once
// Plain panel used as a coloured container, with the helpers that bridge the
// program's colours and Qt's. Colours are Windows colour values: an int with
// red in the low byte, then green, then blue.
#include <QFrame>

#include "platform/CanvasTipi.h"

class QColor;

QColor ColoreQt(TColor coloreWindows);
TColor ColoreWindows(const QColor& colore);

// The colour dialog, starting from *colore; on OK *colore takes the choice and
// true is returned, on Cancel nothing changes.
bool ScegliColore(int* colore, QWidget* parent = nullptr);

class TPanelColor : public QFrame {
  Q_OBJECT

public:
  explicit TPanelColor(QWidget* parent = nullptr);

  // The panel's own background colour.
  int Colore() const { return colore_; }
  void SetColore(int coloreWindows);

private:
  int colore_;
};
