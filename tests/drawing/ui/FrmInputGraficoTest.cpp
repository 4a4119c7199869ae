// The graphical input window on the offscreen screen, over the small sample
// section: edits made with the mouse through the tool buttons, each checked
// on the project and on the change bits the main window gets; a picture of
// every mode stays in the build folder to look at.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FinestraGraficaProva.h"
#include "displacement/ImmagineSalvata.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/Impaginatore.h"
#include "drawing/SezioneProva.h"
#include "drawing/ui/FrmGrafica.h"
#include "drawing/ui/FrmInputGrafico.h"
#include "drawing/ui/SceltaFont.h"
#include "geometry/QV_Dxf.h"
#include "model/CarichiModifica.h"
#include "model/Progetto.h"
#include "platform/CanvasRegistrato.h"
#include "platform/TipoMsg.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"
#include "support/DomandaChiusura.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

constexpr int LARGHEZZA = 1000, ALTEZZA = 700;

int Disegnati(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) != QColor(Qt::white);
  return n;
}

using grafica_prova::AreaDisegno;

using Primitive = std::vector<TCanvasRegistrato::Primitiva>;

// The vertex squares among drawn primitives: squares of the editing marks' side, 0.1 m.
int QuadratiVertice(const Primitive& primitive) {
  const double lato = 0.1 * ScalaDisegno;
  int n = 0;
  for (const TCanvasRegistrato::Primitiva& p : primitive) {
    if (p.tipo != TCanvasRegistrato::Tipo::Poligono || p.punti.size() != 4) continue;
    const double larghezza = std::abs(p.punti[2].x - p.punti[0].x), altezza = std::abs(p.punti[2].y - p.punti[0].y);
    n += std::abs(larghezza - lato) <= 2 && std::abs(altezza - lato) <= 2;
  }
  return n;
}

// The filled yellow marks among drawn primitives (the section origin's).
int SegniGialli(const Primitive& primitive) {
  int n = 0;
  for (const TCanvasRegistrato::Primitiva& p : primitive)
    n += p.tipo == TCanvasRegistrato::Tipo::Ellisse && p.brush.Style == bsSolid &&
         p.brush.Color == static_cast<TColor>(0x00FFFF);
  return n;
}

// Pure yellow pixels of an image (the section origin's mark).
int PixelGialli(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(255, 255, 0);
  return n;
}

class FinestraInput : public ::testing::Test {
protected:
  void SetUp() override {
    InstallaMisuratoreTestoQt();
    prova::CreaProgetto();
    DatiProgetto.risultatiPresenti = 0;
    OpzioniGrafiche.SnapAttivo = 1;
    OpzioniGrafiche.PassoGrigliaX = 0.5;
    OpzioniGrafiche.PassoGrigliaY = 0.5;
    precedente = ImpostaRicevitorePrincipale(&ricevuti);
    Apri();
  }
  void TearDown() override {
    if (frmInputGrafico) frmInputGrafico->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ImpostaRicevitorePrincipale(precedente);
    ImpostaMisuratoreTesto(nullptr);
  }
  void Apri() {
    principale.setCentralWidget(area);
    principale.resize(LARGHEZZA + 40, ALTEZZA + 60);
    principale.show();
    ASSERT_TRUE(ComandoInputGrafico(&principale));
    ASSERT_TRUE(frmInputGrafico);
    frmInputGrafico->parentWidget()->showNormal();
    frmInputGrafico->parentWidget()->resize(LARGHEZZA + 10, ALTEZZA + 30);
    frmInputGrafico->resize(LARGHEZZA, ALTEZZA);
    QApplication::processEvents();
    frmInputGrafico->AdattaVista();
  }
  TfrmInputGrafico& F() { return *frmInputGrafico; }
  void Premi(const char* nome) {
    QAction* a = F().findChild<QAction*>(nome);
    ASSERT_TRUE(a) << nome;
    a->trigger();
  }
  // The device point of a point in metres.
  QPoint Punto(double x, double y) {
    const TPoint p = F().Input().Dispositivo(x * ScalaDisegno, y * ScalaDisegno, F().Area());
    return {p.x, p.y};
  }
  // The sample's loads name a condition a new project lacks, which no file
  // could hold: the save question would always ask.
  static void DatiScrivibili() {
    for (CaricoProfilo& c : Carichi) c.condizione = 0;
    ASSERT_TRUE(ImmagineDaSalvare());
  }
  void Clic(double x, double y) { QTest::mouseClick(&F(), Qt::LeftButton, {}, Punto(x, y)); }
  void Trascina(PointR da, PointR a) {
    QTest::mousePress(&F(), Qt::LeftButton, {}, Punto(da.x, da.y));
    QTest::mouseMove(&F(), Punto((da.x + a.x) / 2, (da.y + a.y) / 2));
    QTest::mouseMove(&F(), Punto(a.x, a.y));
    QTest::mouseRelease(&F(), Qt::LeftButton, {}, Punto(a.x, a.y));
  }

  CartellaTemporanea cartella;
  ProgettoAperto aperto;
  MessaggiRegistrati messaggi;
  RicevitoreRegistrato ricevuti;
  RicevitoreTipoMsg* precedente = nullptr;
  QMainWindow principale;
  QMdiArea* area = new QMdiArea;
};

TEST_F(FinestraInput, UnaFinestraInModoProfilo) {
  TfrmInputGrafico* prima = frmInputGrafico;
  EXPECT_EQ(prima->windowTitle(), "Input Grafico");
  EXPECT_EQ(F().Input().modo, MODO_PROFILO);
  EXPECT_EQ(F().Input().condizione, 2);
  EXPECT_FALSE(F().findChild<QAction*>("btCondP")->isEnabled());
  ASSERT_TRUE(ComandoInputGrafico(&principale));
  EXPECT_EQ(frmInputGrafico.data(), prima);
  EXPECT_EQ(area->subWindowList().size(), 1);
}

// The main window hands its two buttons down: the window in front presses its
// own and raises the other. Buttons that merely carry the main window's names
// are not the drawing windows' business.
TEST_F(FinestraInput, BottoniDatiDalPrincipale) {
  QAction input, grafica;
  std::vector<QAction*> omonimi;
  for (QAction* a : {&input, &grafica}) a->setCheckable(true);
  for (const char* nome : {"Inputgrafico1_ToolBar1", "Grafica1_ToolBar1"}) {
    omonimi.push_back(new QAction(&principale));
    omonimi.back()->setObjectName(nome);
    omonimi.back()->setCheckable(true);
  }
  const BottoniDisegno bottoni{&input, &grafica};
  ASSERT_TRUE(ComandoGrafica(&principale, bottoni));
  EXPECT_TRUE(grafica.isChecked());
  EXPECT_FALSE(input.isChecked());
  ASSERT_TRUE(ComandoInputGrafico(&principale, bottoni));
  EXPECT_TRUE(input.isChecked());
  EXPECT_FALSE(grafica.isChecked());
  ASSERT_TRUE(ComandoGrafica(&principale, bottoni));
  EXPECT_TRUE(grafica.isChecked());
  frmGrafica->parentWidget()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(grafica.isChecked());
  for (QAction* a : omonimi) EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
}

TEST_F(FinestraInput, ImpattoSoloGeometria) {
  frmInputGrafico->parentWidget()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_MASSI;
  Apri();
  EXPECT_EQ(F().Input().modo, MODO_BLOCCO);
  for (const char* n : {"btProfilo", "btFalda", "btCar", "btMaglia", "btNomeCond"})
    EXPECT_FALSE(F().findChild<QAction*>(n)->isVisible()) << n;
  EXPECT_TRUE(F().findChild<QAction*>("btGeom")->isChecked());
  SalvaSchermata(&F(), "input_impatto.png");
}

// A picture of each mode; the grid, the section and the mode's own marks.
TEST_F(FinestraInput, OgniModoSulloSchermo) {
  const char* nomi[] = {"btProfilo", "btFalda", "btGeom", "btCar", "btMaglia"};
  for (int m = MODO_PROFILO; m <= MODO_MAGLIA; ++m) {
    SCOPED_TRACE(m);
    Premi(nomi[m]);
    EXPECT_EQ(F().Input().modo, m);
    EXPECT_EQ(F().findChild<QAction*>("btCondP")->isEnabled(), m == MODO_CARICHI);
    EXPECT_EQ(F().findChild<QAction*>("btIns")->isEnabled(), m != MODO_MAGLIA);
    const QImage img = F().grab().toImage();
    EXPECT_GT(Disegnati(AreaDisegno(img, F().Area())), 5000);
    SalvaSchermata(&F(), ("input_modo_" + std::to_string(m) + ".png").c_str());
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_TRUE(ricevuti.ricevuti.empty());
}

TEST_F(FinestraInput, PuntoDelProfiloConIlMouse) {
  Premi("btIns");
  Clic(5.1, 1.2);
  ASSERT_EQ(ProfiloMonte.Numero(), 3);
  EXPECT_NEAR(ProfiloMonte[1]->x, 5.0, 1e-9);
  EXPECT_NEAR(ProfiloMonte[1]->y, 1.0, 1e-9);
  EXPECT_EQ(ricevuti.ricevuti, (Messaggi{{15, 0}}));
  // No action chosen: a click changes nothing.
  Premi("btIns");
  EXPECT_EQ(F().Input().azione, AZIONE_NESSUNA);
  Clic(6.0, 1.3);
  EXPECT_EQ(ProfiloMonte.Numero(), 3);
}

TEST_F(FinestraInput, VerticeDelBloccoERinforzi) {
  Premi("btGeom");
  Premi("btIns");
  Clic(0.2, -1.0);  // splits the back at its midpoint
  ASSERT_EQ(TerraArmata.NumeroPunti(), 5);
  EXPECT_EQ(TerraArmata.Punto(4), PointR(0.0, -2.0));
  EXPECT_EQ(ricevuti.ricevuti.size(), 1u);

  // Dragged above the top: the block's rules refuse it, the outline stays.
  const cTerraArmata prima = TerraArmata;
  Premi("btMove");
  Trascina(PointR(0.0, -2.0), PointR(0.5, 1.0));
  EXPECT_EQ(TerraArmata, prima);
  EXPECT_EQ(ricevuti.ricevuti.size(), 1u);

  // Moved into the block, snapped: the layers below are laid again, shorter.
  const double lunghezza = TerraArmata.rinforzi[3].L;
  Trascina(PointR(0.0, -2.0), PointR(-1.1, -1.9));
  EXPECT_EQ(TerraArmata.Punto(4), PointR(-1.0, -2.0));
  EXPECT_EQ(ricevuti.ricevuti, (Messaggi{{15, 0}, {15, 0}}));
  EXPECT_NEAR(TerraArmata.rinforzi[3].L, 2.75, 1e-9);

  // Deleting the vertex lays them across the whole block again.
  Premi("btDel");
  Clic(-1.0, -2.0);
  EXPECT_EQ(TerraArmata.NumeroPunti(), 4);
  EXPECT_NEAR(TerraArmata.rinforzi[3].L, lunghezza, 1e-9);
  EXPECT_EQ(ricevuti.ricevuti.size(), 3u);
}

TEST_F(FinestraInput, CaricoConLoSnap) {
  Premi("btCar");
  F().Input().servizi.modificaCarico = [](CaricoProfilo& c) {
    c.tipo = 1;
    c.fv = 800;
    return true;
  };
  Premi("btIns");
  Clic(7.3, 2.9);
  ASSERT_EQ(Carichi.size(), 3u);
  const CaricoProfilo& c = Carichi.back();
  EXPECT_EQ(c.condizione, 2);
  EXPECT_NEAR(c.x, 7.5, 1e-9);
  EXPECT_NEAR(c.quota, 0.5 + 5.5 / 7.0, 1e-9);
  EXPECT_EQ(ricevuti.ricevuti, (Messaggi{{15, 0}}));
  SalvaSchermata(&F(), "input_carico.png");

  // And deleted again after the question.
  messaggi.Rispondi(IDYES);
  Premi("btDel");
  Clic(7.5, c.quota);
  EXPECT_EQ(Carichi.size(), 2u);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, MSG_ELIMINA_CARICO);
  EXPECT_EQ(ricevuti.ricevuti.size(), 2u);
}

// Cancelled, the condition is put back; a new kind is announced, with the
// reminder about the combinations when there are some.
TEST_F(FinestraInput, CondizioneModificata) {
  Premi("btCar");
  CondizioneCarico& c = Condizioni[2];
  const CondizioneCarico prima = c;
  QuandoAppareModale([&](QWidget* d) {
    c.tipo = prima.tipo == 0 ? 2 : 0;
    PulsanteDi(d, "Annulla")->click();
  });
  Premi("btNomeCond");
  EXPECT_EQ(c, prima);
  EXPECT_TRUE(ricevuti.ricevuti.empty());

  CombinazioniBase.resize(1);
  QuandoAppareModale([&](QWidget* d) {
    c.tipo = prima.tipo == 0 ? 2 : 0;
    PulsanteDi(d, "Accetta")->click();
  });
  Premi("btNomeCond");
  EXPECT_NE(c.tipo, prima.tipo);
  EXPECT_EQ(ricevuti.ricevuti, (Messaggi{{15, 0}}));
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, MESSAGGIO_RIGENERA_COMBINAZIONI);
  std::string testo;
  TestoCondizione(testo, c);
  EXPECT_EQ(F().findChild<QLabel*>("panelTipoEtichetta")->text().toStdString(), testo);
}

TEST_F(FinestraInput, CarichiDellaCondizioneEliminati) {
  Premi("btCar");
  messaggi.Rispondi(IDNO);
  Premi("btDelCond");
  EXPECT_EQ(Carichi.size(), 2u);
  messaggi.Rispondi(IDYES);
  Premi("btDelCond");
  EXPECT_TRUE(Carichi.empty());
  EXPECT_EQ(DatiProgetto.numeroCarichi, 0);
  EXPECT_EQ(ricevuti.ricevuti, (Messaggi{{15, 0}}));
  EXPECT_EQ(messaggi.mostrati.at(0).testo, MSG_ELIMINA_CARICHI_CONDIZIONE);
  // Nothing left to delete: no question.
  Premi("btDelCond");
  EXPECT_EQ(messaggi.mostrati.size(), 2u);
}

TEST_F(FinestraInput, RinforzoEvidenziato) {
  const QImage normale = F().grab().toImage();
  F().EvidenziaRinforzo(nullptr, 1, 1);
  EXPECT_NE(F().grab().toImage(), normale);
  F().EvidenziaRinforzo(nullptr, 1, 0);
  EXPECT_EQ(F().grab().toImage(), normale);
}

TEST_F(FinestraInput, FinestraDiZoomPanEDidascalia) {
  Premi("Zoomf");
  EXPECT_EQ(F().Input().zoomArmato, 1);
  Trascina(PointR(-4.0, -5.0), PointR(4.0, 2.0));
  EXPECT_EQ(F().Input().zoomArmato, 0);
  EXPECT_NEAR(F().Input().zoom.estensioneX, 800, 2);
  EXPECT_NEAR(F().Input().zoom.minY, -500, 2);

  // Panning by dragging with "Pan" down moves the drawing with the mouse.
  Premi("btPan");
  const QPoint da = Punto(0, 0);
  QTest::mousePress(&F(), Qt::LeftButton, {}, da);
  QTest::mouseMove(&F(), da + QPoint(50, 0));
  QTest::mouseRelease(&F(), Qt::LeftButton, {}, da + QPoint(50, 0));
  EXPECT_GT(F().Input().zoom.panX, 0);
  EXPECT_LE((Punto(0, 0) - (da + QPoint(50, 0))).manhattanLength(), 2);
  EXPECT_EQ(F().Input().modoPan, 1);
  Premi("btPan");
  Premi("Zoomt");
  EXPECT_EQ(F().Input().zoom.panX, 0);
  // The move button repeats the step last chosen from its menu.
  Premi("Right");
  const int passo = F().Input().zoom.panX;
  EXPECT_GT(passo, 0);
  auto* muovi = F().findChild<QAbstractButton*>("btMuovi");
  ASSERT_TRUE(muovi);
  EXPECT_EQ(muovi->text(), "Destra");
  muovi->click();
  EXPECT_EQ(F().Input().zoom.panX, 2 * passo);
  Premi("Zoomt");

  // A caption of the mode is dragged, whatever the action.
  DIDASCALIA d = F().Input().NuovaDidascalia();
  d.box = TQVRect(200, 300, 400, 250);
  DidascalieInput.Aggiungi(d);
  F().update();
  DatiScrivibili();
  RicordaImmagineSalvata();
  Trascina(PointR(2.05, 2.95), PointR(4.05, 1.95));
  EXPECT_NEAR(DidascalieInput[0]->box.altoSinistra.x, 400, 2);
  EXPECT_NEAR(DidascalieInput[0]->box.altoSinistra.y, 200, 2);
  EXPECT_TRUE(ricevuti.ricevuti.empty());
  // No bit, yet the project is to be saved.
  EXPECT_EQ(DomandaAllaChiusura(), DomandaSalva);
}

// A caption added in the window sends no bit either: closing asks to save it,
// unless its dialog was cancelled.
TEST_F(FinestraInput, NuovaDidascaliaChiedeDiSalvare) {
  struct Caso {
    const char* nome;
    DialogoDidascaliaFn dialogo;
    const char* domanda;
  };
  const Caso casi[] = {
      {"accettata", [](DIDASCALIA&, int, int*, int) { return 1; }, DomandaSalva},
      {"annullata", [](DIDASCALIA&, int, int*, int) { return 0; }, DomandaEsci},
  };
  DatiScrivibili();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const auto precedente = ImpostaDialogoDidascalia(c.dialogo);
    DidascalieInput.Svuota();
    RicordaImmagineSalvata();
    F().NuovaDidascalia();
    EXPECT_EQ(DidascalieInput.Numero(), c.domanda == DomandaSalva ? 1 : 0);
    EXPECT_EQ(DomandaAllaChiusura(), c.domanda);
    ImpostaDialogoDidascalia(precedente);
  }
}

// The font dialog of either window writes at once: "Annulla" keeps the chosen
// font as "Accetta" does, and the drawing takes it at once either way. Only the
// graphics window's fonts go to the file, and accepted and changed there, they
// mark the project modified.
TEST_F(FinestraInput, IlFontRestaAncheAnnullando) {
  ASSERT_TRUE(ComandoGrafica(&principale));
  const SceltaFontFn precedente = ImpostaSceltaFont(+[](QWidget*, LOGFONT& lf, TColor& colore) {
    lf = LOGFONT{};
    lf.lfHeight = -30;
    std::strcpy(lf.lfFaceName, "Courier");
    colore = clRed;
    return true;
  });
  FONT_VISTA& grafica = FontDisegno.viste[frmGrafica->GetVista()];
  FONT_VISTA& input = F().Input().font;
  const std::function<const TFont*()> disegnoGrafica = [] { return frmGrafica->Vista().FontTesto(); };
  const std::function<const TFont*()> disegnoInput = [this] { return F().Input().FontTesto(); };
  const struct {
    const char* nome;
    QWidget* finestra;
    FONT_VISTA& font;
    const std::function<const TFont*()>& disegno;
    const char* pulsante;
    Messaggi inviati;
  } casi[] = {
      {"grafica, accetta", frmGrafica, grafica, disegnoGrafica, "Accetta", {{MSG_DATACNG, 0}}},
      {"grafica, annulla", frmGrafica, grafica, disegnoGrafica, "Annulla", {}},
      {"input, accetta", frmInputGrafico, input, disegnoInput, "Accetta", {}},
      {"input, annulla", frmInputGrafico, input, disegnoInput, "Annulla", {}},
  };
  const FONT_VISTA graficaPrima = grafica, inputPrima = input;
  for (const auto& c : casi) {
    grafica = graficaPrima;
    input = inputPrima;
    frmGrafica->Vista().ImpostaFont();  // the drawings back on the fonts before
    F().Input().CreaFont();
    ricevuti.ricevuti.clear();
    QuandoAppareModale([&](QWidget* w) {
      w->findChild<QAbstractButton*>("bttesto")->click();
      PulsanteDi(w, c.pulsante)->click();
    });
    c.finestra->findChild<QAction*>("btFont")->trigger();
    EXPECT_STREQ(c.font.testo.lfFaceName, "Courier") << c.nome;
    EXPECT_EQ(c.font.coloreTesto, clRed) << c.nome;
    const TFont* disegnato = c.disegno();
    ASSERT_NE(disegnato, nullptr) << c.nome;
    EXPECT_EQ(disegnato->Name, "Courier") << c.nome;
    EXPECT_EQ(disegnato->Color, clRed) << c.nome;
    EXPECT_EQ(ricevuti.ricevuti, c.inviati) << c.nome;
  }
  ImpostaSceltaFont(precedente);
  frmGrafica->parentWidget()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name that is none of the known kinds is written as a JPEG image.
TEST_F(FinestraInput, EsportaComeJpeg) {
  const auto nome = cartella / "disegno.png";
  ASSERT_TRUE(F().Esporta(nome));
  std::ifstream f(nome, std::ios::binary);
  unsigned char testa[2] = {};
  f.read(reinterpret_cast<char*>(testa), 2);
  EXPECT_EQ(testa[0], 0xFF);
  EXPECT_EQ(testa[1], 0xD8);
  const auto dxf = cartella / "disegno.dxf";
  EXPECT_TRUE(F().Esporta(dxf));
  EXPECT_GT(std::filesystem::file_size(dxf), 1000u);
}

// The preview places the mode shown then; the window keeps its mode after it.
TEST_F(FinestraInput, AnteprimaDelModo) {
  Premi("btGeom");
  bool aperta = false;
  QuandoAppareModale([&](QWidget* w) {
    aperta = w->objectName() == "frmPreview";
    w->close();
  });
  Premi("ToolButton20");
  EXPECT_TRUE(aperta);
  ASSERT_EQ(F().Input().impaginatore.NumeroDisegni(), 1);
  EXPECT_EQ(F().Input().impaginatore.disegni.front().vista, MODO_BLOCCO);
  EXPECT_EQ(F().Input().modo, MODO_BLOCCO);
}

// A printed, previewed or exported drawing is the drawing alone: the snap grid
// and the vertex squares stay on the screen; the origin's yellow mark is part
// of the drawing and goes everywhere.
TEST_F(FinestraInput, StampaEImmaginiSenzaAiutiAllaModifica) {
  OpzioniGrafiche.GrigliaVisibile = 1;
  Premi("btFalda");  // the water table's vertices are marked too
  const auto registra = [](const std::function<void(QV_Dxf*)>& disegna) {
    TCanvasRegistrato canvas;
    {
      QV_Dxf dc(&canvas);
      disegna(&dc);
    }
    return canvas.primitive;
  };
  const Primitive schermo = registra([&](QV_Dxf* dc) { F().Input().DisegnaInput(dc); });
  EXPECT_GT(QuadratiVertice(schermo), 5);
  EXPECT_EQ(SegniGialli(schermo), 1);

  // The paged drawing of the print and of the preview.
  DISEGNO_PAGINA disegno;
  disegno.vista = MODO_FALDA;
  const auto pagina = [&] { return registra([&](QV_Dxf* dc) { F().DisegnaDisegno(dc, disegno); }); };
  const Primitive conGriglia = pagina();
  EXPECT_EQ(QuadratiVertice(conGriglia), 0);
  EXPECT_EQ(SegniGialli(conGriglia), 1);
  EXPECT_LT(conGriglia.size(), schermo.size());
  // The images, metafiles and DXF.
  const QImage immagine = F().Immagine();
  EXPECT_GT(PixelGialli(immagine), 0);
  OpzioniGrafiche.GrigliaVisibile = 0;
  EXPECT_EQ(pagina().size(), conGriglia.size());
  EXPECT_TRUE(F().Immagine() == immagine);
}

}  // namespace SPAZIO_PROVA
}  // namespace
