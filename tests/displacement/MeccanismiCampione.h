#pragma once
// A reinforced wall open as the current project, ready for model
// generation, and the sliding bodies of three mechanisms over it. The wall
// is `larghezza` wide and `altezza` high (facing at x = -larghezza, top at
// y = 0), its layers evenly spaced and as long as the block is wide; one
// design combination; the fill soil has its moduli.
#include <cmath>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/ModelloCorrente.h"
#include "geometry/Poligono.h"
#include "model/Progetto.h"
#include "model/Risultati.h"
#include "model/StatusFile.h"
#include "tests/support/ProgettoAperto.h"

namespace meccanismi {

struct Muro {
  double larghezza = 4.0;
  double altezza = 4.0;
  int rinforzi = 8;
};

// Opens the wall in the current project (call inside a ProgettoAperto).
inline void ApriMuro(const Muro& m) {
  const double B = m.larghezza, H = m.altezza;
  cPoligono c;
  for (PointR v : {PointR{0, 0}, PointR{-B, 0}, PointR{-B, -H}, PointR{0, -H}}) c.AggiungiVertice(v, 0);
  TerraArmata.contorno = c;
  TerraArmata.iSommita1 = 0;
  TerraArmata.iSommita2 = 1;
  TerraArmata.iFondazione1 = 2;
  TerraArmata.iFondazione2 = 3;
  TerraArmata.strati.resize(1);
  TerraArmata.strati[0].altezza = H;
  TerraArmata.rinforzi.clear();
  const double passo = H / m.rinforzi;
  for (int i = 0; i < m.rinforzi; ++i) {
    cRinforzo r;
    r.tipologia = 0;
    r.y = -passo * (i + 0.5);
    r.L = B;
    r.inizio = {-B, r.y};
    TerraArmata.rinforzi.push_back(r);
  }
  TERRENO& t = Terreni[static_cast<size_t>(TerraArmata.strati[0].terreno)];
  t.moduloE = 300.0;
  t.moduloG = 115.0;
  t.poisson = 0.3;
  t.coesione = 0.0;
  cCOMBINAZIONE comb;
  comb.tipo = 2;
  CombinazioniCalcolo.assign(1, comb);
  DatiProgetto.numeroCombinazioni = 1;
  ElencoModelli.Azzera();
  LiberaModelloCorrente();
  StatusFile.percorsoFile.clear();
}

inline PointR Piede(const Muro& m) { return {-m.larghezza, -m.altezza}; }
inline PointR Uscita(const Muro& m) { return {0.5 * m.larghezza, 0.0}; }

// Closes a slip curve from the toe to the ground into the sliding body:
// along the ground back to the top of the facing and down the facing.
inline cPoligono Corpo(const Muro& m, const std::vector<PointR>& curva) {
  cPoligono p;
  for (const PointR& q : curva) p.AggiungiVertice(q, 0);
  p.AggiungiVertice({-m.larghezza, 0.0}, 0);
  return p;
}

// A circular arc below the chord from the toe to the exit, in n pieces.
inline cPoligono Cerchio(const Muro& m, int n = 12) {
  const PointR a = Piede(m), b = Uscita(m), mezzo = (a + b) * 0.5, d = (b - a);
  const PointR centro = mezzo + PointR(-d.y, d.x) * 0.6;
  const double r = (a - centro).Modulo();
  const double t0 = std::atan2(a.y - centro.y, a.x - centro.x), t1 = std::atan2(b.y - centro.y, b.x - centro.x);
  std::vector<PointR> curva{a};
  for (int i = 1; i < n; ++i) {
    const double t = t0 + (t1 - t0) * i / n;
    curva.push_back(centro + PointR(std::cos(t), std::sin(t)) * r);
  }
  curva.push_back(b);
  return Corpo(m, curva);
}

// A log spiral (friction angle 25 degrees) from the toe about a centre
// above the wall, up to the ground; *uscita gets its end.
inline cPoligono Spirale(const Muro& m, PointR* uscita) {
  const PointR a = Piede(m), centro{-1.25 * m.larghezza, 0.25 * m.altezza};
  const double r0 = (a - centro).Modulo(), t0 = std::atan2(a.y - centro.y, a.x - centro.x);
  const double k = std::tan(25.0 * 3.141592653589793 / 180.0);
  const auto punto = [&](double t) { return centro + PointR(std::cos(t), std::sin(t)) * (r0 * std::exp((t - t0) * k)); };
  std::vector<PointR> curva{a};
  double t = t0, passo = 0.08;
  while (punto(t + passo).y < 0.0) curva.push_back(punto(t += passo));
  double basso = t, alto = t + passo;
  for (int i = 0; i < 60; ++i) ((punto((basso + alto) / 2).y < 0.0) ? basso : alto) = (basso + alto) / 2;
  *uscita = {punto(alto).x, 0.0};
  curva.push_back(*uscita);
  return Corpo(m, curva);
}

// Two wedges: from the toe to a knee behind the block, then up to the ground.
inline cPoligono DoppioCuneo(const Muro& m) {
  return Corpo(m, {Piede(m), {0.1 * m.larghezza, -0.45 * m.altezza}, Uscita(m)});
}

}  // namespace meccanismi
