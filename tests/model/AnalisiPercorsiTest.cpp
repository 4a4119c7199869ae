// The quick way a surface is cut and weighed (strips in one pass, kept soils,
// known areas) against the general operations, strip by strip: every slice
// field the rest of the system reads and every method's factor, to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/OperazioniPoligoni.h"
#include "model/AnalisiGlobale.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "support/RisultatiCompostiCampione.h"
#include "tests/model/AnalisiSuperficiProva.h"
#include "tests/model/PendioProva.h"

namespace {
namespace SPAZIO_PROVA {

constexpr double FT = pendio::Piede;

using superfici_prova::Caso;

// A circle through two points of the published slope, centre given, n slices.
cSuperficieScorrimento CerchioPer(PointR centro, PointR a, PointR b, int n) {
  cSuperficieScorrimento s = pendio::Cerchio(n);
  s.cerchio.centro = centro;
  s.cerchio.raggio = (a - centro).Modulo();
  s.P1 = s.cerchio.inizio = a;
  s.P2 = s.cerchio.fine = b;
  s.larghezzaStrisce = (b.x - a.x) / n;
  return s;
}

using superfici_prova::CerchioTra;
using superfici_prova::DueTerreniConFalda;

std::vector<Caso> Casi() {
  std::vector<Caso> casi;
  Progetto (*pendio)() = pendio::Progetto;
  for (const int n : {7, 20, 100}) casi.push_back({"pendio " + std::to_string(n), pendio, pendio::Cerchio(n)});
  cSuperficieScorrimento larga = pendio::Cerchio(20);
  larga.numeroStrisce = 24;  // strips past the mass stay empty
  casi.push_back({"strisce oltre la massa", pendio, larga});
  // Ends on the toe and on the crest, both vertices of the ground.
  casi.push_back({"estremi sui vertici", pendio, CerchioPer(PointR{15, 70} * FT, PointR{0, 0}, PointR{80, 40} * FT, 20)});
  casi.push_back({"due terreni e falda", DueTerreniConFalda, pendio::Cerchio(20)});
  casi.push_back({"due terreni e falda, 100", DueTerreniConFalda, pendio::Cerchio(100)});
  casi.push_back({"spirale", pendio, pendio::Spirale(pendio())});
  // The reinforced block (x -3 ... 0, y -4 ... 0, two reinforcements, water,
  // loads): a global circle from the ground in front of it to the ground
  // behind, below the block and across both reinforcements, weighed with the
  // fill inside; compound surfaces cut from the block, a circle and a spiral.
  const Progetto blocco = composti::Crea();
  const PointR valle = PointR{-3.0, -3.5} + (PointR{-987.808, -177.148} - PointR{-3.0, -3.5}) * (3.0 / 984.808);
  cSuperficieScorrimento globale = CerchioTra(pendio::Cerchio(20), valle, {8.0, 1.0}, 6.0, 3.0, 20);
  globale.codice = CODICE_ISOLATA;
  casi.push_back({"blocco, globale", composti::Crea, globale});
  for (const int n : {10, 30})
    casi.push_back({"blocco, composta " + std::to_string(n), composti::Crea,
                    CerchioTra(blocco.risultati.composte[0], {-3.0, -3.0}, {-0.5, 0.0}, 2.0, 2.0, n), 0});
  casi.push_back({"blocco, spirale composta", composti::Crea, blocco.risultati.composte[2], 0});
  return casi;
}

bool Uguali(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// The fields of a that differ from b's, by name.
std::vector<std::string> Differenze(const cStriscia& a, const cStriscia& b) {
  static const std::pair<const char*, double cStriscia::*> numeri[] = {
      {"xMin", &cStriscia::xMin}, {"xMax", &cStriscia::xMax}, {"alfa", &cStriscia::alfa}, {"area", &cStriscia::area},
      {"peso", &cStriscia::peso}, {"coesione", &cStriscia::coesione}, {"phi", &cStriscia::phi}, {"b", &cStriscia::b},
      {"u", &cStriscia::u},       {"Fh", &cStriscia::Fh},     {"Fv", &cStriscia::Fv},     {"N", &cStriscia::N},
      {"T", &cStriscia::T},       {"El", &cStriscia::El},     {"Er", &cStriscia::Er},     {"Xl", &cStriscia::Xl},
      {"Xr", &cStriscia::Xr},     {"TRinforzi", &cStriscia::TRinforzi}, {"NRinforzi", &cStriscia::NRinforzi}};
  static const std::pair<const char*, PointR cStriscia::*> punti[] = {
      {"baricentro", &cStriscia::baricentro}, {"puntoCarico", &cStriscia::puntoCarico}, {"carico", &cStriscia::carico}};
  std::vector<std::string> d;
  for (const auto& [nome, campo] : numeri)
    if (!Uguali(a.*campo, b.*campo)) d.push_back(nome);
  for (const auto& [nome, campo] : punti)
    if (!Uguali((a.*campo).x, (b.*campo).x) || !Uguali((a.*campo).y, (b.*campo).y)) d.push_back(nome);
  if (a.iBase1 != b.iBase1 || a.iBase2 != b.iBase2) d.push_back("base");
  bool contorno = a.contorno.NumeroVertici() == b.contorno.NumeroVertici();
  for (int k = 0; contorno && k < a.contorno.NumeroVertici(); ++k)
    contorno = Uguali(a.contorno[k]->x, b.contorno[k]->x) && Uguali(a.contorno[k]->y, b.contorno[k]->y);
  if (!contorno) d.push_back("contorno");
  const cStriscia::Seni &ka = a.Trigonometria(), &kb = b.Trigonometria();
  if (!Uguali(ka.sa, kb.sa) || !Uguali(ka.ca, kb.ca) || !Uguali(ka.tp, kb.tp)) d.push_back("seni");
  return d;
}

// The outlines alike, vertex by vertex, to the bit.
bool StessiVertici(const cPoligono& a, const cPoligono& b) {
  bool uguali = a.NumeroVertici() == b.NumeroVertici();
  for (int k = 0; uguali && k < a.NumeroVertici(); ++k) uguali = Uguali(a[k]->x, b[k]->x) && Uguali(a[k]->y, b[k]->y);
  return uguali;
}

// The cases above, and circles of every shape drawn over the three projects
// (ends anywhere on the ground, 5 to 100 slices, bands that cut the mass,
// strips past it) and compound circles: the mass, every slice and the factor
// of each method come out of the quick way as out of the general one.
TEST(AnalisiPercorsi, StrisceEFattoriComeLeOperazioniGenerali) {
  std::vector<Caso> casi = Casi();
  for (Caso& c : superfici_prova::Molte(40))
    if (c.s.tipo == SUPERFICIE_CERCHIO || c.s.tipo == SUPERFICIE_SPIRALE) casi.push_back(std::move(c));
  for (const Caso& c : casi) {
    Progetto p = c.progetto();
    for (const int metodo : {0, 1, 2}) {
      p.opzioniAnalisi.metodoStabilita = metodo;
      cSuperficieScorrimento rapida = c.s, generale = c.s;
      cAnalisiGlobale a(p), b(p);
      b.TaglioGenerale(true);
      a.AnalizzaSuperficie(c.standAlone, rapida, 0);
      b.AnalizzaSuperficie(c.standAlone, generale, 0);
      const std::string dove = c.nome + ", metodo " + std::to_string(metodo);
      ASSERT_EQ(rapida.strisce.size(), generale.strisce.size()) << dove;
      int piene = 0;
      for (size_t i = 0; i < rapida.strisce.size(); ++i) {
        piene += !rapida.strisce[i].Vuota();
        std::string campi;
        for (const std::string& d : Differenze(rapida.strisce[i], generale.strisce[i])) campi += " " + d;
        EXPECT_EQ(campi, "") << dove << ", striscia " << i;
      }
      EXPECT_TRUE(StessiVertici(rapida.poligono, generale.poligono)) << dove;
      EXPECT_GT(piene, 0) << dove;  // a case with no slice would prove nothing
      EXPECT_TRUE(Uguali(a.FsTrovato(), b.FsTrovato())) << dove << ": " << a.FsTrovato() << " " << b.FsTrovato();
    }
  }
}

// One analysis kept for many surfaces, as the report and the graphics window
// keep it: each surface in turn, under every combination, every method, twice
// over, its slices of the time before kept as the report keeps them, leaves
// every slice field and factor as an analysis made for that surface alone;
// after the project changed, Rileggi brings it up to date.
TEST(AnalisiPercorsi, UnaAnalisiPerMolteSuperfici) {
  const std::vector<Caso> casi = Casi();
  for (Progetto (*progetto)() : {&pendio::Progetto, &DueTerreniConFalda, &composti::Crea}) {
    Progetto p = progetto();
    cAnalisiGlobale riusata(p);
    const int combinazioni = std::max(1, static_cast<int>(p.combinazioniCalcolo.size()));
    int confronti = 0;
    std::vector<cSuperficieScorrimento> riusate;
    for (const Caso& c : casi) riusate.push_back(c.s);
    for (const bool cambiato : {false, true}) {
      if (cambiato) {
        // The ground rises towards its far end, the block's top a little higher.
        *p.profiloMonte.Ultimo() += PointR{0.0, 0.5};
        for (int k = 0; k < p.terraArmata.contorno.NumeroVertici(); ++k)
          if (p.terraArmata.contorno[k]->y > -1.0) p.terraArmata.contorno[k]->y += 0.25;
        AggiornaGeometria(p);
        riusata.Rileggi();
      }
      for (const int metodo : {1, 2, 0}) {
        p.opzioniAnalisi.metodoStabilita = metodo;
        for (int combinazione = 0; combinazione < combinazioni; ++combinazione)
          for (size_t k = 0; k < casi.size(); ++k) {
            const Caso& c = casi[k];
            if (c.progetto != progetto) continue;
            cSuperficieScorrimento &a = riusate[k], b = c.s;
            riusata.AnalizzaSuperficie(c.standAlone, a, combinazione);
            cAnalisiGlobale sola(p);
            sola.AnalizzaSuperficie(c.standAlone, b, combinazione);
            const std::string dove = c.nome + ", metodo " + std::to_string(metodo) + ", combinazione " +
                                     std::to_string(combinazione) + (cambiato ? ", progetto cambiato" : "");
            ASSERT_EQ(a.strisce.size(), b.strisce.size()) << dove;
            for (size_t i = 0; i < a.strisce.size(); ++i) {
              std::string campi;
              for (const std::string& d : Differenze(a.strisce[i], b.strisce[i])) campi += " " + d;
              EXPECT_EQ(campi, "") << dove << ", striscia " << i;
            }
            EXPECT_TRUE(Uguali(riusata.FsTrovato(), sola.FsTrovato())) << dove;
            ++confronti;
          }
      }
    }
    EXPECT_GT(confronti, 0);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
