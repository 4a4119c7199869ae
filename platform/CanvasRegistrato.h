#pragma once
// A canvas that draws nothing and records every primitive in device
// coordinates (equal to the logical ones until a mapping is set), with the
// pen, brush, font and raster operation in force. For tests of drawing code.
// Text is measured by the installed text measurer, so tests that need exact
// extents install their own.
#include <string>
#include <vector>

#include "platform/Canvas.h"

class TCanvasRegistrato final : public TCanvas {
public:
  enum class Tipo { Linee, Poligono, Riempimento, Ellisse, Arco, Testo };

  struct Primitiva {
    Tipo tipo;
    std::vector<PuntoD> punti;  // Ellisse and Arco: the two box corners
    TPen pen;
    TBrush brush;
    TFont font;
    int rop2 = R2_COPYPEN;
    double larghezzaPenna = 1.0;  // device pixels
    TPenStyle stilePenna = psSolid;  // as drawn
    double inizio = 0.0, ampiezza = 0.0;  // Arco
    TestoD testo;                         // Testo
  };

  explicit TCanvasRegistrato(int numeroColori = -1) : numeroColori_(numeroColori) {}

  std::vector<Primitiva> primitive;

  // Only the primitives of one kind, and only the texts.
  std::vector<Primitiva> DiTipo(Tipo tipo) const;
  std::vector<std::string> Testi() const;

protected:
  void DisegnaLinee(const std::vector<PuntoD>& punti) override;
  void DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) override;
  void DisegnaEllisse(PuntoD a, PuntoD b) override;
  void DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) override;
  void DisegnaTesto(const TestoD& testo) override;
  int NumeroColori() const override { return numeroColori_; }

private:
  Primitiva Nuova(Tipo tipo) const;
  int numeroColori_;
};
