/*
 * Exercises the polygon's geometry: building and closing, area and moments, searches on vertices
 * and edges, edits, clean-up of the outline, intersections, containment and corner treatment. Most
 * tests run a table of small shapes whose results can be worked out by hand. Two constant shapes,
 * a unit square and an L, are shared by many of them; a test that edits the square works on a
 * copy. Outputs are often preset to impossible values, so that one left unwritten shows up.
 */
#include "geometry/Poligono.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PoligoniProva.h"

namespace {
namespace SPAZIO_PROVA {

// Counterclockwise. An edge has the index of the vertex it starts from, so edge 0 is the bottom
// and edge 3 the closing side on the left.
const cPoligono QUADRATO = Da({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
// A 2 by 2 square without its upper right quarter: area 3, and vertex 3 at (1, 1) is the only
// reflex corner.
const cPoligono ELLE = Da({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

TEST(cPoligono, RegolaDiChiusuraRibaltaIlVersoOrario) {
  cPoligono p;
  for (const PointR v : {PointR(0, 0), PointR(0, 1), PointR(1, 1), PointR(1, 0)}) EXPECT_GT(p.AggiungiVertice(v, 1), 0);
  // Coming back to the first vertex adds nothing and returns 0. The clockwise outline is reversed
  // at this point, with (0, 0) still first.
  EXPECT_EQ(p.AggiungiVertice({0, 0}, 1), 0);
  EXPECT_EQ(Vertici(p), (std::vector<PointR>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

  struct Caso {
    double scarto;
    int risultato;
  } casi[] = {{0.9e-6, 0}, {1.1e-6, 4}};
  // The closing tolerance lies between the two offsets: 0.9e-6 closes the triangle, 1.1e-6 is
  // added as a fourth vertex and returns the new count.
  for (const Caso& c : casi) {
    cPoligono q = Da({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(q.AggiungiVertice({c.scarto, 0}, 1), c.risultato) << c.scarto;
  }
  cPoligono aperto = Da({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(aperto.AggiungiVertice({0, 0}, 0), 4);  // without the flag nothing closes
}

TEST(cPoligono, CostruzioneECopia) {
  // The corners are given from upper right to lower left, yet the vertices start at the minimum
  // corner and run counterclockwise.
  const cPoligono r(3, 2, 1, 0);
  EXPECT_EQ(Vertici(r), (std::vector<PointR>{{1, 0}, {3, 0}, {3, 2}, {1, 2}}));

  const cPoligono vuoto(5);
  EXPECT_TRUE(vuoto.Vuoto());
  EXPECT_EQ(vuoto.NumeroAllocati(), 5);

  cPoligono p(10);
  p.AggiungiVertice({0, 0}, 1);
  p.AggiungiVertice({1, 0}, 1);
  p.evidenziato = 1;
  p.raggioAngoli = 0.5;
  const cPoligono copia(p);
  // A copy takes room for its vertices only, 2 here and not the 10 of the source. Assignment does
  // the same below and gives up the 20 it had.
  EXPECT_EQ(copia.NumeroAllocati(), copia.NumeroVertici());
  EXPECT_EQ(copia.evidenziato, 1);
  EXPECT_EQ(copia.raggioAngoli, 0.5);
  cPoligono assegnato(20);
  assegnato = p;
  EXPECT_EQ(assegnato.NumeroAllocati(), 2);
  EXPECT_EQ(Vertici(assegnato), Vertici(p));
  p.Svuota();
  EXPECT_TRUE(p.Vuoto());
  // Emptying removes the vertices but leaves the highlight as it was.
  EXPECT_EQ(p.evidenziato, 1);
}

TEST(cPoligono, AreaBaricentroEMomenti) {
  // The area carries the sign of the direction, and so do the first moments; the centroid is their
  // ratio, so -0.5 / -1 is still 0.5. For the L the moment is 2 * 1 from the lower part plus 1 *
  // 0.5 from the upper one, 2.5 in all, and 2.5 / 3 = 5/6. Below three vertices all results are
  // zero.
  struct Caso {
    const char* nome;
    cPoligono p;
    double area;
    PointR baricentro;
    PointR momenti;
  } casi[] = {
      {"quadrato antiorario", QUADRATO, 1, {0.5, 0.5}, {0.5, 0.5}},
      {"quadrato orario", Da({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1, {0.5, 0.5}, {-0.5, -0.5}},
      {"L", ELLE, 3, {5.0 / 6, 5.0 / 6}, {2.5, 2.5}},
      {"vuoto", cPoligono(), 0, {0, 0}, {0, 0}},
      {"due vertici", Da({{0, 0}, {1, 1}}), 0, {0, 0}, {0, 0}},
  };
  for (const Caso& c : casi) {
    // Preset to 9 so that the zeros expected for degenerate polygons must really be written.
    PointR g(9, 9), m(9, 9);
    EXPECT_DOUBLE_EQ(c.p.Area(&g, &m), c.area) << c.nome;
    EXPECT_NEAR(g.x, c.baricentro.x, 1e-12) << c.nome;
    EXPECT_NEAR(g.y, c.baricentro.y, 1e-12) << c.nome;
    EXPECT_NEAR(m.x, c.momenti.x, 1e-12) << c.nome;
    EXPECT_NEAR(m.y, c.momenti.y, 1e-12) << c.nome;
  }
}

TEST(cPoligono, MomentiSecondoOrdine) {
  const cPoligono r(0, 0, 2, 1);  // x over [0, 2], y over [0, 1]
  PointR g;
  const cPoint3D baricentrici = r.MomentiSecondoOrdine(&g, nullptr, nullptr, 1);
  EXPECT_EQ(g, PointR(1, 0.5));
  EXPECT_NEAR(baricentrici.x, 2.0 / 3, 1e-12);  // sum of x²: 1 * 2³ / 12
  EXPECT_NEAR(baricentrici.y, 1.0 / 6, 1e-12);  // 2 * 1³ / 12
  EXPECT_NEAR(baricentrici.z, 0.0, 1e-12);

  PointR momenti;
  // With the last argument at 0 the moments are taken about the origin. They exceed the centroidal
  // ones by area times squared distance: 2/3 + 2 * 1² = 8/3 and 1/6 + 2 * 0.5² = 2/3; the mixed
  // one is 2 * 1 * 0.5 = 1.
  const cPoint3D origine = r.MomentiSecondoOrdine(nullptr, &momenti, nullptr, 0);
  EXPECT_NEAR(origine.x, 8.0 / 3, 1e-12);
  EXPECT_NEAR(origine.y, 2.0 / 3, 1e-12);
  EXPECT_NEAR(origine.z, 1.0, 1e-12);
  EXPECT_NEAR(momenti.x, 2.0, 1e-12);

  const PointR polo(2, 1);
  // A given pole prevails over the flag that asks for the centroid. It lies 1 away from the
  // centroid in x, so 8/3 comes out again.
  const cPoint3D dalPolo = r.MomentiSecondoOrdine(nullptr, nullptr, &polo, 1);
  EXPECT_NEAR(dalPolo.x, 8.0 / 3, 1e-12);
  EXPECT_NEAR(dalPolo.z, 1.0, 1e-12);  // (-x)(-y) over the shifted area
}

TEST(cPoligono, Validita) {
  // The area must be strictly greater than 1e-8. A clockwise outline fails as well, its area being
  // negative.
  EXPECT_FALSE(Da({{0, 0}, {1, 0}, {0, 2e-8}}).Valido());  // area exactly 1e-8
  EXPECT_TRUE(Da({{0, 0}, {1, 0}, {0, 3e-8}}).Valido());
  EXPECT_FALSE(Da({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Valido());
}

TEST(cPoligono, RicercaVertici) {
  struct Caso {
    PointR p;
    int atteso;
  } casi[] = {{{1 + 0.9e-8, 0}, 1}, {{1 + 1.1e-8, 0}, -1}, {{0.5, 0.5}, -1}};
  for (const Caso& c : casi) EXPECT_EQ(QUADRATO.CercaVertice(c.p), c.atteso) << c.p.x;
  const cPoligono doppio = Da({{0, 0}, {1, 0}, {1, 0}, {0, 1}});
  // Of two equal vertices the lower index is returned.
  EXPECT_EQ(doppio.CercaVertice({1, 0}), 1);
  EXPECT_EQ(QUADRATO.CercaVertice({1.5, 0}, 0.6), 1);

  double d = 0;
  EXPECT_EQ(QUADRATO.VerticePiuVicino({0.6, 0.6}, &d), 2);
  EXPECT_NEAR(d, std::sqrt(0.32), 1e-12);
  EXPECT_EQ(cPoligono().VerticePiuVicino({0, 0}, &d), -1);
  EXPECT_EQ(d, NESSUNO);

  // Neighbours wrap round the ends: the vertex before the first is the last. For a point that is
  // no vertex, the two calls return sentinels of opposite sign.
  EXPECT_EQ(QUADRATO.VerticeSuccessivoA({1, 1}), PointR(0, 1));
  EXPECT_EQ(QUADRATO.VerticePrecedenteA({0, 0}), PointR(0, 1));
  EXPECT_EQ(QUADRATO.VerticeSuccessivoA({5, 5}), PointR(NESSUNO, NESSUNO));
  EXPECT_EQ(QUADRATO.VerticePrecedenteA({5, 5}), PointR(-NESSUNO, -NESSUNO));

  // The closing edge runs from (0, 1) to (0, 0) and is found in that order.
  EXPECT_EQ(QUADRATO.CercaLato({0, 1}, {0, 0}), 3);
  EXPECT_EQ(QUADRATO.CercaLato({0, 0}, {0, 1}, 3), -1);
  // Equality ignores both the starting vertex and the direction: this is the square read backwards
  // from its last vertex. The number of vertices must match.
  EXPECT_TRUE(QUADRATO == Da({{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
  EXPECT_FALSE(QUADRATO == Da({{0, 1}, {1, 1}, {1, 0}}));
  EXPECT_TRUE(cPoligono() == cPoligono());
}

TEST(cPoligono, LatoPiuVicino) {
  // An edge counts only if the point projects onto it. (2, 2) projects beyond the ends of all
  // four, so the result is -1 even though a corner is near.
  struct Caso {
    PointR p;
    int aperto;
    int lato;
    double distanza;
  } casi[] = {
      {{0.5, 0.1}, 0, 0, 0.1},
      {{0.1, 0.5}, 0, 3, 0.1},
      {{0.1, 0.5}, 1, 0, 0.5},  // the closing edge is left out; edges 0 and 2 tie
      {{2, 2}, 0, -1, NESSUNO},
      {{1, 0}, 0, 0, 0.0},      // a vertex projects onto both its edges: the first wins
  };
  for (const Caso& c : casi) {
    double d = -1;
    EXPECT_EQ(QUADRATO.LatoPiuVicino(c.p, &d, c.aperto), c.lato) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(d, c.distanza, 1e-12);
  }
}

TEST(cPoligono, InserisciPuntoSuLato) {
  // The result is the new vertex count, or 0 if nothing was inserted; the index then tells whether
  // an existing vertex was met or, at -1, nothing at all. With tolerance 0.2 the point (1, 0.9) is
  // 0.1 from (1, 1) and takes index 2, while (1, 0.5) is 0.5 from both ends and is inserted. A
  // point on the closing edge goes to the end, at index 4.
  struct Caso {
    const char* nome;
    PointR p;
    double tolleranza;
    int risultato;
    int indice;
  } casi[] = {
      {"accanto a ogni lato", {2, 2}, 0, 0, -1},
      {"quasi un vertice", {1 + 0.5e-8, 0}, 0, 0, 1},
      {"a metà lato", {1, 0.5}, 0, 5, 2},
      {"sul lato di chiusura", {0, 0.5}, 0, 5, 4},
      {"agganciato al vertice più vicino", {1, 0.9}, 0.2, 0, 2},
      {"oltre la tolleranza", {1, 0.5}, 0.2, 5, 2},
  };
  for (const Caso& c : casi) {
    cPoligono q = QUADRATO;
    int indice = 99;
    EXPECT_EQ(q.InserisciPuntoSuLato(c.p, &indice, c.tolleranza), c.risultato) << c.nome;
    EXPECT_EQ(indice, c.indice) << c.nome;
    if (c.risultato > 0) {
      EXPECT_EQ(*q[c.indice], c.p) << c.nome;
    }
  }
}

TEST(cPoligono, ModificheDeiVertici) {
  cPoligono p = QUADRATO;
  EXPECT_EQ(p.InserisciPuntoMedio(3), 5);
  EXPECT_EQ(*p[4], PointR(0, 0.5));
  EXPECT_EQ(p.RimuoviVerticePunto({0, 0.5}), 1);
  EXPECT_EQ(p.RimuoviVerticePunto({0, 0.5}), 0);
  p.RuotaVertici(2);
  EXPECT_EQ(Vertici(p), (std::vector<PointR>{{1, 1}, {0, 1}, {0, 0}, {1, 0}}));
  // The first vertex keeps its place and the others change order, which is the rule the per-vertex
  // records rely on too.
  p.InvertiVerso();
  EXPECT_EQ(Vertici(p), (std::vector<PointR>{{1, 1}, {1, 0}, {0, 0}, {0, 1}}));
  while (!p.Vuoto()) p.RimuoviVertice(0);
  // Removing the last vertex also gives up the storage.
  EXPECT_EQ(p.NumeroAllocati(), 0);

  cPoligono d;
  d.AggiungiVertice({0, 0}, 1);
  EXPECT_EQ(d.AggiungiSeNuovo({0, 0.5e-8}), 0);
  EXPECT_EQ(d.AggiungiVerticeDistanziato({0.1, 0}, 0.1), 0);  // within d, ends included
  EXPECT_EQ(d.AggiungiVerticeDistanziato({0.2, 0}, 0.1), 2);
  // Even at distance 0 a repeat of the last vertex is turned away, since the limit itself counts
  // as too close.
  EXPECT_EQ(d.AggiungiVerticeDistanziato({0.2, 0}, 0), 0);

  cPoligono t = Da({{0, 0}, {1, 0}, {1, 1}, {2, 2}});
  t += PointR(1, 1);
  t *= 2;
  // (2, 2) + (1, 1) = (3, 3), then doubled.
  EXPECT_EQ(*t[3], PointR(6, 6));
  t.CambiaRiferimento({2, 2}, {2, 4}, 0);  // x axis pointing up: (6, 6) is 4 along, -4 across
  EXPECT_NEAR(t[3]->x, 4, 1e-12);
  EXPECT_NEAR(t[3]->y, -4, 1e-12);
  // The flag at 1 goes back from the local frame: (2, 2) + 4 * (0, 1) - 4 * (-1, 0) = (6, 6).
  t.CambiaRiferimento({2, 2}, {2, 4}, 1);
  EXPECT_NEAR(t[3]->x, 6, 1e-12);
  EXPECT_NEAR(t[3]->y, 6, 1e-12);
}

TEST(cPoligono, PulizieDelContorno) {
  // A walk that came back to (1, 0): the loop from there on remains.
  cPoligono coda = Da({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}});
  coda.RimuoviCoda();
  EXPECT_EQ(Vertici(coda), (std::vector<PointR>{{1, 1}, {0, 1}, {1, 0}}));
  // No vertex is repeated at the end, so there is no tail to cut.
  cPoligono chiuso = QUADRATO;
  chiuso.RimuoviCoda();
  EXPECT_EQ(chiuso.NumeroVertici(), 4);

  // Two pairs are near enough to merge, and in each the later vertex stays: (1, 0) gives way to
  // its neighbour, and (0, 0) to the last vertex, because the check also runs across the closing
  // edge. The second call finds nothing left and returns false.
  cPoligono doppi = Da({{0, 0}, {1, 0}, {1 + 0.5e-5, 0}, {1, 1}, {0, 1}, {0, 0.2e-5}});
  EXPECT_TRUE(doppi.EliminaDoppi());
  EXPECT_EQ(Vertici(doppi), (std::vector<PointR>{{1 + 0.5e-5, 0}, {1, 1}, {0, 1}, {0, 0.2e-5}}));
  EXPECT_FALSE(doppi.EliminaDoppi());

  // The spike (2, 0) runs out and straight back along y = 0.
  cPoligono punta = Da({{0, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}});
  punta.EliminaPunte();
  EXPECT_EQ(Vertici(punta), (std::vector<PointR>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

TEST(cPoligono, ConcavitaESemplicita) {
  for (int i = 0; i < ELLE.NumeroVertici(); ++i) EXPECT_EQ(ELLE.VerticeConcavo(i), i == 3) << i;
  EXPECT_FALSE(Da({{0, 0}, {1, 0}, {2, 1e-9}}).VerticeConcavo(1));  // turns below 5e-8 are straight
  EXPECT_TRUE(ELLE.Semplice());
  // A bow tie: the first and third edges cross at (0.5, 0.5).
  EXPECT_FALSE(Da({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).Semplice());

  EXPECT_FALSE(QUADRATO.NonIntersecaSegmento({0.5, 0.5}, {2, 0.5}, 0));
  EXPECT_TRUE(QUADRATO.NonIntersecaSegmento({0.2, 0.2}, {0.8, 0.8}, 0));
  // The segment starts on the reflex corner and runs inwards; with the flag at 1 this touch isn't
  // an intersection.
  EXPECT_TRUE(ELLE.NonIntersecaSegmento({1, 1}, {0.5, 0.5}, 1));
}

TEST(cPoligono, PuntoInterno) {
  // Starts at -1 so that the 0 checked next shows the output is written even for an empty polygon.
  int suBordo = -1;
  EXPECT_EQ(cPoligono().PuntoInterno({0, 0}, 1, &suBordo), 0);
  EXPECT_EQ(suBordo, 0);
  // Inside the bounding box but in the notch of the L.
  EXPECT_EQ(ELLE.PuntoInterno({1.5, 1.5}, 1), 0);
  EXPECT_EQ(ELLE.PuntoInterno({0.5, 1.5}, 1), 1);
  // With the flag at 0 a point on the outline isn't inside, but the extra output still reports
  // that it lies on the border.
  EXPECT_EQ(ELLE.PuntoInterno({1, 1.5}, 0, &suBordo), 0);
  EXPECT_EQ(suBordo, 1);
}

TEST(cPoligono, IntersezioniConSegmentiERette) {
  // Crossings come in order from a to b, so the same line walked backwards gives them reversed.
  // Through a corner two edges are met at one point, which must be listed once.
  struct Caso {
    const char* nome;
    PointR a, b;
    std::vector<PointR> attesi;
  } casi[] = {
      {"da destra a sinistra", {2, 0.5}, {-1, 0.5}, {{1, 0.5}, {0, 0.5}}},
      {"da sinistra a destra", {-1, 0.5}, {2, 0.5}, {{0, 0.5}, {1, 0.5}}},
      {"verticale verso il basso", {0.5, 3}, {0.5, -3}, {{0.5, 1}, {0.5, 0}}},
      {"dentro, senza incroci", {0.2, 0.5}, {0.8, 0.5}, {}},
      {"per un vertice", {-1, -1}, {2, 2}, {{0, 0}, {1, 1}}},
  };
  for (const Caso& c : casi) {
    std::vector<PointR> punti;
    EXPECT_EQ(QUADRATO.IntersezioniSegmento(c.a, c.b, &punti), static_cast<int>(c.attesi.size())) << c.nome;
    ASSERT_EQ(punti.size(), c.attesi.size()) << c.nome;
    for (size_t i = 0; i < punti.size(); ++i) {
      EXPECT_NEAR(punti[i].x, c.attesi[i].x, 1e-12) << c.nome;
      EXPECT_NEAR(punti[i].y, c.attesi[i].y, 1e-12) << c.nome;
    }
  }
  PointR primo, ultimo;
  // The two points only give the direction: both lie inside the upper arm, and the line through
  // them leaves it at x = 0 and x = 1.
  EXPECT_EQ(ELLE.IntersezioniRetta({0.5, 1.5}, {0.6, 1.5}, &primo, &ultimo), 2);
  EXPECT_NEAR(primo.x, 0, 1e-12);
  EXPECT_NEAR(ultimo.x, 1, 1e-12);
  EXPECT_EQ(QUADRATO.IntersezioniRetta({5, 0}, {5, 1}, &primo, &ultimo), 0);

  PointR a(0.4, 0.5), b(0.6, 0.5);
  // Both ends are moved in place, outwards along their own line, until they lie well past the
  // square.
  QUADRATO.EstendiSegmento(&a, &b);
  EXPECT_LT(a.x, -1);
  EXPECT_GT(b.x, 2);
  EXPECT_EQ(a.y, 0.5);

  std::vector<PointR> incroci;
  // The squares meet at (1, 0.5) and (0.5, 1). The second point is on the left side of the other
  // square, its closing edge, so it is lost when closing edges are left out.
  EXPECT_EQ(QUADRATO.IntersezioniLati(cPoligono(0.5, 0.5, 2, 2), &incroci), 2);
  EXPECT_EQ(QUADRATO.IntersezioniLati(cPoligono(0.5, 0.5, 2, 2), nullptr, 1), 1);  // closing edges left out
}

TEST(cPoligono, ContenutoIn) {
  const cPoligono grande(0, 0, 4, 4);
  EXPECT_TRUE(cPoligono(1, 1, 2, 2).ContenutoIn(grande));
  EXPECT_TRUE(Da({{0, 0}, {2, 1}, {1, 2}}).ContenutoIn(grande));  // touches at one corner
  // Shared edges cross the outline in three distinct points: not "contained".
  EXPECT_FALSE(cPoligono(0, 0, 2, 2).ContenutoIn(grande));
  EXPECT_FALSE(grande.ContenutoIn(cPoligono(1, 1, 2, 2)));
  // A partial overlap: the far corner (5, 5) is outside.
  EXPECT_FALSE(cPoligono(3, 3, 5, 5).ContenutoIn(grande));
}

TEST(cPoligono, IngombroEAscisse) {
  EXPECT_EQ(ELLE.Ingombro(), PointR(2, 2));
  // An empty polygon gives the extremes the wrong way round, minimum above maximum, so any real
  // vertex would replace them in a comparison.
  EXPECT_EQ(cPoligono().Minimo(), PointR(NESSUNO, NESSUNO));
  EXPECT_EQ(cPoligono().Massimo(), PointR(-NESSUNO, -NESSUNO));
  EXPECT_EQ(Vertici(Da({{1, 3}, {2, 1}, {0, 2}}).RettangoloIngombro()),
            (std::vector<PointR>{{0, 1}, {2, 1}, {2, 3}, {0, 3}}));

  int i = 0;
  // Vertices 3 and 4 both have x = 1, with ordinates 1 and 2; the minimum picks the former, the
  // maximum the latter, and an offset of 0.5e-6 still matches.
  EXPECT_EQ(ELLE.MinimoInAscissa(1 + 0.5e-6, &i), 1);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(ELLE.MassimoInAscissa(1, &i), 2);
  EXPECT_EQ(i, 4);
  // The outline passes through x = 0.5 but no vertex lies there, and only vertices count.
  EXPECT_EQ(ELLE.MinimoInAscissa(0.5, &i), NESSUNO);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(ELLE.MassimoInAscissa(0.5, &i), -NESSUNO);
}

TEST(cPoligono, CoordinateDistinte) {
  // The vertices from i to j are looked at, both included, or all of them with -1. Vertices 1 to 3
  // are (2, 0), (2, 1) and (1, 1), which give x values 1, 2 and y values 0, 1, sorted and without
  // repeats.
  struct Caso {
    int i, j;
    std::vector<double> xs, ys;
  } casi[] = {
      {-1, -1, {0, 1, 2}, {0, 1, 2}},
      {1, 3, {1, 2}, {0, 1}},
      {4, 1, {0, 1, 2}, {0, 2}},  // wraps: vertices 4, 5, 0, 1
  };
  for (const Caso& c : casi) {
    // The method is given no array size, so the caller must provide enough room; 8 covers the 6
    // vertices of the L.
    double xs[8], ys[8];
    int nx = -1, ny = -1;
    ELLE.CoordinateDistinte(xs, ys, &nx, &ny, nullptr, nullptr, c.i, c.j);
    EXPECT_EQ(std::vector<double>(xs, xs + nx), c.xs) << c.i << "-" << c.j;
    EXPECT_EQ(std::vector<double>(ys, ys + ny), c.ys) << c.i << "-" << c.j;
  }
  // In the frame of the upward y axis the x values are the ordinates.
  const PointR o(0, 0), x(0, 1);
  double xs[8];
  int nx = 0, ny = 0;
  QUADRATO.CoordinateDistinte(xs, nullptr, &nx, &ny, &o, &x);
  EXPECT_EQ(std::vector<double>(xs, xs + nx), (std::vector<double>{0, 1}));
  // Without an array for the y values their count is 0.
  EXPECT_EQ(ny, 0);
}

TEST(cPoligono, AngoliRaccordatiESmussati) {
  // Vertex counts follow from the corners treated: 4 * 9 = 36 for the square and 6 - 1 + 9 = 14
  // for the L. Each rounded corner changes the area by (100 - 99.1191) / 4 = 0.2202, lost at a
  // convex one and gained at the reflex one. A chamfer cuts a triangle of 0.5, so four of them
  // leave 98. A side of 0.99 is too short for radius 1 and its corners stay sharp.
  struct Caso {
    const char* nome;
    cPoligono p;
    int16_t tipo;
    int16_t soloConcavi;
    double raggio;
    int vertici;
    double area;
  } casi[] = {
      // Each right-angled corner becomes 9 points on the arc; the chords cut a
      // little more than the true fillets (100 - 4 (1 - π/4) = 99.1416).
      {"quadrato raccordato", cPoligono(0, 0, 10, 10), 1, 0, 1, 36, 99.1191},
      {"quadrato, solo concavi", cPoligono(0, 0, 10, 10), 1, 1, 1, 4, 100},
      {"lati più corti del raggio", cPoligono(0, 0, 10, 0.99), 1, 0, 1, 4, 9.9},
      // The reflex corner gains what each corner of the square loses.
      {"L raccordata nel solo angolo concavo", Da({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}), 1, 1,
       1, 14, 300.2202},
      {"quadrato smussato", cPoligono(0, 0, 10, 10), 2, 0, 1, 8, 98},
      {"raggio nullo", cPoligono(0, 0, 10, 10), 1, 0, 0, 4, 100},
  };
  for (const Caso& c : casi) {
    cPoligono p = c.p;
    p.tipoAngoli = c.tipo;
    p.soloConcavi = c.soloConcavi;
    p.raggioAngoli = c.raggio;
    const cPoligono e = p.ContornoEffettivo();
    EXPECT_EQ(e.NumeroVertici(), c.vertici) << c.nome;
    // The returned outline already has its corners treated, so its own settings are cleared;
    // otherwise they would be applied a second time.
    EXPECT_EQ(e.tipoAngoli, 0) << c.nome;
    EXPECT_EQ(e.raggioAngoli, 0.0) << c.nome;
    // Asked of p and not of e: the area already takes the corner settings into account.
    EXPECT_NEAR(p.Area(), c.area, 1e-3) << c.nome;
  }
  // The arc of the first corner lies on the unit circle about (1, 1), from (0, 1) to (1, 0).
  cPoligono q(0, 0, 10, 10);
  q.RaccordaVertici(1, 0, 9);
  int archi = 0;
  for (int i = 0; i < q.NumeroVertici(); ++i) {
    // Only points of the first corner have both coordinates up to 1, so the count below is the
    // number of points on one arc.
    if (q[i]->x <= 1 && q[i]->y <= 1) {
      EXPECT_NEAR((*q[i] - PointR(1, 1)).Modulo(), 1.0, 1e-12);
      ++archi;
    }
  }
  EXPECT_EQ(archi, 9);
  // A chamfer of one corner only.
  cPoligono s(0, 0, 10, 10);
  // The last argument picks the vertex: (10, 10) gives way to two points, each 1 away from it
  // along its edges.
  s.SmussaVertici(1, 0, 2);
  EXPECT_EQ(Vertici(s), (std::vector<PointR>{{0, 0}, {10, 0}, {10, 9}, {9, 10}, {0, 10}}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
