#include "geometry/RegioneR.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace SPAZIO_PROVA {

const std::vector<PointR> L = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const std::vector<PointR> QUADRATO = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const std::vector<PointR> QUADRATO_ORARIO = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(TQVRegionR, Convessita) {
  struct Caso {
    const char* nome;
    std::vector<PointR> v;
    int convesso;
  } casi[] = {
      {"quadrato antiorario", QUADRATO, 1},
      {"quadrato orario", QUADRATO_ORARIO, 0},
      {"L", L, 0},
      {"vertice allineato e doppio", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 1},
      // Turns left at every vertex yet winds twice round: not convex.
      {"pentagramma", {{1, 0}, {-0.809, 0.588}, {0.309, -0.951}, {0.309, 0.951}, {-0.809, -0.588}}, 0},
  };
  for (const Caso& c : casi) {
    TQVRegionR r(c.v.data(), static_cast<int>(c.v.size()));
    EXPECT_EQ(r.convesso, c.convesso) << c.nome;
  }
}

TEST(TQVRegionR, PuntoInterno) {
  struct Caso {
    const char* nome;
    const std::vector<PointR>* v;
    PointR p;
    int bordoInterno;
    int atteso;
    int suBordo;
  } casi[] = {
      {"L: nel braccio alto", &L, {0.5, 1.5}, 1, 1, 0},
      {"L: nell'incavo", &L, {1.5, 1.5}, 1, 0, 0},
      {"L: vertice, bordo dentro", &L, {1, 1}, 1, 1, 1},
      {"L: vertice, bordo fuori", &L, {1, 1}, 0, 0, 1},
      {"L: su un lato", &L, {2, 0.5}, 0, 0, 1},
      {"quadrato: centro", &QUADRATO, {0.5, 0.5}, 0, 1, 0},
      {"quadrato: vertice, bordo dentro", &QUADRATO, {1, 1}, 1, 1, 1},
      {"quadrato: vertice, bordo fuori", &QUADRATO, {1, 1}, 0, 0, 1},
      {"quadrato: fuori ingombro", &QUADRATO, {1.1, 0.5}, 1, 0, 0},
      {"orario: centro", &QUADRATO_ORARIO, {0.5, 0.5}, 0, 1, 0},
      {"orario: fuori", &QUADRATO_ORARIO, {0.5, -0.5}, 1, 0, 0},
      {"orario: lato", &QUADRATO_ORARIO, {0, 0.5}, 1, 1, 1},
  };
  for (const Caso& c : casi) {
    TQVRegionR r(c.v->data(), static_cast<int>(c.v->size()));
    int suBordo = -1;
    EXPECT_EQ(r.PuntoInterno(c.p, c.bordoInterno, &suBordo), c.atteso) << c.nome;
    EXPECT_EQ(suBordo, c.suBordo) << c.nome;
  }
}

TEST(TQVRegionR, IngombroAlMillesimo) {
  // 0.0004 beyond the box rounds onto it, so the region test decides.
  TQVRegionR r(L.data(), static_cast<int>(L.size()));
  EXPECT_EQ(r.PuntoInterno({0.5, 2.0004}, 1), 0);
  EXPECT_EQ(r.PuntoInterno({0.5, 1.9996}, 1), 1);
  // On a convex square 2.0004 passes the box and fails at the edge; 2.0006 fails the box.
  const std::vector<PointR> q = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  TQVRegionR rq(q.data(), 4);
  EXPECT_EQ(rq.PuntoInterno({2.0004, 1}, 1), 0);
  EXPECT_EQ(rq.PuntoInterno({2.0006, 1}, 1), 0);
}

TEST(TQVRegionR, CordaScartaIncrociSuVerticiEOrdinaLungoLAsse) {
  // From the centre of the L's lower arm the horizontal chord meets the edges
  // x = 0 and x = 2 away from any vertex: two crossings sorted by x.
  TQVRegionR r(L.data(), static_cast<int>(L.size()));
  std::vector<PointR> incroci;
  int asse = 0;
  ASSERT_EQ(r.CordaPerPunto({1.5, 0.5}, incroci, &asse), 2);
  EXPECT_EQ(asse, 1);
  EXPECT_NEAR(incroci[0].x, 0.0, 1e-12);
  EXPECT_NEAR(incroci[1].x, 2.0, 1e-12);
  // Through (0.5, 1) the horizontal chord runs along the edge y = 1 and hits
  // the vertex (1, 1): the next direction is taken instead.
  ASSERT_GT(r.CordaPerPunto({0.5, 1}, incroci, &asse), 0);
  for (const PointR& x : incroci) EXPECT_GT((x - PointR(1, 1)).Modulo(), 1e-6);
}

}  // namespace SPAZIO_PROVA
}  // namespace
