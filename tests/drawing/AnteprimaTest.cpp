// The preview's arithmetic and the drawing of composed pages.
#include "drawing/Anteprima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "SorgenteProva.h"
#include "drawing/StampaPagine.h"
#include "platform/CanvasRegistrato.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

// An A4 sheet with a printable area of 200 x 287 mm.
CartaStampante A4() { return {200, 287, 210.0, 297.0}; }

// Restores the run's zoom step.
struct ZoomIniziale {
  ZoomIniziale() : indice(IndiceZoom) {}
  ~ZoomIniziale() { IndiceZoom = indice; }
  int indice;
};

TEST(Anteprima, UnitaDiPagina) {
  EXPECT_EQ(UnitaPagina(200, 100), 2000);
  EXPECT_EQ(UnitaPagina(287, 100), 2870);
  EXPECT_EQ(UnitaPagina(200, 2000), 40000);
  EXPECT_EQ(UnitaPagina(287, 50), 1435);
  EXPECT_EQ(UnitaPagina(287, 75), 2153);  // 2152.5 rounds up before the drawing scale
}

TEST(Anteprima, TaccheDeiRighelli) {
  // Every half centimetre of paper: 58 ticks down each side, 41 across top and bottom.
  const std::vector<TaccaRighello> t = TaccheRighello(200, 287, 2000, 2870, 100);
  ASSERT_EQ(t.size(), 2u * 58 + 2u * 41);
  auto lunghezza = [](const TaccaRighello& k) { return std::abs(k.x2 - k.x1) + std::abs(k.y2 - k.y1); };
  // Left and right edges: whole centimetres 16 units long (W div 120), halves 8.
  EXPECT_EQ(t[0].x1, 0);
  EXPECT_EQ(t[0].y1, 0);
  EXPECT_EQ(t[0].x2, 16);
  EXPECT_EQ(t[1].x1, 2000);
  EXPECT_EQ(t[1].x2, 1984);
  EXPECT_EQ(t[2].y1, -50);
  EXPECT_EQ(lunghezza(t[2]), 8);
  EXPECT_EQ(t[4].y1, -100);
  EXPECT_EQ(lunghezza(t[4]), 16);
  EXPECT_EQ(t[2 * 57].y1, -2850);
  // Top and bottom edges, pointing inwards.
  const TaccaRighello& alto = t[2 * 58 + 2 * 3];
  const TaccaRighello& basso = t[2 * 58 + 2 * 3 + 1];
  EXPECT_EQ(alto.x1, 150);
  EXPECT_EQ(alto.y2, -8);
  EXPECT_EQ(basso.y1, -2870);
  EXPECT_EQ(basso.y2, -2862);
  EXPECT_EQ(t.back().x1, 2000);
}

TEST(Anteprima, PassiDiZoom) {
  ZoomIniziale ripristino;
  IMPAGINATORE p;
  IndiceZoom = 8;  // scale 1000
  EXPECT_FALSE(DecrementaScala(p, A4()));  // 2000 would make the page 40000 units wide
  EXPECT_EQ(IndiceZoom, 8);
  EXPECT_EQ(p.scala, 100.0);
  const CartaStampante piccola{100, 150, 110.0, 160.0};
  EXPECT_TRUE(DecrementaScala(p, piccola));
  EXPECT_EQ(IndiceZoom, 9);
  EXPECT_EQ(p.scala, 2000.0);
  EXPECT_FALSE(DecrementaScala(p, piccola));  // the last step
  IndiceZoom = 1;
  EXPECT_TRUE(IncrementaScala(p));
  EXPECT_EQ(p.scala, 50.0);
  EXPECT_FALSE(IncrementaScala(p));
  EXPECT_EQ(IndiceZoom, 0);
  EXPECT_EQ(p.scala, 50.0);
}

TEST(Anteprima, FoglioNellaFinestra) {
  // Portrait: as tall as the room, below the top bar, centred across.
  LayoutAnteprima l = CalcolaLayoutAnteprima(1000, 700, 40, 20, 10, A4());
  EXPECT_EQ(l.foglio.altezza, 620);
  EXPECT_EQ(l.foglio.larghezza, 438);
  EXPECT_EQ(l.foglio.y, 50);
  EXPECT_EQ(l.foglio.x, 281);
  EXPECT_EQ(l.disegno.larghezza, 417);  // 200 of 210 mm
  EXPECT_EQ(l.disegno.altezza, 599);
  EXPECT_EQ(l.disegno.x, 291);
  // Landscape in a narrow window: as wide as the room, centred vertically.
  const CartaStampante orizzontale{287, 200, 297.0, 210.0};
  l = CalcolaLayoutAnteprima(300, 700, 0, 0, 10, orizzontale);
  EXPECT_EQ(l.foglio.larghezza, 280);
  EXPECT_EQ(l.foglio.altezza, 197);
  EXPECT_EQ(l.foglio.y, (700 - 197) / 2);
  // A narrow window never lets a portrait sheet overflow its sides.
  l = CalcolaLayoutAnteprima(200, 900, 0, 0, 10, A4());
  EXPECT_EQ(l.foglio.larghezza, 180);
  EXPECT_EQ(l.foglio.altezza, 254);
  EXPECT_EQ(CalcolaLayoutAnteprima(500, 500, 0, 0, 5, CartaStampante{}).foglio.larghezza, 0);
}

TEST(Anteprima, TestiDeiPannelli) {
  UnitaIniziali u;
  EXPECT_EQ(TestoStatoAnteprima(1, 1), "N° disegni 1 * N° pagine 1");
  EXPECT_EQ(TestoScalaAnteprima(100), "Scala 1:100");
  EXPECT_EQ(TestoScalaAnteprima(12.5), "Scala 1:12.5");
  EXPECT_EQ(TestoPosizioneAnteprima(1234, -567, 100), "X= 12.34   Y= 5.67");
  ImpostaSeparatoreDecimale(',');
  EXPECT_EQ(TestoScalaAnteprima(12.5), "Scala 1:12,5");
  EXPECT_EQ(TestoPosizioneAnteprima(50, 0, 100), "X= 0,50   Y= 0,00");
}

TEST(Anteprima, PosizioneSullaCartaENomeNellElenco) {
  DISEGNO_PAGINA d = SorgenteProva::Disegno(2, 1);
  d.estensione = TQVRect(-100, 300, 900, -500);
  d.posizione = {250, -800};
  EXPECT_DOUBLE_EQ(XCartaDisegno(d, 100), 2.5);
  EXPECT_DOUBLE_EQ(YCartaDisegno(d, 100), 5.0);  // top at -500
  ImpostaYCartaDisegno(d, 3.0, 100);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Alto(d), -300);
  ImpostaXCartaDisegno(d, 1.5, 200);
  EXPECT_DOUBLE_EQ(d.posizione.x, 300);

  const std::vector<std::string> viste{"Sezione", "Pressioni", "Stabilità"};
  EXPECT_EQ(NomeDisegnoElenco(d, nullptr), "Disegno 3");
  EXPECT_EQ(NomeDisegnoElenco(d, &viste), "Stabilità (comb 2)");
  d.combinazione = -1;
  EXPECT_EQ(NomeDisegnoElenco(d, &viste), "Stabilità");
}

TEST(Anteprima, TagliaEIncollaSullaPaginaVuota) {
  IMPAGINATORE p;
  p.disegni = {SorgenteProva::Disegno(0, 0), SorgenteProva::Disegno(1, 0)};
  p.ImpaginaAutomatico(2000, 2870);
  ASSERT_EQ(p.numeroPagine, 1);
  TagliaDisegno(p, 1);
  EXPECT_EQ(p.disegni[1].pagina, -1);
  EXPECT_EQ(p.numeroPagine, 1);
  IncollaDisegno(p, 1, 1, 300, -200);
  EXPECT_EQ(p.numeroPagine, 2);
  EXPECT_EQ(p.disegni[1].pagina, 1);
  EXPECT_DOUBLE_EQ(p.disegni[1].posizione.x, 300);
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Alto(p.disegni[1]), -200);
}

TEST(Anteprima, PagineDiUnIntervallo) {
  struct Caso {
    int pagine;
    bool intervallo;
    int da, a;
    std::vector<int> attese;
  };
  const Caso casi[] = {
      {3, false, 1, 3, {0, 1, 2}},
      {3, true, 2, 3, {1, 2}},
      {2, true, 1, 2, {0, 1}},
      {2, true, 2, 3, {1}},  // past the last page: nothing to print there
      {0, false, 1, 0, {}},
      {3, true, 3, 2, {}},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(PagineDaStampare(c.pagine, c.intervallo, c.da, c.a), c.attese)
        << c.pagine << " " << c.intervallo << " " << c.da << ".." << c.a;
}

// A pager of three drawings, one per page, each of its own combination.
IMPAGINATORE TrePagine() {
  IMPAGINATORE p;
  for (int i = 0; i < 3; ++i) {
    DISEGNO_PAGINA d = SorgenteProva::Disegno(i, i + 2, 1000, 2000);
    d.pagina = i;
    d.posizione = {100.0 * (i + 1), -50};
    p.disegni.push_back(d);
  }
  p.numeroPagine = 3;
  return p;
}

DIDASCALIA DidascaliaPagina(int pagina, const char* testo) {
  DIDASCALIA d;
  std::strcpy(d.testo, testo);
  d.vista = pagina;
  d.font.lfHeight = -40;
  std::strcpy(d.font.lfFaceName, "Arial");
  d.box = TQVRect(100, -20, 100, -20);
  return d;
}

// Pages 2 and 3 of three go on two sheets, each drawing with its own record,
// in printer mode, at its position on the page.
TEST(StampaPagine, IntervalloSuDueFogli) {
  IMPAGINATORE p = TrePagine();
  SorgenteProva s;
  TCanvasRegistrato canvas;
  int nuoviFogli = 0;
  const FoglioStampa foglio{2000, 2870, 10.0};  // ten pixels a millimetre: a pixel a page unit
  const int fogli = StampaPagine(&canvas, p, s, PagineDaStampare(3, true, 2, 3), A4(), foglio, [&] {
    ++nuoviFogli;
    return true;
  });
  EXPECT_EQ(fogli, 2);
  EXPECT_EQ(nuoviFogli, 1);
  ASSERT_EQ(s.chiamate.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    const SorgenteProva::Chiamata& c = s.chiamate[k];
    EXPECT_EQ(c.disegno.vista, static_cast<int>(k) + 1);  // the stored view, not the window's
    EXPECT_EQ(c.disegno.combinazione, static_cast<int>(k) + 3);
    EXPECT_EQ(c.modo, MODO_STAMPANTE);
    // Page units are printer pixels here, with y down on the device.
    EXPECT_EQ(c.origine.x, 100 * (static_cast<int>(k) + 2));
    EXPECT_EQ(c.origine.y, 50);
  }
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
  EXPECT_EQ(canvas.GetViewportOrgEx().x, 0);
}

// A page holding only captions shares its sheet with the next page; the
// captions print as stored.
TEST(StampaPagine, PaginaDiSoleDidascalieSulFoglioSeguente) {
  IMPAGINATORE p = TrePagine();
  p.disegni.erase(p.disegni.begin());  // page 0 keeps only its caption
  p.didascalie.Aggiungi(DidascaliaPagina(0, "Titolo _SCALA"));
  p.didascalie.Aggiungi(DidascaliaPagina(2, "Ultima"));
  SorgenteProva s;
  TCanvasRegistrato canvas;
  int nuoviFogli = 0;
  const int fogli = StampaPagine(&canvas, p, s, PagineDaStampare(3, false, 0, 0), A4(), {2000, 2870, 10.0}, [&] {
    ++nuoviFogli;
    return true;
  });
  EXPECT_EQ(fogli, 2);
  EXPECT_EQ(nuoviFogli, 1);
  const std::vector<std::string> testi = canvas.Testi();
  EXPECT_NE(std::find(testi.begin(), testi.end(), "Titolo _SCALA"), testi.end());
  EXPECT_NE(std::find(testi.begin(), testi.end(), "Ultima"), testi.end());

  // Nothing to print: no sheet. A printer that cannot go on stops the job.
  EXPECT_EQ(StampaPagine(&canvas, p, s, {}, A4(), {2000, 2870, 10.0}, nullptr), 0);
  p = TrePagine();
  EXPECT_EQ(StampaPagine(&canvas, p, s, {0, 1, 2}, A4(), {2000, 2870, 10.0}, [] { return false; }), -1);
}

// A printed page keeps the pager's scale on any sheet: two drawings 1000
// page units apart, 100 mm of paper at 1:100 (ten units a millimetre), are
// 100 mm apart on every sheet, the page centred on it. A sheet smaller than
// the page is named before printing.
TEST(StampaPagine, LaScalaNonCambiaColFoglio) {
  IMPAGINATORE p;
  for (const double x : {100.0, 1100.0}) {
    DISEGNO_PAGINA d = SorgenteProva::Disegno(1, 0, 500, 500);
    d.pagina = 0;
    d.posizione = {x, -50};
    p.disegni.push_back(d);
  }
  p.numeroPagine = 1;
  const double dpi600 = 600 / 25.4;
  const struct Caso {
    const char* nome;
    FoglioStampa foglio;
    int distanzaPixel;  // 100 mm on the sheet
    TPoint primo;       // the first drawing's origin
    bool avviso;
  } casi[] = {
      {"lo stesso A4", {2000, 2870, 10.0}, 1000, {100, 50}, false},
      {"A4 a 600 dpi", {4724, 6780, dpi600}, 2362, {236, 118}, false},
      // (2870 - 2000) / 2 and (4100 - 2870) / 2 of margin all round.
      {"A3", {2870, 4100, 10.0}, 1000, {535, 665}, false},
      {"margini laterali di 30 mm", {1500, 2870, 10.0}, 1000, {-150, 50}, true},
      {"A4 orizzontale", {2870, 2000, 10.0}, 1000, {535, -385}, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SorgenteProva s;
    TCanvasRegistrato canvas;
    EXPECT_EQ(StampaPagine(&canvas, p, s, {0}, A4(), c.foglio, nullptr), 1);
    ASSERT_EQ(s.chiamate.size(), 2u);
    EXPECT_NEAR(s.chiamate[1].origine.x - s.chiamate[0].origine.x, c.distanzaPixel, 1);
    EXPECT_NEAR(s.chiamate[0].origine.x, c.primo.x, 1);
    EXPECT_NEAR(s.chiamate[0].origine.y, c.primo.y, 1);
    EXPECT_EQ(!AvvisoFoglioPiccolo(A4(), p.scala, c.foglio).empty(), c.avviso);
  }
  EXPECT_EQ(AvvisoFoglioPiccolo(A4(), 100, {1500, 2870, 10.0}),
            "La pagina dell'anteprima (200 x 287 mm) non entra nell'area stampabile del foglio scelto "
            "(150 x 287 mm): la stampa resta in scala 1:100 e sarà tagliata ai bordi.\nStampare comunque?");
}

// The preview's page on a panel as large as the page: rulers, then the
// drawings of the page only.
TEST(StampaPagine, PaginaDellAnteprima) {
  IMPAGINATORE p = TrePagine();
  SorgenteProva s;
  TCanvasRegistrato canvas;
  DisegnaPaginaAnteprima(&canvas, p, s, 1, A4(), 2000, 2870);
  ASSERT_EQ(s.chiamate.size(), 1u);
  EXPECT_EQ(s.chiamate[0].disegno.combinazione, 3);
  const auto linee = canvas.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_GE(linee.size(), 198u);
  // The tick of 1 cm down the left edge: 16 units long, 100 units below the top.
  const auto& tacca = linee[4].punti;
  EXPECT_DOUBLE_EQ(tacca[0].x, 0);
  EXPECT_DOUBLE_EQ(tacca[0].y, 100);
  EXPECT_DOUBLE_EQ(tacca[1].x, 16);
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);

  // A panel pixel back to page units.
  const TPoint q = PuntoPaginaAnteprima(200, 100, A4(), 100, 400, 574);
  EXPECT_EQ(q.x, 1000);
  EXPECT_EQ(q.y, -500);
}

}  // namespace SPAZIO_PROVA
}  // namespace
