/*
 * Checks how a polyline treats its points: y read as a function of x, appends and edits, searches,
 * extremes, copies, the binary form and drawing. Most polylines come from one helper that takes a
 * braced list. Stored bytes go from a writer through memory to a reader, and drawings go through a
 * context to a recording canvas, whose strokes and pens are then compared with hand-worked values.
 */
#include "geometry/Polilinea.h"

#include <gtest/gtest.h>

#include "platform/FlussoBinario.h"
#include "geometry/LPointR.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

// The array constructor keeps the points as given, so tests can build shapes that go back in x,
// which Aggiungi refuses when its flag is set.
cPolilinea Da(std::initializer_list<PointR> punti) {
  const std::vector<PointR> v(punti);
  return cPolilinea(v.data(), static_cast<int>(v.size()));
}

// Past either end the end segment is extended: (0, 0)-(10, 10) read at 12 gives 12. A vertical end
// segment cannot be extended, so its outer y is held with slope 0, as the 5 at x = -1 for (0, 5),
// (0, 0), (4, 4).
TEST(Polilinea, InterpolaYComeFunzione) {
  const struct {
    const char* nome;
    cPolilinea pol;
    double x, y;
    // Index in stored order, whatever the direction, and -1 with fewer than two points. At an
    // inner vertex of a line running towards +x the later segment is expected.
    int tratto;
    // Taken as dy/dx, so it does not change with the direction: (4, 0) to (2, 2) gives 2 / -2 =
    // -1.
    double pendenza;
  } casi[] = {
      {"dentro", Da({{0, 0}, {10, 10}}), 5, 5, 0, 1},
      {"prolungata prima dell'inizio", Da({{0, 0}, {10, 10}}), -2, -2, 0, 1},
      {"prolungata dopo la fine", Da({{0, 0}, {10, 10}}), 12, 12, 0, 1},
      {"verso -x, dentro", Da({{10, 10}, {0, 0}}), 5, 5, 0, 1},
      {"verso -x, prima", Da({{10, 10}, {0, 0}}), -2, -2, 0, 1},
      {"verso -x, dopo", Da({{10, 10}, {0, 0}}), 12, 12, 0, 1},
      {"spezzata, secondo tratto", Da({{0, 0}, {2, 2}, {4, 0}, {6, 0}}), 3, 1, 1, -1},
      {"spezzata, sul vertice", Da({{0, 0}, {2, 2}, {4, 0}, {6, 0}}), 2, 2, 1, -1},
      {"spezzata, oltre la fine", Da({{0, 0}, {2, 2}, {4, 0}, {6, 1}}), 8, 2, 2, 0.5},
      {"spezzata verso -x", Da({{6, 1}, {4, 0}, {2, 2}, {0, 0}}), 3, 1, 1, -1},
      {"spezzata verso -x, prima", Da({{6, 1}, {4, 0}, {2, 2}, {0, 0}}), -1, -1, 2, 1},
      // Ten-thousandths rounded: 10.00004 is the end abscissa, so the end
      // segment is extended rather than searched.
      {"fine arrotondata", Da({{0, 0}, {10, 10}, {20, 10}}), 20.00004, 10, 1, 0},
      {"tratto verticale interno", Da({{0, 0}, {2, 0}, {2, 3}, {4, 3}}), 2, 3, 2, 0},
      {"tratto verticale in testa", Da({{0, 5}, {0, 0}, {4, 4}}), -1, 5, 0, 0},
      {"tratto verticale in coda", Da({{0, 0}, {4, 4}, {4, 9}}), 6, 9, 1, 0},
      {"verso -x, tratto verticale in testa", Da({{4, 9}, {4, 4}, {0, 0}}), 6, 9, 0, 0},
      // Read towards -x, the segment that goes back holds x.
      {"avanti e indietro", Da({{0, 0}, {4, 4}, {2, 6}}), 3, 5, 1, -1},
      {"avanti e indietro, tratto in avanti", Da({{0, 0}, {4, 4}, {2, 6}}), 1, 1, 0, 1},
      {"un punto", Da({{1, 7}}), 3, 7, -1, 0},
      {"vuota", cPolilinea(), 3, 0, -1, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // 99 matches no expected result, so an output left unset fails even where 0 or -1 is due.
    int tratto = 99;
    double pendenza = 99;
    EXPECT_NEAR(c.pol.InterpolaY(c.x, &tratto, &pendenza), c.y, 1e-9);
    EXPECT_EQ(tratto, c.tratto);
    EXPECT_NEAR(pendenza, c.pendenza, 1e-12);
    EXPECT_NEAR(c.pol.InterpolaY(c.x), c.y, 1e-9);
  }
}

TEST(Polilinea, AggiungiRifiutaDoppiERitorniInX) {
  // Aggiungi returns the new count, or 0 for a refused point, which is not stored.
  cPolilinea p;
  EXPECT_EQ(p.Aggiungi({1, 0}, 1), 1);
  EXPECT_EQ(p.Aggiungi({1, 1e-9}, 0), 0);          // coincides
  // In whole millimetres 0.9994 is 999 against 1000, a step back; 0.9996 is 1000 and passes.
  EXPECT_EQ(p.Aggiungi({1 - 0.0006, 1}, 1), 0);    // 0.6 mm back
  EXPECT_EQ(p.Aggiungi({1 - 0.0004, 1}, 1), 2);    // 0.4 mm back rounds to the same mm
  EXPECT_EQ(p.Aggiungi({-5, 1}, 0), 3);            // no check without the flag
  EXPECT_EQ(p.NumeroPunti(), 3);
}

TEST(Polilinea, CercaDaiDueCapi) {
  const cPolilinea p = Da({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.Cerca({double(i), 0}), i);
  EXPECT_EQ(p.Cerca({2, 1e-7}), -1);
  // A repeated point: the end reached first wins (index 0 before index 3).
  EXPECT_EQ(Da({{9, 9}, {1, 0}, {2, 0}, {9, 9}}).Cerca({9, 9}), 0);
  // Index 3 is reached on the first step inwards and index 1 on the second, so the later copy is
  // found.
  EXPECT_EQ(Da({{1, 0}, {9, 9}, {2, 0}, {9, 9}}).Cerca({9, 9}), 3);
}

TEST(Polilinea, EstremiEMonotonia) {
  const cPolilinea p = Da({{3, 1}, {-1, 5}, {3, 7}, {-1, 0}});
  // Each extreme abscissa occurs twice, and the first point that has it is returned.
  EXPECT_EQ(p.PuntoMinX(), PointR(-1, 5));
  EXPECT_EQ(p.PuntoMaxX(), PointR(3, 1));
  EXPECT_EQ(p.Massimo(), PointR(3, 7));
  EXPECT_EQ(cPolilinea().Massimo(), PointR(-1e20, -1e20));

  const struct {
    cPolilinea pol;
    // suY compares y instead of x, and nonStretta lets equal neighbours pass. At 1e-4, 0.99996
    // becomes 1.0000 and equals the point before, while 0.9999 stays below it.
    int suY, nonStretta;
    bool atteso;
  } casi[] = {
      {Da({{0, 0}, {1, 0}, {1.00004, 0}}), 0, 0, false},  // equal at 1e-4
      {Da({{0, 0}, {1, 0}, {1.00004, 0}}), 0, 1, true},
      {Da({{0, 0}, {1, 0}, {0.99996, 0}}), 0, 1, true},  // the step back rounds away
      {Da({{0, 0}, {1, 0}, {0.9999, 0}}), 0, 1, false},
      {Da({{0, 0}, {0, 1}, {0, 2}}), 1, 0, true},
      {Da({{0, 0}}), 0, 0, true},
  };
  for (const auto& c : casi) EXPECT_EQ(c.pol.Monotona(c.suY, c.nonStretta), c.atteso);
}

TEST(Polilinea, ModificheDeiPunti) {
  cPolilinea p = Da({{0, 0}, {2, 0}});
  EXPECT_EQ(p.Inserisci(1, {1, 1}), 3);
  EXPECT_EQ(*p[1], PointR(1, 1));
  EXPECT_EQ(p.Inserisci(99, {3, 3}), 4);
  EXPECT_EQ(*p.UltimoPunto(), PointR(3, 3));
  p.InvertiVerso();
  EXPECT_EQ(*p[0], PointR(3, 3));
  // An index out of range removes nothing, and the unchanged count comes back.
  EXPECT_EQ(p.Rimuovi(7), 4);
  EXPECT_EQ(p.Rimuovi(0), 3);
  EXPECT_EQ(p.Rimuovi(0), 2);
  EXPECT_EQ(p.Rimuovi(0), 1);
  EXPECT_EQ(p.Rimuovi(0), 0);
  EXPECT_TRUE(p.Vuota());
  // The result is a unit vector: 3 / 5 and 4 / 5.
  const PointR d = Da({{0, 0}, {3, 4}}).DirezioneTratto(0);
  EXPECT_DOUBLE_EQ(d.x, 0.6);
  EXPECT_DOUBLE_EQ(d.y, 0.8);
}

TEST(Polilinea, ContienePunto) {
  const cPolilinea p = Da({{0, 0}, {2, 0}, {2, 2}});
  EXPECT_TRUE(p.ContienePunto({1, 0}));
  EXPECT_TRUE(p.ContienePunto({2, 1.5}));
  EXPECT_FALSE(p.ContienePunto({1, 1}));  // on the missing closing side
  // One point makes no segment, so not even that point is contained.
  EXPECT_FALSE(Da({{0, 0}}).ContienePunto({0, 0}));
}

TEST(Polilinea, CopiaEAssegnazioneDellEvidenziata) {
  cPolilinea a = Da({{0, 0}, {1, 1}});
  a.evidenziata = 1;
  const cPolilinea copia(a);
  // The copy constructor clears the highlight, while the assignment below carries it over.
  EXPECT_EQ(copia.evidenziata, 0);
  EXPECT_EQ(copia.NumeroPunti(), 2);
  cPolilinea assegnata = Da({{5, 5}, {6, 6}, {7, 7}});
  assegnata = a;
  EXPECT_EQ(assegnata.evidenziata, 1);
  ASSERT_EQ(assegnata.NumeroPunti(), 2);
  EXPECT_EQ(*assegnata[1], PointR(1, 1));

  LPointR l;
  l.Aggiungi(1, 2);
  l.Aggiungi(3, 4);
  const cPolilinea daLista(l);
  EXPECT_EQ(daLista.NumeroPunti(), 2);
  EXPECT_EQ(*daLista[1], PointR(3, 4));
}

TEST(Polilinea, FormaBinaria) {
  cPolilinea p = Da({{1, 2}, {3, 4}});
  p.evidenziata = 1;
  ScrittoreBinario w;
  EXPECT_EQ(p.Scrivi(w), 1);
  // A 4-byte count, then two 8-byte doubles a point: 36 bytes.
  ASSERT_EQ(w.Dimensione(), 4u + 2 * 16);
  EXPECT_EQ(w.Dati()[0], 2);

  cPolilinea letta;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(letta.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(letta.evidenziata, 0);  // not stored
  ASSERT_EQ(letta.NumeroPunti(), 2);
  EXPECT_EQ(*letta[1], PointR(3, 4));

  // A count the bytes cannot hold, and a truncated point: refused, polyline kept.
  const struct {
    const char* nome;
    std::vector<uint8_t> dati;
  } guasti[] = {
      {"conteggio enorme", [] {
         ScrittoreBinario g;
         // This count would need 16,000,000 bytes and only 16 follow.
         g.Int(1000000);
         g.Double(1);
         g.Double(2);
         return g.Dati();
       }()},
      {"conteggio negativo", [] {
         ScrittoreBinario g;
         g.Int(-1);
         return g.Dati();
       }()},
      {"punto troncato", std::vector<uint8_t>(w.Dati().begin(), w.Dati().end() - 1)},
  };
  for (const auto& g : guasti) {
    SCOPED_TRACE(g.nome);
    // Three points against the two that the truncated data announces, so a target changed before
    // the failure would show in its count.
    cPolilinea intatta = Da({{9, 9}, {8, 8}, {7, 7}});
    LettoreBinario rg(g.dati);
    EXPECT_FALSE(intatta.Leggi(rg));
    EXPECT_EQ(intatta.NumeroPunti(), 3);
  }

  // An empty polyline is its count alone.
  ScrittoreBinario vuota;
  cPolilinea().Scrivi(vuota);
  EXPECT_EQ(vuota.Dimensione(), 4u);
}

TEST(Polilinea, DisegnaLineaApertaConLaPennaGiusta) {
  TCanvasRegistrato canvas;
  canvas.Pen = {clBlue, 3, psDash};
  QV_Dxf dc(&canvas);
  cPolilinea p = Da({{0, 0}, {1, 0}, {1, 2}});

  p.Disegna(&dc, 10);
  p.evidenziata = 1;
  p.Disegna(&dc, 10);
  const TPen verde{clGreen, 2, psSolid};
  const TBrush pieno{clYellow, bsCross};
  p.evidenziata = 0;
  p.Disegna(&dc, 10, &verde, &pieno);
  cPolilinea().Disegna(&dc, 10);

  const auto linee = canvas.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_EQ(linee.size(), 3u);
  ASSERT_EQ(linee[0].punti.size(), 3u);  // open: no closing stroke
  EXPECT_EQ(linee[0].punti[2].x, 10);
  EXPECT_EQ(linee[0].punti[2].y, 20);
  EXPECT_EQ(linee[0].pen.Color, clBlue);
  EXPECT_EQ(linee[0].pen.Width, 3);
  EXPECT_EQ(linee[0].pen.Style, psDash);
  EXPECT_EQ(linee[1].pen.Color, clRed);  // highlighted, same width and style
  EXPECT_EQ(linee[1].pen.Width, 3);
  EXPECT_EQ(linee[2].pen.Color, clGreen);
  EXPECT_EQ(linee[2].pen.Width, 2);
  // The given pen stays the context's own, the highlight does not; the
  // given brush stays.
  EXPECT_EQ(canvas.Pen.Color, clGreen);
  EXPECT_EQ(canvas.Brush.Color, clYellow);
  EXPECT_EQ(canvas.Brush.Style, bsCross);
}

TEST(PolilineaDisegno, ConOrigine) {
  cPolilinea p;
  p.Inserisci(0, PointR(0, 0));
  p.Inserisci(1, PointR(1, 2));
  TCanvasRegistrato c;
  QV_Dxf dc(&c);
  // Scaling comes first and the origin is added in canvas units: (1, 2) gives 10 + 100 = 110 and
  // -5 + 200 = 195.
  p.Disegna(&dc, 100, PointR(10, -5));
  const auto l = c.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_DOUBLE_EQ(l[0].punti[0].x, 10);
  EXPECT_DOUBLE_EQ(l[0].punti[0].y, -5);
  EXPECT_DOUBLE_EQ(l[0].punti[1].x, 110);
  EXPECT_DOUBLE_EQ(l[0].punti[1].y, 195);
}

}  // namespace SPAZIO_PROVA
}  // namespace
