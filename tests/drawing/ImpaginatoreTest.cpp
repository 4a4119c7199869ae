/*
 * Checks how drawings are laid out on pages: automatic placement, centring, lookup and removal.
 * Heights run from 0 at the top edge of a page down to negative values, and a drawing's place is
 * its own extents shifted by posizione. Pages are numbered from 0, and -1 marks a drawing not yet
 * placed. The tests fill the list of drawings directly and then read back positions, page numbers
 * and the page count.
 */
#include "drawing/Impaginatore.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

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

  // Drops the drawings alone: the page count and the captions stay. Azzera below clears those too,
  // but keeps the scale at 50.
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

// A drawing whose extents run from y = ymax down to ymin, 100 units wide.
DISEGNO_PAGINA Disegno(double ymax, double ymin, int pagina = -1, double x = 0.0) {
  DISEGNO_PAGINA d;
  d.estensione = TQVRect(x, ymax, x + 100, ymin);
  d.pagina = pagina;
  return d;
}

double Alto(const DISEGNO_PAGINA& d) { return IMPAGINATORE::Alto(d); }

TEST(Impaginatore, ContaPagineDallaPaginaPiuAlta) {
  IMPAGINATORE p;
  EXPECT_EQ(p.ContaPagine(), 0);
  p.disegni = {Disegno(0, -10), Disegno(0, -10)};
  EXPECT_EQ(p.ContaPagine(), 0);  // none placed
  // The count is the highest page index plus one, so pages 0 and 2 give 3 although page 1 is
  // empty; the unplaced drawing adds nothing.
  p.disegni = {Disegno(0, -10, 0), Disegno(0, -10, 2), Disegno(0, -10)};
  EXPECT_EQ(p.ContaPagine(), 3);
  EXPECT_EQ(p.numeroPagine, 3);
}

TEST(Impaginatore, ImpaginaAutomaticoRiempieLePagineInOrdine) {
  IMPAGINATORE p;
  p.spaziatura = 0.1;  // 10 units at scale 100
  p.centraOrizzontale = 0;
  p.disegni = {Disegno(0, -40), Disegno(0, -40), Disegno(0, -40)};
  // The first drawing spans -10 to -50 and the second -60 to -100. A third after another gap would
  // end at -150, so it opens page 1, at the very top with no gap.
  p.ImpaginaAutomatico(210, 100);
  EXPECT_EQ(p.disegni[0].pagina, 0);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[0]), -10);
  EXPECT_EQ(p.disegni[1].pagina, 0);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[1]), -60);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Basso(p.disegni[1]), -100);  // on the edge, still on the page
  EXPECT_EQ(p.disegni[2].pagina, 1);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[2]), 0);
  EXPECT_EQ(p.numeroPagine, 2);

  // A further drawing goes right below the last one of the last page.
  p.disegni.push_back(Disegno(0, -20));
  p.ImpaginaAutomatico(210, 100);
  EXPECT_EQ(p.disegni[3].pagina, 1);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[3]), -40);
  EXPECT_EQ(p.numeroPagine, 2);
}

// The 95 units are less than the page height of 100, yet the drawing lands on page 1 with its top
// on the edge. Page 0 holds no drawing but still counts, hence 2 pages.
TEST(Impaginatore, UnDisegnoPiuAltoDellaPaginaHaUnaPaginaTuttaSua) {
  IMPAGINATORE p;
  p.disegni = {Disegno(0, -95)};
  p.ImpaginaAutomatico(210, 100);
  EXPECT_EQ(p.disegni[0].pagina, 1);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[0]), 0);
  EXPECT_EQ(p.numeroPagine, 2);
}

TEST(Impaginatore, CentraturaOrizzontale) {
  IMPAGINATORE p;
  p.disegni = {Disegno(0, -10, -1, 30)};  // x from 30 to 130
  p.ImpaginaAutomatico(300, 100);
  // The extents start at 30, so centring has to set posizione.x to 70, not 100.
  EXPECT_DOUBLE_EQ(p.disegni[0].posizione.x + 30, 100);  // left edge at (300 - 100) / 2
  p.disegni[0].posizione.x = 0;
  p.CentraOrizzontale(300, 0);
  EXPECT_DOUBLE_EQ(p.disegni[0].posizione.x + 30, 100);
  p.CentraOrizzontale(300, 1);  // another page: untouched
  EXPECT_DOUBLE_EQ(p.disegni[0].posizione.x + 30, 100);
}

TEST(Impaginatore, CentraturaVerticale) {
  IMPAGINATORE p;
  p.disegni = {Disegno(0, -30, 0)};
  p.CentraVerticale(100, 0);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[0]), -35);

  // Two drawings: the outer span stays, the gaps above, between and below are shared.
  p.disegni = {Disegno(0, -20, 0), Disegno(0, -10, 0)};
  p.disegni[0].posizione.y = -50;  // 20 high, lower
  p.disegni[1].posizione.y = -5;   // 10 high, higher
  // The gaps follow the position on the page, not the order in the list: the second drawing is the
  // upper one. It ends at -27.5, the 35 of room leads to -62.5, and 17.5 is left below -82.5.
  p.CentraVerticale(100, 0);
  // Span 65 (from -5 to -70) centred: margin 17.5; the room of 35 between them.
  EXPECT_DOUBLE_EQ(Alto(p.disegni[1]), -17.5);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Basso(p.disegni[1]), -27.5);
  EXPECT_DOUBLE_EQ(Alto(p.disegni[0]), -62.5);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Basso(p.disegni[0]), -82.5);

  p.CentraVerticale(100, 3);  // an empty page: nothing moves
  EXPECT_DOUBLE_EQ(Alto(p.disegni[0]), -62.5);
}

TEST(Impaginatore, CercaVistaECercaDisegno) {
  IMPAGINATORE p;
  EXPECT_EQ(p.CercaVista(1, 0), -1);
  p.disegni = {Disegno(0, -50, 0), Disegno(0, -50, 1)};
  p.disegni[0].vista = 3;
  p.disegni[0].combinazione = 2;
  p.disegni[0].attivo = 0;
  p.disegni[1].vista = 3;
  p.disegni[1].combinazione = 2;
  EXPECT_EQ(p.CercaVista(3, 2), 1);  // the inactive one is skipped
  EXPECT_EQ(p.CercaVista(3, 1), -1);

  p.disegni[1].posizione = PointR(10, -20);  // on page 1: x 10..110, y -20..-70
  EXPECT_EQ(p.CercaDisegno(50, -40, 1), 1);
  // Page 0 finds its drawing even though it is inactive, unlike CercaVista.
  EXPECT_EQ(p.CercaDisegno(50, -40, 0), 0);
  EXPECT_EQ(p.CercaDisegno(5, -40, 1), -1);
  EXPECT_EQ(p.CercaDisegno(50, -80, 1), -1);
}

TEST(Impaginatore, RimuoviDisegno) {
  IMPAGINATORE p;
  p.disegni = {Disegno(0, -10, 0), Disegno(0, -20, 1)};
  p.RimuoviDisegno(0);
  ASSERT_EQ(p.NumeroDisegni(), 1);
  EXPECT_EQ(p.disegni[0].pagina, 1);
  // The remaining drawing has moved to index 0 and kept its page number, so the same index removes
  // it.
  p.RimuoviDisegno(0);
  EXPECT_EQ(p.NumeroDisegni(), 0);
  p.disegni.push_back(Disegno(0, -10));
  EXPECT_EQ(p.NumeroDisegni(), 1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
