// The interface diagrams as the diagram window draws them: beside the block,
// moved, with their resultant arrows.
#include <algorithm>
#include <cmath>

#include "displacement/Interfaccia.h"
#include "displacement/Modello.h"
#include "displacement/Nodo.h"
#include "geometry/Coordinate.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasTipi.h"

namespace {

// A TColor holds red in its low byte, then green, then blue: 32768 is 0x008000, a dark green, and
// 128 is 0x000080, a dark red.
constexpr TColor VERDE = 32768;
constexpr TColor MARRONE = 128;
constexpr double TESTA_MINIMA = 0.1, TESTA_MASSIMA = 0.15;  // m

// The offset goes into a copy, so the seam's own segment stays where the model has it.
cSegmento Spostato(const cSeam& f, const PointR& spostamento) {
  cSegmento s = f.Segmento();
  s.A = s.A + spostamento;
  s.B = s.B + spostamento;
  return s;
}

// A block holds indices into its owner's interface array, not the seams themselves. An index
// outside that array is skipped, and a block without an owner visits nothing.
template <class F>
void PerInterfaccia(const cBlock& b, F&& f) {
  if (!b.owner) return;
  for (int32_t i : b.interfacce)
    if (i >= 0 && i < b.owner->nInterfacce()) f(b.owner->interfacce[static_cast<size_t>(i)]);
}

}  // namespace

void cSeam::DisegnaDiagramma(QV_Dxf* dc, double scalaTensioni, double scala, int tangenziali,
                             const PointR& spostamento, const cPolilinea* valori) const {
  cPoligono tang;
  cPoligono norm = Diagramma(&tang);
  // The caller's values replace the normal diagram alone; with tangenziali set they have no effect
  // on what is drawn.
  if (valori) norm = DiagrammaDa(*valori);
  DisegnaSuSegmento(dc, tangenziali ? tang : norm, Spostato(*this, spostamento), scalaTensioni, scala,
                    tangenziali ? VERDE : MARRONE);
}

// Quale picks the arrow: 0 normal, 1 tangential, -1 both. On return the brush is clear and the pen
// width 0, whatever they were before.
void cSeam::DisegnaDiagrammaFrecce(QV_Dxf* dc, double scalaTensioni, double scala, int quale,
                                   const PointR& spostamento) const {
  const cSegmento s = Spostato(*this, spostamento);
  const double L = s.Lunghezza();
  const PointR n = s.Normale();
  // The head is a tenth of the interface length within the two bounds: 0.8 m gives 0.1, 1.2 m
  // gives 0.12 and 3 m gives 0.15.
  double testa = std::clamp(0.1 * L, TESTA_MINIMA, TESTA_MASSIMA);
  cPoligono diagrammi[2];
  diagrammi[0] = Diagramma(&diagrammi[1]);
  for (int i = 0; i < 2; ++i) {
    if (quale != -1 && quale != i) continue;
    PointR c;
    const double a = diagrammi[i].Area(&c);
    if (std::fabs(a) < AREA_DIAGRAMMA_MINIMA) continue;
    const TColor colore = i == 0 ? MARRONE : VERDE;
    dc->Brush->Style = bsSolid;
    dc->Brush->Color = colore;
    dc->Pen->Color = colore;
    // The point from Area is in the axes of the segment; scaling its ordinate alone, as the
    // diagram is scaled, keeps the arrow's start on the drawn shape.
    const PointR q = CoordinateGlobali(s.A, s.B, {c.x, c.y * scalaTensioni});
    cSegmento linea = i == 0 ? cSegmento(q, q + n * (L / 2)) : s;
    if (i == 1) linea.Allunga(-L / 4, -L / 4);
    // The sign of the area sets the sense of the arrow, by swapping its two ends.
    if (a > 0)
      dc->Freccia(linea.A, linea.B, 1, scala, 0, 0, &testa, 0);
    else
      dc->Freccia(linea.B, linea.A, 1, scala, 0, 0, &testa, 0);
  }
  dc->Brush->Style = bsClear;
  dc->Pen->Width = 0;
}

// Fits the highest stress into the smaller side of the block's extent. Only the first and last
// points of each polyline are looked at. The divisor is at least 1, which avoids dividing by zero:
// a side of 0.5 with a peak of 50 gives 0.01, with a peak of 0.2 it gives 0.5.
double cBlock::ScalaDiagrammi(int tangenziali) const {
  double massimo = 0.0;
  PerInterfaccia(*this, [&](const cSeam& f) {
    const cPolilinea& p = tangenziali == 1 ? f.tensioniT : f.tensioniN;
    if (p.NumeroPunti() == 0) return;
    massimo = std::max({massimo, std::fabs(p[0]->y), std::fabs(p[p.NumeroPunti() - 1]->y)});
  });
  const cPoligono contorno = Poligono();
  if (contorno.NumeroVertici() == 0) return 0.0;
  const PointR ingombro = contorno.Ingombro();
  return std::min(ingombro.x, ingombro.y) / std::max(massimo, 1.0);
}

void cBlock::DisegnaDiagrammi(QV_Dxf* dc, double scalaTensioni, double scala, int tangenziali,
                              const PointR& spostamento) const {
  if (scalaTensioni == 0) scalaTensioni = ScalaDiagrammi(tangenziali);
  PerInterfaccia(*this, [&](const cSeam& f) { f.DisegnaDiagramma(dc, scalaTensioni, scala, tangenziali, spostamento); });
}

void cBlock::DisegnaDiagrammiFrecce(QV_Dxf* dc, double scalaTensioni, double scala, int quale,
                                    const PointR& spostamento) const {
  // With quale -1 the normal stresses set the scale for both diagrams. Quale selects arrows only;
  // the two diagrams below are drawn in every case.
  if (scalaTensioni == 0) scalaTensioni = ScalaDiagrammi(quale == 1 ? 1 : 0);
  PerInterfaccia(*this, [&](const cSeam& f) {
    f.DisegnaDiagramma(dc, scalaTensioni, scala, 0, spostamento);
    f.DisegnaDiagramma(dc, scalaTensioni, scala, 1, spostamento);
    f.DisegnaDiagrammaFrecce(dc, scalaTensioni, scala, quale, spostamento);
  });
}
