/*
 * Turns the axial end forces kept in the beam elements of the global ModelloCorrente into
 * drawings: a band for each connection element, or a quadrilateral along each reinforcement
 * element. Both drawing functions do nothing without a canvas or when the model holds no analysis.
 * A single factor turns force into length: the bands take it from ScalaForzeModello, while
 * DisegnaForzeModello receives it as s.
 */
#include "displacement/DisegnoModelloBlocco.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "displacement/ElementoTrave.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "geometry/Disegno.h"
#include "geometry/Poligono.h"
#include "model/RinforzoDisegno.h"
#include "model/TerraArmata.h"

namespace {

// The model's beam forces at the two ends of an element.
double ForzaEstremo(const cElementoTrave& e, int k) {
  // An element whose force vector is empty or too short counts as carrying zero force.
  const int j = k == 0 ? 0 : 3;
  return e.forze.Dimensione() > j ? *e.forze[j] : 0.0;
}

bool ModelloConAnalisi() { return ModelloCorrente && ModelloCorrente->AnalisiPresenti() > 0; }

}  // namespace

// With x 0, a smallest wrap of 0.8 and a largest force of 40, the factor is 0.02; a wrap below
// 1e-5 is replaced by 0.5.
double ScalaForzeModello(const cTerraArmata& blocco, double x) {
  if (x == 0.0) {
    x = blocco.LrvMinimoRinforzi();
    if (x < 1e-5) x = 0.5;
  }
  const double s = ModelloCorrente ? ModelloCorrente->SforzoMassimoTravi() : 0.0;
  return s > 0 ? x / s : 1.0;
}

void DisegnaRisultatiModello(const cTerraArmata& blocco, QV_Dxf* dc, double scala, double x, int modo) {
  if (!dc || !ModelloConAnalisi()) return;
  std::vector<std::pair<int, double>> forze;
  for (int i : ModelloCorrente->ElementiConnessione()) {
    const cElementoTrave& e = ModelloCorrente->elementi[static_cast<size_t>(i)];
    // The band takes the larger of the two end forces, without its sign.
    forze.emplace_back(e.IndiceRinforzo(), std::max(std::fabs(ForzaEstremo(e, 0)), std::fabs(ForzaEstremo(e, 1))));
  }
  blocco.DisegnaBandeForze(dc, scala, forze, ScalaForzeModello(blocco, x), VISTA_RINFORZI_MODELLO + modo);
}

void DisegnaForzeModello(QV_Dxf* dc, double scala, int i, double s) {
  if (!dc || !ModelloConAnalisi()) return;
  const cModello& m = *ModelloCorrente;
  ImpostaPenna(dc, clBlack, psSolid, 1, 1);
  m.DisegnaTravi(dc, scala, i);
  if (s >= 1e-6) {
    for (const cElementoTrave& e : m.elementi) {
      const int r = e.IndiceRinforzo();
      // Elements tied to no reinforcement get no diagram, even when i asks for all layers.
      if (r < 0 || (i != -1 && r != i)) continue;
      const PointR a = e.segmento.A, b = e.segmento.B;
      PointR n(-(b.y - a.y), b.x - a.x);  // across the element, upwards
      const double l = std::hypot(n.x, n.y);
      if (l <= 0) continue;
      // Makes the side of the diagram independent of the order of the ends: from (2,0) to (0,0)
      // the normal is (0,-2) and is turned to (0,2). A vertical element gets its diagram towards
      // positive x.
      if (n.y < 0 || (n.y == 0 && n.x < 0)) n = PointR(-n.x, -n.y);
      n = PointR(n.x / l, n.y / l);
      const double f0 = std::fabs(ForzaEstremo(e, 0)) * s, f1 = std::fabs(ForzaEstremo(e, 1)) * s;
      cPoligono q;
      q.AggiungiVertice(a, 0);
      q.AggiungiVertice(b, 0);
      q.AggiungiVertice(PointR(b.x + n.x * f1, b.y + n.y * f1), 0);
      q.AggiungiVertice(PointR(a.x + n.x * f0, a.y + n.y * f0), 0);
      q.Disegna(dc, ScalaDisegno, PointR{});
    }
  }
  RipristinaPennaPennello(dc, 0, 1);
}
