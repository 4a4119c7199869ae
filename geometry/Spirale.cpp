/*
 * Models an arc of a logarithmic spiral about a centre: Raggio gives the radius at an angle, Punto
 * turns it into a position, and Polilinea samples those positions for Disegna. The end points are
 * stored beside the angles, and the polyline takes its ends from them before any thinning.
 */
#include "geometry/Spirale.h"

#include <cmath>

#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "geometry/Polilinea.h"
#include "geometry/QV_Dxf.h"

double cSpirale::Raggio(double teta) const { return r0 * std::exp(std::tan(phi) * (teta - teta1)); }

// The sine term is subtracted, so growing angles run clockwise when y points up.
PointR cSpirale::Punto(double teta) const {
  const double r = Raggio(teta);
  return {centro.x + r * std::cos(teta), centro.y - r * std::sin(teta)};
}

cPolilinea cSpirale::Polilinea(int n, int monotona) const {
  // One point has no step to take: the two ends at least.
  if (n < 2) n = 2;
  const double passo = (teta2 - teta1) / (n - 1);
  cPolilinea p;
  for (int i = 0; i < n; ++i) p.Aggiungi(Punto(teta1 + i * passo));
  // Samples run from teta1 to teta2 and are then reversed, so inizio replaces the sample at teta2
  // and fine the one at teta1.
  p.InvertiVerso();
  *p[0] = inizio;
  *p.UltimoPunto() = fine;
  if (monotona) {
    // Going backwards keeps the last point and leaves the indexes still to visit valid: x values
    // 0, 3, 2, 5 become 0, 2, 5.
    for (int i = p.NumeroPunti() - 2; i >= 0; --i)
      if (p[i]->x > p[i + 1]->x) p.Rimuovi(i);
  }
  return p;
}

void cSpirale::Disegna(QV_Dxf* dc, double scala) const {
  if (dc) Polilinea(20, 1).Disegna(dc, scala);
}

void cSpirale::DisegnaEtichette(QV_Dxf* dc, double scala, int conLinee, int conCentro, int conInizio,
                                int conFine) const {
  if (!dc) return;
  if (conCentro) {
    const TPoint d = centro.PuntoSchermo(scala);
    dc->ScriviTesto(d.x, d.y, FormatoC("C(%.2f,%.2f)", centro.x, centro.y), 0);
  }
  if (!conLinee) return;
  if (conInizio) dc->LineaR(centro, inizio, scala);
  if (conFine) dc->LineaR(centro, fine, scala);
}

int cSpirale::Scrivi(ScrittoreBinario& w) const {
  ScriviPunto(w, centro);
  ScriviPunto(w, inizio);
  ScriviPunto(w, fine);
  for (double v : {teta1, teta2, r0, riservato, phi}) w.Double(v);
  return 1;
}

// On failure the spiral keeps its old values; otherwise the fields are decoded in the order Scrivi
// writes them.
bool cSpirale::Leggi(LettoreBinario& r) {
  // Eleven doubles, checked at once.
  const uint8_t* p = r.Blocco(11 * sizeof(double));
  if (!p) return false;
  const auto valore = [&p] {
    const double v = LettoreBinario::DecodificaDouble(p);
    p += sizeof(double);
    return v;
  };
  cSpirale s;
  for (PointR* q : {&s.centro, &s.inizio, &s.fine}) {
    q->x = valore();
    q->y = valore();
  }
  for (double* v : {&s.teta1, &s.teta2, &s.r0, &s.riservato, &s.phi}) *v = valore();
  *this = s;
  return true;
}
