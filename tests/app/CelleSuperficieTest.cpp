/*
 * Checks the texts shown for a slip surface: its shape and points, the forces in the
 * reinforcements, their sums and the slices. The expected strings come from the sample results
 * that composti::Apri loads before each test, or from values a test writes into the global
 * surfaces. Many cases pass a null surface, a missing combination or a row past the end, which
 * must give an empty or dashed text.
 */
#include "app/CelleSuperficie.h"

#include <gtest/gtest.h>

#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCompostiCampione.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

class CelleSuperficie : public ::testing::Test {
protected:
  // Runs after the members below are constructed, so the sample is loaded with the project and the
  // units already set up.
  void SetUp() override { composti::Apri(); }
  ProgettoAperto progetto;
  UnitaIniziali unita;
};

TEST_F(CelleSuperficie, DettagliPerForma) {
  // The second argument is the combination slot of the safety factor: slot 1 of this surface holds
  // 1.200.
  const LineeDettagli cerchio = DettagliSuperficie(SuperficiComposte[0], 1);
  EXPECT_EQ(cerchio.forma, "Forma Circolare");
  EXPECT_EQ(cerchio.centro, "Centro = 1.25  6.50 [m]");
  EXPECT_EQ(cerchio.valle, "Pv = -4.00  -2.00 [m]");
  EXPECT_EQ(cerchio.monte, "Pm = 5.50  0.00 [m]");
  // The position of each line depends on the shape: a circle has its area at 1 and the factor at
  // 3, a spiral has them at 4 and 5.
  const std::array<std::string, 6> vc = {"R = 8.75 [m]", "A = 18.00 [mq]", "", "Fs = 1.200", "", ""};
  EXPECT_EQ(cerchio.valori, vc);

  const LineeDettagli spirale = DettagliSuperficie(SuperficiComposte[2], 0);
  EXPECT_EQ(spirale.forma, "Forma Spirale logaritmica");
  EXPECT_EQ(spirale.valori[0], "teta0 = 28.65°");
  EXPECT_EQ(spirale.valori[1], "teta1 = 57.30°");
  EXPECT_EQ(spirale.valori[2], "R0 = 4.00 [m]");
  EXPECT_EQ(spirale.valori[4], "A = 18.00 [mq]");
  EXPECT_EQ(spirale.valori[5], "Fs = 1.400");

  // A double wedge: the shape and the two points only.
  const LineeDettagli cuneo = DettagliSuperficie(SuperficiDoppioCuneo[0], 0);
  EXPECT_EQ(cuneo.forma, "Forma Doppio cuneo");
  EXPECT_EQ(cuneo.centro, "");
  EXPECT_EQ(cuneo.valle, "Pv = -4.00  -2.00 [m]");
  for (const std::string& v : cuneo.valori) EXPECT_EQ(v, "");
  // A slot past the factors: no value, no read past the array.
  EXPECT_EQ(DettagliSuperficie(SuperficiComposte[0], 9).valori[3], "Fs = ");
}

TEST_F(CelleSuperficie, ForzeNeiRinforzi) {
  cSuperficieScorrimento* s = &SuperficiComposte[0];
  struct Caso {
    const cSuperficieScorrimento* s;
    int combinazione, colonna, riga;
    const char* testo;
  };
  // Combinations, columns and rows differ in base: rows and combinations count from 0, so row 1
  // shows reinforcement "2" in column 1. The last two cases ask for a row past the two
  // reinforcements and a combination past the results.
  const Caso casi[] = {
      {s, 1, 1, 1, "2"},          {s, 1, 2, 1, "-1.50"},
      {s, 1, 3, 1, "201.00"},     {s, 1, 4, 1, "401.00"},
      {s, 1, 5, 0, "1.25"},       {s, 1, 5, 1, "--"},  // negative free length
      // No surface: the planar wedge's pull-out, sliding and free length.
      {nullptr, 2, 3, 1, "801.00"}, {nullptr, 2, 4, 1, "902.00"},
      {nullptr, 2, 5, 0, "2.50"},   {nullptr, 2, 5, 1, "--"},
      {s, 1, 3, 2, ""},           {nullptr, 5, 3, 0, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.combinazione << "," << c.colonna << "," << c.riga);
    EXPECT_EQ(CellaRinforzo(c.s, c.combinazione, c.colonna, c.riga), c.testo);
  }
  // The flag changes the heading of the same column: forces of a surface when true, those of the
  // planar wedge when false.
  EXPECT_EQ(IntestazioneRinforzi(3, true)[0], "F ");
  EXPECT_EQ(IntestazioneRinforzi(3, false)[0], "Rsfi");

  const SommeRinforzi conForze = CalcolaSommeRinforzi(s, 1);
  EXPECT_EQ(conForze.somma1, "F= 2000.00");
  EXPECT_EQ(conForze.somma2, "R= 3000.00");
  EXPECT_EQ(conForze.rapporto, "F/R =");
  EXPECT_EQ(conForze.valoreRapporto, "1.50");
  // Without a surface the sums are the wedge's two resistances, and no ratio is formed.
  const SommeRinforzi planare = CalcolaSommeRinforzi(nullptr, 2);
  EXPECT_EQ(planare.somma1, "Rsf= 1601.00");
  EXPECT_EQ(planare.somma2, "Rsc= 1804.00");
  EXPECT_EQ(planare.rapporto, "");
  EXPECT_EQ(planare.valoreRapporto, "");

  // With 3000 available, dividing by 0.01 would give 300000, but the text stops at 10000.0, with
  // one decimal.
  s->rrinfReq[1] = 0.01;
  EXPECT_EQ(CalcolaSommeRinforzi(s, 1).valoreRapporto, "10000.0");
  // Empty force arrays leave the label without a number and the ratio blank.
  s->rrinfReq.clear();
  s->rrinfDisp.clear();
  const SommeRinforzi senza = CalcolaSommeRinforzi(s, 1);
  EXPECT_EQ(senza.somma1, "F=");
  EXPECT_EQ(senza.valoreRapporto, "");
}

TEST_F(CelleSuperficie, SuperficieDaMostrare) {
  EXPECT_TRUE(SuperficieDaMostrare(&SuperficiComposte[0], 1));
  EXPECT_FALSE(SuperficieDaMostrare(&SuperficiComposte[0], 2));  // factor 0
  EXPECT_FALSE(SuperficieDaMostrare(&SuperficiComposte[0], 3));  // no slot
  // A null pointer stands for the planar wedge, so it counts as something to show.
  EXPECT_TRUE(SuperficieDaMostrare(nullptr, 0));
  cSuperficieScorrimento vuota;
  EXPECT_FALSE(SuperficieDaMostrare(&vuota, 0));
  // Tells a surface held in the project's own arrays from a local one.
  EXPECT_TRUE(SuperficieDelProgetto(&SuperficiDoppioCuneo[2]));
  EXPECT_FALSE(SuperficieDelProgetto(&vuota));
}

TEST_F(CelleSuperficie, Strisce) {
  cSuperficieScorrimento& s = SuperficiGlobali[0];
  // Resized before the reference is taken, since growing the array could move its elements.
  s.strisce.resize(2);
  cStriscia& t = s.strisce[1];
  t.xMin = 1.0;
  t.xMax = 1.5;
  t.peso = 1200.0;
  t.carico = PointR{0.0, 200.0};
  t.alfa = 0.5;
  t.phi = 0.5;
  t.coesione = 1234.0;  // kg/mq
  t.u = 500.0;
  t.TRinforzi = 150.4;
  t.NRinforzi = -20.6;
  t.El = 10.0;
  t.Er = 30.0;
  DatiProgetto.faldaPresente = 1;
  OpzioniAnalisi.metodoStabilita = 2;
  // The weight column leaves out the load: 1200 - 200 = 1000. Angles go from radians to degrees,
  // 0.5 to 28.65. Cohesion and pressure are divided by 10000, so 1234 gives 0.123 and 500 gives
  // 0.050. The paired forces are rounded to whole numbers, -20.6 to -21.
  const char* attese[10] = {"2",     "1.00; 1.50", "1000.00", "200.00", "28.65",
                            "28.65", "0.123",      "0.050",   "150 * -21", "10 * 30"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(CellaStriscia(&s, c, 1), attese[c - 1]) << c;
  // Without a water table column 8 has no pressure to show, and with method 1 column 10 has no
  // side forces.
  DatiProgetto.faldaPresente = 0;
  OpzioniAnalisi.metodoStabilita = 1;
  EXPECT_EQ(CellaStriscia(&s, 8, 1), "---");
  EXPECT_EQ(CellaStriscia(&s, 10, 1), "---");
  EXPECT_EQ(CellaStriscia(&s, 9, 0), "---");  // no reinforcement contribution
  EXPECT_EQ(CellaStriscia(&s, 1, 2), "");
  EXPECT_EQ(CellaStriscia(nullptr, 1, 0), "");
  EXPECT_EQ(TestoFsStrisce(&s, 1), "FS = " + FormattaValore(s.fs[1], UDIM, 3));
  EXPECT_EQ(TestoFsStrisce(&SuperficiComposte[0], 1), "FS = 1.200");
  EXPECT_EQ(TestoFsStrisce(nullptr, 1), "FS = ");
}

}  // namespace SPAZIO_PROVA
}  // namespace
