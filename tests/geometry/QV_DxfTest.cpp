/*
 * Checks what the drawing context sends to its canvas and, in DXF mode, to the file it has opened.
 * The fixture's drawing helper opens a file in a temporary folder, runs the drawing, closes it and
 * parses the text into code and value pairs, then into entities. Tests look at those entities and,
 * apart from them, at the primitives the canvas recorded. Drawing mode and layer table are global,
 * so the fixture, the mode guard and the closing calls put them back. The last tests cover a path
 * that cannot be opened, writes that fail and an exception during drawing.
 */
#include "geometry/QV_Dxf.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

#include "platform/CanvasRegistrato.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/LimiteFile.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

// The file as (group code, value) pairs; every line must end in CR LF.
struct Gruppo {
  int codice;
  std::string valore;
};

std::vector<Gruppo> Gruppi(const std::string& testo) {
  std::vector<std::string> righe;
  size_t inizio = 0;
  while (inizio < testo.size()) {
    const size_t fine = testo.find("\r\n", inizio);
    if (fine == std::string::npos) throw std::runtime_error("line without CR LF at " + std::to_string(inizio));
    righe.push_back(testo.substr(inizio, fine - inizio));
    inizio = fine + 2;
  }
  std::vector<Gruppo> g;
  // Lines pair up as code and value. stoi skips leading blanks, so the padded and the bare 0 in
  // the file give the same code; a last line without a partner is dropped.
  for (size_t i = 0; i + 1 < righe.size(); i += 2) g.push_back({std::stoi(righe[i]), righe[i + 1]});
  return g;
}

// The entities after the ENTITIES section starts: each is its groups up to the next code 0.
std::vector<std::vector<Gruppo>> Entita(const std::string& testo) {
  const auto g = Gruppi(testo);
  std::vector<std::vector<Gruppo>> e;
  bool dentro = false;
  for (size_t i = 0; i < g.size(); ++i) {
    // This pair only switches collecting on; earlier code 0 groups, from header and tables, are
    // never taken for entities.
    if (g[i].codice == 2 && g[i].valore == "ENTITIES") {
      dentro = true;
      continue;
    }
    if (!dentro) continue;
    if (g[i].codice == 0) {
      if (g[i].valore == "ENDSEC") break;
      e.push_back({g[i]});
    } else if (!e.empty()) {
      e.back().push_back(g[i]);
    }
  }
  return e;
}

// Gives the first group with the code; a missing one yields a marker text, which lets a test
// require absence, as for code 70 of an open polyline.
std::string Valore(const std::vector<Gruppo>& e, int codice) {
  for (const Gruppo& g : e)
    if (g.codice == codice) return g.valore;
  return "<assente>";
}

std::vector<std::string> Nomi(const std::vector<std::vector<Gruppo>>& e) {
  std::vector<std::string> n;
  for (const auto& x : e) n.push_back(x[0].valore);
  return n;
}

class QV_DxfTest : public ::testing::Test {
protected:
  void SetUp() override {
    ImpostaLayerDxf();
    ModoDisegno = MODO_DXF;
  }
  // Runs after a failed assertion too, so neither the mode nor the layers leak into the next test.
  void TearDown() override {
    ModoDisegno = MODO_SCHERMO;
    LiberaLayerDxf();
  }
  // Draws through a context in DXF mode and returns the file's entities.
  template <typename F>
  std::vector<std::vector<Gruppo>> Disegna(F disegno) {
    QV_Dxf dc(&canvas);
    EXPECT_TRUE(dc.ApriDxf(cartella / "d.dxf"));
    disegno(dc);
    EXPECT_TRUE(dc.ChiudiDxf());
    // Read after closing, because the drawing takes its final name only then.
    testo = LeggiTesto(cartella / "d.dxf");
    return Entita(testo);
  }
  CartellaTemporanea cartella;
  TCanvasRegistrato canvas;
  std::string testo;
};

// Header and tables, transcribed from the format the program has always written.
const char* const INTESTAZIONE =
    "  0\nSECTION\n  2\nHEADER\n  9\n$LIMMIN\n 10\n0\n 20\n0\n  9\n$LIMMAX\n 10\n0\n 20\n0\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n"
    "  0\nTABLE\n  2\nVPORT\n 70\n1\n  0\nENDTAB\n"
    "  0\nTABLE\n  2\nLTYPE\n 70\n  1\n  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n"
    " 40\n0.0\n  0\nENDTAB\n"
    "  0\nTABLE\n  2\nSTYLE\n 70\n  4\n"
    "  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n"
    "  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n"
    "  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n"
    "  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nLAYER\n 70\n16\n";

std::string Crlf(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

TEST_F(QV_DxfTest, FileVuotoConIntestazioneTabelleEStratiEsatti) {
  Disegna([](QV_Dxf&) {});
  std::string atteso = INTESTAZIONE;
  // Names and colours in table order, which is also the index given to LayerDxf.Corrente. The file
  // is compared byte by byte, so the uneven blanks of the format count.
  const char* strati[][2] = {{"PRINCIPALE", "4"}, {"TITOLI", "5"}, {"TESTO", "144"}, {"FERRI", "8"},
                             {"LINEE_QUOTA", "7"}, {"STAFFE", "96"}, {"LAYER_7", "11"}, {"LAYER_8", "12"},
                             {"PILASTRI", "32"}, {"TRAVI_ELEVAZIONE", "150"}, {"TRAVI_FONDAZIONE", "84"},
                             {"SOLAI", "161"}, {"PIASTRE", "246"}, {"PIASTRE_FONDAZIONE", "118"}, {"PARETI", "175"},
                             {"IMPALCATI", "185"}, {"ELEMENTI_SECONDARI", "15"}, {"PLINTI", "246"}, {"SEZIONE", "7"}};
  for (const auto& s : strati)
    atteso += std::string("  0\nLAYER\n  2\n") + s[0] + "\n 70\n 64\n  62\n  " + s[1] + "\n 6\nCONTINUOUS\n";
  atteso += "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(testo, Crlf(atteso));
}

TEST_F(QV_DxfTest, EntitaConLeCoordinateLogicheSulloStratoCorrente) {
  // A decimal comma from this locale would show as 2,50. setlocale returns null if the locale is
  // not installed; the test then runs in the one in force and has nothing to restore.
  const char* it = std::setlocale(LC_ALL, "it_IT.UTF-8");  // numbers keep their point all the same
  const auto e = Disegna([](QV_Dxf& dc) {
    dc.Linea(1, 2, 3, 4);
    const TPoint p[3] = {{0, 0}, {10, 0}, {10, 5}};
    dc.Polilinea(p, 2);
    dc.Polilinea(p, 0);  // one point: no entity
    dc.Poligono(p, 3);
    // Cerchio takes the corners of a box, here giving centre 2.50 and radius 2.50, and does not
    // round as CerchioCentro does.
    dc.Cerchio(0, 0, 5, 5);
    dc.CerchioCentro(10, 20, 2.5);  // radius rounded to 3
    LayerDxf.Corrente = 8;
    dc.ArcoR(PointR(0, 0), PointR(2, 2), PointR(2, 1), PointR(1, 2), 100);
  });
  if (it) std::setlocale(LC_ALL, "C");
  // Vertices and SEQEND count as entities, so e[1] opens the polyline, e[6] the polygon, e[12] and
  // e[13] are the circles and e[14] the arc.
  ASSERT_EQ(Nomi(e), (std::vector<std::string>{"LINE", "POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND",
                                               "POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "CIRCLE",
                                               "CIRCLE", "ARC"}));
  EXPECT_EQ(Valore(e[0], 8), "PRINCIPALE");
  EXPECT_EQ(Valore(e[0], 10) + Valore(e[0], 20) + Valore(e[0], 11) + Valore(e[0], 21), "1234");
  EXPECT_EQ(Valore(e[1], 66), "1");
  EXPECT_EQ(Valore(e[1], 70), "<assente>");  // open
  EXPECT_EQ(Valore(e[4], 10) + "," + Valore(e[4], 20), "10,5");
  EXPECT_EQ(Valore(e[6], 70), "1");  // closed, the first vertex once more
  EXPECT_EQ(Valore(e[10], 10) + "," + Valore(e[10], 20), "0,0");
  EXPECT_EQ(Valore(e[11], 8), "PRINCIPALE");
  EXPECT_EQ(Valore(e[12], 10) + " " + Valore(e[12], 20) + " " + Valore(e[12], 40), "2.50 2.50 2.50");
  EXPECT_EQ(Valore(e[13], 10) + " " + Valore(e[13], 20) + " " + Valore(e[13], 40), "10.00 20.00 3.00");
  // Box (0, 0)-(200, 200): from the radial at 0 degrees to the one at 90.
  EXPECT_EQ(Valore(e[14], 8), "PILASTRI");
  EXPECT_EQ(Valore(e[14], 10) + " " + Valore(e[14], 40) + " " + Valore(e[14], 50) + " " + Valore(e[14], 51),
            "100.00 100.00 0.00 90.00");
  // The canvas got the line and the polyline; a single point draws nothing there either.
  EXPECT_EQ(canvas.DiTipo(Tipo::Linee).size(), 2u);
  EXPECT_EQ(canvas.DiTipo(Tipo::Arco).size(), 1u);
}

TEST_F(QV_DxfTest, TrattiBianchiSoloSulCanvas) {
  const auto e = Disegna([this](QV_Dxf& dc) {
    canvas.Pen.Color = clWhite;
    const TPoint p[3] = {{0, 0}, {10, 0}, {10, 5}};
    dc.Linea(0, 0, 1, 1);
    dc.Polilinea(p, 2);
    dc.Poligono(p, 3);
    dc.Rettangolo(0, 0, 4, 4);
    dc.Cerchio(0, 0, 4, 4);
    dc.PolilineaDxf(p, 1);  // written whatever the pen
    dc.Testo(0, 0, "bianco", 0);
  });
  // A white pen keeps line, polyline, polygon, rectangle and circle out of the file; text and
  // PolilineaDxf do not look at it.
  EXPECT_EQ(Nomi(e), (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "SEQEND", "TEXT"}));
  // Line, polyline, polygon, circle and text make five and the rectangle two; PolilineaDxf does
  // not reach the canvas.
  EXPECT_EQ(canvas.primitive.size(), 7u);  // the rectangle twice
}

TEST_F(QV_DxfTest, TestiSulloStratoTestoOQuoteConAllineamentoERotazione) {
  struct Caso {
    // In these cases TITOLI (1) and LINEE_QUOTA (4) keep their texts, while 0, 2 and 5 send theirs
    // to TESTO.
    int strato;
    // Code 72 is 0, 1 or 2 for left, centre and right, and 73 is 3 for top and 1 for bottom or
    // baseline. The point goes in 11 and 21, and is repeated in 10 and 20 for left-aligned text
    // alone; otherwise those hold 0.
    int allineamento;
    // Tenths of a degree with the opposite sign: 450 is written as -45.00.
    int escapement;
    const char* font;
    const char* testo;
    // Expected bytes of code 1. The UTF-8 input becomes single bytes, è being hex E8. Under the
    // Symbol font f is written %%c, the DXF code for the diameter sign, and ² a double quote.
    const char* scritto;
    const char* atteso;  // layer 10 20 40 50 72 11 21 73
  } casi[] = {
      {0, TA_LEFT | TA_TOP, 0, "Arial", "abc", "abc", "TESTO 100 200 11 0.00 0 100 200 3"},
      {4, TA_CENTER | TA_BOTTOM, 0, "Arial", "1.50", "1.50", "LINEE_QUOTA 0 0 11 0.00 1 100 200 1"},
      {1, TA_RIGHT | TA_TOP, -900, "Arial", "T", "T", "TITOLI 0 0 11 90.00 2 100 200 3"},
      {2, TA_LEFT | TA_BASELINE, 450, "Arial", "x", "x", "TESTO 100 200 11 -45.00 0 100 200 1"},
      {5, TA_LEFT, 0, "Symbol", " f=30°", " %%c=30\xB0", "TESTO 100 200 11 0.00 0 100 200 3"},
      {0, TA_LEFT, 0, "Symbol", "a²", "a\"", "TESTO 100 200 11 0.00 0 100 200 3"},
      {0, TA_LEFT, 0, "Arial", "è 5 m²", "\xE8 5 m\xB2", "TESTO 100 200 11 0.00 0 100 200 3"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.testo);
    canvas.primitive.clear();
    const auto e = Disegna([&](QV_Dxf& dc) {
      LayerDxf.Corrente = k.strato;
      canvas.SetTextAlign(k.allineamento);
      canvas.Font.Escapement = k.escapement;
      canvas.Font.Name = k.font;
      canvas.Font.Height = -20;  // the estimate measures it 22 high
      dc.Testo(100, 200, k.testo, 0);
    });
    ASSERT_EQ(e.size(), 1u);
    const auto& t = e[0];
    std::string visto;
    for (int c : {8, 10, 20, 40, 50, 72, 11, 21, 73}) visto += (visto.empty() ? "" : " ") + Valore(t, c);
    EXPECT_EQ(visto, k.atteso);
    EXPECT_EQ(Valore(t, 1), k.scritto);
    EXPECT_EQ(Valore(t, 7), "Standard");
    EXPECT_EQ(LayerDxf.Corrente, k.strato);  // the layer of one text only
    EXPECT_EQ(canvas.Testi(), std::vector<std::string>{k.testo});
  }
}

TEST_F(QV_DxfTest, TestoConRiquadro) {
  canvas.Font.Height = -20;  // estimate: "ab" is 22 x 22
  const auto e = Disegna([](QV_Dxf& dc) { dc.Testo(100, 50, "ab", 1); });
  EXPECT_EQ(Nomi(e), (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND",
                                               "TEXT"}));
  // The frame takes the full width on either side of the point, 100 - 22 to 100 + 22, and the
  // height once, 50 to 50 + 22. Its first and third vertices are checked, which are opposite
  // corners.
  EXPECT_EQ(Valore(e[1], 10) + "," + Valore(e[1], 20), "78,50");
  EXPECT_EQ(Valore(e[3], 10) + "," + Valore(e[3], 20), "122,72");
}

TEST(QV_Dxf, StampanteADueColoriTracciaInNero) {
  // Black replaces the pen colour only when both hold: printer mode and a two-colour device.
  struct Caso {
    int modo;
    int colori;
    TColor tracciato;
  } casi[] = {
      {MODO_STAMPANTE, 2, clBlack},
      {MODO_STAMPANTE, -1, clRed},  // more than 256 colours is a colour printer
      {MODO_SCHERMO, 2, clRed},
  };
  for (const Caso& k : casi) {
    TCanvasRegistrato canvas(k.colori);
    ModoDisegnoTemporaneo modo(k.modo);
    QV_Dxf dc(&canvas);
    canvas.Pen.Color = clRed;
    const TPoint p[3] = {{0, 0}, {10, 0}, {10, 5}};
    dc.Poligono(p, 3);
    dc.Polilinea(p, 2);
    dc.Cerchio(0, 0, 3, 3);
    dc.Rettangolo(0, 0, 3, 3);
    dc.Linea(0, 0, 1, 1);  // lines keep their colour
    // One primitive a call: the rectangle is drawn once here, not twice as in DXF mode.
    ASSERT_EQ(canvas.primitive.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas.primitive[static_cast<size_t>(i)].pen.Color, k.tracciato) << i;
    EXPECT_EQ(canvas.primitive[4].pen.Color, clRed);
    EXPECT_EQ(canvas.Pen.Color, clRed);
  }
}

TEST(QV_Dxf, FrecceECroci) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  dc.Freccia(PointR(0, 0), PointR(1e-4, 0), 0, 100, 1, 0, nullptr, 0);  // too short
  dc.Freccia(PointR(0, 0), PointR(0.1, 0), 0, 100, 0, 1, nullptr, 0);   // under the minimum
  EXPECT_TRUE(canvas.primitive.empty());

  // 2 m long, pointing +x, moved 0.5 m to its right (down): head 0.1 m.
  dc.Freccia(PointR(0, 0), PointR(2, 0), 0, 100, 0, 0, nullptr, 0.5);
  auto linee = canvas.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 3u);
  EXPECT_DOUBLE_EQ(linee[0].punti[0].y, -50);
  EXPECT_DOUBLE_EQ(linee[0].punti[1].x, 200);
  // The head's base lies 0.1 * 100 = 10 before the tip at 200, and its corner 5 to the side of the
  // axis, from -50 to -55.
  EXPECT_DOUBLE_EQ(linee[1].punti[0].x, 190);  // barb from the head's base corner to the tip
  EXPECT_DOUBLE_EQ(linee[1].punti[0].y, -55);
  EXPECT_DOUBLE_EQ(linee[1].punti[1].x, 200);

  canvas.primitive.clear();
  // Starting from a clear brush proves that the filled heads switch it to solid; it stays solid
  // afterwards.
  canvas.Brush.Style = bsClear;
  double testa = 0.2;
  dc.Freccia(PointR(0, 0), PointR(0, 1), 1, 100, 1, 0, &testa, 0);
  const auto teste = canvas.DiTipo(Tipo::Poligono);
  ASSERT_EQ(teste.size(), 2u);
  EXPECT_EQ(teste[0].brush.Style, bsSolid);
  // 0.2 * 100 = 20 measured from the start, so the first head is the one at that end.
  EXPECT_DOUBLE_EQ(teste[0].punti[1].y, 20);  // the given head length
  EXPECT_EQ(canvas.Brush.Style, bsSolid);

  canvas.primitive.clear();
  // The 2 is the full length of each stroke: from 1 - 1 to 1 + 1, times 100, gives 0 to 200.
  dc.Croce(1, 1, 2, 100, 0);
  linee = canvas.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 2u);
  EXPECT_DOUBLE_EQ(linee[0].punti[0].y, 0);
  EXPECT_DOUBLE_EQ(linee[0].punti[1].y, 200);
  EXPECT_DOUBLE_EQ(linee[1].punti[0].x, 0);
  EXPECT_DOUBLE_EQ(linee[1].punti[1].x, 200);
}

TEST(QV_Dxf, SenzaCanvasSoloLaPolilinea) {
  CartellaTemporanea cartella;
  ModoDisegnoTemporaneo modo(MODO_DXF);
  // Without a canvas the polyline still reaches the file; the line and the framed text write
  // nothing.
  QV_Dxf dc(nullptr);
  ASSERT_TRUE(dc.ApriDxf(cartella / "p.dxf"));
  const TPoint p[2] = {{0, 0}, {5, 5}};
  dc.Polilinea(p, 1);
  dc.Linea(0, 0, 1, 1);
  dc.Testo(0, 0, "x", 1);
  ASSERT_TRUE(dc.ChiudiDxf());
  EXPECT_EQ(Nomi(Entita(LeggiTesto(cartella / "p.dxf"))),
            (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}));
  LiberaLayerDxf();
}

TEST(QV_Dxf, StratiDelProgettoOPersonalizzati) {
  ImpostaLayerDxf();
  EXPECT_EQ(LayerDxf.Numero, 19);
  EXPECT_EQ(LayerDxf.Nomi[18], "SEZIONE");
  EXPECT_EQ(*LayerDxf.Colori[2], 144);
  Lista<int> colori;
  colori.Aggiungi(1);
  colori.Aggiungi(2);
  colori.Aggiungi(3);
  const std::vector<std::string> nomi = {"A", "B"};  // fewer names than colours
  // Replaces the nineteen layers instead of adding to them. The count is the smaller of the two
  // lists, 2 names against 3 colours.
  ImpostaLayerDxf(&colori, &nomi);
  EXPECT_EQ(LayerDxf.Numero, 2);
  EXPECT_EQ(LayerDxf.Nomi, nomi);
  LiberaLayerDxf();
  EXPECT_EQ(LayerDxf.Numero, 0);
  EXPECT_TRUE(LayerDxf.Nomi.empty());
}

TEST(QV_Dxf, FileNonApribileSegnalatoENienteScritto) {
  MessaggiRegistrati messaggi;
  CartellaTemporanea cartella;
  ModoDisegnoTemporaneo modo(MODO_DXF);
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  // The folder manca does not exist, which makes the opening fail; it must not be created either.
  const auto nome = cartella / "manca" / "d.dxf";
  EXPECT_FALSE(dc.ApriDxf(nome));
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_NE(messaggi.mostrati[0].testo.find("Impossibile aprire il file DXF"), std::string::npos);
  EXPECT_NE(messaggi.mostrati[0].testo.find("d.dxf"), std::string::npos);
  // The drawing still reaches the canvas, and nothing is written anywhere.
  dc.Linea(0, 0, 1, 1);
  const TPoint p[3] = {{0, 0}, {1, 0}, {1, 1}};
  dc.Poligono(p, 3);
  dc.Testo(0, 0, "x", 0);
  EXPECT_EQ(canvas.primitive.size(), 3u);
  // Closing without an open file returns false and adds no second message.
  EXPECT_FALSE(dc.ChiudiDxf());
  EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  LiberaLayerDxf();
}

TEST(QV_Dxf, ScritturaFallitaSegnalataEVecchioDisegnoConservato) {
  MessaggiRegistrati messaggi;
  CartellaTemporanea cartella;
  const auto nome = cartella / "d.dxf";
  ScriviTesto(nome, "vecchio disegno");
  ModoDisegnoTemporaneo modo(MODO_DXF);
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  {
    // The header alone outgrows this limit: the writes themselves fail.
    LimiteDimensioneFile limite(64);
    ASSERT_TRUE(limite.Attivo());
    // Opening still succeeds. The failed writes come out at closing, as a false and a single
    // message.
    ASSERT_TRUE(dc.ApriDxf(nome));
    dc.Linea(0, 0, 1, 1);
    EXPECT_FALSE(dc.ChiudiDxf());
  }
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_NE(messaggi.mostrati[0].testo.find("non è stato salvato"), std::string::npos);
  EXPECT_FALSE(dc.DxfAperto());
  EXPECT_EQ(LeggiTesto(nome), "vecchio disegno");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.Percorso()), {}), 1);  // no temporary left
  LiberaLayerDxf();
}

TEST(QV_Dxf, ModoRipristinatoEFileParzialeRimossoSeIlDisegnoFallisce) {
  CartellaTemporanea cartella;
  ModoDisegno = MODO_SCHERMO;
  TCanvasRegistrato canvas;
  const auto nome = cartella / "d.dxf";
  const auto vecchio = cartella / "vecchio.dxf";
  ScriviTesto(vecchio, "vecchio disegno");
  // The exception skips ChiudiDxf, so the context's destructor has to drop the partial file and
  // the mode guard has to restore the mode. The existing drawing must keep its text.
  EXPECT_THROW(
      {
        ModoDisegnoTemporaneo modo(MODO_DXF);
        QV_Dxf dc(&canvas);
        dc.ApriDxf(vecchio);
        dc.Linea(0, 0, 1, 1);
        throw std::runtime_error("disegno interrotto");
      },
      std::runtime_error);
  EXPECT_EQ(LeggiTesto(vecchio), "vecchio disegno");  // an interrupted export costs nothing
  // Same interruption with no earlier file: nothing may appear under the name.
  EXPECT_THROW(
      {
        ModoDisegnoTemporaneo modo(MODO_DXF);
        QV_Dxf dc(&canvas);
        dc.ApriDxf(nome);
        dc.Linea(0, 0, 1, 1);
        throw std::runtime_error("disegno interrotto");
      },
      std::runtime_error);
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
  EXPECT_FALSE(std::filesystem::exists(nome));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.Percorso()), {}), 1);  // no temporary left
  LiberaLayerDxf();
}

}  // namespace SPAZIO_PROVA
}  // namespace
