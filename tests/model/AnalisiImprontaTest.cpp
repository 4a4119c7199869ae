// Every slice field and factor of many surfaces, written exactly (hex
// floats), for comparing two builds of the analysis byte for byte. Run by
// hand: --gtest_also_run_disabled_tests --gtest_filter=*Impronta*, the file
// named by VELMO_IMPRONTA (default impronta.txt).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/AnalisiGlobale.h"
#include "tests/model/AnalisiSuperficiProva.h"

namespace {
namespace SPAZIO_PROVA {

using superfici_prova::Caso;

// The %a form loses no digits, so two finite values print alike only if they are equal, and -0
// differs from 0.
void Scrivi(FILE* f, const char* nome, double v) { std::fprintf(f, " %s=%a", nome, v); }

// Writes the vertex count and then the vertices in their stored order, so a contour that starts
// from another vertex also shows as a difference.
void Scrivi(FILE* f, const cPoligono& p) {
  std::fprintf(f, " [%d", p.NumeroVertici());
  for (int k = 0; k < p.NumeroVertici(); ++k) std::fprintf(f, " %a,%a", p[k]->x, p[k]->y);
  std::fprintf(f, "]");
}

TEST(AnalisiImpronta, DISABLED_Scrivi) {
  const char* nome = std::getenv("VELMO_IMPRONTA");
  FILE* f = std::fopen(nome ? nome : "impronta.txt", "w");
  ASSERT_NE(f, nullptr);
  const std::vector<Caso> casi = superfici_prova::Molte(150);
  long strisce = 0, piene = 0;
  // Loops over the functions that create the projects; their addresses are compared below to run
  // each surface only on its own project.
  for (Progetto (*progetto)() :
       {&pendio::Progetto, &superfici_prova::DueTerreniConFalda, &composti::Crea}) {
    Progetto p = progetto();
    cAnalisiGlobale a(p);
    // One copy of each surface goes through all methods and combinations of its project, so
    // anything an analysis leaves behind would show in later lines. The indices match those of
    // casi.
    std::vector<cSuperficieScorrimento> riusate;
    for (const Caso& c : casi) riusate.push_back(c.s);
    // A project without combinations still runs once, with index 0.
    const int combinazioni = std::max(1, static_cast<int>(p.combinazioniCalcolo.size()));
    // This order fixes the order of the lines and what state each run inherits; two outputs
    // compare only if both used the same one.
    for (const int metodo : {1, 2, 0}) {
      p.opzioniAnalisi.metodoStabilita = metodo;
      for (int combinazione = 0; combinazione < combinazioni; ++combinazione)
        for (size_t k = 0; k < casi.size(); ++k) {
          if (casi[k].progetto != progetto) continue;
          cSuperficieScorrimento& s = riusate[k];
          a.AnalizzaSuperficie(casi[k].standAlone, s, combinazione);
          std::fprintf(f, "%s m%d c%d fs=%a n=%d poligono", casi[k].nome.c_str(), metodo, combinazione,
                       a.FsTrovato(), s.numeroStrisce);
          Scrivi(f, s.poligono);
          std::fprintf(f, "\n");
          for (const cStriscia& x : s.strisce) {
            ++strisce;
            // Adds 1 for a slice that is not empty.
            piene += !x.Vuota();
            std::fprintf(f, " b%d,%d", x.iBase1, x.iBase2);
            Scrivi(f, x.contorno);
            // The first element spells out std::pair so that the list's type can be deduced; the
            // braced ones convert to it.
            for (const auto& [n, v] :
                 {std::pair{"xMin", x.xMin}, {"xMax", x.xMax}, {"alfa", x.alfa}, {"area", x.area}, {"peso", x.peso},
                  {"c", x.coesione}, {"phi", x.phi}, {"b", x.b}, {"u", x.u}, {"gx", x.baricentro.x},
                  {"gy", x.baricentro.y}, {"pcx", x.puntoCarico.x}, {"pcy", x.puntoCarico.y}, {"cx", x.carico.x},
                  {"cy", x.carico.y}, {"Fh", x.Fh}, {"Fv", x.Fv}, {"N", x.N}, {"T", x.T}, {"El", x.El},
                  {"Er", x.Er}, {"Xl", x.Xl}, {"Xr", x.Xr}, {"TR", x.TRinforzi}, {"NR", x.NRinforzi}})
              Scrivi(f, n, v);
            const cStriscia::Seni& t = x.Trigonometria();
            Scrivi(f, "sa", t.sa);
            Scrivi(f, "ca", t.ca);
            Scrivi(f, "tp", t.tp);
            std::fprintf(f, "\n");
          }
        }
    }
  }
  // Closing totals, which also show that the run reached its end.
  std::fprintf(f, "strisce %ld piene %ld\n", strisce, piene);
  std::fclose(f);
  std::printf("strisce %ld, piene %ld\n", strisce, piene);
}

}  // namespace SPAZIO_PROVA
}  // namespace
