#pragma once
// Plain panel used as a coloured container, and the colour dialog. Colours
// are Windows colour values, bridged to Qt's by platform/ui/ColoriQt.h.
#include <QFrame>

#include "platform/CanvasTipi.h"
#include "platform/ui/ColoriQt.h"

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
