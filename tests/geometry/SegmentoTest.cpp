/*
 * Checks the line segment against values worked out by hand: containment, projection, distance,
 * angle, local coordinates, movement, overlap, subdivision and load resultant. Most tests build
 * one segment on the x axis, so that expected results can be read off, and run it through a table
 * of named cases; the name is printed when a case fails. Results that are points go through
 * AttesoPunto, which compares each coordinate within a tolerance. The last tests leave pure
 * geometry: one writes a segment to a binary stream and reads it back, the other draws on a canvas
 * that records its primitives.
 */
#include "geometry/Segmento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/FlussoBinario.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasRegistrato.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

constexpr double pi = std::numbers::pi;

// With toll = 0 the comparison becomes exact, which the binary round trip uses.
void AttesoPunto(const PointR& p, double x, double y, double toll = 1e-12) {
  EXPECT_NEAR(p.x, x, toll);
  EXPECT_NEAR(p.y, y, toll);
}

// The accepted band differs by direction. Sideways the limit lies between 0.9e-6 and 1.1e-6.
// Beyond B it is far tighter, since 1e-9 is already outside, while before A a point 1e-9 away
// still counts as A and is accepted.
TEST(Segmento, ContieneConLeSueTolleranze) {
  const cSegmento s({0, 0}, {1, 0});
  const struct {
    const char* nome;
    PointR p;
    bool atteso;
  } casi[] = {
      {"a 0.9e-6 di fianco", {0.5, 0.9e-6}, true},
      {"a 1.1e-6 di fianco", {0.5, -1.1e-6}, false},
      {"1e-11 oltre B", {1 + 1e-11, 0}, true},
      {"1e-9 oltre B", {1 + 1e-9, 0}, false},
      {"1e-9 prima di A conta come A", {-1e-9, 0}, true},
      {"1e-7 prima di A", {-1e-7, 0}, false},
  };
  for (const auto& c : casi) EXPECT_EQ(s.Contiene(c.p), c.atteso) << c.nome;
}

TEST(Segmento, ProiezioneEDistanza) {
  const cSegmento s({0, 0}, {2, 0});
  // The slack exists at the B end only: about 1e-4 beyond B still counts as inside, but 1e-12
  // before A does not.
  EXPECT_TRUE(s.ProiezioneInterna({2 + 0.9e-4, 1}));
  EXPECT_FALSE(s.ProiezioneInterna({2 + 1.1e-4, 1}));
  EXPECT_FALSE(s.ProiezioneInterna({-1e-12, 1}));
  EXPECT_DOUBLE_EQ(s.Distanza({1, -3}), 3);
  // (3, 0) lies on the line but projects beyond B, so the result is the sentinel and not the
  // distance 1 to the nearest end. Callers have to test for it before using the value.
  EXPECT_EQ(s.Distanza({3, 0}), SEG_NESSUNA_PROIEZIONE);
  EXPECT_DOUBLE_EQ(s.DistanzaConSegno({1, 3}), 3);   // left
  EXPECT_DOUBLE_EQ(s.DistanzaConSegno({1, -3}), -3);  // right
  // Offsets as small as 1e-10 give exactly zero, hence the exact comparison, so a point on the
  // line has no side.
  EXPECT_EQ(s.DistanzaConSegno({1, 1e-10}), 0);
}

// The result has to stay in [0, 2*pi). The critical case is (1, -1e-9): its plain angle is just
// under 2*pi, yet 0 is expected within 1e-11, so directions this close to the positive x axis must
// snap to 0.
TEST(Segmento, AngoloInZeroDuePi) {
  const struct {
    PointR b;
    double atteso;
  } casi[] = {
      {{0, -1}, 3 * pi / 2}, {{0, 1}, pi / 2},       {{1, 0}, 0},
      {{-1, -1e-12}, pi},    {{1, -1e-9}, 0},        {{-1, 1}, 3 * pi / 4},
      {{1, -1}, 7 * pi / 4},
  };
  for (const auto& c : casi) {
    const double a = cSegmento({0, 0}, c.b).Angolo();
    EXPECT_NEAR(a, c.atteso, 1e-11) << c.b.x << "," << c.b.y;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 2 * pi);
  }
}

TEST(Segmento, RiferimentoLocale) {
  const cSegmento s({1, 1}, {4, 5});  // length 5, d = (0.6, 0.8)
  const PointR P(2, 4);
  // P - A = (1, 3), so the abscissa is 0.6 + 2.4 = 3 and the offset 0.6*3 - 0.8*1 = 1, positive
  // because P lies to the left of A→B.
  const PointR st = s.CoordinatePunto(P);
  AttesoPunto(st, 0.6 + 2.4, -0.8 + 1.8);  // s = d·(1,3), t = d×(1,3)
  AttesoPunto(s.PuntoDaCoordinate(st), 2, 4);
  EXPECT_DOUBLE_EQ(s.Ascissa(P), 3);
  // The second argument moves the origin from A to the midpoint: 3 - 5/2 = 0.5. In normalized form
  // the ends then become -1 and 1, instead of B alone being 1.
  EXPECT_DOUBLE_EQ(s.Ascissa(P, 1), 0.5);
  EXPECT_EQ(s.Ascissa(s.PuntoMedio(), 1), 0);
  EXPECT_DOUBLE_EQ(s.AscissaNormalizzata(s.A, 1), -1);
  EXPECT_DOUBLE_EQ(s.AscissaNormalizzata(s.B, 1), 1);
  EXPECT_DOUBLE_EQ(s.AscissaNormalizzata(s.B), 1);
  // Linear along the line, extrapolated beyond B.
  EXPECT_DOUBLE_EQ(s.InterpolaLineare(10, 20, s.PuntoMedio()), 15);
  // Fraction 2 is one whole length beyond B, so the value goes on growing: 10 + 2*(20 - 10) = 30.
  EXPECT_DOUBLE_EQ(s.InterpolaLineare(10, 20, s.PuntoFrazione(2)), 30);
}

TEST(Segmento, SpostamentiEAllungamenti) {
  cSegmento s({0, 0}, {2, 0});
  s.SpostaParallelo(1);  // to the left of A→B
  AttesoPunto(s.A, 0, 1);
  AttesoPunto(s.B, 2, 1);
  // The first amount moves A backwards and the second moves B forwards, so x runs from -1 to 2.5
  // afterwards. The steps of this test act on the same segment, and each expectation depends on
  // the ones before.
  s.Allunga(1, 0.5);
  AttesoPunto(s.A, -1, 1);
  AttesoPunto(s.B, 2.5, 1);
  s.Allunga(-1, 0);  // a negative amount shortens
  AttesoPunto(s.A, 0, 1);
  s.Inverti();
  AttesoPunto(s.A, 2.5, 1);
  // This constructor takes the start, the length and the angle in radians.
  AttesoPunto(cSegmento({1, 1}, 2, pi / 2).B, 1, 3);
  // The normal points to the right of A→B, the opposite side from a positive SpostaParallelo.
  AttesoPunto(cSegmento({0, 0}, {2, 0}).Normale(), 0, -1);
}

// Estremo returns a reference to the member itself, which is why addresses are compared. The
// recorder is created before the calls so that it catches the message; a bad index shows exactly
// one and falls back to A.
TEST(Segmento, EstremoFuoriIndiceAvvisaEDaA) {
  MessaggiRegistrati messaggi;
  cSegmento s({1, 2}, {3, 4});
  EXPECT_EQ(&s.Estremo(0), &s.A);
  EXPECT_EQ(&s.Estremo(1), &s.B);
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(&s.Estremo(2), &s.A);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Errore indici segmento");
}

TEST(Segmento, CollinearitaEContenimento) {
  const cSegmento s({0, 0}, {10, 0});
  // Collinearity needs neither overlap nor equal direction: this segment is detached and runs
  // backwards. The next two fail because one is parallel at distance 1 and the other shares only
  // the start.
  EXPECT_TRUE(s.Collineare(cSegmento({20, 0}, {15, 0})));
  EXPECT_FALSE(s.Collineare(cSegmento({0, 1}, {10, 1})));
  EXPECT_FALSE(s.Collineare(cSegmento({0, 0}, {10, 1})));
  const cSegmento dentro({2, 0}, {5, 0}), rovescio({5, 0}, {2, 0}), sporge({2, 0}, {11, 0});
  // ContieneConcorde also requires the same direction, whereas ContieneSegmento accepts the
  // reversed segment. Both ends have to be inside, so the one reaching x = 11 is refused.
  EXPECT_TRUE(s.ContieneConcorde(dentro));
  EXPECT_FALSE(s.ContieneConcorde(rovescio));
  EXPECT_TRUE(s.ContieneSegmento(rovescio));
  EXPECT_FALSE(s.ContieneSegmento(sporge));
}

// The direction of the result depends on the case. A partial overlap runs like the first segment,
// so 12→4 against 0→10 gives 4→10. A second segment lying inside the first is returned as it
// stands, 7→3. When nothing overlaps, or the two only touch at a point, both ends of the result
// are (0, 0).
TEST(Segmento, Sovrapposizione) {
  const cSegmento s1({0, 0}, {10, 0});
  const struct {
    const char* nome;
    cSegmento s2;
    PointR a, b;
  } casi[] = {
      {"in parte, rovescio", {{12, 0}, {4, 0}}, {4, 0}, {10, 0}},
      {"in parte, prima di A", {{-3, 0}, {2, 0}}, {0, 0}, {2, 0}},
      {"contenuto: copia del secondo", {{7, 0}, {3, 0}}, {7, 0}, {3, 0}},
      {"contiene il primo: copia del primo", {{-1, 0}, {11, 0}}, {0, 0}, {10, 0}},
      {"parallelo discosto", {{0, 1}, {10, 1}}, {0, 0}, {0, 0}},
      {"sulla retta ma staccato", {{11, 0}, {15, 0}}, {0, 0}, {0, 0}},
      {"si tocca in B", {{10, 0}, {15, 0}}, {0, 0}, {0, 0}},
      {"incidente", {{5, -1}, {5, 1}}, {0, 0}, {0, 0}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const cSegmento r = SovrapposizioneSegmenti(s1, c.s2);
    AttesoPunto(r.A, c.a.x, c.a.y);
    AttesoPunto(r.B, c.b.x, c.b.y);
  }
}

TEST(Segmento, Suddivisioni) {
  const cSegmento s({0, 0}, {0, 6});
  const auto p = s.Suddividi(3);
  // Three parts need four points, both ends included, at steps of 2. Zero parts still yield one
  // point.
  ASSERT_EQ(p.size(), 4u);
  for (int k = 0; k < 4; ++k) AttesoPunto(p[k], 0, 2.0 * k);
  EXPECT_EQ(s.Suddividi(0).size(), 1u);
}

// Steps grow evenly from the first length to the last. From 1 to 3 over 10 the mean step is 2,
// which gives 5 parts: 1, 1.5, 2, 2.5, 3. The points may stop short of B, as in the case ending at
// 9. Unusable steps, or too many parts, give just the two ends.
TEST(Segmento, SuddivisioneGraduata) {
  const struct {
    const char* nome;
    double lunghezza, primo, ultimo;
    std::vector<double> ascisse;
  } casi[] = {
      {"passo costante", 10, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"passo crescente esatto", 10, 1, 3, {0, 1, 2.5, 4.5, 7, 10}},
      // 7 parts would miss by 0.5, 6 by 1: the stored best is relative (0.1)
      // while the test is absolute, so 6 parts stay.
      {"errore relativo contro assoluto", 10, 1, 2, {0, 1, 2.2, 3.6, 5.2, 7, 9}},
      // A single part has no step: it is the first length.
      {"una sola parte", 3, 2, 4, {0, 2}},
      {"segmento corto", 1, 3, 3, {0, 1}},
      {"passi nulli", 10, 0, 0, {0, 10}},
      {"passi negativi", 10, -1, -1, {0, 10}},
      {"troppe parti", 10, 1e-9, 1e-9, {0, 10}},
      {"segmento degenere", 0, 1, 1, {0, 0}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    int n = -1;
    const auto p = cSegmento({1, 0}, {1 + c.lunghezza, 0}).SuddividiGraduato(c.primo, c.ultimo, &n);
    ASSERT_EQ(p.size(), c.ascisse.size());
    // The output count is the number of points, one more than the parts.
    EXPECT_EQ(n, static_cast<int>(p.size()));
    for (size_t i = 0; i < p.size(); ++i) AttesoPunto(p[i], 1 + c.ascisse[i], 0, 1e-9);
  }
}

// The load varies linearly from qa to qb, so the resultant is length*(qa + qb)/2 and keeps the
// sign of the load. For 0 and 2 over length 3 it is 3, applied two thirds of the way from A, at x
// = 2.
TEST(Segmento, RisultanteTrapezio) {
  const cSegmento s({0, 0}, {3, 0});
  const struct {
    const char* nome;
    double qa, qb, atteso, xPunto;
  } casi[] = {
      {"uniforme", 2, 2, 6, 1.5},
      {"triangolo da zero", 0, 2, 3, 2},
      {"triangolo verso zero", 2, 0, 3, 1},
      {"uniforme a destra", -2, -2, -6, 1.5},
      {"triangolo da zero a destra: il segno resta", 0, -2, -3, 2},
      {"triangolo verso zero a destra", -2, 0, -3, 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // Starting far from the segment makes an output point that was never written show up.
    PointR P(99, 99);
    EXPECT_NEAR(s.RisultanteTrapezio(c.qa, c.qb, &P), c.atteso, 1e-12);
    AttesoPunto(P, c.xPunto, 0);
  }
  // On an inclined segment the point lies on its line.
  PointR P;
  const cSegmento obliquo({1, 1}, {4, 5});
  // Length 5 gives 5*3/2 = 7.5. The point is again two thirds along, now on both coordinates.
  EXPECT_NEAR(obliquo.RisultanteTrapezio(0, 3, &P), 7.5, 1e-12);
  AttesoPunto(P, 1 + 3 * 2.0 / 3, 1 + 4 * 2.0 / 3);
}

TEST(Segmento, ImmagineBinaria) {
  ScrittoreBinario w;
  ScriviSegmento(w, cSegmento({1, 2}, {3, 4}));
  // Four doubles: A.x, A.y, B.x, B.y.
  ASSERT_EQ(w.Dimensione(), 32u);
  LettoreBinario r(w.Dati());
  const cSegmento s = LeggiSegmento(r);
  EXPECT_TRUE(r.Ok());
  AttesoPunto(s.A, 1, 2, 0);
  AttesoPunto(s.B, 3, 4, 0);
}

TEST(Segmento, DisegnaUnaLineaInScala) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  cSegmento({1, 2}, {3, -4}).Disegna(&dc, 100);
  const auto linee = canvas.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_EQ(linee.size(), 1u);
  ASSERT_EQ(linee[0].punti.size(), 2u);
  // Coordinates are multiplied by the scale and y keeps its sign, so -4 becomes -400 without any
  // flip.
  EXPECT_EQ(linee[0].punti[0].x, 100);
  EXPECT_EQ(linee[0].punti[0].y, 200);
  EXPECT_EQ(linee[0].punti[1].x, 300);
  EXPECT_EQ(linee[0].punti[1].y, -400);
}

}  // namespace SPAZIO_PROVA
}  // namespace
