#pragma once
// Slip surfaces of every kind over the test projects, for the checks that
// the slices of a surface come out the same whichever way they are cut: the
// published slope, the slope on two soils with water, the reinforced block
// with loads; circles of many shapes and slice counts drawn from a fixed
// sequence, compound circles, spirals and wedges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "support/RisultatiCompostiCampione.h"
#include "tests/model/PendioProva.h"

namespace superfici_prova {

struct Caso {
  std::string nome;
  Progetto (*progetto)();
  cSuperficieScorrimento s;
  int standAlone = 1;
};

// The slope on two soils split by a stratum line, with a water table.
inline Progetto DueTerreniConFalda() {
  Progetto p = pendio::Progetto();
  p.terreni.resize(2);
  p.terreni[1] = p.terreni[0];
  p.terreni[1].peso = 1900.0;
  p.terreni[1].pesoSaturo = 2050.0;
  p.terreni[1].fi = 28.0;
  p.terreni[1].coesione = 0.05;
  p.strati = {cSuperficie({-50.0, 4.0}, {60.0, 2.0}, 0), cSuperficie({-50.0, -3.0}, {60.0, -3.0}, 1)};
  p.dati.numeroStrati = 2;
  p.dati.numeroTerreni = 2;
  p.dati.faldaPresente = 1;
  p.profiloFalda.Svuota();
  for (const PointR q : {PointR{-60, 1}, PointR{0, 1}, PointR{15, 5}, PointR{30, 8}, PointR{80, 9}}) p.profiloFalda.Aggiungi(q);
  return p;
}

// Surface s made a circle from a to b (counter-clockwise, below the chord)
// whose centre lies d above the chord's middle, in n strips of height h.
inline cSuperficieScorrimento CerchioTra(cSuperficieScorrimento s, PointR a, PointR b, double d, double h, int n) {
  s.tipo = SUPERFICIE_CERCHIO;
  s.cerchio.arco = 1;
  const PointR corda = b - a;
  s.cerchio.centro = (a + b) * 0.5 + PointR{-corda.y, corda.x} * (d / corda.Modulo());
  s.cerchio.raggio = (a - s.cerchio.centro).Modulo();
  s.P1 = s.cerchio.inizio = a;
  s.P2 = s.cerchio.fine = b;
  s.numeroStrisce = n;
  s.larghezzaStrisce = (b.x - a.x) / n;
  s.altezzaStrisce = h;
  return s;
}

// A fixed sequence in [0, 1), the same on every machine.
struct Sequenza {
  uint64_t stato;
  double operator()() {
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(stato >> 11) * 0x1.0p-53;
  }
  double Tra(double a, double b) { return a + (b - a) * (*this)(); }
};

// The top of the ground polygon at abscissa x: the highest crossing of the vertical there.
inline double Sommita(const cPoligono& terreno, double x) {
  double y = -1e300;
  for (int i = 0; i < terreno.NumeroVertici(); ++i) {
    const PointR a = *terreno[i], b = terreno.VerticeSuccessivo(i);
    if ((a.x - x) * (b.x - x) > 0.0 || a.x == b.x) continue;
    y = std::max(y, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
  }
  return y;
}

// `quanti` circles from the ground between xa0..xa1 to the ground between
// xb0..xb1 (ends on the ground top, in any soil, strips now and then past the
// mass, bands now and then cutting it).
inline void Cerchi(std::vector<Caso>& casi, const std::string& nome, Progetto (*progetto)(), int quanti, double xa0,
                   double xa1, double xb0, double xb1, uint64_t seme) {
  const cPoligono terreno = PoligonoTerrenoAnalisi(progetto());
  Sequenza r{seme};
  static const int strisce[] = {5, 6, 7, 10, 13, 20, 20, 24, 33, 50, 77, 100};
  for (int k = 0; k < quanti; ++k) {
    const double xa = r.Tra(xa0, xa1), xb = r.Tra(xb0, xb1);
    const PointR a{xa, Sommita(terreno, xa)}, b{xb, Sommita(terreno, xb)};
    const double corda = (b - a).Modulo();
    const double d = corda * r.Tra(0.05, 2.5);
    const int n = strisce[static_cast<size_t>(r() * std::size(strisce))];
    const double h = r() < 0.2 ? corda * r.Tra(0.02, 0.2) : corda * r.Tra(0.3, 3.0);
    cSuperficieScorrimento s = CerchioTra(pendio::Cerchio(20), a, b, d, h, n);
    s.codice = CODICE_ISOLATA;
    if (r() < 0.1) s.numeroStrisce += 1 + static_cast<int>(r() * 5);
    casi.push_back({nome + " cerchio " + std::to_string(k), progetto, s});
  }
}

// The cases: `quanti` random circles on each project, with the fixed ones.
inline std::vector<Caso> Molte(int quanti) {
  std::vector<Caso> casi;
  Progetto (*pendio)() = pendio::Progetto;
  for (const int n : {5, 7, 20, 100}) casi.push_back({"pendio " + std::to_string(n), pendio, pendio::Cerchio(n)});
  casi.push_back({"spirale", pendio, pendio::Spirale(pendio())});
  casi.push_back({"spirale, due terreni", DueTerreniConFalda, pendio::Spirale(DueTerreniConFalda())});
  Cerchi(casi, "pendio", pendio, quanti, -20.0, 5.0, 10.0, 50.0, 1);
  Cerchi(casi, "due terreni e falda", DueTerreniConFalda, quanti, -20.0, 5.0, 10.0, 50.0, 2);
  Cerchi(casi, "blocco", composti::Crea, quanti, -12.0, -3.2, 0.5, 12.0, 3);
  const Progetto blocco = composti::Crea();
  Sequenza r{4};
  for (int k = 0; k < quanti; ++k) {
    const PointR a{-3.0, r.Tra(-3.9, -1.0)}, b{r.Tra(-2.5, -0.1), 0.0};
    const int n = 5 + static_cast<int>(r() * 46);
    casi.push_back({"blocco, composta " + std::to_string(k), composti::Crea,
                    CerchioTra(blocco.risultati.composte[0], a, b, r.Tra(0.3, 4.0), r.Tra(0.5, 3.0), n), 0});
  }
  casi.push_back({"blocco, spirale composta", composti::Crea, blocco.risultati.composte[2], 0});
  for (size_t k = 0; k < blocco.risultati.doppioCuneo.size(); ++k)
    casi.push_back({"blocco, doppio cuneo " + std::to_string(k), composti::Crea, blocco.risultati.doppioCuneo[k], 0});
  return casi;
}

}  // namespace superfici_prova
