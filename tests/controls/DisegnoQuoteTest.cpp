/*
 * Draws dimension chains on a recording canvas and checks what was recorded: the texts with their
 * anchors, the number and place of the line pieces, and the state left behind. DisegnaQuote
 * receives the canvas through a QV_Dxf and returns how many texts it wrote, which is compared with
 * the recording. Bad sides, empty chains and a null device are tried as well.
 */
#include "controls/DisegnoQuote.h"

#include <gtest/gtest.h>

#include "platform/CanvasRegistrato.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

struct Testo {
  std::string testo;
  double x, y;
  int allineamento;
  int escapement;
  bool operator==(const Testo&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Testo& t) {
  return o << "{" << t.testo << " @" << t.x << "," << t.y << " a" << t.allineamento << " e" << t.escapement << "}";
}

// Takes the escapement from the font recorded with the text, not from the canvas, whose font may
// have been turned back by the time the chain is finished.
std::vector<Testo> Testi(const TCanvasRegistrato& c) {
  std::vector<Testo> r;
  for (const auto& p : c.DiTipo(Tipo::Testo))
    r.push_back({p.testo.testo, p.testo.ancora.x, p.testo.ancora.y, p.testo.allineamento, p.font.Escapement});
  return r;
}

// The font is measured by the estimate: height -20 is 22 high, 11.12 a character.
TEST(DisegnoQuote, CateneOrizzontaliEVerticali) {
  TFont font;
  font.Height = -20;
  const PointR orizzontali[3] = {{300, 7}, {0, 3}, {300, 9}};  // unsorted, two at the same x
  // The stretches are 30 along x and 20 along y, both shorter than a four-character text of about
  // 44.5, so the text has to be turned across the chain.
  const PointR verticali[2] = {{40, 20}, {10, 0}};
  // Lengths are read from these points while the drawing stays on the others: 1000 gives "10.00",
  // still centred at x = 150.
  const PointR misure[2] = {{0, 0}, {1000, 0}};
  struct Caso {
    const char* nome;
    const PointR* punti;
    int n;
    int orientamento;
    TipoUnita tipo;
    int decimali;
    PointR offset;
    int lato;
    // The length is divided by the scale, so 300 at 0.5 reads 600.
    double scala;
    int millimetri;
    const PointR* misura;
    // Along the chain a text sits at the middle of its stretch plus the offset: 150 + 100 = 250. A
    // turned text is shifted by half its height of 22, from 25 to 36 or from 10 to -1. Across the
    // chain it stands 2 away from the line at -50.
    std::vector<Testo> attesi;
    // One tick per point and one line per stretch: three points give 3 + 2 = 5, even though the
    // stretch of no length gets no text.
    size_t linee;
  } casi[] = {
      {"m, two points at the same place", orizzontali, 3, 1, LUNG1, 2, {0, 0}, 1, 1, 0, nullptr,
       {{"3.00", 150, -48, TA_CENTER | TA_BOTTOM, 0}}, 5},
      {"cm at half scale, moved", orizzontali, 2, 1, LUNG2, 0, {100, 0}, -1, 0.5, 0, nullptr,
       {{"600", 250, -48, TA_CENTER | TA_BOTTOM, 0}}, 3},
      {"mm flag on cm", orizzontali, 2, 1, LUNG2, 1, {0, 0}, 1, 1, 1, nullptr,
       {{"30.0", 150, -48, TA_CENTER | TA_BOTTOM, 0}}, 3},
      {"measured elsewhere", orizzontali, 2, 1, LUNG1, 2, {0, 0}, 1, 1, 0, misure,
       {{"10.00", 150, -48, TA_CENTER | TA_BOTTOM, 0}}, 3},
      {"vertical, text wider than the stretch", verticali, 2, 0, LUNG2, 1, {0, 0}, 1, 1, 0, nullptr,
       {{"20.0", -52, -1, TA_BOTTOM | TA_RIGHT, 0}}, 3},
      {"horizontal, text wider than the stretch", verticali, 2, 1, LUNG2, 1, {0, 0}, 1, 1, 0, nullptr,
       {{"30.0", 36, -48, TA_BOTTOM | TA_LEFT, -900}}, 3},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    TCanvasRegistrato canvas;
    QV_Dxf dc(&canvas);
    const int n = DisegnaQuote(&dc, k.punti, k.n, k.orientamento, -50, k.tipo, k.decimali, &font, k.offset, k.lato,
                               k.scala, k.millimetri, k.misura);
    EXPECT_EQ(n, static_cast<int>(k.attesi.size()));
    EXPECT_EQ(Testi(canvas), k.attesi);
    EXPECT_EQ(canvas.DiTipo(Tipo::Linee).size(), k.linee);
    // Afterwards: the chain's font and alignment, the main layer.
    EXPECT_EQ(canvas.GetTextAlign(), TA_CENTER | TA_BOTTOM);
    // A text turned to fit must not leave its own angle behind: the wide horizontal case writes at
    // -900 and ends at 0, the vertical one writes at 0 and ends at -900.
    EXPECT_EQ(canvas.Font.Escapement, k.orientamento == 1 ? 0 : -900 * k.lato);
    EXPECT_EQ(LayerDxf.Corrente, LAYER_PRINCIPALE);
  }
}

TEST(DisegnoQuote, TaccheELineaSullaCoordinataDellaCatena) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  const PointR p[2] = {{10, 0}, {40, 0}};
  DisegnaQuote(&dc, p, 2, 0, 100, LUNG2, 0, nullptr, PointR(0, 0), 1, 1, 0);
  const auto linee = canvas.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 3u);
  // Vertical chain on x = 100, sorted by y: ticks across it, the line along it.
  const double attesi[3][4] = {{95, 0, 105, 0}, {100, 0, 100, 0}, {95, 0, 105, 0}};
  // Pieces come in the order tick, line, tick. A tick reaches 5 to either side of the chain, from
  // 95 to 105, while the line keeps x = 100 at both ends.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(linee[i].punti[0].x, attesi[i][0]) << i;
    EXPECT_DOUBLE_EQ(linee[i].punti[1].x, attesi[i][2]) << i;
  }
  EXPECT_EQ(canvas.Testi().size(), 0u);  // both at y = 0: no length along the chain
}

TEST(DisegnoQuote, LatoSbagliatoSegnalatoEDisegnoCompleto) {
  MessaggiRegistrati messaggi;
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  const PointR p[2] = {{0, 0}, {0, 300}};
  // A side of 0 is neither 1 nor -1: one message is shown, yet the 300 long stretch still gets its
  // text and the call returns 1.
  EXPECT_EQ(DisegnaQuote(&dc, p, 2, 0, 0, LUNG1, 2, nullptr, PointR(0, 0), 0, 1, 0), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Errore : Quota linea");
  EXPECT_EQ(DisegnaQuote(&dc, p, 0, 0, 0, LUNG1, 2, nullptr, PointR(0, 0), 1, 1, 0), 0);
  EXPECT_EQ(DisegnaQuote(nullptr, p, 2, 0, 0, LUNG1, 2, nullptr, PointR(0, 0), 1, 1, 0), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
