/*
 * Checks the lines of text shown in the popups for a pressure, a foundation pressure, a double
 * wedge and a slice. The functions read the open project and its sample results, pick the nearest
 * vertex or the requested index, and format the values in the current units. Missing data gives
 * blank lines, an absent result or -1, depending on the function.
 */
#include "app/TestiPopup.h"

#include <gtest/gtest.h>

#include "drawing/DisegnoCarichi.h"
#include "drawing/Impaginatore.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "model/TerraArmata.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCompostiCampione.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

// The members are constructed before SetUp runs, so the project and the units are in place when
// the sample results are loaded into them.
class TestiPopup : public ::testing::Test {
protected:
  void SetUp() override { composti::Apri(); }
  ProgettoAperto progetto;
  UnitaIniziali unita;
};

// Needs no project, hence a plain TEST. It has its own suite name because GoogleTest does not
// allow TEST and TEST_F to share one.
TEST(VerticePressione, EstremiECoppiaPiuVicina) {
  cPoligono linea;  // taken upside down: levels 0, 1, 2, 4
  for (double y : {0.0, -1.0, -2.0, -4.0}) linea.AggiungiVertice(PointR{0.0, y}, 0);
  struct Caso {
    double riferimento;
    int vertice;
  };
  // A reference halfway between two levels goes to the later vertex: 0.5 lies between 0 and 1 and
  // gives vertex 1, and 3.0 lies between 2 and 4 and gives vertex 3. References beyond the ends
  // take the end vertex.
  const Caso casi[] = {{-1.0, 0}, {0.0, 0}, {0.4, 0}, {0.5, 1}, {0.6, 1},
                       {2.9, 2}, {3.0, 3}, {4.0, 3}, {9.0, 3}};
  for (const Caso& c : casi) EXPECT_EQ(VerticePressione(linea, c.riferimento), c.vertice) << c.riferimento;
  EXPECT_EQ(VerticePressione(cPoligono{}, 1.0), -1);
}

TEST_F(TestiPopup, PressioniStaticheESismiche) {
  // Facing pressures along the reinforcements: combination 1 is seismic and
  // has them in the sample, combination 0 has none.
  const LineePressione vuota = TestiPressione(VIS_PRESSIONI_TOTALI, -1, 0);
  for (const std::string& r : vuota.righe) EXPECT_EQ(r, "");
  const LineePressione statica = TestiPressione(VIS_PRESSIONI_TOTALI, 0, 1);
  EXPECT_EQ(statica.titolo, "Pressioni totali");
  EXPECT_EQ(statica.righe[0], "Y = " + FormattaValore(PoligoniSpinta.LineaPressioniTotali[1]->y, LUNG1, 2) + " m");
  EXPECT_EQ(statica.righe[1], "p = 0.00 kg/mq");
  EXPECT_EQ(statica.righe[2], "");  // static: no seismic line
  // The seismic line needs both a seismic combination and a non-zero coefficient here: setting it
  // back to 0 below blanks the line for the same combination.
  OpzioniAnalisi.coeffIntensitaSismica = 7.0;
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  const LineePressione sismica = TestiPressione(VIS_PRESSIONI_TOTALI, 1, 1);
  EXPECT_EQ(sismica.righe[1], "p = 0.50 kg/mq");
  EXPECT_EQ(sismica.righe[2], "psism = 0.75 kg/mq");
  OpzioniAnalisi.coeffIntensitaSismica = 0.0;
  EXPECT_EQ(TestiPressione(VIS_PRESSIONI_TOTALI, 1, 1).righe[2], "");
  // A vertex past the end of the line gives blank text rather than a read outside it.
  EXPECT_EQ(TestiPressione(VIS_PRESSIONI, 1, 99).righe[0], "");
}

TEST_F(TestiPopup, PressioneFondazioneDentroLaBase) {
  const double valle = TerraArmata.PuntoBaseValle().x;
  const double monte = TerraArmata.PuntoBaseMonte().x;
  ASSERT_LT(valle, monte);
  // The function takes drawing coordinates, hence the scale. Both points lie 5 m outside the base,
  // and the text must report the nearer edge.
  const PointR prima{(valle - 5.0) * ScalaDisegno, 0.0};
  const PointR oltre{(monte + 5.0) * ScalaDisegno, 0.0};
  const LineePressione a = TestiPressioneFondazione(prima, 0);
  EXPECT_EQ(a.titolo, "Pressioni fondazione");
  EXPECT_EQ(a.righe[0], "X = " + FormattaValore(valle, LUNG1, 2) + " m");
  EXPECT_EQ(a.righe[1], "st = " + FormattaValore(PressioneFondazione(0.0, 0, 0), PRESS1, 2) + " kg/cmq");
  EXPECT_EQ(TestiPressioneFondazione(oltre, 0).righe[0], "X = " + FormattaValore(monte, LUNG1, 2) + " m");
}

TEST_F(TestiPopup, MeccanismoDoppioCuneo) {
  const auto r = TestiDoppioCuneo(1);
  ASSERT_TRUE(r);
  const std::array<std::string, 7> attese = {"Xm = 5.50 m",         "A = 3.00 mc",  "Rrinf req= 2100.00 kg",
                                             "Rrinf disp= 3000.00 kg", "Fs= 1.75",     "Alfa0= 0.00 °",
                                             "Alfa1= 45.00 °"};
  EXPECT_EQ(*r, attese);
  EXPECT_FALSE(TestiDoppioCuneo(3));
  EXPECT_FALSE(TestiDoppioCuneo(-1));
  // A surface without reinforcements has nothing to show, even though its index is valid.
  SuperficiDoppioCuneo[0].rinforzi.clear();
  EXPECT_FALSE(TestiDoppioCuneo(0));
}

TEST_F(TestiPopup, Striscia) {
  cStriscia s;
  s.xMin = 1.0;
  s.xMax = 1.5;
  s.alfa = 0.5;
  s.area = 0.75;
  s.peso = 1200.0;
  s.coesione = 1000.0;
  s.phi = 0.5;
  s.u = 50.0;
  s.N = 900.0;
  s.T = 300.0;
  OpzioniAnalisi.metodoStabilita = 1;
  // Indices count from 0 and are printed from 1, so slice 2 of circle 0 reads as 3 and 1. Angles
  // are held in radians, 0.5 giving 28.65 degrees, and the cohesion of 1000 kg/mq is shown as 0.10
  // kg/cmq.
  auto r = TestiStriscia(s, 2, 0);
  EXPECT_EQ(*r[0], "Striscia n° 3    [ Cerchio n°1 ]");
  EXPECT_EQ(*r[1], "Xi = 1.00  Xf = 1.50 m");
  EXPECT_EQ(*r[2], "alfa = 28.65 [°]");
  EXPECT_EQ(*r[3], "A = 0.75 mq");
  EXPECT_EQ(*r[4], "W = 1200.00 kg");
  EXPECT_EQ(*r[5], "c = 0.10 kg/cmq");
  EXPECT_EQ(*r[7], "u   = 50.00 kg/mq");
  // An empty string blanks the line, whereas an entry without a value, as for 12 and 13 below,
  // leaves the previous text in place.
  EXPECT_EQ(*r[10], "");  // no loads
  EXPECT_EQ(*r[11], "");
  EXPECT_FALSE(r[12]);    // not Janbu: kept as they were
  EXPECT_FALSE(r[13]);
  s.carico = PointR{10.0, -20.0};
  // One non-zero component is enough to show the line, so rty appears as 0.00 beside it.
  s.TRinforzi = 5.0;
  OpzioniAnalisi.metodoStabilita = 2;
  s.Er = 7.0;
  r = TestiStriscia(s, 0, 4);
  EXPECT_EQ(*r[10], "Qx = 10.00 Qy = -20.00 kg");
  EXPECT_EQ(*r[11], "rtx = 5.00 rty = 0.00 kg");
  EXPECT_EQ(*r[12], "El = 0.00 kg");
  EXPECT_EQ(*r[13], "Er = 7.00 kg");
}

}  // namespace SPAZIO_PROVA
}  // namespace
