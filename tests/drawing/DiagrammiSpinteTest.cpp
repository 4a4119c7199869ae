#include "drawing/DiagrammiSpinte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SezioneRegistrata.h"
#include "model/RisultatiSpintaValori.h"

namespace {
namespace SPAZIO_PROVA {

using prova::SezioneRegistrata;
using Primitiva = TCanvasRegistrato::Primitiva;

constexpr double S = 1500, DS = 600;  // thrusts of the combination, kg

class DiagrammiSpinte : public SezioneRegistrata {
protected:
  void SetUp() override {
    SezioneRegistrata::SetUp();
    // The back of the block from its top to the foundation, and the facing.
    const double alto = TerraArmata.contorno.Massimo().y, basso = TerraArmata.contorno.Minimo().y;
    const double x = TerraArmata.contorno.Massimo().x;
    PoligoniSpinta.LineaPressioniTotali = cPoligono();
    PoligoniSpinta.LineaPressioniTotali.AggiungiVertice(PointR(x, alto), 0);
    PoligoniSpinta.LineaPressioniTotali.AggiungiVertice(PointR(x, basso), 0);
    PoligoniSpinta.LineaPressioni = cPoligono();
    PoligoniSpinta.LineaPressioni.AggiungiVertice(PointR(-3, alto), 0);
    PoligoniSpinta.LineaPressioni.AggiungiVertice(PointR(-3, basso), 0);
    RisultatiSpinta r;
    r.S = S;
    r.puntoS = PointR(x, basso + 1.2);
    r.deltaS = DS;
    r.puntoDeltaS = PointR(x, basso + 2.0);
    r.valori360[2] = 2.0;  // water height over the foundation
    Spinte = {r};
    // The ordinates of the points are taken from the top of the back.
    punti.AggiungiVertice(PointR(0, 0), 0);
    punti.AggiungiVertice(PointR(0, -2), 0);
    punti.AggiungiVertice(PointR(0, basso - alto), 0);
    c.primitive.clear();
  }

  std::vector<Primitiva> Con(TColor colore, TBrushStyle stile) const {
    std::vector<Primitiva> r;
    for (const Primitiva& p : c.DiTipo(Tipo::Poligono))
      if (p.brush.Style == stile && (stile != bsSolid || p.brush.Color == colore)) r.push_back(p);
    return r;
  }
  static double MassimoX(const Primitiva& p) {
    double m = -1e20;
    for (const PuntoD& q : p.punti) m = std::max(m, q.x);
    return m;
  }
  static double MinimoX(const Primitiva& p) {
    double m = 1e20;
    for (const PuntoD& q : p.punti) m = std::min(m, q.x);
    return m;
  }
  bool HaTesto(const std::string& inizio) const {
    for (const std::string& t : c.Testi())
      if (t.rfind(inizio, 0) == 0) return true;
    return false;
  }

  cPoligono punti;
  double statici[3] = {0, 1000, 2000};
  double sismici[3] = {500, 500, 500};
};

TEST(Risultante, DiagrammiNoti) {
  const double y[3] = {0, -1, -3};
  struct Caso {
    double valori[3];
    int n;
    double forza, ordinata;
  } casi[] = {
      {{10, 10, 10}, 3, 30, -1.5},         // uniform: the middle
      {{0, 10, 30}, 3, 5 + 40, 0},         // growing: filled below
      {{0, 0, 0}, 3, 0, 0},                // nothing: the first ordinate
      {{7, 0, 0}, 1, 0, 0},                // one point has no length
  };
  // Growing: 5 at -2/3 and 40 over [-1, -3] with its centre 1 + 2 * (10 + 60) / 120 below -1.
  casi[1].ordinata = (5 * (-2.0 / 3) + 40 * (-1 - 2.0 * (10 + 60) / 120)) / 45;
  for (const Caso& k : casi) {
    const RisultanteDiagramma r = Risultante(k.valori, y, k.n);
    EXPECT_NEAR(r.forza, k.forza, 1e-9);
    EXPECT_NEAR(r.ordinata, k.ordinata, 1e-9);
  }
}

TEST_F(DiagrammiSpinte, StaticoAcquaESismicoInFila) {
  const TPen penna = *dc.Pen;
  const TBrush pennello = *dc.Brush;
  DisegnaDiagrammaSpinte(&dc, 0, 3, statici, sismici, punti);

  const double x0 = (TerraArmata.contorno.Massimo().x + 0.25) * ScalaDisegno;
  const auto statico = Con(0x8080E6, bsSolid), acqua = Con(0xFFDCB4, bsSolid), sismico = Con(0xB0FFB0, bsSolid);
  ASSERT_EQ(statico.size(), 1u);
  ASSERT_EQ(acqua.size(), 1u);
  ASSERT_EQ(sismico.size(), 1u);
  EXPECT_EQ(Con(clBlack, bsHorizontal).size(), 3u);  // each hatched over its fill
  // The largest static value is drawn 2 m wide from x0.
  EXPECT_NEAR(MinimoX(statico[0]), x0, 1e-6);
  EXPECT_NEAR(MassimoX(statico[0]), x0 + LARGHEZZA_DIAGRAMMA, 1e-6);
  // Water, then seismic, each to the right of the one before; the water
  // triangle at the same scale: 2000 kg/mq of water is as wide as 2000 of soil.
  EXPECT_GT(MinimoX(acqua[0]), MassimoX(statico[0]));
  EXPECT_NEAR(MassimoX(acqua[0]) - MinimoX(acqua[0]), LARGHEZZA_DIAGRAMMA, 1e-6);
  EXPECT_GT(MinimoX(sismico[0]), MassimoX(acqua[0]));
  EXPECT_NEAR(MassimoX(sismico[0]) - MinimoX(sismico[0]), 500 * LARGHEZZA_DIAGRAMMA / 2000, 1e-6);

  EXPECT_TRUE(HaTesto("R= 1500.00"));
  EXPECT_TRUE(HaTesto("Rs= 600.00"));
  // Pen and brush as they were.
  EXPECT_EQ(dc.Pen->Color, penna.Color);
  EXPECT_EQ(dc.Pen->Width, penna.Width);
  EXPECT_EQ(dc.Brush->Color, pennello.Color);
  EXPECT_EQ(dc.Brush->Style, pennello.Style);
}

TEST_F(DiagrammiSpinte, CasiCheDisegnanoMeno) {
  struct Caso {
    const char* nome;
    int combinazione;
    int n;
    double statici[3];
    bool sismici;
    double S;
    int falda;
    size_t pieni, contorni;  // solid fills; polygons in the envelope's pen
    bool testi;
  } casi[] = {
      {"tutto", 0, 3, {0, 1000, 2000}, true, S, 1, 3, 0, true},
      {"senza falda", 0, 3, {0, 1000, 2000}, true, S, 0, 2, 0, true},
      {"senza sisma", 0, 3, {0, 1000, 2000}, false, S, 0, 1, 0, true},
      {"spinta statica trascurabile", 0, 3, {0, 1000, 2000}, true, 0.05, 1, 1, 0, true},
      {"pressioni nulle", 0, 3, {0, 0.0005, 0}, true, S, 1, 0, 0, false},
      {"nessun punto", 0, 0, {0, 1000, 2000}, true, S, 1, 0, 0, false},
      {"combinazione senza risultati", 4, 3, {0, 1000, 2000}, true, S, 1, 0, 0, false},
      {"inviluppo", -1, 3, {0, 1000, 2000}, true, S, 0, 0, 2, false},
      {"inviluppo con la falda", -1, 3, {0, 1000, 2000}, true, S, 1, 1, 2, true},  // the water as always
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    c.primitive.clear();
    Spinte[0].S = k.S;
    DatiProgetto.faldaPresente = k.falda;
    DisegnaDiagrammaSpinte(&dc, k.combinazione, k.n, k.statici, k.sismici ? sismici : nullptr, punti);
    size_t pieni = 0, contorni = 0;
    for (const Primitiva& p : c.DiTipo(Tipo::Poligono)) {
      if (p.brush.Style == bsSolid) ++pieni;
      if (p.pen.Color == RGB(56, 156, 156) && p.brush.Style == bsClear) ++contorni;
    }
    EXPECT_EQ(pieni, k.pieni);
    EXPECT_EQ(contorni, k.contorni);
    EXPECT_EQ(!c.Testi().empty(), k.testi);
  }
}

TEST_F(DiagrammiSpinte, TriangoloDellAcqua) {
  const double x0 = 2.0, k = 0.1;
  const double prossimo = DisegnaSpintaAcqua(&dc, x0, k);
  const auto acqua = Con(0xFFDCB4, bsSolid);
  ASSERT_EQ(acqua.size(), 1u);
  // 2 m of water: 2000 kg/mq, 200 logical units at 0.1 per kg/mq.
  EXPECT_NEAR(MassimoX(acqua[0]) - MinimoX(acqua[0]), 200, 1e-6);
  EXPECT_TRUE(HaTesto("2000.00"));
  EXPECT_GT(prossimo, x0 + 2.0 + 0.25);

  Spinte[0].valori360[2] = 0;  // no water: nothing, and the same abscissa
  c.primitive.clear();
  EXPECT_EQ(DisegnaSpintaAcqua(&dc, x0, k), x0);
  EXPECT_TRUE(c.primitive.empty());
  Spinte.clear();
  EXPECT_EQ(DisegnaSpintaAcqua(&dc, x0, k), x0);
}

TEST_F(DiagrammiSpinte, InterneConLaRisultanteDelDiagramma) {
  DisegnaDiagrammaSpinteInterne(&dc, 0, 3, statici, sismici, punti);
  const auto statico = Con(0xBBFFFF, bsSolid), sismico = Con(0xB0FFB0, bsSolid);
  ASSERT_EQ(statico.size(), 1u);
  ASSERT_EQ(sismico.size(), 1u);
  EXPECT_TRUE(Con(0xFFDCB4, bsSolid).empty());  // no water beside the facing
  // The seismic diagram starts half a metre after the static one's width.
  const double larghezza = MassimoX(statico[0]) - MinimoX(statico[0]);
  EXPECT_NEAR(MinimoX(sismico[0]), MinimoX(statico[0]) + larghezza + 0.5 * ScalaDisegno, 1e-6);
  // Static: 0 to 1000 over 2 m and 1000 to 2000 over the rest of the height.
  const double h = TerraArmata.contorno.Massimo().y - TerraArmata.contorno.Minimo().y;
  const double R = 1000 + (1000 + 2000) / 2.0 * (h - 2);
  char atteso[32];
  std::snprintf(atteso, sizeof atteso, "R= %.2f", R);
  EXPECT_TRUE(HaTesto(atteso)) << atteso;
  EXPECT_TRUE(HaTesto("Rs= " + std::to_string(static_cast<int>(500 * h)) + ".00"));
}

}  // namespace SPAZIO_PROVA
}  // namespace
