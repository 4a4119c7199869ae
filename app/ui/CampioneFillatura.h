#pragma once
// A small swatch that shows a fill pattern in a soil's colour, outlined in the
// given colour; a click on it is announced. The soil editor shows one, the
// fill picker eight.
#include <QWidget>

#include <cstdint>

class CampioneFillatura : public QWidget {
  Q_OBJECT

public:
  CampioneFillatura(QWidget* parent, int colore, int fillatura);

  void Imposta(int colore, int fillatura, int bordo);
  int Fillatura() const { return fillatura_; }
  int Bordo() const { return bordo_; }

signals:
  void Cliccato();

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

private:
  int colore_;
  int fillatura_;
  int bordo_ = 0;  // black
};
