#pragma once
// A canvas that draws nothing: for its mapping alone, or for output whose
// entities are written by the primitives themselves (DXF).
#include <vector>

#include "platform/Canvas.h"

class TCanvasVuoto final : public TCanvas {
protected:
  void DisegnaLinee(const std::vector<PuntoD>&) override {}
  void DisegnaPoligono(const std::vector<PuntoD>&, bool) override {}
  void DisegnaEllisse(PuntoD, PuntoD) override {}
  void DisegnaArco(PuntoD, PuntoD, double, double) override {}
  void DisegnaTesto(const TestoD&) override {}
};
