/*
 * Draws loads onto a recording canvas and checks the polygons and texts it kept, then checks the
 * helpers for foundation pressures and value extremes. The load tests build a load, pass it to the
 * drawing code through a QV_Dxf bound to the canvas, and read the primitives back. The project,
 * the graphic options and the drawing mode are globals, so the fixture resets the project before
 * each of its tests and closes the work afterwards.
 */
#include "drawing/DisegnoCarichi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "SezioneProva.h"
#include "geometry/DisegnoFont.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

class DisegnoCarichi : public ::testing::Test {
protected:
  void SetUp() override {
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    OpzioniGrafiche.MostraValoriCarichi = 1;
  }
  void TearDown() override { ChiudiLavoro(); }
  TCanvasRegistrato c;
  // Takes the address of c, so c has to be declared first: members are built in declaration order.
  QV_Dxf dc{&c};
};

CaricoProfilo Distribuito(double xi, double xf, double qi, double qf) {
  CaricoProfilo q;
  q.xi = xi;
  q.xf = xf;
  q.qi = qi;
  q.qf = qf;
  return q;
}

CaricoProfilo Concentrato(double fh, double fv) {
  CaricoProfilo q;
  q.tipo = 1;
  q.x = 2;
  q.quota = 1;
  q.fh = fh;
  q.fv = fv;
  return q;
}

// A load of no length still gets 2 arrows, and the reversed one counts the same. With both
// intensities at zero nothing is drawn, not even the trapezoid.
TEST_F(DisegnoCarichi, FrecceDelCaricoDistribuito) {
  struct Caso {
    CaricoProfilo q;
    double poligoni;  // the trapezoid and the arrows
  } casi[] = {
      {Distribuito(0, 0.1, 1000, 1000), 1 + 3},
      {Distribuito(1, 1, 1000, 500), 1 + 2},
      {Distribuito(0, 3, 1000, 0), 1 + 22},
      {Distribuito(0, 3, 0, 0), 0},
      {Distribuito(3, 0, 1000, 500), 1 + 2},                            // reversed
      {Distribuito(0, 1e12, 1000, 500), 1 + 2 + MASSIMO_FRECCE_DISTRIBUITO},  // bounded
  };
  for (const Caso& k : casi) {
    c.primitive.clear();
    DisegnaCarico(&dc, k.q);
    EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), static_cast<size_t>(k.poligoni)) << k.q.xi << " " << k.q.xf;
  }
}

// One label serves both ends for 1000 and 1001, and a second appears at 1002. An end at zero gets
// none, so 0 and 500 give one text.
TEST_F(DisegnoCarichi, EtichetteDelCaricoDistribuito) {
  struct Caso {
    double qi, qf;
    size_t testi;
  } casi[] = {{1000, 1000.5, 1}, {1000, 1001, 1}, {1000, 1002, 2}, {0, 500, 1}, {500, 0, 1}};
  for (const Caso& k : casi) {
    c.primitive.clear();
    DisegnaCarico(&dc, Distribuito(0, 2, k.qi, k.qf));
    EXPECT_EQ(c.Testi().size(), k.testi) << k.qi << " " << k.qf;
  }
  OpzioniGrafiche.MostraValoriCarichi = 0;
  c.primitive.clear();
  DisegnaCarico(&dc, Distribuito(0, 2, 1000, 500));
  EXPECT_TRUE(c.Testi().empty());
}

TEST_F(DisegnoCarichi, CaricoConcentrato) {
  DisegnaCarico(&dc, Concentrato(0, 0));
  EXPECT_TRUE(c.primitive.empty());

  const TPen penna = c.Pen;
  const TBrush pennello = c.Brush;
  DisegnaCarico(&dc, Concentrato(500, 1000));
  const auto frecce = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(frecce.size(), 2u);
  // Fv 1000 at scale 1000: 1 m long, its tip on the ground point (200, 100).
  EXPECT_DOUBLE_EQ(frecce[0].punti[0].x, 200);
  EXPECT_DOUBLE_EQ(frecce[0].punti[0].y, 200);
  EXPECT_DOUBLE_EQ(frecce[0].punti[1].y, 100);
  // Fh 500 > 0: from the right towards the point.
  EXPECT_DOUBLE_EQ(frecce[1].punti[0].x, 250);
  EXPECT_DOUBLE_EQ(frecce[1].punti[1].x, 200);
  EXPECT_EQ(c.Testi().size(), 2u);
  EXPECT_EQ(c.Pen.Color, penna.Color);
  EXPECT_EQ(c.Brush.Style, pennello.Style);
  EXPECT_EQ(c.Brush.Color, pennello.Color);
}

// The vertical label reads upwards on screen and on paper: the drawing passes
// -900 on screen and +900 when printing, and the canvas shows both the same.
TEST_F(DisegnoCarichi, EtichettaVerticaleUgualeSuSchermoESuCarta) {
  DisegnaCarico(&dc, Concentrato(0, 1000));
  const auto schermo = c.DiTipo(Tipo::Testo);
  ASSERT_EQ(schermo.size(), 1u);
  EXPECT_DOUBLE_EQ(std::fabs(schermo[0].testo.angolo), 90);

  TCanvasRegistrato carta;
  QV_Dxf dcCarta(&carta);
  {
    // The guard restores the previous mode at the closing brace, so the check after the block sees
    // the screen value again.
    ModoDisegnoTemporaneo modo(MODO_STAMPANTE);
    EXPECT_EQ(EscapementVerticale(), 900);
    DisegnaCarico(&dcCarta, Concentrato(0, 1000));
  }
  EXPECT_EQ(EscapementVerticale(), -900);
  const auto stampa = carta.DiTipo(Tipo::Testo);
  ASSERT_EQ(stampa.size(), 1u);
  EXPECT_DOUBLE_EQ(stampa[0].testo.angolo, schermo[0].testo.angolo);
}

// Unwinding destroys the guard before the handler runs, so the mode is already back when compared.
TEST(ModoDisegno, RipristinatoDopoUnErroreNelDisegno) {
  ModoDisegno = MODO_SCHERMO;
  try {
    ModoDisegnoTemporaneo modo(MODO_DXF);
    throw std::runtime_error("disegno interrotto");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
}

// The result is the span of the values widened to include zero: -2 and 3 give 5, -1 and -4 give 4.
// The two outputs are the plain extremes.
TEST(EstremiValori, StessoSegnoOSegniOpposti) {
  struct Caso {
    std::vector<double> v;
    double atteso, massimo, minimo;
  } casi[] = {
      {{1, 3, 2}, 3, 3, 1},
      {{-1, -4}, 4, -1, -4},
      {{-2, 3}, 5, 3, -2},
      {{}, 0, 0, 0},
  };
  for (const Caso& k : casi) {
    // Starts at 99 so that the empty case proves the zeros are really written.
    double mx = 99, mn = 99;
    EXPECT_DOUBLE_EQ(EstremiValori(k.v.data(), static_cast<int>(k.v.size()), &mx, &mn), k.atteso);
    EXPECT_DOUBLE_EQ(mx, k.massimo);
    EXPECT_DOUBLE_EQ(mn, k.minimo);
  }
}

RisultatiVerificheEsterne Verifica(double Bp, double qm, double qv) {
  RisultatiVerificheEsterne r;
  r.Lr = Bp;
  r.Pm = qm;
  r.Pv = qv;
  return r;
}

// The pressure follows a straight line from Pv at x = 0 to Pm at x = Lr. For the second record
// that is 20 - 10x: 10 at x = 1 and -10 at x = 3, which a last argument of 0 raises to 0.
// Combination -1 takes the larger value, so x = 2 gives 10 against 0.
TEST_F(DisegnoCarichi, PressioneFondazione) {
  // The default block: a flat base 3 m wide.
  CombinazioniCalcolo.resize(2);
  VerificheEsterne = {Verifica(3, 10, 10), Verifica(2, 0, 20)};
  for (double x : {0.0, 1.0, 2.9}) EXPECT_DOUBLE_EQ(PressioneFondazione(x, 0, 0), 10) << x;
  EXPECT_DOUBLE_EQ(PressioneFondazione(0, 1, 0), 20);
  EXPECT_DOUBLE_EQ(PressioneFondazione(1, 1, 0), 10);
  EXPECT_DOUBLE_EQ(PressioneFondazione(3, 1, 0), 0);   // clamped
  EXPECT_DOUBLE_EQ(PressioneFondazione(3, 1, 1), -10);  // unclamped
  EXPECT_DOUBLE_EQ(PressioneFondazione(0, -1, 0), 20);  // the largest of the two
  EXPECT_DOUBLE_EQ(PressioneFondazione(2, -1, 0), 10);

  // One combination without effective width: nothing over all combinations.
  VerificheEsterne[1].Lr = 0;
  EXPECT_DOUBLE_EQ(PressioneFondazione(0, -1, 0), 0);
  EXPECT_DOUBLE_EQ(PressioneFondazione(0, 1, 0), 0);
  // A combination with no result record reads as no result.
  EXPECT_DOUBLE_EQ(PressioneFondazione(0, 5, 0), 0);
  VerificheEsterne.resize(1);
  EXPECT_DOUBLE_EQ(PressioneFondazione(0, 1, 0), 0);

  double x1 = 0, x2 = 0;
  // A length of 2 reaches from the toe at -3 to -1; the 5 used below exceeds the 3 m base and is
  // cut to it.
  EstensionePressioni(&x1, &x2, 1, 2);
  EXPECT_DOUBLE_EQ(x1, -3);
  EXPECT_DOUBLE_EQ(x2, -1);
  EstensionePressioni(&x1, &x2, -1, 5);
  EXPECT_DOUBLE_EQ(x1, -3);  // not beyond the toe
  EXPECT_DOUBLE_EQ(x2, 0);
}

TEST_F(DisegnoCarichi, CarichiDiUnaCondizione) {
  prova::CreaProgetto();
  // Gives the concentrated load a condition of its own, so that drawing condition 3 leaves the
  // distributed load out, while -1 draws both.
  Carichi[1].condizione = 3;
  DisegnaCarichi(&dc, 3);
  EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), 2u);  // the two arrows of the concentrated load
  c.primitive.clear();
  DisegnaCarichi(&dc, -1);
  EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), 2u + 1 + 22);
}

TEST(FrecciaPunti, NienteTraPuntiCoincidenti) {
  TCanvasRegistrato c;
  QV_Dxf dc(&c);
  DisegnaFrecciaPunti(&dc, {10, 10}, {10, 10});
  EXPECT_TRUE(c.primitive.empty());
  DisegnaFrecciaPunti(&dc, {10, 10}, {110, 10});
  EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), 1u);
}

}  // namespace SPAZIO_PROVA
}  // namespace
