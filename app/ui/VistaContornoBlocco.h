#pragma once
// The drawing of the outline editor: the working block filled in the colour
// of its fill soil, with its vertices marked (the current one in red) and two
// axis arrows at the origin. The wheel zooms, the picture button fits.
#include <QWidget>

#include "model/ContornoBlocco.h"

class TCanvas;
class cTerraArmata;

class VistaContornoBlocco : public QWidget {
  Q_OBJECT

public:
  VistaContornoBlocco(QWidget* parent, const cTerraArmata* blocco);

  // The view fitted to the outline again.
  void Adatta();
  void Seleziona(int vertice);
  const VistaContorno& Vista() const { return vista_; }
  // Logical coordinates of a point of the widget.
  QPointF Logico(const QPoint& p) const;

signals:
  // Where the mouse is, in m.
  void Posizione(double x, double y);

protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  void Mappa(TCanvas& c) const;

  const cTerraArmata* blocco_;
  VistaContorno vista_;
  int selezionato_ = 0;
};
