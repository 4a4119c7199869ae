#include "model/ContornoBlocco.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace SPAZIO_PROVA {

std::vector<PointR> Vertici(const cPoligono& s) {
  std::vector<PointR> v;
  for (int i = 0; i < s.NumeroVertici(); ++i) v.push_back(*s[i]);
  return v;
}

cPoligono Contorno(std::initializer_list<PointR> punti) {
  cPoligono s;
  for (const PointR& p : punti) s.AggiungiVertice(p, 0);
  return s;
}

// The default block into the editor's frame and back, unchanged.
TEST(ContornoBlocco, BloccoPredefinitoAndataERitorno) {
  cTerraArmata progetto;
  progetto.ImpostaPredefinita();
  cTerraArmata b = BloccoInCorniceEditor(progetto);
  EXPECT_EQ(Vertici(b.contorno), (std::vector<PointR>{{0, 0}, {3, 0}, {3, 4}, {0, 4}}));
  EXPECT_EQ(b.iFondazione1, 0);
  EXPECT_EQ(b.iFondazione2, 1);
  EXPECT_EQ(b.iSommita1, 2);
  EXPECT_EQ(b.iSommita2, 3);
  BloccoInCorniceProgetto(b);
  EXPECT_EQ(Vertici(b.contorno), Vertici(progetto.contorno));
  EXPECT_EQ(b.iSommita1, 0);
  EXPECT_EQ(b.iSommita2, 1);
  EXPECT_EQ(b.iFondazione1, 2);
  EXPECT_EQ(b.iFondazione2, 3);
}

// A facing of three vertices, moved and written back: the top corner at the
// back is the project's origin again, the toe keeps its index.
TEST(ContornoBlocco, FacciataSpezzataRitornaNelProgetto) {
  cTerraArmata b;
  b.contorno = Contorno({{0, 0}, {4, 0}, {4, 5}, {1, 5}, {0.5, 2}});
  b.iFondazione1 = 0;
  b.iFondazione2 = 1;
  b.iSommita1 = 2;
  b.iSommita2 = 3;
  BloccoInCorniceProgetto(b);
  EXPECT_EQ(Vertici(b.contorno), (std::vector<PointR>{{0, 0}, {-3, 0}, {-3.5, -3}, {-4, -5}, {0, -5}}));
  EXPECT_EQ(b.iSommita1, 0);
  EXPECT_EQ(b.iSommita2, 1);
  EXPECT_EQ(b.iFondazione1, 3);
  EXPECT_EQ(b.iFondazione2, 4);
}

TEST(ContornoBlocco, Accettabile) {
  EXPECT_TRUE(ContornoAccettabile(Contorno({{0, 0}, {3, 0}, {3, 4}, {0, 4}})));
  EXPECT_FALSE(ContornoAccettabile(Contorno({{0, 0}, {3, 0}, {0, 4}, {3, 4}})));  // crosses itself
  EXPECT_FALSE(ContornoAccettabile(Contorno({{0, 0}, {3, 0}})));
  EXPECT_FALSE(ContornoAccettabile(Contorno({{0, 0}, {3, 0}, {6, 0}})));  // no area
}

TEST(ContornoBlocco, Correzioni) {
  struct Caso {
    const char* nome;
    cPoligono s;
    int iSommita1, iSommita2;
    int correzioni;
    std::vector<PointR> dopo;
  } casi[] = {
      {"regolare", Contorno({{0, 0}, {3, 0}, {3, 4}, {0, 4}}), 2, 3, 0, {{0, 0}, {3, 0}, {3, 4}, {0, 4}}},
      // The top of the facing left of the toe: x set to the toe's.
      {"facciata rientrante", Contorno({{0, 0}, {3, 0}, {3, 4}, {-1, 4}}), 2, 3, 1,
       {{0, 0}, {3, 0}, {3, 4}, {0, 4}}},
      // A facing vertex lower than the one below it is raised to it, then
      // lowered again to the top; the one below follows.
      {"facciata che sale", Contorno({{0, 0}, {3, 0}, {3, 4}, {1, 4}, {0.5, 4.5}}), 2, 3, 3,
       {{0, 0}, {3, 0}, {3, 4}, {1, 4}, {0.5, 4}}},
      // The back higher than the vertex above it is lowered to it.
      {"retro che scende", Contorno({{0, 0}, {3, 0}, {3.5, 2}, {3, 1}, {3, 4}, {0, 4}}), 4, 5, 1,
       {{0, 0}, {3, 0}, {3.5, 1}, {3, 1}, {3, 4}, {0, 4}}},
      // Each change counts, and a corrected vertex is what the next one is compared with.
      {"due correzioni", Contorno({{0, 0}, {3, 0}, {3, 4}, {-1, 5}}), 2, 3, 2,
       {{0, 0}, {3, 0}, {3, 4}, {0, 4}}},
  };
  for (Caso& c : casi) {
    EXPECT_EQ(CorreggiContorno(c.s, c.iSommita1, c.iSommita2, 1), c.correzioni) << c.nome;
    EXPECT_EQ(Vertici(c.s), c.dopo) << c.nome;
  }
}

TEST(ContornoBlocco, VistaEZoom) {
  const VistaContorno v = CalcolaVistaContorno(Contorno({{0, 0}, {3, 0}, {3, 4}, {0, 4}}), 100);
  EXPECT_EQ(v.xmax, 300);
  EXPECT_EQ(v.ymax, 400);
  EXPECT_EQ(v.mx, 45);
  EXPECT_EQ(v.my, 60);
  EXPECT_EQ(v.wx, 345);
  EXPECT_EQ(v.wy, 460);

  VistaContorno z = v;
  ASSERT_TRUE(ZoomVistaContorno(z, -120));
  EXPECT_EQ(z.wx, 313);  // truncated
  // Enlarging stops once an extent would pass 32600.
  int passi = 0;
  while (ZoomVistaContorno(z, 120)) ++passi;
  EXPECT_GT(passi, 0);
  EXPECT_LE(z.wy, 32600);
  EXPECT_GT(z.wy * 1.1, 32600);
  // Magnifying again and again never reaches a view of no size.
  for (int i = 0; i < 500; ++i) ZoomVistaContorno(z, -120);
  EXPECT_GE(z.wx, ESTENSIONE_MINIMA_VISTA);
  EXPECT_GE(z.wy, ESTENSIONE_MINIMA_VISTA);
  EXPECT_TRUE(ZoomVistaContorno(z, 120));  // and it grows back

  EXPECT_EQ(CalcolaVistaContorno(cPoligono(), 100).wx, ESTENSIONE_MINIMA_VISTA);
}

}  // namespace SPAZIO_PROVA
}  // namespace
