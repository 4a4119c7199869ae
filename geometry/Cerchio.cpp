#include "geometry/Cerchio.h"

#include <cmath>
#include <numbers>

#include "geometry/Coordinate.h"
#include "geometry/DisegnoFont.h"
#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"

namespace {

constexpr double DUE_PI = 2 * std::numbers::pi;
// Sweeps are compared at 1e-5 rad.
constexpr double SCALA_AMPIEZZA = 1e5;

// Sweep of the arc counter-clockwise from inizio to fine, in [0, 2π)
// give or take the rounding; the start angle out.
double Ampiezza(const cCerchio& c, double* partenza) {
  *partenza = c.AngoloPunto(c.inizio);
  double ampiezza = c.AngoloPunto(c.fine) - *partenza;
  if (Arrotonda(ampiezza, SCALA_AMPIEZZA) < 0) ampiezza += DUE_PI;
  return ampiezza;
}

}  // namespace

double cCerchio::AngoloPunto(const PointR& p) const {
  return AngoloTraPunti(p, centro, centro + PointR(raggio, 0));
}

cPoligono cCerchio::Poligono(int n) const {
  if (n < 1) return {};
  double partenza = 0, ampiezza = DUE_PI;
  if (arco) ampiezza = Ampiezza(*this, &partenza);
  const double passo = ampiezza / n;
  const int punti = n + (arco ? 1 : 0);
  // Room for the ground's vertices that PoligonoRacchiuso adds.
  cPoligono p(punti + 8);
  // The closing rule's square root is needed only near the first vertex.
  constexpr double vicino = TOLL_CHIUSURA * TOLL_CHIUSURA * (1.0 + 1e-9);
  for (int k = 0; k < punti; ++k) {
    const double t = partenza + k * passo;
    const PointR q = centro + PointR(std::cos(t), std::sin(t)) * raggio;
    p.AggiungiVertice(q, k > 0 && (q - p.PrimoVertice()).ModuloQuadro() < vicino ? 1 : 0);
  }
  return p;
}

cPoligono cCerchio::PoligonoRacchiuso(cPoligono bordo, int n) const {
  if (!arco) return {};
  cPoligono p = Poligono(n);
  bordo.InserisciPuntoSuLato(inizio);
  bordo.InserisciPuntoSuLato(fine);
  // An end that did not become a vertex would leave the walk stepping on
  // "no vertex" for ever: it gets one round of the outline at most.
  PointR Q = fine;
  for (int passi = 0; !PuntiCoincidenti(Q, inizio); ++passi) {
    if (passi > bordo.NumeroVertici()) return {};
    p.AggiungiVerticeDistanziato(Q, 0);
    Q = bordo.VerticeSuccessivoA(Q);
  }
  if (p.NumeroVertici() < 3) p.Svuota();
  return p;
}

void cCerchio::Disegna(QV_Dxf* dc, double scala) const {
  if (!dc) return;
  const PointR r(raggio, raggio);
  if (arco)
    dc->ArcoR(centro - r, centro + r, inizio, fine, scala);
  else
    dc->CerchioR(centro - r, centro + r, scala);
}

void cCerchio::DisegnaEtichette(QV_Dxf* dc, double scala, int conRaggio, int conCentro, int conInizio,
                                int conFine) const {
  if (!dc || !dc->Canvas) return;
  TCanvas* canvas = dc->Canvas;
  const int allineamento = canvas->GetTextAlign();
  auto scrivi = [&](const PointR& p, const std::string& testo) {
    const TPoint d = p.PuntoSchermo(scala);
    dc->ScriviTesto(d.x, d.y, testo, 0);
  };
  if (conCentro) scrivi(centro, FormatoC("C(%.2f,%.2f)", centro.x, centro.y));
  if (arco) {
    if (conInizio) {
      canvas->SetTextAlign(TA_RIGHT | TA_BOTTOM);
      scrivi(inizio, FormatoC("(%.2f,%.2f)", inizio.x, inizio.y));
    }
    if (conFine) {
      canvas->SetTextAlign(TA_LEFT | TA_BOTTOM);
      scrivi(fine, FormatoC("(%.2f,%.2f)", fine.x, fine.y));
    }
  }
  if (conRaggio) {
    double w = std::numbers::pi / 2;
    if (arco) {
      double partenza = 0;
      const double ampiezza = Ampiezza(*this, &partenza);
      w = partenza + ampiezza / 2;
    }
    const PointR E = centro + PointR(std::cos(w), std::sin(w)) * raggio;
    dc->LineaR(centro, E, scala);
    // The label runs along the radius; the font goes back once it is written.
    const TFont diritto = canvas->Font;
    ImpostaFontRuotato(canvas, EscapementModo(Arrotonda(-w * 1800 / std::numbers::pi, 1)), &diritto);
    scrivi((centro + E) * 0.5, FormatoC("R= %.2f", raggio));
    canvas->Font = diritto;
  }
  canvas->SetTextAlign(allineamento);
}

int cCerchio::Scrivi(ScrittoreBinario& w) const {
  w.Int(arco);
  ScriviPunto(w, centro);
  ScriviPunto(w, inizio);
  ScriviPunto(w, fine);
  w.Double(raggio);
  return 1;
}

bool cCerchio::Leggi(LettoreBinario& r) {
  // The int and seven doubles, checked at once.
  const uint8_t* p = r.Blocco(sizeof(int32_t) + 7 * sizeof(double));
  if (!p) return false;
  cCerchio c;
  c.arco = LettoreBinario::DecodificaInt(p);
  p += sizeof(int32_t);
  const auto valore = [&p] {
    const double v = LettoreBinario::DecodificaDouble(p);
    p += sizeof(double);
    return v;
  };
  for (PointR* q : {&c.centro, &c.inizio, &c.fine}) {
    q->x = valore();
    q->y = valore();
  }
  c.raggio = valore();
  *this = c;
  return true;
}
