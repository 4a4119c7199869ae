/*
 * Checks difference, intersection and union of outlines against results worked out by hand and
 * against identities between areas. The tables pair two operands with the expected pieces, and one
 * shared checker compares them in order, so the order of the pieces and the vertex each starts
 * from are part of what is fixed here. The variants that return a list are held to the vector
 * results, fully for the difference and by number of pieces for the intersection. The last test
 * drives the search for a piece's starting vertex directly, with the found pieces accumulating
 * between calls.
 */
#include "geometry/OperazioniPoligoni.h"
#include "geometry/PolilineaRegione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PoligoniProva.h"

namespace {
namespace SPAZIO_PROVA {

// Only for failure messages. std::to_string prints six decimals, so two vertices that differ by
// 1e-9 fail the 1e-12 comparison yet look the same in this text.
std::string Testo(const std::vector<cPoligono>& pezzi) {
  std::string s;
  for (const cPoligono& p : pezzi) {
    s += "[";
    for (const PointR& v : Vertici(p)) s += "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")";
    s += "]";
  }
  return s;
}

// Overlapping pieces would be counted twice, which is what lets the area identities expose them.
double AreaTotale(const std::vector<cPoligono>& pezzi) {
  double a = 0;
  for (const cPoligono& p : pezzi) a += p.Area();
  return a;
}

const cPoligono A02(0, 0, 2, 2);
const cPoligono B13(1, 1, 3, 3);
const cPoligono STRISCIA(0, 0, 3, 1);
// An upside-down U whose legs cross the strip at 0.5 <= x <= 1 and 2 <= x <= 2.5.
const cPoligono PONTE = Da({{0.5, -1}, {1, -1}, {1, 1.5}, {2, 1.5}, {2, -1}, {2.5, -1}, {2.5, 2}, {0.5, 2}});

// One row of a table. The order of a and b matters for the difference, and an empty pezzi means
// that no piece is expected.
struct Caso {
  const char* nome;
  cPoligono a, b;
  std::vector<std::vector<PointR>> pezzi;
};

// The size assertions come before the indexing that relies on them. A failed ASSERT leaves only
// this helper, so the calling test goes on to its own checks.
void Verifica(const Caso& c, const std::vector<cPoligono>& pezzi) {
  ASSERT_EQ(pezzi.size(), c.pezzi.size()) << c.nome << ": " << Testo(pezzi);
  for (size_t k = 0; k < pezzi.size(); ++k) {
    const std::vector<PointR> v = Vertici(pezzi[k]);
    ASSERT_EQ(v.size(), c.pezzi[k].size()) << c.nome << " pezzo " << k << ": " << Testo(pezzi);
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_NEAR(v[i].x, c.pezzi[k][i].x, 1e-12) << c.nome << " pezzo " << k << " vertice " << i;
      EXPECT_NEAR(v[i].y, c.pezzi[k][i].y, 1e-12) << c.nome << " pezzo " << k << " vertice " << i;
    }
  }
}

// A piece is a single outline and cannot carry a hole: with B strictly inside A the whole of A is
// expected, area 16 and not 15. Mere contact along an edge adds no vertices to A.
TEST(OperazioniPoligoni, Differenza) {
  const Caso casi[] = {
      {"quadrati sovrapposti: una L", A02, B13, {{{2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}}},
      {"B tocca A lungo un lato", cPoligono(0, 0, 1, 1), cPoligono(1, 0, 2, 1), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
      {"disgiunti", cPoligono(0, 0, 1, 1), cPoligono(5, 5, 6, 6), {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
      {"B dentro A: nessun buco", cPoligono(0, 0, 4, 4), cPoligono(1, 1, 2, 2), {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}},
      {"A dentro B: niente", cPoligono(1, 1, 2, 2), cPoligono(0, 0, 4, 4), {}},
      {"A meno se stesso", A02, A02, {}},
      {"B taglia A in due",
       STRISCIA,
       cPoligono(1, -1, 2, 2),
       {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{3, 0}, {3, 1}, {2, 1}, {2, 0}}}},
      {"ponte sulla striscia: tre pezzi",
       STRISCIA,
       PONTE,
       {{{0.5, 0}, {0.5, 1}, {0, 1}, {0, 0}},
        {{2, 0}, {2, 1}, {1, 1}, {1, 0}},
        {{3, 0}, {3, 1}, {2.5, 1}, {2.5, 0}}}},
  };
  for (const Caso& c : casi) {
    const std::vector<cPoligono> pezzi = DifferenzaPoligoni(c.a, c.b);
    Verifica(c, pezzi);
    const ListaPol lista = ListaDifferenzaPoligoni(c.a, c.b);
    ASSERT_EQ(lista.Numero(), static_cast<int>(pezzi.size())) << c.nome;
    for (int k = 0; k < lista.Numero(); ++k) EXPECT_EQ(Vertici(*lista[k]), Vertici(pezzi[static_cast<size_t>(k)]));
  }
}

// Contact at a single corner has no area and must give no piece at all, not a degenerate one.
TEST(OperazioniPoligoni, Intersezione) {
  const Caso casi[] = {
      {"quadrati sovrapposti", A02, B13, {{{2, 2}, {1, 2}, {1, 1}, {2, 1}}}},
      {"B dentro A: copia di B", cPoligono(0, 0, 4, 4), cPoligono(1, 1, 2, 2), {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"A dentro B: copia di A", cPoligono(1, 1, 2, 2), cPoligono(0, 0, 4, 4), {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"un solo angolo in comune", cPoligono(0, 0, 1, 1), cPoligono(1, 1, 2, 2), {}},
      {"disgiunti", cPoligono(0, 0, 1, 1), cPoligono(5, 5, 6, 6), {}},
      {"croce", cPoligono(0, 1, 3, 2), cPoligono(1, 0, 2, 3), {{{2, 1}, {2, 2}, {1, 2}, {1, 1}}}},
      {"ponte sulla striscia: due pezzi",
       STRISCIA,
       PONTE,
       {{{1, 0}, {1, 1}, {0.5, 1}, {0.5, 0}}, {{2.5, 0}, {2.5, 1}, {2, 1}, {2, 0}}}},
  };
  for (const Caso& c : casi) {
    const std::vector<cPoligono> pezzi = IntersezionePoligoni(c.a, c.b);
    Verifica(c, pezzi);
    EXPECT_EQ(ListaIntersezionePoligoni(c.a, c.b).Numero(), static_cast<int>(pezzi.size())) << c.nome;
  }
}

// The pairs must overlap without one lying inside the other, since a nested pair keeps its full
// outline in the difference and breaks the sum. For the triangle and the rectangle the common part
// is 1 <= x <= 3, 0 <= y <= 1, so 2 is shared and 4 of the triangle's 6 remain.
TEST(OperazioniPoligoni, AreeComplementariESimmetriche) {
  const std::pair<cPoligono, cPoligono> coppie[] = {
      {A02, B13}, {STRISCIA, PONTE}, {cPoligono(0, 1, 3, 2), cPoligono(1, 0, 2, 3)},
      {Da({{0, 0}, {4, 0}, {2, 3}}), cPoligono(1, -1, 3, 1)}};
  for (const auto& [a, b] : coppie) {
    const double comune = AreaTotale(IntersezionePoligoni(a, b));
    EXPECT_NEAR(comune, AreaTotale(IntersezionePoligoni(b, a)), 1e-9);
    EXPECT_NEAR(AreaTotale(DifferenzaPoligoni(a, b)) + comune, a.Area(), 1e-9);
    EXPECT_NEAR(AreaTotale(DifferenzaPoligoni(b, a)) + comune, b.Area(), 1e-9);
  }
}

TEST(OperazioniPoligoni, UnioneDiAdiacenti) {
  const cPoligono u = UnionePoligoniAdiacenti(cPoligono(0, 0, 1, 1), cPoligono(1, 0, 2, 1));
  EXPECT_EQ(Vertici(u), (std::vector<PointR>{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}}));
  // A chain of two shared edges.
  const cPoligono p = Da({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}});
  const cPoligono q = Da({{2, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}});
  // The inner vertex (2, 1) of the shared chain disappears, while its ends (2, 0) and (2, 2) stay
  // although they lie on straight edges.
  EXPECT_EQ(Vertici(UnionePoligoniAdiacenti(p, q)),
            (std::vector<PointR>{{2, 0}, {3, 0}, {3, 2}, {2, 2}, {0, 2}, {0, 0}}));
  // Without a shared edge the result is an empty outline.
  EXPECT_TRUE(UnionePoligoniAdiacenti(cPoligono(0, 0, 1, 1), cPoligono(3, 0, 4, 1)).Vuoto());
}

TEST(OperazioniPoligoni, PiuIncrociDiDieciPerVertice) {
  // A 4-vertex strip crossed by the 20 teeth of a comb: 80 crossings, twenty
  // times the vertices of the strip.
  const cPoligono striscia(0, 0, 40, 1);
  cPoligono pettine;
  for (int k = 0; k < 20; ++k) {
    pettine.AggiungiVertice({2 * k + 0.5, -1}, 1);
    pettine.AggiungiVertice({2 * k + 1.5, -1}, 1);
    // The last tooth has no gap after it; its right side runs straight up to the comb's back at y
    // = 3.
    if (k < 19) {
      pettine.AggiungiVertice({2 * k + 1.5, 2}, 1);
      pettine.AggiungiVertice({2 * k + 2.5, 2}, 1);
    }
  }
  pettine.AggiungiVertice({39.5, 3}, 1);
  pettine.AggiungiVertice({0.5, 3}, 1);

  std::vector<PointR> incroci;
  // The 40 vertical sides at x = 0.5, 1.5, ... 39.5 each cross both y = 0 and y = 1.
  EXPECT_EQ(striscia.IntersezioniLati(pettine, &incroci), 80);
  EXPECT_EQ(incroci.size(), 80u);

  const std::vector<cPoligono> denti = IntersezionePoligoni(striscia, pettine);
  ASSERT_EQ(denti.size(), 20u);
  for (const cPoligono& d : denti) EXPECT_NEAR(d.Area(), 1.0, 1e-12);
  const std::vector<cPoligono> vuoti = DifferenzaPoligoni(striscia, pettine);
  // There are 19 gaps of width 1 between the teeth and one of width 0.5 at either end, 20 in area.
  ASSERT_EQ(vuoti.size(), 21u);
  EXPECT_NEAR(AreaTotale(vuoti), 20.0, 1e-12);
  EXPECT_EQ(ListaIntersezionePoligoni(pettine, striscia).Numero(), 20);
}

TEST(OperazioniPoligoni, InizioDelPezzoDiDifferenza) {
  // The working outlines of [0,2]² - [1,3]²: the crossings (2, 1) and (1, 2) put in.
  const cPoligono a = Da({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}});
  const cPoligono b = Da({{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}});
  cRegione trovati;
  // Starts at a value that names neither outline, so the check for 0 shows that the call wrote it.
  int quale = -1;
  EXPECT_EQ(CercaInizioDifferenza(a, b, trovati, &quale), 0);
  EXPECT_EQ(quale, 0);
  // With the L found (stored clockwise: the region turns it), A' offers
  // nothing more; B' starts at (3, 1), whose edge runs outside A'.
  trovati.Aggiungi(Da({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}));
  // The index counts in b because quale is 1. Positions 0 and 1 of b, (1, 1) and (2, 1), are
  // already vertices of the L.
  EXPECT_EQ(CercaInizioDifferenza(a, b, trovati, &quale), 2);
  EXPECT_EQ(quale, 1);
  // With both squares' free vertices taken, none.
  trovati.Aggiungi(Da({{2, 2}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}));
  EXPECT_EQ(CercaInizioDifferenza(a, b, trovati, &quale), -1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
