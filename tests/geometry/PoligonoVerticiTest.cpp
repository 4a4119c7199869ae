#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "geometry/Poligono.h"
#include "geometry/PoligonoVertici.h"
#include "platform/FlussoBinario.h"

namespace {
namespace SPAZIO_PROVA {

constexpr size_t N = VerticiPoligono::InLinea;

std::vector<PointR> Punti(size_t n, double base = 0.0) {
  std::vector<PointR> v;
  for (size_t i = 0; i < n; ++i) v.push_back({base + static_cast<double>(i), base - 0.5 * static_cast<double>(i)});
  return v;
}

std::vector<PointR> Come(const VerticiPoligono& v) { return {v.begin(), v.end()}; }

VerticiPoligono Da(const std::vector<PointR>& p) {
  VerticiPoligono v;
  for (const PointR& q : p) v.push_back(q);
  return v;
}

// Every size around the inside room: each must copy, move, grow, shrink
// and be read back alike, and leave the heap only past the room.
const size_t Dimensioni[] = {0, 1, N - 1, N, N + 1, 2 * N + 3};

TEST(VerticiPoligono, CopiaSpostaCresciAttornoAlLimite) {
  for (size_t n : Dimensioni) {
    SCOPED_TRACE(n);
    const std::vector<PointR> attesi = Punti(n);
    VerticiPoligono v = Da(attesi);
    EXPECT_EQ(Come(v), attesi);
    EXPECT_EQ(v.SulHeap() > 0, n > N);

    const VerticiPoligono copia(v);
    EXPECT_EQ(Come(copia), attesi);
    EXPECT_EQ(copia.SulHeap(), n > N ? n : 0);  // no spare room

    VerticiPoligono spostato(std::move(v));
    EXPECT_EQ(Come(spostato), attesi);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(v.SulHeap(), 0u);
    v.push_back({7, 7});  // the moved-from array is usable
    EXPECT_EQ(Come(v), (std::vector<PointR>{{7, 7}}));

    // Assigned over arrays inside and on the heap, either way.
    for (size_t m : Dimensioni) {
      VerticiPoligono a = Da(Punti(m, 100.0));
      a = copia;
      EXPECT_EQ(Come(a), attesi) << m;
      VerticiPoligono b = Da(Punti(m, 100.0));
      VerticiPoligono fonte(copia);
      b = std::move(fonte);
      EXPECT_EQ(Come(b), attesi) << m;
      EXPECT_TRUE(fonte.empty()) << m;
    }

    // A vertex of its own, inserted in front while the room grows.
    VerticiPoligono c(copia);
    std::vector<PointR> conPrimo = attesi;
    if (n > 0) {
      c.insert(c.begin(), c.back());
      conPrimo.insert(conPrimo.begin(), attesi.back());
      c.push_back(c.front());
      conPrimo.push_back(conPrimo.front());
    }
    EXPECT_EQ(Come(c), conPrimo);
    // Cut back to one vertex: the room goes back inside.
    if (!c.empty()) c.erase(c.begin() + 1, c.end());
    c.shrink_to_fit();
    EXPECT_EQ(c.SulHeap(), 0u);
    EXPECT_EQ(Come(c), (std::vector<PointR>(conPrimo.begin(), conPrimo.begin() + (n > 0 ? 1 : 0))));

    VerticiPoligono d(copia);
    d.resize(n + 2);
    EXPECT_EQ(d[n + 1], PointR{});
    d.Svuota();
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(d.SulHeap(), 0u);
  }
}

// A polygon read from its binary form holds its vertices in order whatever
// their number, with and without the closing vertex the reader drops.
TEST(VerticiPoligono, PoligonoLettoAttornoAlLimite) {
  for (size_t n : Dimensioni) {
    for (bool chiuso : {false, true}) {
      SCOPED_TRACE(testing::Message() << n << (chiuso ? " chiuso" : ""));
      // Counter-clockwise points on a parabola, so that the closing rule keeps them all.
      std::vector<PointR> attesi;
      for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i);
        attesi.push_back({x, x * x});
      }
      cPoligono p;
      for (const PointR& q : attesi) p.AggiungiVertice(q, 0);
      ScrittoreBinario w;
      if (chiuso && n > 0) p.AggiungiVertice(attesi.front(), 0);
      p.Scrivi(w);
      cPoligono letto(0, 0, 1, 1);  // replaced whole
      LettoreBinario r(w.Dati());
      ASSERT_EQ(letto.Leggi(r), 1);
      EXPECT_TRUE(r.Finito());
      EXPECT_EQ(std::vector<PointR>(letto.Vertici(), letto.Vertici() + letto.NumeroVertici()), attesi);
    }
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
