/*
 * Builds the closed ground outlines used for slip surface analysis and the polygons drawn for
 * strata and debris deposits. Both analysis outlines start at the far end of the upstream profile,
 * come back along it, pass the block in their own way and close through the distant downstream
 * ground. The drawing path works by subtraction: one ground polygon loses the block and is then
 * sliced from the top down by the stratum lines. Those lines are written into the project, so
 * drawing several strata changes it. The block's reference point and the downstream start are read
 * as they stand.
 */
#include "model/PoligonoTerreno.h"

#include <algorithm>
#include <cmath>

#include "geometry/OperazioniPoligoni.h"
#include "geometry/Segmento.h"
#include "model/Progetto.h"

namespace {

constexpr double GRADI = 0.017453292519943295;

// Compares with the last vertex alone, so a point equal to an earlier vertex, or to the first one
// at closing, still goes in.
void Aggiungi(cPoligono& p, const PointR& v) {
  if (!p.Vuoto() && PuntiCoincidenti(p.UltimoVertice(), v)) return;
  p.AggiungiVertice(v, 1);
}

// Steps shared by both outlines: the far end of the profile and the profile back to its start.
void ProfiloIndietro(cPoligono& poligono, const LPointR& profilo) {
  // Needs at least one profile point; both callers return early on an empty profile.
  const int n = profilo.Numero();
  const PointR ultimo = *profilo[n - 1];
  // A single point takes its direction from the origin: (5, 0) gives (1, 0) and a far end at
  // (1005, 0).
  const PointR penultimo = n > 1 ? *profilo[n - 2] : PointR();
  const PointR d = (ultimo - penultimo).Versore();
  Aggiungi(poligono, ultimo + d * DISTANZA_TERRENO_LONTANO);
  for (int i = n - 1; i >= 0; --i) Aggiungi(poligono, *profilo[i]);
}

// The downstream ground far away from the facing point, down, and back under the start.
void ChiudiAValle(cPoligono& poligono, const PointR& piede, double inclinazione) {
  // The angle is in radians and a positive one makes the ground fall towards the left. With angle
  // 0 and the foot at (-1, -4), the vertices are (-1001, -4), (-1001, -1004) and then the bottom
  // right corner.
  const PointR lontano = piede - PointR(std::cos(inclinazione), std::sin(inclinazione)) * DISTANZA_TERRENO_LONTANO;
  Aggiungi(poligono, lontano);
  const PointR sotto = lontano - PointR(0.0, DISTANZA_TERRENO_LONTANO);
  Aggiungi(poligono, sotto);
  // The first vertex is the far end of the profile, so the closing side is vertical.
  Aggiungi(poligono, {poligono.PrimoVertice().x, sotto.y});
}

}  // namespace

cPoligono PoligonoTerrenoAnalisi(const Progetto& p) {
  cPoligono poligono;
  if (p.profiloMonte.Vuota()) return poligono;
  ProfiloIndietro(poligono, p.profiloMonte);
  const cTerraArmata& blocco = p.terraArmata;
  const PointR piede = blocco.puntoRiferimento;
  const double i = p.dati.inclinazioneValle * GRADI;
  if (!blocco.contorno.Vuoto()) {
    // A copy, because the crossing point is inserted into the contour below and the project is
    // const.
    cPoligono copia = blocco.contorno;
    const cSegmento s(piede, DISTANZA_TERRENO_LONTANO, i);
    std::vector<PointR> incroci;
    if (copia.IntersezioniSegmento(s.A, s.B, &incroci) > 0) {
      // The line at the downstream slope can cross the contour more than once; the crossing with
      // the smallest abscissa is the one kept.
      PointR primo = incroci.front();
      for (const PointR& q : incroci)
        if (q.x < primo.x) primo = q;
      // Becoming a vertex, the crossing gives the walk from vertex 0 an exact place to stop.
      // Without a crossing the block adds nothing and the profile joins the downstream ground
      // directly.
      copia.InserisciPuntoSuLato(primo);
      for (int k = 0; k < copia.NumeroVertici(); ++k) {
        Aggiungi(poligono, *copia[k]);
        if (PuntiCoincidenti(*copia[k], primo)) break;
      }
    }
  }
  ChiudiAValle(poligono, piede, i);
  return poligono;
}

cPoligono PoligonoTerrenoSemplice(const Progetto& p) {
  cPoligono poligono;
  if (p.profiloMonte.Vuota()) return poligono;
  ProfiloIndietro(poligono, p.profiloMonte);
  Aggiungi(poligono, PointR());
  const cTerraArmata& blocco = p.terraArmata;
  // Walks the indices downwards, opposite to the analysis outline, and skips the block when its
  // top index is not set.
  if (!blocco.contorno.Vuoto() && blocco.iSommita2 >= 0)
    for (int k = blocco.NumeroPunti() - 1; k >= blocco.iSommita2; --k) Aggiungi(poligono, blocco.Punto(k));
  if (p.dati.quotaValle != 0.0) Aggiungi(poligono, blocco.puntoRiferimento);
  ChiudiAValle(poligono, blocco.puntoRiferimento, p.dati.inclinazioneValle * GRADI);
  return poligono;
}

void TracciaLineeStrati(std::vector<cSuperficie>& strati) {
  double quota = 0.0;
  for (cSuperficie& s : strati) {
    // The line is the lower boundary of its stratum. Thicknesses 4 and 2 put the lines at -4 and
    // -6 on x = 0; an inclination of 10 degrees takes the first through (1, -3.824).
    quota -= s.spessore;
    s.P1 = {0.0, quota};
    s.P2 = s.P1 + PointR(1.0, std::tan(s.inclinazione * GRADI));
  }
}

std::vector<cPoligono> PoligoniTerreno(Progetto& p) { return PoligoniTerreno(p, PointR(), PointR()); }

std::vector<cPoligono> PoligoniTerreno(Progetto& p, const PointR& sinistra, const PointR& destra) {
  std::vector<cPoligono> parti;
  const LPointR& profilo = p.profiloMonte;
  const int nStrati = static_cast<int>(p.strati.size());
  if (profilo.Vuota() || nStrati <= 0) return parti;
  double profondita = 0.0;
  for (int i = 0; i < nStrati; ++i) profondita += p.strati[static_cast<size_t>(i)].spessore;
  const PointR nessuna;
  const bool aSinistra = !PuntiCoincidenti(sinistra, nessuna) && sinistra.x < p.puntoInizioValle.x;
  const bool aDestra = !PuntiCoincidenti(destra, nessuna) && destra.x > profilo.Ultimo()->x;
  cPoligono terreno;
  if (aSinistra) {
    // The downstream ground, then up the facing and over the block to the
    // origin: the block is taken away below, the air in front never enters.
    Aggiungi(terreno, sinistra);
    Aggiungi(terreno, p.puntoInizioValle);
    const cTerraArmata& blocco = p.terraArmata;
    Aggiungi(terreno, blocco.puntoRiferimento);
    if (!blocco.contorno.Vuoto() && blocco.iSommita2 >= 0 && blocco.iFondazione1 < blocco.NumeroPunti())
      for (int k = blocco.iFondazione1; k >= blocco.iSommita2; --k)
        if (blocco.Punto(k).y > blocco.puntoRiferimento.y) Aggiungi(terreno, blocco.Punto(k));
  }
  // The profile starts at the block's top corner at the back, the origin.
  Aggiungi(terreno, PointR());
  for (const PointR& q : profilo) Aggiungi(terreno, q);
  if (aDestra) Aggiungi(terreno, destra);
  // A profile ending at (5, 0) over 6 m of strata closes through (5, -6) and (0, -6).
  Aggiungi(terreno, {terreno.UltimoVertice().x, -profondita});
  Aggiungi(terreno, {aSinistra ? sinistra.x : 0.0, -profondita});
  if (terreno.Area() < 0.0) terreno.InvertiVerso();
  std::vector<cPoligono> pezzi = {terreno};
  if (!p.terraArmata.contorno.Vuoto()) pezzi = DifferenzaPoligoni(terreno, p.terraArmata.contorno);
  if (pezzi.empty()) return parti;
  // A block reaching below the strata splits the ground: the larger part is drawn.
  cPoligono resto = *std::max_element(pezzi.begin(), pezzi.end(), [](const cPoligono& a, const cPoligono& b) {
    return std::fabs(a.Area()) < std::fabs(b.Area());
  });
  // One stratum needs no cut, and its stored line is left as it was.
  if (nStrati == 1) return {resto};
  TracciaLineeStrati(p.strati);
  for (int i = 0; i < nStrati; ++i) {
    const cSuperficie& s = p.strati[static_cast<size_t>(i)];
    // The last stratum takes all that remains; its own line is not used as a cut.
    if (i == nStrati - 1) {
      parti.push_back(resto);
      break;
    }
    cPoligono sotto;
    // Pushed without a test for emptiness, so that polygon i keeps matching stratum i.
    parti.push_back(resto.TagliaConRetta(s.P1, s.P2, &sotto));
    resto = sotto;
  }
  return parti;
}

std::vector<cPoligono> PoligoniColate(const Progetto& p, const Lista<double>& quote) {
  std::vector<cPoligono> colate;
  const cPoligono& blocco = p.terraArmata.contorno;
  if (blocco.Vuoto() || quote.Numero() < 2) return colate;
  PointR minimo, massimo;
  const PointR ingombro = blocco.Ingombro(&minimo, &massimo);
  const double x0 = minimo.x;
  // A block from x = -3 to 0 gives a band from -3 to 3.
  const double x1 = massimo.x + LARGHEZZA_COLATE * ingombro.x;
  for (int i = 0; i + 1 < quote.Numero(); ++i) {
    const double basso = std::min(*quote[i], *quote[i + 1]);
    const double alto = std::max(*quote[i], *quote[i + 1]);
    if (alto - basso < TOLL_VERTICE) continue;
    cPoligono fascia;
    for (const PointR& v : {PointR(x0, basso), PointR(x1, basso), PointR(x1, alto), PointR(x0, alto)})
      fascia.AggiungiVertice(v, 1);
    for (cPoligono& pezzo : DifferenzaPoligoni(fascia, blocco))
      if (pezzo.Massimo().x >= x1 - TOLL_VERTICE) colate.push_back(std::move(pezzo));
  }
  return colate;
}
