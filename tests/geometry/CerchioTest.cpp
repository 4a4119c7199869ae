/*
 * Pins down the behaviour of cCerchio, which is a full circle or, with arco set to 1, an arc
 * running counterclockwise from inizio to fine. The checks go from angles to sampled polygons,
 * then to the region enclosed together with a boundary polygon, and end with the binary record and
 * the drawing calls. Drawing goes through a QV_Dxf placed over a TCanvasRegistrato, whose recorded
 * primitives are read back by type. Fields are set directly, so a test must itself keep centro,
 * raggio and the two ends consistent.
 */
#include "geometry/Cerchio.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "platform/FlussoBinario.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasRegistrato.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

constexpr double pi = std::numbers::pi;

TEST(Cerchio, AngoloPuntoInZeroDuePi) {
  cCerchio c;
  c.centro = {2, 3};
  c.raggio = 5;
  const struct {
    PointR p;
    double atteso;
  } casi[] = {
      {{7, 3}, 0},          {{2, 8}, pi / 2},          {{-3, 3}, pi},
      {{2, -2}, 3 * pi / 2}, {{3, 4}, pi / 4},           {{3, 2}, 7 * pi / 4},
      {{1, 2}, 5 * pi / 4},  {{2 + 1, 3 - 1e-13}, 2 * pi - 1e-13},
  };
  for (const auto& k : casi) {
    const double a = c.AngoloPunto(k.p);
    EXPECT_NEAR(a, k.atteso, 1e-12) << k.p.x << "," << k.p.y;
    // The range is half-open, [0, 2π). The last case lies 1e-13 below the positive x direction and
    // must come out just under 2π, not as a tiny negative angle.
    EXPECT_LT(a, 2 * pi);
  }
}

TEST(Cerchio, PoligonoDellaCurva) {
  // Cosine and sine of 45 degrees: the middle vertex of a quarter arc cut into two steps.
  const double r2 = std::sqrt(0.5);
  const struct {
    const char* nome;
    int arco;
    PointR inizio, fine;
    int n;
    std::vector<PointR> punti;
  } casi[] = {
      {"cerchio intero", 0, {}, {}, 4, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
      {"arco di un quarto", 1, {1, 0}, {0, 1}, 2, {{1, 0}, {r2, r2}, {0, 1}}},
      {"arco all'indietro: tre quarti in senso antiorario", 1, {0, 1}, {1, 0}, 3,
       {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}},
      // A fine 4e-6 rad behind inizio rounds to no sweep at 1e-5: the arc
      // stays tiny instead of going round.
      {"ampiezza negativa arrotondata a zero", 1, {std::cos(1.0), std::sin(1.0)},
       {std::cos(1.0 - 4e-6), std::sin(1.0 - 4e-6)}, 2,
       {{std::cos(1.0), std::sin(1.0)}, {std::cos(1.0 - 2e-6), std::sin(1.0 - 2e-6)},
        {std::cos(1.0 - 4e-6), std::sin(1.0 - 4e-6)}}},
      {"ampiezza negativa oltre l'arrotondamento", 1, {std::cos(1.0), std::sin(1.0)},
       {std::cos(1.0 - 6e-6), std::sin(1.0 - 6e-6)}, 2,
       {{std::cos(1.0), std::sin(1.0)}, {std::cos(1.0 + pi - 3e-6), std::sin(1.0 + pi - 3e-6)},
        {std::cos(1.0 - 6e-6), std::sin(1.0 - 6e-6)}}},
      {"nessun tratto", 1, {1, 0}, {0, 1}, 0, {}},
  };
  for (const auto& k : casi) {
    SCOPED_TRACE(k.nome);
    cCerchio c;
    c.raggio = 1;
    c.arco = k.arco;
    c.inizio = k.inizio;
    c.fine = k.fine;
    // An arc cut into n steps has n + 1 vertices, while the full circle has n because its last
    // point would repeat the first. A backward sweep gets a full turn added: from π/2 to 0 it is
    // -π/2 + 2π = 3π/2, three steps of 90 degrees. Zero steps give an empty polygon.
    const cPoligono p = c.Poligono(k.n);
    // Fatal on a mismatch, since the loop below indexes p by the expected count.
    ASSERT_EQ(p.NumeroVertici(), static_cast<int>(k.punti.size()));
    for (size_t i = 0; i < k.punti.size(); ++i) {
      EXPECT_NEAR(p[static_cast<int>(i)]->x, k.punti[i].x, 1e-12) << i;
      EXPECT_NEAR(p[static_cast<int>(i)]->y, k.punti[i].y, 1e-12) << i;
    }
  }
}

TEST(Cerchio, PoligonoRacchiusoDalBordo) {
  // Ground block under y = 0; the circle about (0, 1) through (-1, 0) and (1, 0).
  const cPoligono bordo(-2, -2, 2, 0);
  cCerchio c;
  c.centro = {0, 1};
  c.raggio = std::sqrt(2.0);
  c.arco = 1;
  // The half chord is 1 and the centre lies 1 above it, so the chord subtends 90 degrees and the
  // segment measures π/2 - 1, about 0.571.
  const double segmento = 0.5 * (pi / 2 - 1) * 2;  // r²/2·(θ - sin θ), θ = π/2

  // Arc below the top: the chord closes it, no vertex of the block joins.
  c.inizio = {-1, 0};
  c.fine = {1, 0};
  cPoligono p = c.PoligonoRacchiuso(bordo, 720);
  EXPECT_EQ(p.NumeroVertici(), 721);
  EXPECT_NEAR(p.Area(), segmento, 1e-4);

  // The long arc over the top: the walk goes round the block's other four
  // vertices from fine back to inizio.
  c.inizio = {1, 0};
  c.fine = {-1, 0};
  p = c.PoligonoRacchiuso(bordo, 720);
  EXPECT_EQ(p.NumeroVertici(), 721 + 4);
  EXPECT_EQ(*p[721], PointR(-2, 0));
  EXPECT_EQ(*p[724], PointR(2, 0));
  // The block's 4 · 2 = 8 plus the part of the circle above the chord, 2π - 0.571, gives about
  // 13.71. The polygon is inscribed and falls slightly short of the arc, hence the tolerance.
  EXPECT_NEAR(p.Area(), 8 + 2 * pi - segmento, 1e-3);

  c.arco = 0;
  // With arco 0 the result is empty: a full circle has no ends from which to walk the boundary.
  EXPECT_TRUE(c.PoligonoRacchiuso(bordo, 720).Vuoto());
}

TEST(Cerchio, PoligonoRacchiusoSenzaEstremiSulBordoSiFerma) {
  // The ends project onto no edge of the small square, so they never become
  // vertices: the walk has no way back to inizio.
  cCerchio c;
  c.raggio = std::sqrt(8.0);
  c.arco = 1;
  c.inizio = {2, 2};
  c.fine = {-2, 2};
  EXPECT_TRUE(c.PoligonoRacchiuso(cPoligono(0, 0, 1, 1), 8).Vuoto());
}

TEST(Cerchio, Accessori) {
  cCerchio c;
  EXPECT_EQ(c.Estremo(0), &c.inizio);
  EXPECT_EQ(c.Estremo(1), &c.fine);
  // Index 0 selects inizio; the other values tried here, 1 and -3, both select fine.
  EXPECT_EQ(c.Estremo(-3), &c.fine);
  *c.Raggio() = 4;
  EXPECT_EQ(c.raggio, 4);
  EXPECT_EQ(c.Centro(), &c.centro);
}

TEST(Cerchio, FormaBinaria) {
  cCerchio c;
  c.arco = 1;
  c.centro = {1, 2};
  c.inizio = {3, 4};
  c.fine = {5, 6};
  c.raggio = 7;
  ScrittoreBinario w;
  EXPECT_EQ(c.Scrivi(w), 1);
  const auto& b = w.Dati();
  // 4 bytes for arco and seven 8-byte doubles: 4 + 56 = 60.
  ASSERT_EQ(b.size(), 60u);
  EXPECT_EQ(b[0], 1);
  // The doubles were given the values 1 to 7 in record order (centro, inizio, fine, raggio), so a
  // swapped pair shows up here. For i = 6 the offset is 52 and the value is raggio, 7.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(DoubleA(b, 4 + 8 * i), i + 1.0) << "offset " << 4 + 8 * i;

  cCerchio letto;
  LettoreBinario r(b);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(letto.arco, 1);
  EXPECT_EQ(letto.fine, PointR(5, 6));
  EXPECT_EQ(letto.raggio, 7);

  // One byte less cuts into raggio, the last field. The read must fail as a whole: even arco,
  // whose bytes are complete, keeps its default of 0.
  const std::vector<uint8_t> corto(b.begin(), b.end() - 1);
  cCerchio intatto;
  LettoreBinario rc(corto);
  EXPECT_FALSE(intatto.Leggi(rc));
  EXPECT_EQ(intatto.arco, 0);
  EXPECT_EQ(intatto.raggio, 0);
}

TEST(Cerchio, DisegnoDiArcoECerchio) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  cCerchio c;
  c.centro = {1, 1};
  c.raggio = 2;
  c.Disegna(&dc, 10);
  c.arco = 1;
  c.inizio = {3, 1};
  c.fine = {1, 3};
  c.Disegna(&dc, 10);
  const auto cerchi = canvas.DiTipo(TCanvasRegistrato::Tipo::Ellisse);
  const auto archi = canvas.DiTipo(TCanvasRegistrato::Tipo::Arco);
  ASSERT_EQ(cerchi.size(), 1u);
  ASSERT_EQ(archi.size(), 1u);
  // At scale 10 the box around (1, 1) with radius 2 runs from (1 - 2) · 10 = -10 to (1 + 2) · 10 =
  // 30. The arc is recorded with the box of its whole circle, not that of the visible quarter.
  for (const auto* p : {&cerchi[0], &archi[0]}) {
    EXPECT_EQ(p->punti[0].x, -10);
    EXPECT_EQ(p->punti[0].y, -10);
    EXPECT_EQ(p->punti[1].x, 30);
    EXPECT_EQ(p->punti[1].y, 30);
  }
}

TEST(Cerchio, Etichette) {
  TCanvasRegistrato canvas;
  // Alignment and font angle are set before drawing because the labels change both, and the same
  // values are expected back afterwards.
  canvas.SetTextAlign(TA_CENTER | TA_TOP);
  canvas.Font.Escapement = 0;
  QV_Dxf dc(&canvas);
  cCerchio c;
  c.centro = {1, 1};
  c.raggio = 2;
  c.arco = 1;
  c.inizio = {3, 1};   // angle 0
  c.fine = {1, 3};     // angle pi/2: the middle of the arc is at pi/4
  c.DisegnaEtichette(&dc, 100, 1, 1, 1, 1);

  const auto testi = canvas.DiTipo(TCanvasRegistrato::Tipo::Testo);
  ASSERT_EQ(testi.size(), 4u);
  EXPECT_EQ(testi[0].testo.testo, "C(1.00,1.00)");
  EXPECT_EQ(testi[0].testo.allineamento, TA_CENTER | TA_TOP);
  EXPECT_EQ(testi[1].testo.testo, "(3.00,1.00)");
  EXPECT_EQ(testi[1].testo.allineamento, TA_RIGHT | TA_BOTTOM);
  EXPECT_EQ(testi[2].testo.testo, "(1.00,3.00)");
  EXPECT_EQ(testi[2].testo.allineamento, TA_LEFT | TA_BOTTOM);
  EXPECT_EQ(testi[3].testo.testo, "R= 2.00");
  // Escapement is in tenths of a degree. Model y is passed on unflipped and grows downwards on the
  // canvas, so the positive angle π/4 becomes -450.
  EXPECT_EQ(testi[3].font.Escapement, -450);
  const double m = std::sqrt(2.0);
  // The radius label is anchored halfway along the radius: 1 + 1 · cos 45° = 1.7071, times 100 is
  // 170.71, which rounds to 171.
  EXPECT_NEAR(testi[3].testo.ancora.x, std::floor(100 * (1 + m / 2) + 0.5), 1e-9);
  EXPECT_NEAR(testi[3].testo.ancora.y, std::floor(100 * (1 + m / 2) + 0.5), 1e-9);
  const auto linee = canvas.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_EQ(linee.size(), 1u);
  // The radius line reaches the arc itself: 1 + 2 · cos 45° = 2.4142, so pixel 241.
  EXPECT_NEAR(linee[0].punti[1].x, std::floor(100 * (1 + m) + 0.5), 1e-9);
  // Alignment and font as they were.
  EXPECT_EQ(canvas.GetTextAlign(), TA_CENTER | TA_TOP);
  EXPECT_EQ(canvas.Font.Escapement, 0);

  // A full circle: no end labels, the radius straight up.
  canvas.primitive.clear();
  c.arco = 0;
  c.DisegnaEtichette(&dc, 100, 1, 0, 1, 1);
  const auto soloRaggio = canvas.DiTipo(TCanvasRegistrato::Tipo::Testo);
  ASSERT_EQ(soloRaggio.size(), 1u);
  EXPECT_EQ(soloRaggio[0].font.Escapement, -900);
}

}  // namespace SPAZIO_PROVA
}  // namespace
