/*
 * Checks the summary computed from a numerical model: element counts, the text with total volume
 * and weight, and the start of the title.
 */
#include "displacement/InfoModello.h"

#include <gtest/gtest.h>

#include "displacement/Modello.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

TEST(InfoModello, ConteggiVolumeEPeso) {
  UnitaIniziali unita;
  cModello vuoto;
  const InfoModello v = CalcolaInfoModello(vuoto);
  EXPECT_EQ(v.blocchi + v.travi + v.winkler + v.interfacce, 0);
  EXPECT_EQ(v.volumePeso, "V = 0.00 [mc]   W = 0.00 [kg]");

  cModello m;
  m.blocchi.resize(2);
  m.blocchi[0].area = 1.5;
  m.blocchi[0].peso = 30.0;
  m.blocchi[1].area = 2.25;
  m.blocchi[1].peso = 45.25;
  m.molle.resize(3);
  m.interfacce.resize(1);
  const InfoModello i = CalcolaInfoModello(m);
  // Volume sums the block areas, 1.5 + 2.25 = 3.75, and weight their weights, 30 + 45.25 = 75.25.
  EXPECT_EQ(i.blocchi, 2);
  EXPECT_EQ(i.winkler, 3);
  EXPECT_EQ(i.interfacce, 1);
  EXPECT_EQ(i.travi, 0);
  EXPECT_EQ(i.volumePeso, "V = 3.75 [mc]   W = 75.25 [kg]");
  EXPECT_EQ(i.titolo.rfind("Informazioni Modello * ", 0), 0u);
}

}  // namespace SPAZIO_PROVA
}  // namespace
