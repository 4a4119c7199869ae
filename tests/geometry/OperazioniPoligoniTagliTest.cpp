#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/LPointR.h"
#include "geometry/Poligono.h"
#include "geometry/Segmento.h"
#include "geometry/StrisceVerticali.h"
#include "geometry/TQVRect.h"

#include "PoligoniProva.h"

namespace {
namespace SPAZIO_PROVA {

const cPoligono QUADRATO(0, 0, 1, 1);
// A U opening downwards: legs at 0 <= x <= 1 and 2 <= x <= 3, joined above y = 2.
const cPoligono ARCO = Da({{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}});

TEST(TagliPoligono, TagliaConRetta) {
  struct Caso {
    const char* nome;
    PointR p1, p2;
    std::vector<PointR> sinistra, destra;
  } casi[] = {
      {"x = 0.5 verso l'alto", {0.5, -5}, {0.5, 5}, {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}},
       {{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}},
      {"lungo un lato", {0, 0}, {1, 0}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}}},
      {"per due vertici", {0, 0}, {1, 1}, {{0, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
      {"tutto a destra", {-1, -2}, {-1, 2}, {}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
  };
  for (const Caso& c : casi) {
    cPoligono destra(7, 7, 8, 8);
    const cPoligono sinistra = QUADRATO.TagliaConRetta(c.p1, c.p2, &destra);
    EXPECT_EQ(Vertici(sinistra), c.sinistra) << c.nome;
    EXPECT_EQ(Vertici(destra), c.destra) << c.nome;
  }
}

TEST(TagliPoligono, StrisceERettangoli) {
  const cPoligono grande(0, 0, 10, 4);
  // The strip 2 wide on the left of the upward line x = 3: 1 <= x <= 3.
  const cPoligono s = grande.TagliaStriscia({3, 0}, {3, 4}, 2);
  EXPECT_DOUBLE_EQ(s.Area(), 8.0);
  EXPECT_EQ(s.Minimo(), PointR(1, 0));
  EXPECT_EQ(s.Massimo(), PointR(3, 4));
  EXPECT_TRUE(grande.TagliaStriscia({20, 0}, {20, 4}, -1).Vuoto());

  struct Caso {
    const char* nome;
    TQVRect r;
    double areaMinima;
    double area;
  } casi[] = {
      {"dentro", TQVRect(2, 1, 5, 3), 0, 6},
      {"a cavallo del bordo", TQVRect(8, -1, 12, 2), 0, 4},
      {"fuori", TQVRect(11, 0, 12, 1), 0, 0},
      {"sotto l'area minima", TQVRect(2, 1, 5, 3), 6.5, 0},
  };
  for (const Caso& c : casi) {
    const cPoligono t = grande.TagliaRettangolo(c.r, c.areaMinima);
    EXPECT_DOUBLE_EQ(t.Area(), c.area) << c.nome;
    EXPECT_EQ(t.Vuoto(), c.area == 0) << c.nome;
  }
}

TEST(TagliPoligono, LatoRetta) {
  struct Caso {
    const char* nome;
    cPoligono p;
    PointR p1, p2;
    int lato;
  } casi[] = {
      {"appoggiato sulla retta, a sinistra", QUADRATO, {-1, 0}, {2, 0}, 1},
      {"appoggiato sulla retta, a destra", QUADRATO, {2, 0}, {-1, 0}, -1},
      {"attraversato", QUADRATO, {0.5, -1}, {0.5, 2}, 0},
      {"tutto sulla retta", Da({{0, 0}, {1, 0}, {2, 0}}), {-1, 0}, {5, 0}, -2},
      {"vuoto", cPoligono(), {0, 0}, {1, 0}, 1},
  };
  for (const Caso& c : casi) EXPECT_EQ(c.p.LatoRetta(c.p1, c.p2), c.lato) << c.nome;
}

TEST(TagliPoligono, DividiTraVertici) {
  const cPoligono esagono = Da({{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}});
  const std::vector<cPoligono> parti = esagono.DividiTraVertici(1, 4);
  ASSERT_EQ(parti.size(), 2u);
  EXPECT_EQ(Vertici(parti[0]), (std::vector<PointR>{{2, 0}, {3, 1}, {2, 2}, {0, 2}}));
  EXPECT_EQ(Vertici(parti[1]), (std::vector<PointR>{{0, 2}, {-1, 1}, {0, 0}, {2, 0}}));
  const std::vector<cPoligono> uno = esagono.DividiTraVertici(2, 2);
  EXPECT_EQ(Vertici(uno[0]), (std::vector<PointR>{{3, 1}}));
  EXPECT_EQ(Vertici(uno[1]), (std::vector<PointR>{{3, 1}}));
}

TEST(TagliPoligono, SegmentiInterni) {
  struct Caso {
    const char* nome;
    const cPoligono* p;
    PointR a, b;
    int retta;
    std::vector<cSegmento> pezzi;
  } casi[] = {
      {"tutto dentro", &QUADRATO, {0.2, 0.5}, {0.8, 0.5}, 0, {{{0.2, 0.5}, {0.8, 0.5}}}},
      {"da dentro a fuori", &QUADRATO, {0.5, 0.5}, {3, 0.5}, 0, {{{0.5, 0.5}, {1, 0.5}}}},
      {"attraverso, da destra", &QUADRATO, {3, 0.5}, {-3, 0.5}, 0, {{{1, 0.5}, {0, 0.5}}}},
      {"sulla retta intera", &QUADRATO, {0.4, 0.5}, {0.6, 0.5}, 1, {{{0, 0.5}, {1, 0.5}}}},
      {"fuori", &QUADRATO, {2, 0}, {3, 1}, 0, {}},
      {"le due gambe dell'arco", &ARCO, {-1, 1}, {4, 1}, 0, {{{0, 1}, {1, 1}}, {{2, 1}, {3, 1}}}},
  };
  for (const Caso& c : casi) {
    const std::vector<cSegmento> pezzi = c.p->SegmentiInterni(c.a, c.b, c.retta);
    ASSERT_EQ(pezzi.size(), c.pezzi.size()) << c.nome;
    for (size_t k = 0; k < pezzi.size(); ++k) {
      EXPECT_NEAR((pezzi[k].A - c.pezzi[k].A).Modulo(), 0, 1e-12) << c.nome;
      EXPECT_NEAR((pezzi[k].B - c.pezzi[k].B).Modulo(), 0, 1e-12) << c.nome;
    }
  }
  const LPointR medi = ARCO.PuntiMediInterni(cSegmento({-1, 1}, {4, 1}));
  ASSERT_EQ(medi.Numero(), 2);
  EXPECT_EQ(*medi[1], PointR(2.5, 1));
}

TEST(TagliPoligono, DivisioniLungoUnaCorda) {
  cPoligono q = QUADRATO;
  const std::vector<cPoligono> parti = q.DividiConSegmento({0.5, -1}, {0.5, 2});
  ASSERT_EQ(parti.size(), 2u);
  EXPECT_EQ(Vertici(parti[0]), (std::vector<PointR>{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}));
  EXPECT_EQ(Vertici(parti[1]), (std::vector<PointR>{{0.5, 1}, {0, 1}, {0, 0}, {0.5, 0}}));
  EXPECT_EQ(q.NumeroVertici(), 6);  // the chord's ends are now on the outline

  cPoligono intatto = QUADRATO;
  EXPECT_TRUE(intatto.DividiConSegmento({2, -1}, {2, 2}).empty());
  EXPECT_EQ(intatto.NumeroVertici(), 4);

  cPoligono secondo(7, 7, 8, 8);
  EXPECT_TRUE(QUADRATO.TagliaConSegmento({2, -1}, {2, 2}, &secondo).Vuoto());
  const cPoligono mezzo = QUADRATO.TagliaConSegmento({0.5, 0.5}, {0.5, 2}, &secondo);
  EXPECT_EQ(Vertici(mezzo), (std::vector<PointR>{{0, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}}));
  const cPoligono destra = QUADRATO.TagliaConSegmento({0.5, -1}, {0.5, 2}, &secondo);
  EXPECT_DOUBLE_EQ(destra.Area(), 0.5);
  EXPECT_EQ(destra.Minimo(), PointR(0.5, 0));
  EXPECT_EQ(secondo.Massimo(), PointR(0.5, 1));
}

TEST(TagliPoligono, ParteSottoLinea) {
  const PointR uno[] = {{0, 0.5}};
  EXPECT_TRUE(QUADRATO.ParteSottoLinea(uno, 1).empty());
  struct Caso {
    const char* nome;
    std::vector<PointR> linea;
    double area;
    size_t pezzi;
  } casi[] = {
      {"orizzontale a metà", {{-1, 0.5}, {2, 0.5}}, 0.5, 1},
      {"spezzata dentro il quadrato", {{0, 0.2}, {0.5, 0.8}, {1, 0.2}}, 0.5, 1},
      {"verso sinistra: la parte sopra", {{2, 0.25}, {-1, 0.25}}, 0.75, 1},
      {"sotto il quadrato", {{-1, -1}, {2, -1}}, 0, 0},
  };
  for (const Caso& c : casi) {
    const std::vector<cPoligono> pezzi = QUADRATO.ParteSottoLinea(c.linea.data(), static_cast<int>(c.linea.size()));
    ASSERT_EQ(pezzi.size(), c.pezzi) << c.nome;
    double area = 0;
    for (const cPoligono& p : pezzi) area += p.Area();
    EXPECT_NEAR(area, c.area, 1e-12) << c.nome;
  }
}

TEST(TagliPoligono, StrisceVerticaliInUnaPassata) {
  // Vertex for vertex what TagliaStriscia cuts strip by strip: convex and
  // concave outlines, vertices on the strip lines and within their tolerance,
  // a crossing of a strip line next to a vertex of an outline without
  // doubles, edges spanning many strips, strips past the outline, random
  // outlines; with the outline's doubles checked by the cut and known to the caller.
  std::vector<cPoligono> casi = {QUADRATO, ARCO,
                                 Da({{0, 0}, {2, 0}, {2, 1e-9}, {3, 0.5}, {2.5 + 5e-9, 3}, {0.5, 2}}),
                                 Da({{-1, -1}, {7, -0.5}, {7.2, 0}, {0.5, 0.2}, {6, 1}, {-1, 2}}),
                                 Da({{-0.3, 0}, {0.500004, 0}, {1.2, 0.6}, {0.2, 1.5}})};
  uint32_t seme = 7;
  auto caso = [&seme]() {
    seme = seme * 1664525u + 1013904223u;
    return (seme >> 8) / double(1 << 24);
  };
  for (int k = 0; k < 40; ++k) {
    // A star about (2, 1): simple, and concave between its rays.
    cPoligono p;
    const int m = 5 + k % 17;
    for (int i = 0; i < m; ++i) {
      const double a = 6.283185307179586 * (i + 0.3 * caso()) / m, r = 0.3 + 2.5 * caso();
      p.AggiungiVertice({2 + r * std::cos(a), 1 + r * std::sin(a)}, 1);
    }
    casi.push_back(p);
  }
  // Each cut is written over the strips of the one before.
  std::vector<cPoligono> strisce;
  for (size_t c = 0; c < casi.size(); ++c)
    for (const bool noti : {false, SenzaDoppiNePunte(casi[c])})
      for (const double w : {0.5, 0.25, 0.37, 1.0 / 3.0}) {
        const double x0 = c % 2 ? -1.0 : -0.5, basso = -5, alto = 5;
        strisce.resize(static_cast<size_t>(std::ceil(9.0 / w)));
        TagliaStrisceVerticali(casi[c], x0, w, basso, alto, strisce, noti);
        double x = x0;
        for (size_t i = 0; i < strisce.size(); ++i, x += w)
          ASSERT_EQ(Vertici(strisce[i]), Vertici(casi[c].TagliaStriscia({x + w, basso}, {x + w, alto}, w)))
              << c << " " << noti << " " << w << " " << i;
      }
}

// A long outline that runs to the right and back, as a circle's mass does:
// its vertices are put in order for the doubles check by merging the two
// runs. A double is found wherever it lies, across the runs or within one,
// and two vertices at the same abscissa far apart are none.
TEST(TagliPoligono, DoppiDiUnaMassaACorse) {
  // An arc of 60 chords below, the ground above from right to left.
  auto massa = [](const std::vector<PointR>& sopra) {
    cPoligono p;
    for (int k = 0; k <= 60; ++k) {
      const double t = 3.6 + 2.0 * k / 60.0;
      p.AggiungiVertice({10.0 * std::cos(t), 10.0 * std::sin(t) + 9.0}, 0);
    }
    for (const PointR& q : sopra) p.AggiungiVertice(q, 0);
    return p;
  };
  const PointR destra = *massa({})[60], sinistra = *massa({})[0], basso = *massa({})[30];
  const struct {
    const char* nome;
    std::vector<PointR> sopra;
    bool senza;
  } casi[] = {
      {"senza doppi", {{5.0, 6.0}, {0.0, 5.0}, {-6.0, 5.0}}, true},
      {"stessa ascissa, lontani", {{5.0, 6.0}, {basso.x, 5.0}, {-6.0, 5.0}}, true},
      {"doppio tra le corse", {{5.0, 6.0}, {basso.x + 3e-6, basso.y + 4e-6}, {-6.0, 5.0}}, false},
      {"doppio alla stessa ascissa", {{5.0, 6.0}, {basso.x, basso.y + 5e-6}, {-6.0, 5.0}}, false},
      {"doppio in alto", {{5.0, 6.0}, {4.999997, 6.000004}, {-6.0, 5.0}}, false},
      {"doppio accanto alla cima", {{destra.x - 2e-6, destra.y + 1e-6}, {0.0, 5.0}, {-6.0, 5.0}}, false},
      {"doppio accanto all'inizio", {{5.0, 6.0}, {0.0, 5.0}, {sinistra.x + 1e-6, sinistra.y - 2e-6}}, false},
  };
  for (const auto& c : casi) {
    const cPoligono p = massa(c.sopra);
    ASSERT_GE(p.NumeroVertici(), 48) << c.nome;  // long enough to be merged
    EXPECT_EQ(SenzaDoppiNePunte(p), c.senza) << c.nome;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
