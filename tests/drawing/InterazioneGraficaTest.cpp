// Zoom, pan and the press/move/release machine of the graphics window, driven
// with synthetic points; the panels' texts and the combination choice.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "drawing/InterazioneGrafica.h"
#include "drawing/StatoGrafica.h"
#include "drawing/VistaGrafica.h"
#include "model/Progetto.h"
#include "support/ProgettoAperto.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

FinestraZoom Finestra(int ex, int ey) {
  FinestraZoom f;
  f.estensioneX = ex;
  f.estensioneY = ey;
  return f;
}

TEST(ZoomGrafica, PassiETroncamenti) {
  FinestraZoom f = Finestra(1000, 700);
  ASSERT_TRUE(ZoomAvanti(f));
  EXPECT_EQ(f.estensioneX, 909);
  EXPECT_EQ(f.estensioneY, 636);
  ASSERT_TRUE(ZoomIndietro(f));
  EXPECT_EQ(f.estensioneX, 999);
  EXPECT_EQ(f.estensioneY, 699);
}

// Zoom out stops at 32600 on either axis; the view does not change.
TEST(ZoomGrafica, LimiteAllontanamento) {
  FinestraZoom f = Finestra(29636, 100);  // x 1.1 = 32599.6
  ASSERT_TRUE(ZoomIndietro(f));
  EXPECT_EQ(f.estensioneX, 32599);
  EXPECT_FALSE(ZoomIndietro(f));
  EXPECT_EQ(f.estensioneX, 32599);
  EXPECT_EQ(f.estensioneY, 110);
  f = Finestra(100, 30000);
  EXPECT_FALSE(ZoomIndietro(f));
  EXPECT_EQ(f.estensioneX, 100);
}

// However often it is repeated, zoom in leaves extents the mapping can divide
// by and a pan step that still moves the view.
TEST(ZoomGrafica, AvvicinamentoRipetutoNonAzzeraLeEstensioni) {
  FinestraZoom f = Finestra(5000, 40);
  for (int i = 0; i < 200; ++i) ZoomAvanti(f);
  EXPECT_GE(f.estensioneX, ESTENSIONE_MINIMA);
  EXPECT_GE(f.estensioneY, ESTENSIONE_MINIMA);
  // A refused step changes neither axis: the proportions stay.
  const int ex = f.estensioneX, ey = f.estensioneY;
  EXPECT_FALSE(ZoomAvanti(f));
  EXPECT_EQ(f.estensioneX, ex);
  EXPECT_EQ(f.estensioneY, ey);
  EXPECT_GT(ex, 2000);
  const int x = f.panX;
  PassoPan(f, PAN_DESTRA);
  EXPECT_GT(f.panX, x);
}

// Up and down move by the x extent, as far as left and right.
TEST(ZoomGrafica, PassiDiPan) {
  struct Caso {
    ComandoPan comando;
    int dx, dy;
  };
  const Caso casi[] = {{PAN_SINISTRA, -50, 0}, {PAN_DESTRA, 50, 0}, {PAN_SU, 0, 50}, {PAN_GIU, 0, -50}};
  for (const Caso& k : casi) {
    FinestraZoom f = Finestra(1019, 300);
    PassoPan(f, k.comando);
    EXPECT_EQ(f.panX, k.dx) << k.comando;
    EXPECT_EQ(f.panY, k.dy) << k.comando;
  }
}

// Menu items and keys move the check mark; the wheel zooms without it; the
// buttons rerun the checked item.
TEST(InterazioneGrafica, SegniDiSpuntaERotella) {
  FinestraZoom f = Finestra(1000, 1000);
  InterazioneGrafica g(f);
  int adattamenti = 0;
  g.adatta = [&] { ++adattamenti; };
  EXPECT_TRUE(g.Zoom(ZOOM_INDIETRO));
  EXPECT_EQ(g.comandoZoom, ZOOM_INDIETRO);
  EXPECT_TRUE(g.Rotella(-120));
  EXPECT_EQ(f.estensioneX, 999);  // 1100 / 1.1 truncated
  EXPECT_EQ(g.comandoZoom, ZOOM_INDIETRO);
  g.BottoneZoom();
  EXPECT_EQ(f.estensioneX, 1098);
  g.Rotella(120);
  EXPECT_EQ(f.estensioneX, 1207);
  EXPECT_EQ(g.comandoZoom, ZOOM_INDIETRO);

  f.panX = 7;
  EXPECT_TRUE(g.Zoom(ZOOM_ADATTA));
  EXPECT_EQ(adattamenti, 1);
  EXPECT_EQ(f.panX, 0);
  EXPECT_EQ(g.comandoZoom, ZOOM_ADATTA);

  g.Pan(PAN_GIU);
  EXPECT_EQ(g.comandoPan, PAN_GIU);
  g.BottonePan();
  EXPECT_EQ(f.panY, -2 * (f.estensioneX / 20));
}

// A zoom window dragged from corner to corner becomes the extents; a single
// click zooms to a fifth of the extents around it; the pan is dropped.
TEST(InterazioneGrafica, FinestraDiZoom) {
  FinestraZoom f = Finestra(1000, 500);
  InterazioneGrafica g(f);
  EXPECT_FALSE(g.IniziaFinestra({10, 10}));  // not armed
  g.Zoom(ZOOM_FINESTRA);
  EXPECT_TRUE(g.finestraArmata);
  ASSERT_TRUE(g.IniziaFinestra({300, 200}));
  EXPECT_TRUE(g.RettangoloAttivo());
  EXPECT_TRUE(g.Muovi({0, 0}, {100, 400}));
  EXPECT_EQ(f.x2, 100);
  f.panX = 33;
  ASSERT_TRUE(g.Rilascia({100, 50}));
  EXPECT_FALSE(g.finestraArmata);
  EXPECT_FALSE(g.RettangoloAttivo());
  EXPECT_EQ(f.minX, 100);
  EXPECT_EQ(f.maxX, 300);
  EXPECT_EQ(f.minY, 50);
  EXPECT_EQ(f.maxY, 200);
  EXPECT_EQ(f.estensioneX, 200);
  EXPECT_EQ(f.estensioneY, 150);
  EXPECT_EQ(f.panX, 0);

  g.Zoom(ZOOM_FINESTRA);
  g.IniziaFinestra({500, 500});
  g.Rilascia({500, 500});
  EXPECT_EQ(f.minX, 480);
  EXPECT_EQ(f.minY, 485);
  EXPECT_EQ(f.estensioneX, 40);
  EXPECT_EQ(f.estensioneY, 30);
  // Released, nothing more to consume.
  EXPECT_FALSE(g.Rilascia({0, 0}));
}

// Pan drag: the view follows the mouse by the logical distance; a middle
// button pan ends with the release, one of the "Pan" button stays.
TEST(InterazioneGrafica, TrascinamentoPan) {
  FinestraZoom f = Finestra(1000, 1000);
  InterazioneGrafica g(f);
  g.logico = [](TPoint d) { return TPoint{2 * d.x, -2 * d.y}; };
  EXPECT_TRUE(g.ModoSelezione());
  EXPECT_FALSE(g.IniziaTrascinamento({10, 10}));
  g.PremiCentrale();
  EXPECT_FALSE(g.ModoSelezione());
  ASSERT_TRUE(g.IniziaTrascinamento({10, 10}));
  EXPECT_EQ(g.trascinamento, TRASCINA_PAN);
  EXPECT_TRUE(g.Muovi({15, 7}, {30, -14}));
  EXPECT_EQ(f.panX, 10);
  EXPECT_EQ(f.panY, 6);
  EXPECT_TRUE(g.Rilascia({30, -14}));
  EXPECT_EQ(g.trascinamento, TRASCINA_NIENTE);
  EXPECT_FALSE(g.modoPan);

  g.ImpostaBottonePan(true);
  ASSERT_TRUE(g.IniziaTrascinamento({0, 0}));
  g.Rilascia({0, 0});
  EXPECT_TRUE(g.modoPan);
  g.ImpostaBottonePan(false);
  EXPECT_TRUE(g.ModoSelezione());
}

// Dynamic zoom: one step per 20 pixels of vertical travel, in up, out down,
// with the check mark following; the mode stays on after the release.
TEST(InterazioneGrafica, ZoomDinamico) {
  FinestraZoom f = Finestra(1000, 1000);
  InterazioneGrafica g(f);
  g.ImpostaBottonePan(true);
  g.Zoom(ZOOM_DINAMICO);
  EXPECT_FALSE(g.modoPan);
  EXPECT_FALSE(g.bottonePan);
  ASSERT_TRUE(g.IniziaTrascinamento({100, 100}));
  EXPECT_EQ(g.trascinamento, TRASCINA_ZOOM);
  EXPECT_FALSE(g.Muovi({100, 81}, {}));
  EXPECT_EQ(f.estensioneX, 1000);
  EXPECT_TRUE(g.Muovi({100, 80}, {}));
  EXPECT_EQ(f.estensioneX, 909);
  EXPECT_EQ(g.comandoZoom, ZOOM_AVANTI);
  EXPECT_TRUE(g.Muovi({100, 110}, {}));
  EXPECT_EQ(f.estensioneX, 999);
  EXPECT_EQ(g.comandoZoom, ZOOM_INDIETRO);
  EXPECT_TRUE(g.Rilascia({}));
  EXPECT_TRUE(g.modoZoomDinamico);
  // The zoom window turns the dynamic zoom off.
  g.Zoom(ZOOM_FINESTRA);
  EXPECT_TRUE(g.ModoSelezione());
}

TEST(PannelliGrafica, CoordinateEScorrimento) {
  ProgettoAperto aperto;
  EXPECT_EQ(TestoCoordinate({125, -50}), "X = 1.25;  Y = -0.50");
  EXPECT_EQ(TestoCoordinate(125.0, -50.0), TestoCoordinate({125, -50}));
  EXPECT_EQ(TestoCoordinate(125.6, -50.4), "X = 1.26;  Y = -0.50");  // not rounded to logical units first
  EXPECT_EQ(TestoPannelloCerchio(6, 2), "Cerchio n. 3");
  EXPECT_EQ(TestoPannelloCerchio(0, 2), "---");
  EXPECT_EQ(IndiceConPasso(0, -1, 4), 3);
  EXPECT_EQ(IndiceConPasso(-1, -1, 4), 3);
  EXPECT_EQ(IndiceConPasso(3, 1, 4), 0);
  EXPECT_EQ(IndiceConPasso(1, 1, 4), 2);
}

// The typed combination: clamped to the range, refused when not a number.
TEST(PannelliGrafica, IndiceDigitato) {
  struct Caso {
    const char* testo;
    std::optional<int> atteso;
  };
  const Caso casi[] = {{"1", 0}, {"0", 0}, {"-5", 0}, {" 3 ", 2}, {"9", 3}, {"99999999999999999999", std::nullopt},
                       {"", std::nullopt}, {"2a", std::nullopt}, {"1.5", std::nullopt}};
  for (const Caso& k : casi) EXPECT_EQ(IndiceDaTesto(k.testo, 4), k.atteso) << k.testo;
  EXPECT_EQ(IndiceDaTesto("1", 0), std::nullopt);
}

TEST(PannelliGrafica, TestoCombinazione) {
  ProgettoAperto aperto;
  ProgettoCorrente = campione::Crea();
  const int n = DatiProgetto.numeroCombinazioni;
  ASSERT_GT(n, 1);
  EXPECT_EQ(TestoPannelloCombinazione(0, -1), "INVILUPPO");
  const std::string testo = TestoPannelloCombinazione(1, 1);
  EXPECT_EQ(testo.rfind("Comb n° 2/" + std::to_string(n) + " - ", 0), 0u) << testo;
  EXPECT_GT(testo.size(), std::string("Comb n° 2/" + std::to_string(n) + " - ").size());
  EXPECT_EQ(TestoPannelloCombinazione(14, 1), "---");
  EXPECT_EQ(TestoPannelloCombinazione(13, 0, 2), "modo 3");
  EXPECT_EQ(TestoPannelloCombinazione(17, 0, 0, 0.125), "T = 0.1250 sec");
  DatiProgetto.tipoStruttura = 1;
  DatiColata.altezza = 3.0;
  DatiColata.numeroColate = 4;
  EXPECT_EQ(TestoPannelloCombinazione(0, 1), "Step 2 - h= 1.50 " + NomeUnita(LUNG1));
}

TEST(PannelliGrafica, StatoDeiControlli) {
  ProgettoAperto aperto;
  ProgettoCorrente = campione::Crea();
  DatiProgetto.risultatiPresenti = 1;
  OpzioniAnalisi.meccanismoRotazionale = 0;
  StatoControlli s = CalcolaStatoControlli(7, FAMIGLIA_VERIFICHE, {});
  EXPECT_TRUE(s.risultati && s.superfici && s.inviluppo && s.combinazioni && s.viste);
  EXPECT_FALSE(s.compound);
  EXPECT_TRUE(s.tieback);
  EXPECT_FALSE(s.barraModello);
  EXPECT_FALSE(s.modello);
  s = CalcolaStatoControlli(14, FAMIGLIA_NESSUNA, {true, false, true, false, false});
  EXPECT_FALSE(s.risultati || s.combinazioni || s.inviluppo || s.superfici || s.dettagliVisibile);
  EXPECT_TRUE(s.barraModello && s.modello && s.statica);
  EXPECT_FALSE(s.modale || s.dinamica);
  DatiProgetto.risultatiPresenti = 0;
  s = CalcolaStatoControlli(6, FAMIGLIA_VERIFICHE, {});
  EXPECT_FALSE(s.risultati || s.superfici || s.viste || s.generaModello);
  EXPECT_TRUE(s.combinazioni);
}

// A results view asks the current model for the results of its family and no
// other; the model view and the views of the checks ask it for nothing. Each
// family is missing in turn while the others are there, so that a view which
// looked at the wrong family, or at none, shows.
TEST(PannelliGrafica, VistaModelloDisponibile) {
  const std::set<int> modi{VISTA_MODI};
  const std::set<int> statiche{VISTA_SPOSTAMENTI_STATICI, VISTA_SFORZI_STATICI, VISTA_TENSIONI_STATICHE};
  const std::set<int> dinamiche{VISTA_SPOSTAMENTI_DINAMICI, VISTA_SFORZI_DINAMICI, VISTA_TENSIONI_DINAMICHE};
  const auto unione = [](std::initializer_list<std::set<int>> insiemi) {
    std::set<int> u;
    for (const auto& i : insiemi) u.insert(i.begin(), i.end());
    return u;
  };
  struct Caso {
    const char* nome;
    StatoModello modello;
    std::set<int> viste;  // the results views it has
  };
  const Caso casi[] = {
      {"solo modale", {true, true, false, false, false}, modi},
      {"solo statica", {true, false, true, false, false}, statiche},
      {"solo dinamica", {true, false, false, true, false}, dinamiche},
      {"modale e dinamica senza statica", {true, true, false, true, true}, unione({modi, dinamiche})},
      {"modale e statica senza dinamica", {true, true, true, false, false}, unione({modi, statiche})},
      {"statica e dinamica senza modale", {true, false, true, true, false}, unione({statiche, dinamiche})},
      {"tutti", {true, true, true, true, false}, unione({modi, statiche, dinamiche})},
      {"nessun risultato", {true, false, false, false, false}, {}},
      // No model: whatever it claims, none of its results.
      {"nessun modello", {false, true, true, true, true}, {}},
  };
  for (const Caso& c : casi)
    for (int v = 0; v < NUMERO_VISTE; ++v)
      EXPECT_EQ(VistaModelloDisponibile(v, c.modello), v <= VISTA_MODELLO || c.viste.contains(v))
          << c.nome << ", vista " << v;
}

}  // namespace SPAZIO_PROVA
}  // namespace
