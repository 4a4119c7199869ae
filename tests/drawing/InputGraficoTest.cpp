// The graphical input editing without a window: over the small sample section,
// each edit is checked on the project and on the change bits it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/InputGrafico.h"
#include "drawing/SezioneProva.h"
#include "geometry/Numerica.h"
#include "model/Progetto.h"
#include "platform/TipoMsg.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

struct Ricevuti : RicevitoreTipoMsg {
  std::vector<int> bits;
  RicevitoreTipoMsg* precedente = ImpostaRicevitorePrincipale(this);
  ~Ricevuti() override { ImpostaRicevitorePrincipale(precedente); }
  void RiceviTipoMsg(int b, int) override { bits.push_back(b); }
};

class Input : public ::testing::Test {
protected:
  void SetUp() override {
    prova::CreaProgetto();
    DatiProgetto.risultatiPresenti = 0;
    OpzioniGrafiche.SnapAttivo = 1;
    OpzioniGrafiche.PassoGrigliaX = 0.5;
    OpzioniGrafiche.PassoGrigliaY = 0.5;
  }
  // Metres to logical units.
  static double L(double m) { return m * ScalaDisegno; }
  void Modo(int m) {
    ig.CambiaModo(m);
    ricevuti.bits.clear();
  }

  ProgettoAperto aperto;
  MessaggiRegistrati messaggi;
  Ricevuti ricevuti;
  InputGrafico ig;
};

TEST(TestoCondizioneInput, NomeETipo) {
  const std::pair<int, const char*> casi[] = {
      {0, "Neve  *  PERMANENTE"}, {1, "Neve  *  PERMANENTE NS"}, {2, "Neve  *  VARIABILE"}, {3, "Neve  *  VARIABILE TF"}};
  for (const auto& [tipo, atteso] : casi) {
    CondizioneCarico c;
    c.ImpostaNome("Neve");
    c.tipo = tipo;
    std::string t;
    TestoCondizione(t, c);
    EXPECT_EQ(t, atteso);
  }
}

TEST_F(Input, EstensioniTroncateEMagliaSoloNelSuoModo) {
  for (PointR* p : {TerraArmata.contorno[2], TerraArmata.contorno[3]}) p->y = -2.7;
  AggiornaGeometria();
  MagliaCentri.x0 = -20;
  MagliaCentri.y0 = 1;
  MagliaCentri.nx = 4;
  MagliaCentri.ny = 4;
  MagliaCentri.dx = 10;
  MagliaCentri.dy = 10;
  Modo(MODO_PROFILO);
  const int yminAtteso = std::min(-2, static_cast<int>(PuntoInizioValle.y)) * 100 - 50;
  EXPECT_EQ(ig.ymin, yminAtteso);
  EXPECT_GT(ig.xmin, -2000);
  EXPECT_LT(ig.ymax, 4100);
  Modo(MODO_MAGLIA);
  EXPECT_EQ(ig.xmin, -2000);
  EXPECT_EQ(ig.xmax, 2000 + 100);
  EXPECT_EQ(ig.ymax, 4100 + 50);
  // The view follows the extents: 15 % margins.
  EXPECT_EQ(ig.zoom.estensioneX, (ig.xmax - ig.xmin) + Arrotonda((ig.xmax - ig.xmin) * 0.15, 1));
}

// A step of zero or less is no grid: nothing drawn, nothing snapped, and no
// endless loop.
TEST_F(Input, PassoGrigliaNulloONegativo) {
  Modo(MODO_PROFILO);
  EXPECT_FALSE(ig.PuntiGriglia().empty());
  const PointR agganciato = ig.Aggancia(123, 70);
  EXPECT_DOUBLE_EQ(agganciato.x, 1.0);
  EXPECT_DOUBLE_EQ(agganciato.y, 0.5);
  for (const double passo : {0.0, -1.0}) {
    OpzioniGrafiche.PassoGrigliaX = passo;
    EXPECT_TRUE(ig.PuntiGriglia().empty());
    const PointR q = ig.Aggancia(123, 70);
    EXPECT_DOUBLE_EQ(q.x, 1.23);
    EXPECT_DOUBLE_EQ(q.y, 0.7);
  }
  OpzioniGrafiche.PassoGrigliaX = 1e-7;  // would be billions of crosses
  EXPECT_TRUE(ig.PuntiGriglia().empty());
}

TEST_F(Input, CondizioniDaDueInPoi) {
  Modo(MODO_CARICHI);
  EXPECT_EQ(ig.condizione, 2);
  ig.CondizionePrecedente();
  EXPECT_EQ(ig.condizione, 2);
  const int capacita = CapacitaCondizioni;
  for (int i = 0; i < capacita; ++i) ig.CondizioneSuccessiva();
  EXPECT_EQ(ig.condizione, 2 + capacita);
  EXPECT_GT(CapacitaCondizioni, ig.condizione);
  EXPECT_EQ(ig.TestoCondizioneCorrente().find(Condizioni[static_cast<size_t>(ig.condizione)].nome), 0u);
}

TEST_F(Input, ZoomEPan) {
  Modo(MODO_PROFILO);
  ig.zoom.estensioneX = 3000;
  ig.zoom.estensioneY = 2000;
  int passi = 0;
  while (ig.ZoomIndietro()) ++passi;
  EXPECT_GT(passi, 0);
  EXPECT_LE(ig.zoom.estensioneX, ESTENSIONE_MASSIMA_INPUT);
  EXPECT_GT(ig.zoom.estensioneX * 1.1, ESTENSIONE_MASSIMA_INPUT);
  ig.zoom.estensioneX = 2000;
  ig.zoom.estensioneY = 500;
  ig.PassoPan(2);
  EXPECT_EQ(ig.zoom.panY, 100);  // a twentieth of the horizontal extent
  ig.PassoPan(0);
  EXPECT_EQ(ig.zoom.panX, -100);
  ig.zoom.mouseY = 300;
  EXPECT_FALSE(ig.ZoomTrascinato(319));
  EXPECT_TRUE(ig.ZoomTrascinato(280));
  EXPECT_EQ(ig.zoom.estensioneX, static_cast<int>(2000 / 1.1));
}

// Zoom in stops at the graphics window's floor, where a pan step still moves.
TEST_F(Input, ZoomAvantiSiFermaEIlPanMuoveAncora) {
  Modo(MODO_PROFILO);
  ig.zoom.estensioneX = 3000;
  ig.zoom.estensioneY = 2000;
  int passi = 0;
  while (ig.ZoomAvanti()) ASSERT_LT(++passi, 1000);
  EXPECT_GT(passi, 0);
  EXPECT_GE(ig.zoom.estensioneX, ESTENSIONE_MINIMA);
  EXPECT_GE(ig.zoom.estensioneY, ESTENSIONE_MINIMA);
  const FinestraZoom prima = ig.zoom;
  EXPECT_FALSE(ig.ZoomAvanti());
  EXPECT_EQ(ig.zoom.estensioneX, prima.estensioneX);
  ig.zoom.mouseY = 300;
  ig.ZoomTrascinato(200);
  EXPECT_EQ(ig.zoom.estensioneY, prima.estensioneY);
  for (int d = 0; d < 4; ++d) ig.PassoPan(d);
  ig.PassoPan(1);
  EXPECT_GT(ig.zoom.panX, prima.panX);
  ig.PassoPan(2);
  EXPECT_GT(ig.zoom.panY, prima.panY);
}

TEST_F(Input, PuntiDelProfiloEDellaFalda) {
  Modo(MODO_PROFILO);
  ig.InserisciPunto(L(5.1), L(1.2));  // snapped to (5, 1)
  ASSERT_EQ(ProfiloMonte.Numero(), 3);
  EXPECT_EQ(*ProfiloMonte[1], PointR(5.0, 1.0));
  EXPECT_EQ(ricevuti.bits, std::vector<int>{15});
  // Farther than 1 m from every point: nothing.
  ig.EliminaPunto(L(7.2), L(-1.0));
  EXPECT_EQ(ProfiloMonte.Numero(), 3);
  ig.EliminaPunto(L(5.2), L(1.1));
  ig.EliminaPunto(L(2.0), L(0.5));
  ASSERT_EQ(ProfiloMonte.Numero(), 1);
  ig.EliminaPunto(L(9.0), L(1.5));  // the last one stays
  EXPECT_EQ(ProfiloMonte.Numero(), 1);
  EXPECT_EQ(ricevuti.bits.size(), 3u);

  Modo(MODO_FALDA);
  ig.EliminaPunto(L(-7.0), L(-3.0));
  ig.EliminaPunto(L(9.0), L(-2.0));
  EXPECT_TRUE(ProfiloFalda.Vuota());
  EXPECT_EQ(ricevuti.bits, (std::vector<int>{15, 15}));
}

TEST_F(Input, VerticiDelBlocco) {
  Modo(MODO_BLOCCO);
  const cTerraArmata prima = TerraArmata;
  // The foundation line is not split, wherever the click.
  ig.InserisciPunto(L(-1.5), L(-4.2));
  EXPECT_EQ(TerraArmata, prima);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, MSG_SPEZZA_FONDAZIONE);
  // The facing is: its midpoint goes in, not the click.
  ig.InserisciPunto(L(-3.3), L(-1.0));
  ASSERT_EQ(TerraArmata.NumeroPunti(), 5);
  EXPECT_EQ(TerraArmata.Punto(2), PointR(-3.0, -2.0));
  EXPECT_EQ(TerraArmata.iFondazione1, 3);
  EXPECT_EQ(ricevuti.bits, std::vector<int>{15});

  // Dragged above the top of the facing: refused, the outline as it was.
  const cTerraArmata cinque = TerraArmata;
  ig.IniziaSpostamento(L(-3.0), L(-2.0));
  ASSERT_EQ(ig.trascinaElemento, 1);
  ig.TrascinaElemento(L(-3.5), L(1.0));
  ig.FineSpostamento(L(-3.5), L(1.0));
  EXPECT_EQ(TerraArmata, cinque);
  EXPECT_EQ(ricevuti.bits.size(), 1u);
  // A legal move is snapped and kept.
  ig.IniziaSpostamento(L(-3.0), L(-2.0));
  ig.TrascinaElemento(L(-3.4), L(-2.1));
  ig.FineSpostamento(L(-3.4), L(-2.1));
  EXPECT_EQ(TerraArmata.Punto(2), PointR(-3.0, -2.0));  // facing may not overhang
  EXPECT_EQ(ricevuti.bits.size(), 2u);

  ig.EliminaPunto(L(-3.0), L(-2.0));
  EXPECT_EQ(TerraArmata.NumeroPunti(), 4);
  ig.EliminaPunto(L(-3.0), L(-4.0));  // four vertices are the fewest
  EXPECT_EQ(TerraArmata.NumeroPunti(), 4);
  EXPECT_EQ(ricevuti.bits.size(), 3u);
  // The top corner at the origin is never dragged.
  ig.IniziaSpostamento(0, 0);
  EXPECT_EQ(ig.trascinaElemento, 0);
}

TEST_F(Input, CarichiInseritiTrascinatiEliminati) {
  Modo(MODO_CARICHI);
  int finestra = 0;
  ig.servizi.aggiornaCarichi = [&] { ++finestra; };
  ig.servizi.modificaCarico = [](CaricoProfilo& c) {
    c.qi = c.qf = 500;
    return true;
  };
  ig.InserisciPunto(L(6.6), L(3.0));
  ASSERT_EQ(Carichi.size(), 3u);
  const CaricoProfilo& nuovo = Carichi.back();
  EXPECT_EQ(nuovo.condizione, 2);
  EXPECT_DOUBLE_EQ(nuovo.xi, 6.5);
  EXPECT_DOUBLE_EQ(nuovo.xf, 7.5);
  EXPECT_NEAR(nuovo.quota, 0.5 + 5.5 / 7.0, 1e-9);  // on the ground, not where clicked
  EXPECT_EQ(DatiProgetto.numeroCarichi, 3);
  EXPECT_EQ(ricevuti.bits, std::vector<int>{15});

  // Dragging the concentrated load: values hidden meanwhile, ordinate from the ground.
  ig.IniziaSpostamento(L(6.0), L(0.5 + 4.0 / 7.0));
  ASSERT_EQ(ig.scelto, 1);
  EXPECT_EQ(OpzioniGrafiche.MostraValoriCarichi, 0);
  ig.TrascinaElemento(L(7.1), L(5.0));
  ig.FineSpostamento(L(7.1), L(5.0));
  EXPECT_EQ(OpzioniGrafiche.MostraValoriCarichi, 1);
  EXPECT_DOUBLE_EQ(Carichi[1].x, 7.0);
  EXPECT_NEAR(Carichi[1].quota, 0.5 + 5.0 / 7.0, 1e-9);
  // Beyond the last profile point: refused with the check's message, put back.
  const CaricoProfilo prima = Carichi[1];
  ig.IniziaSpostamento(L(7.0), L(Carichi[1].quota));
  ig.TrascinaElemento(L(12.0), L(1.0));
  ig.FineSpostamento(L(12.0), L(1.0));
  EXPECT_EQ(Carichi[1], prima);
  EXPECT_EQ(ricevuti.bits.size(), 2u);

  // Deleting asks first; No keeps it.
  messaggi.Rispondi(IDNO);
  ig.EliminaPunto(L(2.0), L(1.0));  // inside the distributed load's trapezoid
  EXPECT_EQ(Carichi.size(), 3u);
  messaggi.Rispondi(IDYES);
  ig.EliminaPunto(L(2.0), L(1.0));
  EXPECT_EQ(Carichi.size(), 2u);
  EXPECT_EQ(ricevuti.bits.size(), 3u);
  EXPECT_EQ(finestra, 2);
}

// Letting an edge go where it was leaves the counts; one step more adds one.
TEST_F(Input, LatoDellaMagliaDeiCentri) {
  MagliaCentri.x0 = -5;
  MagliaCentri.y0 = 1;
  MagliaCentri.dx = MagliaCentri.dy = 0.5;
  MagliaCentri.nx = MagliaCentri.ny = 10;
  Modo(MODO_MAGLIA);
  const double destra = -5 + 9 * 0.5;  // the right edge of the centres' box
  ig.IniziaSpostamento(L(destra + 0.1), L(2.0));
  ASSERT_GE(ig.scelto, 0);
  ig.FineSpostamento(L(destra + 0.1), L(2.0));
  EXPECT_EQ(MagliaCentri.nx, 10);
  EXPECT_EQ(MagliaCentri.ny, 10);
  EXPECT_DOUBLE_EQ(MagliaCentri.x0, -5);
  ig.IniziaSpostamento(L(destra + 0.1), L(2.0));
  ig.TrascinaElemento(L(destra + 0.6), L(2.7));
  ig.FineSpostamento(L(destra + 0.6), L(2.7));
  EXPECT_EQ(MagliaCentri.nx, 11);
  EXPECT_EQ(MagliaCentri.ny, 10);
  // The whole grid moves with a drag inside it.
  ig.IniziaSpostamento(L(-4.0), L(2.0));
  EXPECT_EQ(ig.scelto, SCELTA_MAGLIA);
  ig.TrascinaElemento(L(-3.0), L(3.0));
  ig.FineSpostamento(L(-3.0), L(3.0));
  EXPECT_DOUBLE_EQ(MagliaCentri.x0, -4);
  EXPECT_DOUBLE_EQ(MagliaCentri.y0, 2);
  EXPECT_EQ(ricevuti.bits, (std::vector<int>{15, 15, 15}));
}

TEST_F(Input, ImpaginaEDidascalie) {
  Modo(MODO_CARICHI);
  IMPAGINATORE imp;
  ig.ImpaginaDisegno(imp);
  ig.ImpaginaDisegno(imp);
  ASSERT_EQ(imp.NumeroDisegni(), 2);
  EXPECT_EQ(imp.disegni[0].vista, MODO_CARICHI);
  EXPECT_DOUBLE_EQ(imp.disegni[1].estensione.altoSinistra.x, ig.xmin);
  EXPECT_DOUBLE_EQ(imp.disegni[1].estensione.bassoDestra.y, ig.ymin);
  DidascalieInput.Svuota();
  DIDASCALIA d = ig.NuovaDidascalia();
  EXPECT_STREQ(d.testo, "Disegno 1");
  EXPECT_EQ(d.vista, MODO_CARICHI);
  d.box = TQVRect(10, 50, 110, 20);
  DidascalieInput.Aggiungi(d);
  const DIDASCALIA seconda = ig.NuovaDidascalia();
  EXPECT_STREQ(seconda.testo, "Disegno 1");
  EXPECT_DOUBLE_EQ(seconda.box.altoSinistra.x, 110);
}

}  // namespace SPAZIO_PROVA
}  // namespace
