#include "model/CarichiGeometria.h"

#include <algorithm>
#include <cmath>

#include "geometry/LPointR.h"
#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "geometry/Poligono.h"
#include "model/Progetto.h"

namespace {

int Cm(double x) { return Arrotonda(x, SCALA_CENTIMETRI); }

double SuRetta(const PointR& a, const PointR& b, double x) {
  if (b.x == a.x) return std::max(a.y, b.y);
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// The ground line a load stands on, from the downstream ground to the end of
// the upstream profile. The facing at the downstream level is always in it:
// with the downstream ground at the foundation that is the toe, and leaving it
// out would run the ground straight from the downstream start to the top of
// the facing, across the block.
LPointR TerrenoCarichi(const Progetto& p) {
  LPointR linea;
  linea.Aggiungi(p.puntoInizioValle);
  const cTerraArmata& blocco = p.terraArmata;
  linea.Aggiungi(blocco.puntoRiferimento);
  if (blocco.iSommita2 >= 0 && blocco.iSommita2 < blocco.NumeroPunti())
    for (int k = blocco.iSommita2; k >= 0; --k) linea.Aggiungi(blocco.Punto(k));
  for (const PointR& q : p.profiloMonte) linea.Aggiungi(q);
  return linea;
}

double Scala(double s) { return s == 0.0 ? SCALA_CARICHI_NULLA : s; }

// The grid step in logical units; the rounding leaves v alone for no step.
double SuGriglia(double v, double passo) {
  const double l = passo * 100.0;
  return l == 0.0 ? v : Arrotonda(v / l) * l;
}

}  // namespace

double InterpolaOrdinata(const LPointR& punti, double x) {
  const int n = punti.Numero();
  if (n == 0) return 0.0;
  const PointR& primo = *punti[0];
  if (n == 1) return primo.y;
  const int cx = Cm(x);
  if (cx < Cm(primo.x)) return primo.x > 0.0 ? 0.0 : SuRetta(primo, *punti[1], x);
  for (int i = 0; i + 1 < n; ++i) {
    const PointR& a = *punti[i];
    const PointR& b = *punti[i + 1];
    if (Cm(std::min(a.x, b.x)) <= cx && cx <= Cm(std::max(a.x, b.x))) return SuRetta(a, b, x);
  }
  return SuRetta(*punti[n - 2], *punti[n - 1], x);
}

int PuntoSulProfilo(const Progetto& p, const PointR& q) {
  return Arrotonda(InterpolaOrdinata(p.profiloMonte, q.x), SCALA_MILLIMETRI) == Arrotonda(q.y, SCALA_MILLIMETRI) ? 1 : 0;
}

double QuotaCarico(Progetto& p, CaricoProfilo& carico) {
  const bool concentrato = carico.tipo == 1;
  const cTerraArmata& blocco = p.terraArmata;
  if (blocco.iFondazione1 >= 0 && blocco.iFondazione1 < blocco.NumeroPunti() &&
      (concentrato ? carico.x : carico.xf) < blocco.PuntoBaseValle().x)
    AggiornaGeometria(p);
  const LPointR linea = TerrenoCarichi(p);
  carico.quota = concentrato ? InterpolaOrdinata(linea, carico.x)
                             : std::max(InterpolaOrdinata(linea, carico.xi), InterpolaOrdinata(linea, carico.xf));
  return carico.quota;
}

void AggiornaQuoteCarichi(Progetto& p) {
  for (CaricoProfilo& c : p.carichi) QuotaCarico(p, c);
}

void ScaleCarichiAutomatiche(Progetto& p) {
  OPZIONI_GRAFICHE& o = p.opzioniGrafiche;
  if (!o.ScalaAutomatica) return;
  double forza = 0.0, intensita = 0.0;
  for (const CaricoProfilo& c : p.carichi) {
    if (c.tipo == 1)
      forza = std::max({forza, std::fabs(c.fh), std::fabs(c.fv)});
    else
      intensita = std::max({intensita, std::fabs(c.qi), std::fabs(c.qf)});
  }
  if (forza != 0.0) o.ScalaCarichiConcentrati = forza;
  if (intensita != 0.0) o.ScalaCarichiDistribuiti = intensita;
}

double QuotaMassimaCarichi(const Progetto& p, double* quotaTerreno) {
  // The arrows are drawn as long as the value's size, up or down, so their
  // tops stand that high above the ground either way.
  double massima = QUOTA_CARICHI_MINIMA, terreno = QUOTA_CARICHI_MINIMA;
  const OPZIONI_GRAFICHE& o = p.opzioniGrafiche;
  for (const CaricoProfilo& c : p.carichi) {
    const double h = c.tipo == 1 ? std::fabs(c.fv) / Scala(o.ScalaCarichiConcentrati)
                                 : std::max(std::fabs(c.qi), std::fabs(c.qf)) / Scala(o.ScalaCarichiDistribuiti);
    massima = std::max(massima, c.quota + h);
    terreno = std::max(terreno, c.quota);
  }
  if (quotaTerreno) *quotaTerreno = terreno;
  return massima;
}

double QuotaMassima(const Progetto& p) {
  double y = 0.0;
  for (const PointR& q : p.profiloMonte) y = std::max(y, q.y);
  if (p.dati.risultatiPresenti) y = std::max(y, QuotaMassimaCarichi(p));
  return y;
}

int PuntoPiuVicino(const PointR& q, const LPointR* punti, const cPoligono* poligono, double tolleranza) {
  if (!punti) return poligono ? poligono->CercaVertice(q, tolleranza) : -1;
  int trovato = -1;
  double minima = tolleranza;
  for (int i = 0; i < punti->Numero(); ++i) {
    const double d = q.Distanza(*(*punti)[i]);
    if (d < minima) {
      minima = d;
      trovato = i;
    }
  }
  return trovato;
}

PointR AgganciaGriglia(const OPZIONI_GRAFICHE& o, double x, double y, double scala) {
  if (o.SnapAttivo) {
    x = SuGriglia(x, o.PassoGrigliaX);
    y = SuGriglia(y, o.PassoGrigliaY);
  }
  const double s = scala != 0.0 ? scala : 1.0;
  return {x / s, y / s};
}
