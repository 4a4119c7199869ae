#include <gtest/gtest.h>

#include <algorithm>

#include "../displacement/ModelloCampione.h"
#include "../drawing/SezioneRegistrata.h"
#include "displacement/DisegnoModelloBlocco.h"
#include "model/Progetto.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

class TerraArmataDisegno : public prova::SezioneRegistrata {
protected:
  void TearDown() override {
    LiberaModelloCorrente();
    prova::SezioneRegistrata::TearDown();
  }
  // The sample displacement model, its reinforcement line on layer `strato`.
  static void ModelloCorrenteCampione(int strato) {
    GeometriaCorrente = campione_modello::Geometria();
    GeometriaCorrente->Travi[0].rinforzo = strato;
    ModelloCorrente = campione_modello::Modello();
  }
};

TEST_F(TerraArmataDisegno, ContornoVuotoNonDisegnaNulla) {
  cTerraArmata vuoto;
  vuoto.DisegnaContorno(&dc, 100, 1);
  vuoto.DisegnaQuote(&dc, 100, 1, 1);
  vuoto.DisegnaRinforzi(&dc, 100);
  EXPECT_TRUE(c.primitive.empty());
}

TEST_F(TerraArmataDisegno, ContornoConSegniELasciaIlPennelloGiallo) {
  TerraArmata.DisegnaContorno(&dc, 100, 1);
  EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), 1u + 4);
  EXPECT_EQ(c.Brush.Color, clYellow);
  EXPECT_EQ(c.Brush.Style, bsSolid);
}

TEST_F(TerraArmataDisegno, RinforzoNelColoreDelTipoORossoSeEvidenziato) {
  const TPen prima = c.Pen;
  TerraArmata.DisegnaRinforzo(&dc, 100, 0, 0);
  TerraArmata.DisegnaRinforzo(&dc, 100, 0, 1);
  const auto linee = c.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 2u);
  EXPECT_EQ(linee[0].pen.Color, RGB(0, 0, 200));
  EXPECT_EQ(linee[0].pen.Width, 2);
  EXPECT_EQ(linee[0].punti.size(), 4u);
  EXPECT_EQ(linee[1].pen.Color, clRed);
  EXPECT_EQ(c.Pen.Color, prima.Color);
  EXPECT_TRUE(c.Testi().empty());

  OpzioniGrafiche.QuotaLunghezzeRinforzi = 1;
  c.primitive.clear();
  TerraArmata.DisegnaRinforzo(&dc, 100, 0, 0);
  EXPECT_EQ(c.Testi().size(), 3u);  // one per stretch
}

// A level line inside the block moves beyond it, and stays there.
TEST_F(TerraArmataDisegno, LineaDelleQuoteFuoriDalBlocco) {
  OpzioniGrafiche.AscissaLineaQuote = -1.0;
  TerraArmata.DisegnaQuoteRinforzi(&dc, 100);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.AscissaLineaQuote, 0.25);
  EXPECT_EQ(c.DiTipo(Tipo::Ellisse).size(), 2u);
  EXPECT_EQ(c.Testi().size(), 4u);
  OpzioniGrafiche.AscissaLineaQuote = 2.0;
  TerraArmata.DisegnaQuoteRinforzi(&dc, 100);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.AscissaLineaQuote, 2.0);

  OpzioniGrafiche.IndicaQuoteRinforzi = 0;
  c.primitive.clear();
  TerraArmata.DisegnaQuoteRinforzi(&dc, 100);
  EXPECT_TRUE(c.primitive.empty());
}

TEST_F(TerraArmataDisegno, RinforziSecondariTraStratiDistanti) {
  OpzioniRinforzi.rinforziSecondari = 1;
  OpzioniRinforzi.interasseSecondari = 0.6;
  OpzioniRinforzi.lunghezzaSecondari = 1.0;
  TerraArmata.DisegnaRinforziSecondari(&dc, 100);
  const auto linee = c.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 3u);  // three gaps of 1 m
  // From the facing, 1 m long, halfway between the top of the lower wrap and the upper layer.
  EXPECT_DOUBLE_EQ(linee[0].punti[0].x, -300);
  EXPECT_DOUBLE_EQ(linee[0].punti[1].x, -200);
  EXPECT_DOUBLE_EQ(linee[0].punti[0].y, -80);
  OpzioniRinforzi.interasseSecondari = 1.0;
  c.primitive.clear();
  TerraArmata.DisegnaRinforziSecondari(&dc, 100);
  EXPECT_TRUE(c.primitive.empty());
}

// Gaps that read 0.60 are drawn alike, however their last bits fall (from
// -0.3 down by 0.6, four of the six differences are 0.6000000000000001).
TEST_F(TerraArmataDisegno, RinforziSecondariAllaRisoluzione) {
  struct Caso {
    const char* nome;
    std::vector<double> quote;
    double interasse;
    std::vector<double> y;  // of the lines drawn, in whole logical units
  };
  const std::vector<double> passo60 = {-0.3, -0.9, -1.5, -2.1, -2.7, -3.3, -3.9};
  const std::vector<Caso> casi = {
      {"pari all'interasse", passo60, 0.6, {}},
      {"1 mm oltre l'interasse", passo60, 0.599, {-40, -100, -160, -220, -280, -340}},
      // Gaps 0.600, 0.601, 0.600, 0.599: one line, halfway up the second, at (-0.9 - 1.101) / 2 m.
      {"misti", {-0.3, -0.9, -1.501, -2.101, -2.7}, 0.6, {-100}},
  };
  OpzioniRinforzi.rinforziSecondari = 1;
  OpzioniRinforzi.lunghezzaSecondari = 1.0;
  for (const Caso& k : casi) {
    TerraArmata.rinforzi.clear();
    for (const double y : k.quote) TerraArmata.rinforzi.push_back(prova::Strato(y, 3.0));
    OpzioniRinforzi.interasseSecondari = k.interasse;
    c.primitive.clear();
    TerraArmata.DisegnaRinforziSecondari(&dc, 100);
    const auto linee = c.DiTipo(Tipo::Linee);
    ASSERT_EQ(linee.size(), k.y.size()) << k.nome;
    for (size_t i = 0; i < linee.size(); ++i) EXPECT_EQ(linee[i].punti[0].y, k.y[i]) << k.nome;
  }
}

// Over all combinations a layer takes the colour of its worst one; a layer
// without a result record is drawn as having none.
TEST_F(TerraArmataDisegno, ColoreVerificaPeggioreEMancante) {
  EXPECT_EQ(TerraArmata.ColoreVerifica(0, 0, -2), RGB(0, 128, 0));
  EXPECT_EQ(TerraArmata.ColoreVerifica(3, 0, -2), clRed);

  cCOMBINAZIONE seconda;
  seconda.tipo = 2;
  CombinazioniCalcolo.push_back(seconda);
  DatiProgetto.numeroCombinazioni = 2;
  for (auto& r : RisultatiRinforzi) r.push_back(r[0]);
  RisultatiRinforzi[3][1].valori[0] = 100;  // passes in the second combination
  RisultatiRinforzi[0][1].valori[0] = 9000;  // fails in the second
  EXPECT_EQ(TerraArmata.ColoreVerifica(3, -1, -2), clRed);
  EXPECT_EQ(TerraArmata.ColoreVerifica(0, -1, -2), clRed);
  EXPECT_EQ(TerraArmata.ColoreVerifica(1, -1, -2), RGB(0, 128, 0));

  RisultatiRinforzi[2].clear();
  EXPECT_EQ(TerraArmata.ColoreVerifica(2, 0, -2), clGray);
  EXPECT_EQ(TerraArmata.ColoreVerifica(2, -1, -2), clGray);
  EXPECT_EQ(TerraArmata.ColoreVerifica(1, 5, -2), clGray);
  EXPECT_EQ(TerraArmata.ColoreVerifica(1, 0, 3), clGray);   // no compound surface 3
  EXPECT_EQ(TerraArmata.ColoreVerifica(1, 0, -3), clGray);  // no double wedge
  RisultatiRinforzi.clear();
  EXPECT_EQ(TerraArmata.ColoreVerifica(0, -1, -2), clGray);
}

TEST_F(TerraArmataDisegno, ScalaESpessoreDelleBande) {
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaForzeCuneo(2.0), 2.0 / 5000);
  for (auto& r : RisultatiRinforzi) r[0].valori[0] = 0;
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaForzeCuneo(2.0), 2.0);
  RisultatiRinforzi.clear();
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaForzeCuneo(2.0), 2.0);

  EXPECT_DOUBLE_EQ(TerraArmata.SpessoreBande(), 0.5);
  TerraArmata.rinforzi[1].y = TerraArmata.rinforzi[0].y;  // two at one level
  EXPECT_DOUBLE_EQ(TerraArmata.SpessoreBande(), 0.5);
  TerraArmata.rinforzi.resize(1);
  EXPECT_DOUBLE_EQ(TerraArmata.SpessoreBande(), 0.0);
}

TEST_F(TerraArmataDisegno, LunghezzeLibereEAncorate) {
  for (int i = 0; i < 4; ++i) RisultatiRinforzi[static_cast<size_t>(i)][0].valori[3] = 1.0;  // free length
  TerraArmata.DisegnaLunghezze(&dc, 100, 0, -2);
  const auto linee = c.DiTipo(Tipo::Linee);
  ASSERT_EQ(linee.size(), 8u);  // free and anchored stretch of each layer
  EXPECT_EQ(linee[0].pen.Color, RGB(128, 0, 0));
  EXPECT_EQ(linee[0].pen.Width, 4);
  EXPECT_EQ(linee[1].pen.Color, RGB(0, 128, 0));
  EXPECT_EQ(linee[7].pen.Color, clRed);  // the failing lowest layer
  EXPECT_EQ(c.Testi().size(), 8u);

  // A compound view whose surfaces leave the layers no free length: one
  // dark-red stretch with the whole length.
  c.primitive.clear();
  TerraArmata.DisegnaLunghezze(&dc, 100, 0, 0);
  const auto intere = c.DiTipo(Tipo::Linee);
  ASSERT_EQ(intere.size(), 4u);
  EXPECT_EQ(intere[0].pen.Color, RGB(128, 0, 0));
  EXPECT_EQ(c.Testi()[0], "Ll=3.00 m");

  // A mechanism switched off draws no lengths.
  OpzioniAnalisi.meccanismoPlanare = 0;
  c.primitive.clear();
  TerraArmata.DisegnaLunghezze(&dc, 100, 0, -2);
  EXPECT_TRUE(c.primitive.empty());
}

TEST_F(TerraArmataDisegno, VerificheInterne) {
  // Wedges never found are empty: drawn as nothing, and the drawing ends.
  RisultatiSpinta sp;
  sp.cuneiStatici.resize(3);
  Spinte = {sp};
  TerraArmata.DisegnaVerificheInterne(&dc, 100, 0, 1.0, 0);
  const size_t senzaCuneo = c.DiTipo(Tipo::Poligono).size();
  EXPECT_GT(senzaCuneo, 4u);  // outline and bands
  const auto testi = c.Testi();
  EXPECT_EQ(std::count_if(testi.begin(), testi.end(), [](const std::string& t) { return t.find("LTDSP") != std::string::npos; }), 4);

  Spinte[0].cuneiStatici[1].cuneo = cPoligono(-3, 0, 0, -4);
  c.primitive.clear();
  TerraArmata.DisegnaVerificheInterne(&dc, 100, 0, 1.0, 0);
  EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), senzaCuneo + 1);

  // EQU under a code that has it: only the message.
  CombinazioniCalcolo[0].tipo = 8;
  c.primitive.clear();
  TerraArmata.DisegnaVerificheInterne(&dc, 100, 0, 1.0, 0);
  const auto messaggio = c.Testi();
  ASSERT_EQ(messaggio.size(), 1u);
  EXPECT_EQ(messaggio[0].rfind("Verifica interna non effettuata per la combinazione di tipo ", 0), 0u);
  c.primitive.clear();
  TerraArmata.DisegnaCuneo(&dc, 100, 0, 1.0, 0, nullptr);
  EXPECT_TRUE(c.primitive.empty());
}

TEST_F(TerraArmataDisegno, BandeDelDoppioCuneoEDelCompound) {
  // Without per-reinforcement records nothing is drawn.
  TerraArmata.DisegnaDoppioCuneo(&dc, 100, 0, 1.0, 0, 1);
  TerraArmata.DisegnaCompound(&dc, 100, 0, 0, 1.0, 0, 1);
  EXPECT_TRUE(c.primitive.empty());

  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.AllocaRisultati(1, 4);
  for (int i = 0; i < 4; ++i) s.rinforzi[0][static_cast<size_t>(i)].forza = 500.0 * (i + 1);
  SuperficiComposte = {s};
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaForzeCompound(1.0), 1.0 / 2000);
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaForzeDoppioCuneo(1.0), 1.0);
  TerraArmata.DisegnaCompound(&dc, 100, 0, 0, 1.0, 0, 1);
  const auto bande = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(bande.size(), 4u);
  EXPECT_EQ(bande[0].brush.Color, RGB(128, 120, 240));
  // The longest force is drawn 1 m long from 0.5 m beyond the block.
  EXPECT_DOUBLE_EQ(bande[3].punti[1].x - bande[3].punti[0].x, 100);
  const auto testi = c.Testi();
  EXPECT_EQ(testi.back(), "Compound");
  EXPECT_NE(std::find(testi.begin(), testi.end(), "z =-3.50 m - F =2000.00 kg/m"), testi.end());
}

TEST_F(TerraArmataDisegno, DiagrammaDelleForzeLungoIRinforzi) {
  // Every layer has a vertical wrap of 0.4 m: the largest force is drawn 0.38 m high.
  DiagrammiRinforzi.assign(4, DiagrammiRinforzo{});
  const PointR punti[3] = {{-3, 0}, {-1.5, 500}, {0, 250}};
  DiagrammiRinforzi[1].statici[1] = cPolilinea(punti, 3);  // class of type 2, static
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaDiagrammi(0, -1), 0.38 / 500);
  EXPECT_DOUBLE_EQ(TerraArmata.ScalaDiagrammi(0, 0), 0.38);  // layer 0 has none

  TerraArmata.DisegnaDiagrammaForze(&dc, 100, -1, -1);
  EXPECT_TRUE(c.primitive.empty());
  const TBrush prima = c.Brush;
  TerraArmata.DisegnaDiagrammaForze(&dc, 100, 0, -1);
  const auto diagrammi = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(diagrammi.size(), 1u);
  EXPECT_EQ(diagrammi[0].brush.Style, bsVertical);
  EXPECT_EQ(diagrammi[0].brush.Color, RGB(0, 0, 255));
  ASSERT_EQ(diagrammi[0].punti.size(), 5u);
  const double y = TerraArmata.rinforzi[1].y * 100;
  EXPECT_NEAR(std::abs(diagrammi[0].punti[2].y - y), 38, 1e-9);  // the peak
  EXPECT_EQ(c.Brush.Style, prima.Style);
}

TEST_F(TerraArmataDisegno, RisultatiDelModelloDiSpostamento) {
  // No model: scale 1 and nothing drawn.
  EXPECT_DOUBLE_EQ(ScalaForzeModello(TerraArmata, 0), 1.0);
  DisegnaRisultatiModello(TerraArmata, &dc, 100, 0, 0);
  DisegnaForzeModello(&dc, 100, -1, 1.0);
  EXPECT_TRUE(c.primitive.empty());

  ModelloCorrenteCampione(2);
  // Largest beam force 250: the smallest wrap, 0.4 m, over it.
  EXPECT_DOUBLE_EQ(ScalaForzeModello(TerraArmata, 0), 0.4 / 250);
  EXPECT_DOUBLE_EQ(ScalaForzeModello(TerraArmata, 2), 2.0 / 250);
  for (cRinforzo& r : TerraArmata.rinforzi) r.Lrv = 0;
  EXPECT_DOUBLE_EQ(ScalaForzeModello(TerraArmata, 0), 0.5 / 250);

  // One connection element, of layer 2, with 120 at its second end.
  DisegnaRisultatiModello(TerraArmata, &dc, 100, 1.0, 0);
  const auto bande = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(bande.size(), 1u);
  EXPECT_EQ(bande[0].brush.Color, RGB(166, 202, 240));
  EXPECT_NEAR(bande[0].punti[1].x - bande[0].punti[0].x, std::abs(120.0 / 250 * 100), 1e-9);
  const auto testi = c.Testi();
  EXPECT_NE(std::find(testi.begin(), testi.end(), "z =-2.50 m - S =120.00 kg/m"), testi.end());

  // The beams of layer 2 with their end forces across them; none of layer 0.
  c.primitive.clear();
  DisegnaForzeModello(&dc, 100, 2, 0.01);
  const auto quadri = c.DiTipo(Tipo::Poligono);
  ASSERT_EQ(quadri.size(), 2u);
  double altezza = 0;
  for (const auto& p : quadri[1].punti) altezza = std::max(altezza, p.y - 100);  // the beam lies at y = 1 m
  EXPECT_NEAR(std::abs(altezza), 250 * 0.01 * ScalaDisegno, 1e-9);
  c.primitive.clear();
  DisegnaForzeModello(&dc, 100, 0, 0.01);
  EXPECT_TRUE(c.DiTipo(Tipo::Poligono).empty());

  // A model without analyses draws nothing.
  ModelloCorrente->statica = ModelloCorrente->dinamica = ModelloCorrente->modale = 0;
  c.primitive.clear();
  DisegnaRisultatiModello(TerraArmata, &dc, 100, 1.0, 0);
  DisegnaForzeModello(&dc, 100, -1, 1.0);
  EXPECT_TRUE(c.primitive.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
