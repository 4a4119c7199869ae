#pragma once
// A tool bar painted with a two-colour gradient of its own.
#include <QToolBar>

#include "platform/CanvasTipi.h"

class BarraGradiente : public QToolBar {
  Q_OBJECT

public:
  BarraGradiente(const QString& titolo, QWidget* parent);

  // Direction 0 runs left to right, 1 top to bottom.
  void ImpostaGradiente(TColor inizio, TColor fine, int direzione);
  TColor Inizio() const { return inizio_; }
  TColor Fine() const { return fine_; }
  int Direzione() const { return direzione_; }

protected:
  void paintEvent(QPaintEvent* evento) override;

private:
  TColor inizio_ = clWhite;
  TColor fine_ = clWhite;
  int direzione_ = 1;
};
