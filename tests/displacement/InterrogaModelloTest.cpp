// What the query window shows of the sample model's nodes, blocks, beam
// elements and faces, in each of its modes.
#include "displacement/InterrogaModello.h"

#include <gtest/gtest.h>

#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

// Each case queries a fresh sample model by zero-based index and compares the returned labels as
// text. The geometry sits in a global because the element query looks up its reinforcement line
// there, not in the model.
class InterrogaModelloTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The geometry goes in first: a beam element takes its axial stiffness from the current
    // geometry when it is built, and the sample builds two.
    GeometriaCorrente = campione_modello::Geometria();
    m = campione_modello::Modello();
  }
  void TearDown() override { GeometriaCorrente.reset(); }

  UnitaIniziali unita;
  std::unique_ptr<cModello> m;
};

// A label that was never written reads differently from one written as empty text, so a check
// against "" proves that the row was cleared.
std::string L(const TestiInterroga& t, int n) { return t.Label(n).value_or("<non scritta>"); }

TEST_F(InterrogaModelloTest, PuntoConMollaERisultati) {
  Vettore u(m->nGdlLiberi + 9);
  const cPunto& n = m->nodi[1];
  *u[n.gdl[0]] = 0.0123;
  *u[n.gdl[1]] = -0.5;
  *u[n.gdl[2]] = 0.01;
  m->molle[1].scorrimentoFase1 = 1;
  m->molle[1].forza2 = 12.345;
  // The vector passed in is read at the node's three indices. Metres become centimetres (0.0123
  // gives 1.230000) and radians degrees (0.01 x 180 / pi = 0.572958); index 1 is titled as number
  // 2.
  const TestiInterroga t = InterrogaPunto(*m, 1, &u, INTERROGA_RISULTATI);
  EXPECT_EQ(*t.titolo, "  Punto n° 2  ");
  EXPECT_EQ(L(t, 1), "X  Y  [m]");
  EXPECT_EQ(L(t, 5), "6.00    1.00");
  EXPECT_EQ(L(t, 2), "Ux [cm]");
  EXPECT_EQ(L(t, 4), "Phi [°]");
  EXPECT_EQ(L(t, 6), "1.230000");
  EXPECT_EQ(L(t, 7), "-50.000000");
  EXPECT_EQ(L(t, 8), "0.572958");
  EXPECT_EQ(L(t, 9), "Scorrimento");
  EXPECT_EQ(L(t, 10), " SI  F(Kg)= 12.3[60.0]");

  // The model's own vector, shorter than the node's indices: 0.
  m->spostamenti = Vettore(1);
  // nullptr makes the query fall back on the model's vector; an index past its end counts as zero
  // instead of failing.
  const TestiInterroga corta = InterrogaPunto(*m, 0, nullptr, INTERROGA_RISULTATI);
  EXPECT_EQ(L(corta, 6), "0.000000");
  EXPECT_EQ(L(corta, 10), " NO  F(Kg)= 0.0[50.0]");

  // A node without a spring empties the fifth row.
  m->molle.pop_back();
  const TestiInterroga senza = InterrogaPunto(*m, 1, &u, INTERROGA_RISULTATI);
  EXPECT_EQ(L(senza, 9), "");
  EXPECT_EQ(L(senza, 10), "");

  // The model view shows the position only, and empties the rest.
  const TestiInterroga modello = InterrogaPunto(*m, 1, &u, INTERROGA_MODELLO);
  EXPECT_EQ(L(modello, 5), "6.00    1.00");
  for (int k : {2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_EQ(L(modello, k), "") << k;

  EXPECT_TRUE(InterrogaPunto(*m, 2, &u, INTERROGA_RISULTATI).Vuoto());
  EXPECT_TRUE(InterrogaPunto(*m, -1, &u, INTERROGA_RISULTATI).Vuoto());
}

TEST_F(InterrogaModelloTest, BloccoNeiDueModi) {
  *m->blocchi[1].spostamenti[0] = 0.02;
  *m->blocchi[1].spostamenti[2] = -0.01;
  const TestiInterroga r = InterrogaBlocco(*m, 1, INTERROGA_RISULTATI);
  EXPECT_EQ(*r.titolo, "  Blocco n° 2  ");
  EXPECT_EQ(L(r, 5), "3.00    1.00");
  EXPECT_EQ(L(r, 6), "2.000000");
  EXPECT_EQ(L(r, 8), "-0.572958");
  EXPECT_EQ(L(r, 9), "");

  // Without static results the row names stay and the values are blank.
  m->statica = 0;
  const TestiInterroga senza = InterrogaBlocco(*m, 1, INTERROGA_RISULTATI);
  EXPECT_EQ(L(senza, 2), "Ux [cm]");
  EXPECT_EQ(L(senza, 6), "");

  const TestiInterroga modello = InterrogaBlocco(*m, 0, INTERROGA_MODELLO);
  EXPECT_EQ(L(modello, 2), "n° nodi");
  EXPECT_EQ(L(modello, 6), "4");
  EXPECT_EQ(L(modello, 3), "A [cmq]");
  EXPECT_EQ(L(modello, 7), "40000.00");  // a 2 m square, in the area kind's cmq
  // Units are read at the time of the call, so the block is queried again: its 4 square metres now
  // print as such, while the texts already in `modello` stay as they were.
  UnitaAttive().L2 = 0;  // the second length class in metres
  EXPECT_EQ(L(InterrogaBlocco(*m, 0, INTERROGA_MODELLO), 3), "A [mq]");
  EXPECT_EQ(L(InterrogaBlocco(*m, 0, INTERROGA_MODELLO), 7), "4.000000");
  EXPECT_EQ(L(modello, 4), "");
  EXPECT_TRUE(InterrogaBlocco(*m, 5, INTERROGA_MODELLO).Vuoto());
}

TEST_F(InterrogaModelloTest, ElementoAncoratoSenzaLimite) {
  // The sample's reinforcement line is the anchored part: no yield line.
  const TestiInterroga ancorato = InterrogaElemento(*m, 1, INTERROGA_RISULTATI);
  EXPECT_EQ(*ancorato.titolo, "  Elemento n° 2  ");
  EXPECT_EQ(L(ancorato, 1), "Pi  [m]");
  EXPECT_EQ(L(ancorato, 5), "5.00    1.00");
  EXPECT_EQ(L(ancorato, 6), "6.00    1.00");
  EXPECT_EQ(L(ancorato, 3), "SNi [kg]");
  // Row 7 is forze[0]; row 8 is forze[3], zero here and 120 in the other element.
  EXPECT_EQ(L(ancorato, 7), "-250.00");
  EXPECT_EQ(L(ancorato, 8), "0.00");
  EXPECT_EQ(L(ancorato, 10), "");

  // The inside part shows whether it yielded and its limit.
  GeometriaCorrente->Travi[0].flag = 1;
  m->elementi[0].snervamentoFase1 = 1;
  // With flag 1 instead of 2 the line counts as inside, and the yield row appears: SI from
  // snervamentoFase1, 900.0 from forzaLimite.
  const TestiInterroga interno = InterrogaElemento(*m, 0, INTERROGA_RISULTATI);
  EXPECT_EQ(L(interno, 8), "120.00");
  EXPECT_EQ(L(interno, 10), " SI  Flim= 900.0 [kg]");
  EXPECT_EQ(L(interno, 9), "");

  const TestiInterroga modello = InterrogaElemento(*m, 0, INTERROGA_MODELLO);
  EXPECT_EQ(L(modello, 7), "");
  EXPECT_EQ(L(modello, 10), "");
  EXPECT_TRUE(InterrogaElemento(*m, 2, INTERROGA_MODELLO).Vuoto());
}

TEST_F(InterrogaModelloTest, Faccia) {
  const TestiInterroga t = InterrogaFaccia(*m, 1);
  EXPECT_EQ(*t.titolo, "  Faccia n° 2  ");
  EXPECT_EQ(L(t, 5), "(2.00; 0.00) (2.00; 2.00)");
  EXPECT_EQ(L(t, 2), "SgN 1 [kg/mq]");
  EXPECT_EQ(L(t, 9), "SgT 2 [kg/mq]");
  EXPECT_EQ(L(t, 6), "-10.00");
  EXPECT_EQ(L(t, 7), "-20.00");
  EXPECT_EQ(L(t, 8), "3.00");
  EXPECT_EQ(L(t, 10), "4.00");
  // An empty diagram has no second point to read, so a fixed text takes the value's place.
  m->interfacce[1].tensioniT = cPolilinea();
  EXPECT_EQ(L(InterrogaFaccia(*m, 1), 10), TESTO_SENZA_TENSIONE);
  EXPECT_TRUE(InterrogaFaccia(*m, 3).Vuoto());
}

}  // namespace SPAZIO_PROVA
}  // namespace
