#include "drawing/DisegnoSezione.h"

#include <gtest/gtest.h>

#include "SezioneRegistrata.h"
#include "controls/Unita.h"
#include "model/ParametriProgetto.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

class DisegnoSezione : public prova::SezioneRegistrata {};

TEST_F(DisegnoSezione, SenzaProfiloNienteTerreno) {
  ProfiloMonte.Svuota();
  DisegnaProfilo(&dc, 1, 1);
  EXPECT_TRUE(c.primitive.empty());
}

TEST_F(DisegnoSezione, ProfiloConVerticiEFascia) {
  const TBrush prima = c.Brush;
  DisegnaProfilo(&dc, 1, 0);
  const auto linee = c.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 2u);
  EXPECT_EQ(linee[0].punti.size(), 3u);  // origin and the two profile points
  EXPECT_DOUBLE_EQ(linee[0].punti[2].x, 900);
  // The downstream ground from the reference point.
  EXPECT_DOUBLE_EQ(linee[1].punti[0].x, TerraArmata.puntoRiferimento.x * 100);
  const auto quadrati = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(quadrati.size(), 2u);
  EXPECT_EQ(quadrati[0].brush.Color, clRed);
  EXPECT_EQ(c.Brush.Color, prima.Color);
}

// The ground line stops at the vertex of the block at the origin, and grows
// with the profile: a long profile is drawn whole.
TEST_F(DisegnoSezione, LineaTerrenoSiFermaAllOrigineECresce) {
  const std::vector<PointR> linea = LineaTerreno();
  // Start, the reference point at the toe (-3, -4), along the foundation and up
  // the back of the block to the origin, two profile points.
  ASSERT_EQ(linea.size(), 6u);
  EXPECT_EQ(linea[1], PointR(-3, -4));
  EXPECT_EQ(linea[2], PointR(0, -4));
  EXPECT_EQ(linea[3], PointR(0, 0));
  EXPECT_EQ(linea[4], PointR(2, 0.5));

  ProfiloMonte.Svuota();
  for (int i = 1; i <= 300; ++i) ProfiloMonte.Aggiungi(0.1 * i, 0.01 * i);
  EXPECT_EQ(LineaTerreno().size(), 304u);
  DisegnaFasciaTerreno(&dc);
  const auto strisce = c.DiTipo(Tipo::Poligono);
  EXPECT_EQ(strisce.size(), 303u);
  EXPECT_EQ(strisce[0].brush.Style, bsFDiagonal);
  const auto linea2 = c.DiTipo(Tipo::Linee);
  ASSERT_EQ(linea2.size(), 1u);
  EXPECT_EQ(linea2[0].punti.size(), 304u);
  EXPECT_EQ(linea2[0].pen.Style, psSolid);
}

TEST_F(DisegnoSezione, Falda) {
  struct Caso {
    int punti, vertici, tipo;
    size_t quadrati, linee;
    TColor colore;
  } casi[] = {
      {2, 1, 1, 2, 1, clBlue}, {2, 1, 0, 0, 1, clSilver}, {1, 1, 2, 1, 0, clBlack}, {0, 1, 1, 0, 0, clBlack},
  };
  for (const Caso& k : casi) {
    ProfiloFalda.Svuota();
    for (int i = 0; i < k.punti; ++i) ProfiloFalda.Aggiungi(i, -1.0);
    TCanvasRegistrato r;
    QV_Dxf d(&r);
    const TPen penna = r.Pen;
    DisegnaFalda(&d, k.vertici, k.tipo);
    EXPECT_EQ(r.DiTipo(Tipo::Poligono).size(), k.quadrati) << k.punti << k.tipo;
    const auto linee = r.DiTipo(Tipo::Linee);
    ASSERT_EQ(linee.size(), k.linee);
    if (!linee.empty()) { EXPECT_EQ(linee[0].pen.Color, k.colore); }
    EXPECT_EQ(r.Pen.Color, penna.Color);
  }
}

TEST_F(DisegnoSezione, StratiDelBloccoNeiColoriDeiTerreni) {
  TerraArmata.AggiungiStrato();
  TerraArmata.strati[0].altezza = 1.0;
  TerraArmata.strati[1].terreno = 1;
  DisegnaStrati(&dc);
  const auto p = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].brush.Color, Terreni[0].colore);
  EXPECT_EQ(p[1].brush.Color, Terreni[1].colore);
}

TEST_F(DisegnoSezione, Simboli) {
  const double e = 20;
  DisegnaSimbolo(&dc, 100, 50, SIMBOLO_CROCE, &e);
  EXPECT_EQ(c.DiTipo(Tipo::Linee).size(), 2u);
  DisegnaSimbolo(&dc, 100, 50, SIMBOLO_STELLA, nullptr);
  EXPECT_EQ(c.DiTipo(Tipo::Linee).size(), 6u);
  EXPECT_DOUBLE_EQ(c.DiTipo(Tipo::Linee)[2].punti[0].x, 95);  // default size 5
  DisegnaSimbolo(&dc, 100, 50, SIMBOLO_CERCHIO, &e);
  const auto cerchio = c.DiTipo(Tipo::Ellisse);
  ASSERT_EQ(cerchio.size(), 1u);
  EXPECT_DOUBLE_EQ(cerchio[0].punti[0].x, 90);
  EXPECT_DOUBLE_EQ(cerchio[0].punti[1].x, 110);
}

TEST_F(DisegnoSezione, CentriDelleSuperfici) {
  DisegnaCentri(&dc, CENTRI_GLOBALI, -1, nullptr);
  EXPECT_TRUE(c.primitive.empty());

  // Three surfaces, the first two on one centre: the group takes the smaller factor.
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.cerchio.centro = PointR(1, 5);
  s.cerchio.raggio = 6.0;
  s.fs = {1.5};
  SuperficiGlobali = {s, s, s};
  SuperficiGlobali[1].fs = {1.0};
  SuperficiGlobali[2].cerchio.centro = PointR(2, 5);
  CombinazioniCalcolo[0].tipo = 9;
  CoeffStatici[CoeffNormativa::R2Stabilita] = 1.2;
  DisegnaCentri(&dc, CENTRI_GLOBALI, 0, nullptr);
  const auto cerchi = c.DiTipo(Tipo::Ellisse);
  ASSERT_EQ(cerchi.size(), 2u);
  EXPECT_EQ(cerchi[0].brush.Color, clRed);
  EXPECT_EQ(cerchi[1].brush.Color, clGray);

  // Under the codes from 2 up the global view draws only combinations of type 9.
  CombinazioniCalcolo[0].tipo = 2;
  c.primitive.clear();
  DisegnaCentri(&dc, CENTRI_GLOBALI, 0, nullptr);
  EXPECT_TRUE(c.primitive.empty());
  DisegnaCentri(&dc, CENTRI_GLOBALI, -1, nullptr);
  EXPECT_EQ(c.DiTipo(Tipo::Ellisse).size(), 3u);
}

TEST_F(DisegnoSezione, EtichettaTerrenoSoloSeRichiesta) {
  OpzioniGrafiche.MostraEtichetteTerreni = 0;
  ScriviEtichettaTerreno(&dc, 0, 100, 100, -1);
  EXPECT_TRUE(c.primitive.empty());
  OpzioniGrafiche.MostraEtichetteTerreni = 1;
  ScriviEtichettaTerreno(&dc, 5, 100, 100, -1);  // no such soil
  EXPECT_TRUE(c.primitive.empty());
  ScriviEtichettaTerreno(&dc, 0, 100, 100, -1);
  const auto testi = c.Testi();
  ASSERT_FALSE(testi.empty());
  EXPECT_EQ(testi[0], "Limo sabbioso");
  EXPECT_EQ(c.GetBkMode(), OPAQUE);
}

TEST(FinestraZoom, RiquadroEZoomSulPunto) {
  FinestraZoom f;
  f.estensioneX = 1000;
  f.estensioneY = 500;
  f.panX = 30;
  IniziaFinestraZoom(nullptr, f, 200, 100);
  EXPECT_EQ(f.attiva, 1);
  f.x1 = 400;  // dragged back past the start, and up
  f.y1 = 300;
  ApplicaFinestraZoom(f);
  EXPECT_EQ(f.minX, 200);
  EXPECT_EQ(f.maxX, 400);
  EXPECT_EQ(f.minY, 100);
  EXPECT_EQ(f.maxY, 300);
  EXPECT_EQ(f.estensioneX, 200);
  EXPECT_EQ(f.panX, 0);

  // No height: a fifth of the window about the clicked corner.
  f.x1 = f.x2 = 200;
  f.y1 = 120;
  f.y2 = 120;
  ApplicaFinestraZoom(f);
  EXPECT_EQ(f.minX, 200 - 20);
  EXPECT_EQ(f.maxX, 200 - 20 + 40);
  EXPECT_EQ(f.minY, 120 - 20);
  EXPECT_EQ(f.maxY, 120 - 20 + 40);

  // Zooming on and on never reaches a window of no size.
  for (int i = 0; i < 20; ++i) {
    f.x1 = f.x2 = 7;
    f.y1 = f.y2 = 7;
    ApplicaFinestraZoom(f);
  }
  EXPECT_EQ(f.estensioneX, 1);
  EXPECT_EQ(f.estensioneY, 1);
}

// Design values in maroon only when the options ask for them, and only for a combination.
TEST_F(DisegnoSezione, EtichettaTerrenoConValoriDiProgetto) {
  Terreni[0].coesione = 0.5;
  CombinazioniCalcolo[0].tipo = 3;  // A2-M2: cohesion divided by its factor
  struct Caso {
    int valoriProgetto, combinazione;
    bool progetto;
  } casi[] = {{1, 0, true}, {0, 0, false}, {2, 0, false}, {1, -1, false}};
  for (const Caso& k : casi) {
    OpzioniGrafiche.EtichetteValoriProgetto = k.valoriProgetto;
    TERRENO atteso = Terreni[0];
    if (k.progetto) { ASSERT_TRUE(ParametriTerrenoProgetto(ProgettoCorrente, atteso, 0, 0)); }
    TCanvasRegistrato r;
    QV_Dxf d(&r);
    ScriviEtichettaTerreno(&d, 0, 100, 100, k.combinazione);
    const auto testi = r.DiTipo(Tipo::Testo);
    ASSERT_FALSE(testi.empty());
    EXPECT_EQ(testi[0].font.Color, k.progetto ? clMaroon : clBlack) << k.valoriProgetto << " " << k.combinazione;
    const std::string coesione = FormattaValore(atteso.coesione, PRESS1, 2);
    bool trovata = false;
    for (const std::string& t : r.Testi()) trovata |= t.find("c=" + coesione) != std::string::npos;
    EXPECT_TRUE(trovata) << coesione;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
