#pragma once
// The homogeneous slope of a classic published benchmark of slice methods,
// built as a project without block or reinforcement: 2H:1V, 40 ft high,
// c' = 600 psf, phi' = 20 deg, gamma = 120 pcf, dry; circle of centre
// (120, 90) ft and radius 80 ft in the paper's frame. Mirrored so that the
// slope faces -x as the program wants, the toe at the origin, in m and kg.
#include <cmath>
#include <vector>

#include "geometry/OperazioniPoligoni.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "model/SuperficieScorrimento.h"

namespace pendio {

inline constexpr double Piede = 0.3048;                    // m
inline constexpr double PesoUnita = 120.0 * 16.01846337;   // pcf -> kg/m3
inline constexpr double Coesione = 600.0 * 4.88242764;     // psf -> kg/m2

inline Progetto Progetto() {
  ::Progetto p;
  InizializzaProgetto(p);
  p.terraArmata.Svuota();
  p.dati.numeroRinforzi = 0;
  p.profiloMonte.Svuota();
  for (PointR q : {PointR{0, 0}, PointR{80, 40}, PointR{140, 40}}) p.profiloMonte.Aggiungi(q * Piede);
  p.terreni.resize(1);
  p.terreni[0].peso = PesoUnita;
  p.terreni[0].pesoSaturo = PesoUnita;
  p.terreni[0].fi = 20.0;
  p.terreni[0].coesione = Coesione / 10000.0;  // stored in kg/cm2
  p.strati.assign(1, cSuperficie());
  p.dati.numeroStrati = 1;
  p.dati.numeroTerreni = 1;
  p.dati.quotaValle = 0.0;
  p.dati.inclinazioneValle = 0.0;
  AggiornaGeometria(p);
  return p;
}

// The circle, cut into n slices between its two crossings with the ground.
inline cSuperficieScorrimento Cerchio(int n) {
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.codice = CODICE_ISOLATA;
  s.cerchio.arco = 1;
  s.cerchio.centro = PointR{20, 70} * Piede;
  s.cerchio.raggio = 80 * Piede;
  s.P1 = PointR{20 - std::sqrt(6400.0 - 4900.0), 0} * Piede;
  s.P2 = PointR{20 + std::sqrt(6400.0 - 900.0), 40} * Piede;
  s.cerchio.inizio = s.P1;
  s.cerchio.fine = s.P2;
  s.numeroStrisce = n;
  s.larghezzaStrisce = (s.P2.x - s.P1.x) / n;
  s.altezzaStrisce = 25 * Piede;
  return s;
}

// A log spiral about the circle's centre, clipped to the ground of `p`.
inline cSuperficieScorrimento Spirale(const ::Progetto& p) {
  const double g = 0.017453292519943295;
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_SPIRALE;
  s.codice = CODICE_ISOLATA;
  s.spirale.centro = PointR{20, 70} * Piede;
  s.spirale.teta1 = 30 * g;
  s.spirale.teta2 = 150 * g;
  s.spirale.r0 = 52 * Piede;
  s.spirale.phi = 20 * g;
  cPoligono sopra;
  for (int i = 0; i <= 40; ++i)
    sopra.AggiungiVertice(s.spirale.Punto(s.spirale.teta2 - (s.spirale.teta2 - s.spirale.teta1) * i / 40), 1);
  const PointR destra = sopra.UltimoVertice(), sinistra = sopra.PrimoVertice();
  sopra.AggiungiVertice({destra.x, 1000}, 1);
  sopra.AggiungiVertice({sinistra.x, 1000}, 1);
  const std::vector<cPoligono> massa = IntersezionePoligoni(PoligonoTerrenoAnalisi(p), sopra);
  if (!massa.empty()) s.poligono = massa.front();
  s.P1 = s.poligono.Minimo();
  s.P2 = s.poligono.Massimo();
  s.numeroStrisce = 20;
  s.larghezzaStrisce = (s.P2.x - s.P1.x) / 20;
  s.altezzaStrisce = s.P2.y - s.P1.y;
  return s;
}

}  // namespace pendio
