/*
 * Checks that lists built or assigned from another hold polygons of their own, so editing a copy
 * spares the source and emptying the source spares a copy.
 */
#include "geometry/ListaPol.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

TEST(ListaPol, CopieProfonde) {
  ListaPol a;
  EXPECT_EQ(a.Aggiungi(cPoligono(0, 0, 1, 1)), 1);
  EXPECT_EQ(a.Aggiungi(cPoligono(0, 0, 2, 2)), 2);
  ListaPol b(a);
  ListaPol c;
  c.Aggiungi(cPoligono(5, 5, 6, 6));
  c = a;
  *b[0] += PointR(10, 10);
  *c[1] *= 3;
  EXPECT_EQ(a[0]->PrimoVertice(), PointR(0, 0));
  EXPECT_EQ(a[1]->UltimoVertice(), PointR(0, 2));
  EXPECT_EQ(c.Numero(), 2);
  a.Svuota();
  EXPECT_TRUE(a.Vuota());
  EXPECT_EQ(b.Numero(), 2);
}

}  // namespace SPAZIO_PROVA
}  // namespace
