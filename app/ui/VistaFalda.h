#pragma once
// The picture beside the water-table table: the ground with its hatched band,
// the block and the water table with its points, the point of the current row
// in red. Fitted again whenever the points change.
#include <QWidget>

#include "model/ContornoBlocco.h"

class TCanvas;

class VistaFalda : public QWidget {
  Q_OBJECT

public:
  explicit VistaFalda(QWidget* parent);

  // After the points changed: the view fitted to them again.
  void Adatta();
  // The point shown in red; -1 none.
  void Seleziona(int punto);
  int Selezionato() const { return selezionato_; }
  const VistaContorno& Vista() const { return vista_; }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  void Mappa(TCanvas& c) const;

  VistaContorno vista_;
  int selezionato_ = -1;
};
