/*
 * Computes drawing heights, load diagrams and deposit shapes from the project's global loads,
 * upstream profile and block. The heights are maxima over the profile and the load tops. The
 * diagram cuts the axis at every load end and sums the loads between cuts; the deposits are
 * horizontal bands with the block subtracted.
 */
#include "drawing/CarichiGrafica.h"

#include <algorithm>
#include <cmath>

#include "drawing/VistaGrafica.h"
#include "geometry/OperazioniPoligoni.h"
#include "model/Progetto.h"

namespace {

// A load scale of 0 stands for this one.
double Scala(double s) { return s == 0.0 ? 1000.0 : s; }

// Load of distributed load q at x, inside [xi, xf).
double Intensita(const CaricoProfilo& q, double x) {
  if (q.xf == q.xi) return 0.0;
  return q.qi + (q.qf - q.qi) * (x - q.xi) / (q.xf - q.xi);
}

}  // namespace

double QuotaMassimaCarichi() {
  double quota = 0.0;
  // The first top replaces the initial 0, so loads lying wholly below ordinate 0 still give their
  // real, negative maximum.
  bool trovato = false;
  for (const CaricoProfilo& q : Carichi) {
    const double cima = q.tipo == 1 ? q.quota + q.fv / Scala(OpzioniGrafiche.ScalaCarichiConcentrati)
                                    : q.quota + std::max(q.qi, q.qf) / Scala(OpzioniGrafiche.ScalaCarichiDistribuiti);
    quota = trovato ? std::max(quota, cima) : cima;
    trovato = true;
  }
  return quota;
}

double QuotaMassima() {
  double quota = 0.0;
  for (const PointR& p : ProfiloMonte) quota = std::max(quota, p.y);
  if (DatiProgetto.risultatiPresenti && !Carichi.empty()) quota = std::max(quota, QuotaMassimaCarichi());
  return quota;
}

std::vector<PointR> DiagrammaCarichi(std::span<const CaricoCombinazione> carichi) {
  struct Parte {
    const CaricoProfilo* carico;
    double fattore;
  };
  std::vector<Parte> parti;
  std::vector<double> ascisse;
  for (const CaricoCombinazione& c : carichi) {
    // Indices outside the project's loads are skipped, as are concentrated, empty and zero loads
    // below, which would only add useless cuts.
    if (c.carico < 0 || c.carico >= static_cast<int>(Carichi.size())) continue;
    const CaricoProfilo& q = Carichi[static_cast<size_t>(c.carico)];
    if (q.tipo == 1 || q.xf <= q.xi || c.moltiplicatore == 0 || (q.qi == 0.0 && q.qf == 0.0)) continue;
    // The multiplier counts in ten-thousandths: 15000 becomes 1.5.
    parti.push_back({&q, c.moltiplicatore * 1e-4});
    ascisse.push_back(q.xi);
    ascisse.push_back(q.xf);
  }
  std::sort(ascisse.begin(), ascisse.end());
  // Equal ends are merged, so no interval has zero length.
  ascisse.erase(std::unique(ascisse.begin(), ascisse.end()), ascisse.end());

  // The sum over [a, b) is linear: its values just right of a and just left of b.
  const auto somma = [&](double a, double b, double x) {
    double s = 0.0;
    for (const Parte& p : parti)
      if (p.carico->xi <= a && p.carico->xf >= b) s += Intensita(*p.carico, x) * p.fattore;
    return s;
  };
  std::vector<PointR> punti;
  bool aperto = false;
  // Each interval adds its two end values, so a jump becomes two points at one x. Loads of 10 on 0
  // to 2 and 5 on 2 to 4 give (0,0) (0,10) (2,10) (2,5) (4,5) (4,0).
  for (size_t i = 0; i + 1 < ascisse.size(); ++i) {
    const double a = ascisse[i], b = ascisse[i + 1];
    const double qa = somma(a, b, a), qb = somma(a, b, b);
    const bool carico = qa != 0.0 || qb != 0.0;
    if (carico && !aperto) punti.emplace_back(a, 0.0);
    if (!carico && aperto) punti.emplace_back(a, 0.0);
    aperto = carico;
    if (!carico) continue;
    punti.emplace_back(a, qa);
    punti.emplace_back(b, qb);
  }
  if (aperto) punti.emplace_back(ascisse.back(), 0.0);
  return punti;
}

std::vector<cPoligono> PoligoniColate(const Lista<double>& quote) {
  std::vector<cPoligono> poligoni;
  if (quote.Numero() < 2 || TerraArmata.contorno.Vuoto()) return poligoni;
  PointR minimo, massimo;
  TerraArmata.contorno.Ingombro(&minimo, &massimo);
  // The end always lies beyond the block, even if the profile stops short of it, so a piece
  // remains behind it.
  const double fine = ProfiloMonte.Vuota() ? massimo.x + 1.0 : std::max(ProfiloMonte.Ultimo()->x, massimo.x + 0.01);
  for (int i = 0; i + 1 < quote.Numero(); ++i) {
    const double y1 = std::min(*quote[i], *quote[i + 1]), y2 = std::max(*quote[i], *quote[i + 1]);
    if (y2 - y1 < 1e-6) continue;
    // The band starts at the block's leftmost point, so the difference can also leave pieces in
    // front, which the test below drops.
    const cPoligono fascia(minimo.x, y1, fine, y2);
    for (cPoligono& p : DifferenzaPoligoni(fascia, TerraArmata.contorno))
      // Behind the block only: the piece reaching the end of the section.
      if (p.Massimo().x >= fine - 1e-6) poligoni.push_back(std::move(p));
  }
  return poligoni;
}
