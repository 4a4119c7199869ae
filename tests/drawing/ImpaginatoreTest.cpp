#include "drawing/Impaginatore.h"

#include <gtest/gtest.h>

TEST(Impaginatore, NuovoEAzzerato) {
  IMPAGINATORE p;
  EXPECT_EQ(p.scala, 100.0);
  EXPECT_EQ(p.modoInserimento, 0);
  EXPECT_EQ(p.centraOrizzontale, 1);
  EXPECT_EQ(p.centraVerticale, 1);
  EXPECT_EQ(p.spaziatura, 1.0);
  EXPECT_EQ(p.passoSnap, 0.5);
  EXPECT_EQ(p.snapAttivo, 1);
  EXPECT_EQ(p.riposiziona, 0);
  EXPECT_EQ(p.numeroPagine, 0);
  EXPECT_EQ(p.NumeroDisegni(), 0);
  EXPECT_TRUE(p.didascalie.Vuota());
  EXPECT_EQ(ScalaDisegno, 100.0);

  DISEGNO_PAGINA d;
  d.pagina = 1;
  p.disegni.push_back(d);
  p.disegni.push_back(d);
  p.didascalie.Aggiungi(DIDASCALIA{});
  p.numeroPagine = 2;
  p.scala = 50;

  p.SvuotaDisegni();
  EXPECT_EQ(p.NumeroDisegni(), 0);
  EXPECT_EQ(p.numeroPagine, 2);
  EXPECT_EQ(p.didascalie.Numero(), 1);

  p.disegni.push_back(d);
  p.Azzera();
  EXPECT_EQ(p.NumeroDisegni(), 0);
  EXPECT_EQ(p.numeroPagine, 0);
  EXPECT_TRUE(p.didascalie.Vuota());
  EXPECT_EQ(p.scala, 50.0);
}
