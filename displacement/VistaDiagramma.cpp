/*
 * Fits an outline into a client area and converts mouse positions back to metres. Imposta computes
 * the box and the logical extents, Zoom changes the extents alone, and Mappa turns them into a
 * canvas mapping for the given client size. Imposta has to run first, as the extents start at
 * zero.
 */
#include "displacement/VistaDiagramma.h"

#include <cmath>

#include "controls/Unita.h"
#include "geometry/Poligono.h"
#include "geometry/Disegno.h"
#include "platform/Canvas.h"

namespace {

constexpr double RIDUZIONE_ZOOM = 1.0 / PASSO_ZOOM;

// Integer division truncating towards zero, as the mapping asks.
int Meta(int v) { return v / 2; }

}  // namespace

void VistaDiagramma::Imposta(const cPoligono& contorno, int modo) {
  if (contorno.NumeroVertici() == 0) {
    minimo = massimo = PointR();
  } else {
    cPoligono p = contorno;
    p *= ScalaDisegno;
    minimo = p.Minimo();
    massimo = p.Massimo();
    if (modo == DIAGRAMMA_BLOCCO_MODELLO) {
      const double w = p.Ingombro().x;
      // The maximum is taken before the minimum moves. With minimum 0 and width 100 the box
      // becomes -100 to 600: the last copy ends at 500, leaving one width free on each side.
      massimo.x = minimo.x + 6.0 * w;
      minimo.x -= w;
    }
  }
  pMin = minimo.PuntoSchermo(1.0);
  pMax = massimo.PuntoSchermo(1.0);
  margine[0] = 50;
  margine[1] = 25;
  estensione[0] = pMax.x - pMin.x + margine[0];
  estensione[1] = pMax.y - pMin.y + margine[1];
  scostamento[0] = scostamento[1] = 0;
}

void VistaDiagramma::Mappa(TCanvas& c, int larghezza, int altezza) const {
  c.SetMapMode(MM_ANISOTROPIC);
  c.SetWindowOrgEx(0, 0);
  c.SetViewportOrgEx(0, 0);
  c.SetWindowExtEx(estensione[0], estensione[1]);
  // The negative height makes y grow upwards.
  c.SetViewportExtEx(larghezza, -altezza);
  TPoint l[2] = {{larghezza, altezza}, {0, 0}};
  c.DPtoLP(l, 2);
  // With the origin still at 0, this finds the logical offset that brings the box centre to the
  // client centre; converted to pixels, it becomes the viewport origin.
  TPoint q{Meta(l[1].x + l[0].x) + scostamento[0] - Meta(pMax.x + pMin.x),
           Meta(l[1].y + l[0].y) + scostamento[1] - Meta(pMax.y + pMin.y)};
  c.LPtoDP(&q, 1);
  c.SetViewportOrgEx(q.x, q.y);
}

bool VistaDiagramma::Zoom(int delta) {
  if (delta < 0) {
    const int x = static_cast<int>(estensione[0] * RIDUZIONE_ZOOM);
    const int y = static_cast<int>(estensione[1] * RIDUZIONE_ZOOM);
    // Both extents are tested before either is stored, so a refused step leaves the pair intact.
    // An extent of 105 shrinks to 95, while 1 would become 0 and is refused.
    if (x < 1 || y < 1) return false;
    estensione[0] = x;
    estensione[1] = y;
    return true;
  }
  if (estensione[0] * PASSO_ZOOM > ESTENSIONE_MASSIMA || estensione[1] * PASSO_ZOOM > ESTENSIONE_MASSIMA) return false;
  estensione[0] = static_cast<int>(estensione[0] * PASSO_ZOOM);
  estensione[1] = static_cast<int>(estensione[1] * PASSO_ZOOM);
  return true;
}

PointR VistaDiagramma::Punto(TCanvas& c, int larghezza, int altezza, int x, int y) const {
  // Applies the mapping used for drawing, and leaves it set on the canvas.
  Mappa(c, larghezza, altezza);
  TPoint p{x, y};
  c.DPtoLP(&p, 1);
  return PointR(p.x / ScalaDisegno, p.y / ScalaDisegno);
}

std::string TitoloDiagramma(int indice, int modo, double y) {
  const std::string n = std::to_string(indice + 1);
  if (modo == DIAGRAMMA_BLOCCO_MODELLO) return "Diagramma tensioni interfaccia blocco n° " + n + "  [tangenziali e normali]";
  return "Diagramma rinforzo n° " + n + " - y = " + FormattaValore(y, LUNG1, 2);
}

std::string LetturaDiagramma(double x, double forza) {
  return "x = " + FormattaValore(x, LUNG1, 2) + "  -  R = " + FormattaValore(forza, FORZA1, 2) + " " +
         EtichettaUnita(FORZA1);
}
