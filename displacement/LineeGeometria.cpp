/*
 * Builds load lines and concentrated loads on a cGeometria from two independent sources. Loads on
 * the ground profile come from the project's list for one combination, with only what acts at
 * abscissas up to 0 kept. For the earth thrust, CercaLatoSpinta picks two vertices on the back
 * line and GeneraLineaSpinta turns slice forces and pressures into one line between them.
 */
#include "displacement/LineeGeometria.h"

#include <cmath>

#include "displacement/Geometria.h"
#include "geometry/Polilinea.h"
#include "model/ParametriProgetto.h"
#include "model/Progetto.h"

namespace {

// The thrust sum stops at this slice whatever the levels.
constexpr size_t ULTIMA_STRISCIA = 100;
// A thrust below this force adds no line.
constexpr double SPINTA_MINIMA = 1.0;

}  // namespace

int GeneraCarichiProfilo(cGeometria* g, int combinazione, const cPolilinea& profilo) {
  if (Carichi.empty()) return 0;
  const std::vector<MoltiplicatoreCarico> coppie = MoltiplicatoriCarichi(ProgettoCorrente, combinazione);
  for (const MoltiplicatoreCarico& m : coppie) {
    const CaricoProfilo& l = Carichi[static_cast<size_t>(m.carico)];
    if (l.tipo != 0) {
      if (l.x > 0.0) continue;
      cCaricoConcentrato c;
      c.punto = {l.x, profilo.InterpolaY(l.x)};
      c.fh = l.fh;
      c.fv = l.fv;
      g->AggiungiCaricoConcentrato(c);
    } else if (l.xi < 0.0) {
      // The far end is held at 0; an end exactly there takes the origin instead of a profile
      // reading.
      const double xf = std::min(l.xf, 0.0);
      const PointR a(l.xi, profilo.InterpolaY(l.xi));
      const PointR b = xf != 0.0 ? PointR(xf, profilo.InterpolaY(xf)) : PointR(0.0, 0.0);
      cLineaP linea(a, b, 1);
      // Intensities change sign on entering the line. With xi = -4, xf = 2, qi = 10 and qf = 40
      // the value at 0 is 10 + 30 * 4 / 6 = 30, so yA = -10 and yB = -30.
      linea.yA = -l.qi;
      // A load cut at 0 ends with its intensity there, not at its own end.
      linea.yB = l.xf > 0.0 && l.xf != l.xi ? -(l.qi + (l.qf - l.qi) * (0.0 - l.xi) / (l.xf - l.xi)) : -l.qf;
      g->AggiungiLineaCarico(linea);
    }
  }
  return static_cast<int>(coppie.size());
}

int GeneraLineaSpinta(cGeometria& g, const std::vector<StrisciaSpinta>& strisce, const std::vector<double>& p,
                      int primo, int ultimo) {
  if (g.Poligoni.empty()) return 0;
  const cPoligono& corpo = g.Poligoni[0];
  const int n = corpo.NumeroVertici();
  if (primo < 0 || primo >= n || ultimo < 0 || ultimo >= n) return 0;
  const double y0 = corpo[primo]->y;
  PointR f;
  size_t k = 1;
  // Slice 0 stays out of the sum. The loop leaves k at the first slice not above y0, or one past
  // the last slice summed, and that k then selects the pressure, hence the check against p.size()
  // below.
  for (; k < ULTIMA_STRISCIA && k < strisce.size() && strisce[k].quota > y0; ++k) f += strisce[k].forza;
  const double modulo = f.Modulo();
  if (modulo < SPINTA_MINIMA || k >= p.size() || p.empty()) return 0;
  // Unit direction of the thrust with x reversed: a force (3, 4) has modulus 5 and gives (-0.6,
  // 0.8), so a pressure of 20 becomes (-12, 16).
  const PointR d(-f.x / modulo, f.y / modulo);
  cLineaP linea(*corpo[primo], *corpo[ultimo], 1);
  linea.xA = p[k] * d.x;
  linea.yA = p[k] * d.y;
  linea.xB = p[0] * d.x;
  linea.yB = p[0] * d.y;
  linea.flag80 = 0;
  linea.flag84 = 1;
  g.AggiungiLineaCarico(linea);
  return 1;
}

int CercaLatoSpinta(cGeometria& g, const cPolilinea& dorso, const std::vector<StrisciaSpinta>& strisce,
                    const std::vector<double>& p) {
  int conta = 0, primo = -1, ultimo = -1;
  for (const cPoligono& pol : g.Poligoni) {
    conta = 0;
    primo = -1;
    for (int i = 0; i < pol.NumeroVertici(); ++i) {
      if (!dorso.ContienePunto(*pol[i])) continue;
      ++conta;
      if (primo == -1) primo = i;
      ultimo = i;
    }
  }
  if (conta < 2) return 0;
  return GeneraLineaSpinta(g, strisce, p, primo, ultimo);
}
