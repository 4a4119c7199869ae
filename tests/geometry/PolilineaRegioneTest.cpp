/*
 * Checks that a region stores a clockwise polygon reversed to counter-clockwise, and that a vertex
 * search answers with the first polygon holding the point, within a tolerance between 0.9e-8 and
 * 1.1e-8.
 */
#include "geometry/PolilineaRegione.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

cPoligono Quadrato(double x0, double y0, double lato, bool orario) {
  cPoligono p;
  const PointR v[4] = {{x0, y0}, {x0 + lato, y0}, {x0 + lato, y0 + lato}, {x0, y0 + lato}};
  // Clockwise order reads the corners 0, 3, 2, 1, so both directions start from the same one.
  for (int i = 0; i < 4; ++i) p.AggiungiVertice(v[orario ? (4 - i) % 4 : i], 0);
  return p;
}

TEST(Regione, AggiungiTieneIPoligoniAntiorari) {
  cRegione r;
  const cPoligono orario = Quadrato(0, 0, 1, true);
  ASSERT_LT(orario.Area(), 0);
  EXPECT_EQ(r.Aggiungi(orario), 1);
  EXPECT_EQ(r.Aggiungi(Quadrato(5, 5, 2, false)), 2);
  EXPECT_DOUBLE_EQ(r[0]->Area(), 1);
  EXPECT_EQ(*(*r[0])[0], PointR(0, 0));  // reversed keeping vertex 0 first
  EXPECT_EQ(*(*r[0])[1], PointR(1, 0));
  EXPECT_DOUBLE_EQ(r[1]->Area(), 4);
}

TEST(Regione, CercaVerticeNelPrimoPoligonoCheLoHa) {
  cRegione r;
  r.Aggiungi(Quadrato(0, 0, 1, false));
  r.Aggiungi(Quadrato(1, 0, 1, false));  // shares (1, 0) and (1, 1) with the first
  const struct {
    const char* nome;
    PointR p;
    int vertice, poligono;
  } casi[] = {
      {"condiviso: il primo poligono", {1, 1}, 2, 0},
      {"solo nel secondo", {2, 1 + 0.9e-8}, 2, 1},
      {"appena fuori tolleranza", {2, 1 + 1.1e-8}, -1, 77},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // A search that finds nothing must leave this 77 alone, which tells an untouched output from a
    // written index 0 or 1.
    int poligono = 77;
    EXPECT_EQ(r.CercaVertice(c.p, &poligono), c.vertice);
    EXPECT_EQ(poligono, c.poligono);
  }
  EXPECT_EQ(cRegione().CercaVertice({0, 0}), -1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
