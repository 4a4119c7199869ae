// The graphics window driven by synthetic mouse, wheel and key events and by
// its bars: zoom, pan, the zoom window, picking a surface, dragging a box,
// browsing combinations and surfaces, the pager and new captions. Pictures
// of the window with its bars, a rubber band and a picked surface stay in
// the build folder.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdlib>
#include <cstring>
#include <set>

#include "FinestraGraficaProva.h"
#include "support/ui/Finestre.h"
#include "displacement/ImmagineSalvata.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/Impaginatore.h"
#include "drawing/StatoGrafica.h"
#include "geometry/DisegnoFont.h"
#include "geometry/QV_Dxf.h"
#include "model/Risultati.h"
#include "platform/CanvasRegistrato.h"
#include "support/DomandaChiusura.h"

namespace {
namespace SPAZIO_PROVA {

using namespace grafica_prova;

// The device point of a logical one, through the window's mapping.
QPoint Dispositivo(TPoint p) {
  TCanvasRegistrato canvas;
  frmGrafica->ImpostaMappatura(&canvas);
  canvas.LPtoDP(&p, 1);
  return {p.x, p.y};
}

QPoint Centro() { return {LARGHEZZA / 2 - 60, ALTEZZA / 2}; }

void Salva(const QImage& img, const char* nome) {
  const char* build = std::getenv("VELMO_BINARY_DIR");
  const QString cartella = QString(build ? build : ".") + "/schermate";
  QDir().mkpath(cartella);
  img.save(cartella + "/" + nome);
}

void Rotella(QWidget* w, int delta) {
  QWheelEvent e(QPointF(Centro()), QPointF(w->mapToGlobal(Centro())), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

QAction* Azione(const char* nome) { return frmGrafica->findChild<QAction*>(nome); }

bool Spuntata(const char* nome) { return Azione(nome) && Azione(nome)->isChecked(); }

class GraficaInterattiva : public FinestraGrafica {
protected:
  void SetUp() override {
    FinestraGrafica::SetUp();
    if (HasFatalFailure()) return;
    frmGrafica->setFocus();
    z = &frmGrafica->Vista().zoom;
  }
  FinestraZoom* z = nullptr;
};

// Keys and wheel: numpad +/- and the wheel zoom by 1.1, Home fits, arrows
// step by a twentieth of the x extent; the keys move the check marks, the
// wheel does not.
TEST_F(GraficaInterattiva, TastiERotella) {
  const int ex = z->estensioneX, ey = z->estensioneY;
  QTest::keyClick(frmGrafica, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(z->estensioneX, static_cast<int>(ex * 0.9090909090909090));
  EXPECT_TRUE(Spuntata("Zoomp"));
  QTest::keyClick(frmGrafica, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_TRUE(Spuntata("Zoomm"));
  Rotella(frmGrafica, -120);
  Rotella(frmGrafica, -120);
  EXPECT_LT(z->estensioneX, ex);
  EXPECT_TRUE(Spuntata("Zoomm"));

  const int passo = z->estensioneX / 20;
  QTest::keyClick(frmGrafica, Qt::Key_Up);
  EXPECT_EQ(z->panY, passo);
  EXPECT_EQ(z->panX, 0);
  EXPECT_TRUE(Spuntata("Up"));
  QTest::keyClick(frmGrafica, Qt::Key_Left);
  EXPECT_EQ(z->panX, -passo);
  // "Spostamento" repeats the checked item.
  frmGrafica->findChild<QToolButton*>("btMuovi")->click();
  EXPECT_EQ(z->panX, -2 * passo);

  QTest::keyClick(frmGrafica, Qt::Key_Home);
  EXPECT_EQ(z->panX, 0);
  EXPECT_EQ(z->panY, 0);
  EXPECT_EQ(z->estensioneX, ex);
  EXPECT_EQ(z->estensioneY, ey);
  EXPECT_TRUE(Spuntata("Zoomt"));
}

// The zoom window from the menu: a cross cursor, a rubber band that follows
// the mouse, and the band's box as the new extents after the release.
TEST_F(GraficaInterattiva, FinestraDiZoomColMouse) {
  Azione("Zoomf")->trigger();
  EXPECT_EQ(frmGrafica->cursor().shape(), Qt::CrossCursor);
  const QPoint a = Centro() - QPoint(150, 100), b = Centro() + QPoint(120, 80);
  QTest::mousePress(frmGrafica, Qt::LeftButton, Qt::NoModifier, a);
  QTest::mouseMove(frmGrafica, b);
  EXPECT_TRUE(z->attiva);
  const QImage banda = frmGrafica->grab().toImage();
  Salva(banda, "grafica_finestra_zoom.png");
  const TPoint la = frmGrafica->Logico({a.x(), a.y()}), lb = frmGrafica->Logico({b.x(), b.y()});
  QTest::mouseRelease(frmGrafica, Qt::LeftButton, Qt::NoModifier, b);
  EXPECT_FALSE(z->attiva);
  EXPECT_EQ(frmGrafica->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(z->minX, std::min(la.x, lb.x));
  EXPECT_EQ(z->maxX, std::max(la.x, lb.x));
  EXPECT_EQ(z->estensioneX, std::abs(lb.x - la.x));
  EXPECT_EQ(z->estensioneY, std::abs(lb.y - la.y));
  // A second press is an ordinary one again.
  EXPECT_FALSE(frmGrafica->Interazione().finestraArmata);
}

// A middle-button drag pans the view by the distance travelled and ends
// with the release.
TEST_F(GraficaInterattiva, PanColTastoCentrale) {
  const TPoint prima = frmGrafica->Logico({Centro().x(), Centro().y()});
  QTest::mousePress(frmGrafica, Qt::MiddleButton, Qt::NoModifier, Centro());
  QTest::mouseMove(frmGrafica, Centro() + QPoint(80, 0));
  QTest::mouseRelease(frmGrafica, Qt::MiddleButton, Qt::NoModifier, Centro() + QPoint(80, 0));
  // The point first under the mouse has followed it.
  const TPoint dopo = frmGrafica->Logico({Centro().x() + 80, Centro().y()});
  EXPECT_NEAR(dopo.x, prima.x, 2);
  EXPECT_NEAR(dopo.y, prima.y, 2);
  EXPECT_GT(z->panX, 0);
  EXPECT_FALSE(frmGrafica->Interazione().modoPan);
}

TEST_F(GraficaInterattiva, CoordinateSottoIlMouse) {
  QTest::mouseMove(frmGrafica, Centro());
  const TPoint p = frmGrafica->Logico({Centro().x(), Centro().y()});
  EXPECT_EQ(frmGrafica->findChild<QLabel*>("Panel1")->text().toStdString(), TestoCoordinate(p));
}

// A typed combination is clamped and rebuilds the loads as the step buttons
// do; a text that is no number changes nothing.
TEST_F(GraficaInterattiva, CombinazioneDigitata) {
  const int n = DatiProgetto.numeroCombinazioni;
  ASSERT_GE(n, 2);
  std::string risposta;
  frmGrafica->chiediTesto = [&](const std::string& titolo, const std::string& domanda, const std::string& valore) {
    EXPECT_EQ(titolo, "Seleziona combinazione");
    EXPECT_EQ(domanda, "Indice");
    EXPECT_EQ(valore, std::to_string(frmGrafica->Vista().combinazione + 1));
    return std::optional<std::string>(risposta);
  };
  VistaGrafica attesa;
  attesa.CaricaCarichiCombinazione(n - 1);
  auto* pannello = frmGrafica->findChild<QLabel*>("Panelco");
  risposta = "99";
  QTest::mouseClick(pannello, Qt::LeftButton);
  EXPECT_EQ(frmGrafica->Vista().combinazione, n - 1);
  ASSERT_EQ(frmGrafica->Vista().carichi.size(), attesa.carichi.size());
  for (size_t i = 0; i < attesa.carichi.size(); ++i)
    EXPECT_EQ(frmGrafica->Vista().carichi[i].moltiplicatore, attesa.carichi[i].moltiplicatore);
  EXPECT_EQ(pannello->text().toStdString(), TestoPannelloCombinazione(0, n - 1));
  risposta = "0";
  QTest::mouseClick(pannello, Qt::LeftButton);
  EXPECT_EQ(frmGrafica->Vista().combinazione, 0);
  risposta = "due";
  QTest::mouseClick(pannello, Qt::LeftButton);
  EXPECT_EQ(frmGrafica->Vista().combinazione, 0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);

  // The step buttons wrap.
  Azione("combprec")->trigger();
  EXPECT_EQ(frmGrafica->Vista().combinazione, n - 1);
  Azione("combsucc")->trigger();
  EXPECT_EQ(frmGrafica->Vista().combinazione, 0);
}

// With no combinations a typed value is no error; an impact structure takes
// the typed index over its flows, as its step buttons do.
TEST_F(GraficaInterattiva, CombinazioneDigitataSenzaCombinazioniOImpatto) {
  const ElencoCombinazioni combinazioni = CombinazioniCalcolo;
  CombinazioniCalcolo.clear();
  const int prima = frmGrafica->Vista().combinazione;
  frmGrafica->ScegliCombinazione("1");
  EXPECT_EQ(frmGrafica->Vista().combinazione, prima);
  EXPECT_TRUE(messaggi.mostrati.empty());

  DatiProgetto.tipoStruttura = 1;
  DatiColata.numeroColate = 3;
  frmGrafica->AdattaVista();
  frmGrafica->ScegliCombinazione("2");
  EXPECT_EQ(frmGrafica->Vista().combinazione, 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
  CombinazioniCalcolo.resize(combinazioni.size() + 10);
  frmGrafica->ScegliCombinazione("99");
  EXPECT_EQ(frmGrafica->Vista().combinazione, 2);  // the last flow
  EXPECT_EQ(frmGrafica->findChild<QLabel*>("Panelco")->text().left(6), "Step 3");
  frmGrafica->ScegliCombinazione("tre");
  EXPECT_EQ(frmGrafica->Vista().combinazione, 2);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  CombinazioniCalcolo = combinazioni;
}

// The envelope: toggled in the section, refused in the surface views.
TEST_F(GraficaInterattiva, Inviluppo) {
  Azione("btCombInv")->trigger();
  EXPECT_EQ(frmGrafica->Vista().combinazione, -1);
  EXPECT_TRUE(Spuntata("btCombInv"));
  EXPECT_EQ(frmGrafica->findChild<QLabel*>("Panelco")->text(), "INVILUPPO");
  Azione("btCompound")->trigger();
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_COMPOUND);
  EXPECT_EQ(frmGrafica->Vista().combinazione, 0);
  Azione("btCombInv")->trigger();
  EXPECT_EQ(frmGrafica->Vista().combinazione, 0);
  EXPECT_FALSE(Spuntata("btCombInv"));
}

// The combination label keeps one width whatever it shows, the envelope and
// the longest combination name included, so that ">" stays under the mouse
// while the user steps through the combinations.
TEST_F(GraficaInterattiva, EtichettaCombinazioneDiUnaSolaLarghezza) {
  const int n = DatiProgetto.numeroCombinazioni;
  ASSERT_GE(n, 2);
  CombinazioniCalcolo[1].sismica = 1;  // the seismic suffix makes the longest name
  auto* pannello = frmGrafica->findChild<QLabel*>("Panelco");
  QWidget* avanti = frmGrafica->findChild<QToolBar*>("ToolBarPannelli")->widgetForAction(Azione("combsucc"));
  ASSERT_TRUE(pannello && avanti);
  std::set<int> larghezze, posizioni;
  int testoPiuLargo = 0;
  const auto misura = [&] {
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    larghezze.insert(pannello->width());
    posizioni.insert(avanti->x());
    testoPiuLargo = std::max(testoPiuLargo, pannello->fontMetrics().horizontalAdvance(pannello->text()));
    EXPECT_GE(pannello->contentsRect().width(), pannello->fontMetrics().horizontalAdvance(pannello->text()))
        << pannello->text().toStdString();
  };
  misura();
  for (int i = 0; i < n; ++i) {
    Azione("combsucc")->trigger();
    misura();
  }
  Azione("btCombInv")->trigger();
  misura();
  EXPECT_GT(testoPiuLargo, pannello->fontMetrics().horizontalAdvance("INVILUPPO"));
  EXPECT_EQ(larghezze.size(), 1u);
  EXPECT_EQ(posizioni.size(), 1u);
}

// A click near the centre of a compound surface selects it; Page Up and
// Page Down step through the surfaces in their order.
TEST_F(GraficaInterattiva, SceltaDellaSuperficie) {
  Azione("btCompound")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_COMPOUND);
  ASSERT_GE(SuperficiComposte.size(), 2u);
  EXPECT_TRUE(Azione("cerchsucc")->isEnabled());
  const int altra = frmGrafica->Vista().superficie == 0 ? 1 : 0;
  const PointR c = SuperficiComposte[static_cast<size_t>(altra)].cerchio.centro;
  const QPoint d = Dispositivo({static_cast<int>(c.x * ScalaDisegno), static_cast<int>(c.y * ScalaDisegno)});
  QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, d);
  EXPECT_EQ(frmGrafica->Vista().superficie, altra);
  auto* pannello = frmGrafica->findChild<QLabel*>("Panelcer");
  EXPECT_EQ(pannello->text().toStdString(), "Cerchio n. " + std::to_string(altra + 1));
  Salva(frmGrafica->grab().toImage(), "grafica_superficie_scelta.png");

  const auto& ordine = OrdineCerchi[0];
  ASSERT_FALSE(ordine.empty());
  QTest::keyClick(frmGrafica, Qt::Key_PageUp);
  EXPECT_EQ(frmGrafica->Vista().superficie, ordine[1 % ordine.size()]);
  QTest::keyClick(frmGrafica, Qt::Key_PageDown);
  EXPECT_EQ(frmGrafica->Vista().superficie, ordine[0]);

  // A typed surface, clamped to the last one.
  frmGrafica->chiediTesto = [](const std::string& titolo, const std::string&, const std::string&) {
    EXPECT_EQ(titolo, "Seleziona cerchio");
    return std::optional<std::string>("99");
  };
  QTest::mouseDClick(pannello, Qt::LeftButton);
  EXPECT_EQ(frmGrafica->Vista().superficie, static_cast<int>(SuperficiComposte.size()) - 1);

  // All surfaces and back.
  Azione("invcerchi")->trigger();
  EXPECT_EQ(frmGrafica->Vista().superficie, -1);
  Azione("invcerchi")->trigger();
  EXPECT_EQ(frmGrafica->Vista().superficie, 0);
}

// The information box of the compound view follows a drag.
TEST_F(GraficaInterattiva, TrascinamentoDelRiquadro) {
  Azione("btCompound")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_COMPOUND);
  frmGrafica->grab();  // placed when first drawn
  const PointR prima = frmGrafica->Vista().riquadroCompound;
  ASSERT_NE(prima.x, NON_COLLOCATO);
  const QPoint d = Dispositivo({static_cast<int>(prima.x) + 5, static_cast<int>(prima.y) - 5});
  QTest::mousePress(frmGrafica, Qt::LeftButton, Qt::NoModifier, d);
  QTest::mouseMove(frmGrafica, d + QPoint(40, 30));
  Salva(frmGrafica->grab().toImage(), "grafica_trascina_riquadro.png");
  QTest::mouseRelease(frmGrafica, Qt::LeftButton, Qt::NoModifier, d + QPoint(40, 30));
  const TPoint a = frmGrafica->Logico({d.x(), d.y()}), b = frmGrafica->Logico({d.x() + 40, d.y() + 30});
  EXPECT_NEAR(frmGrafica->Vista().riquadroCompound.x - prima.x, b.x - a.x, 1.0);
  EXPECT_NEAR(frmGrafica->Vista().riquadroCompound.y - prima.y, b.y - a.y, 1.0);
}

// The view goes to the pager with its extents; insert mode 2 refuses it twice.
TEST_F(GraficaInterattiva, ImpaginaDisegno) {
  ImpaginatoreGrafica.Azzera();
  Azione("btCompound")->trigger();
  ASSERT_TRUE(frmGrafica->ImpaginaDisegno());
  ASSERT_EQ(ImpaginatoreGrafica.NumeroDisegni(), 1);
  const DISEGNO_PAGINA& d = ImpaginatoreGrafica.disegni.front();
  const VistaGrafica& v = frmGrafica->Vista();
  EXPECT_EQ(d.vista, VISTA_COMPOUND);
  EXPECT_EQ(d.combinazione, v.combinazione);
  EXPECT_EQ(d.superficie, v.superficie);
  EXPECT_EQ(d.pagina, -1);
  EXPECT_EQ(d.attivo, 1);
  EXPECT_EQ(d.estensione.altoSinistra.x, v.xmin);
  EXPECT_EQ(d.estensione.altoSinistra.y, v.ymax);
  EXPECT_EQ(d.estensione.bassoDestra.x, v.xmax);
  EXPECT_EQ(d.estensione.bassoDestra.y, v.ymin);
  EXPECT_TRUE(messaggi.mostrati.empty());
  ImpaginatoreGrafica.modoInserimento = 2;
  EXPECT_FALSE(frmGrafica->ImpaginaDisegno());
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati.front().testo, "Disegno già inserito");
  ImpaginatoreGrafica.modoInserimento = 0;
  EXPECT_TRUE(frmGrafica->ImpaginaDisegno());

  // The placed drawing draws through the window, which keeps its own view.
  Azione("btProfilo")->trigger();
  TCanvasRegistrato canvas;
  frmGrafica->ImpostaMappatura(&canvas);
  {
    QV_Dxf dc(&canvas);
    frmGrafica->DisegnaDisegno(&dc, ImpaginatoreGrafica.disegni.front());
  }
  EXPECT_GT(canvas.primitive.size(), 10u);
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_SEZIONE);
  ImpaginatoreGrafica.Azzera();
}

// The preview of an empty pager shows the current view, and the window comes
// back to that view after the pages drew through it.
TEST_F(GraficaInterattiva, PreviewDalBottone) {
  ImpaginatoreGrafica.Azzera();
  Azione("btCompound")->trigger();
  const int combinazione = frmGrafica->Vista().combinazione;
  bool aperta = false;
  QuandoAppareModale([&](QWidget* w) {
    aperta = w->objectName() == "frmPreview";
    w->resize(900, 700);
    QApplication::processEvents();
    Salva(w->grab().toImage(), "grafica_preview.png");
    w->close();
  });
  Azione("ToolButton21")->trigger();
  EXPECT_TRUE(aperta);
  ASSERT_EQ(ImpaginatoreGrafica.NumeroDisegni(), 1);
  EXPECT_EQ(ImpaginatoreGrafica.disegni.front().vista, VISTA_COMPOUND);
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_COMPOUND);
  EXPECT_EQ(frmGrafica->Vista().combinazione, combinazione);
  ImpaginatoreGrafica.Azzera();
}

int DialogoProva(DIDASCALIA& d, int, int*, int) {
  d.box = TQVRect(100, 200, 300, 150);
  return 1;
}

// A first caption is "Disegno n"; a second one of the view starts as a copy
// of the last, moved by its own size. The project is then to be saved.
TEST_F(GraficaInterattiva, NuovaDidascalia) {
  const auto precedente = ImpostaDialogoDidascalia(DialogoProva);
  DidascalieGrafica.Svuota();
  RicordaImmagineSalvata();
  ASSERT_TRUE(frmGrafica->NuovaDidascalia());
  ASSERT_EQ(DidascalieGrafica.Numero(), 1);
  EXPECT_EQ(DomandaAllaChiusura(), DomandaSalva);
  EXPECT_STREQ(DidascalieGrafica[0]->testo, "Disegno 1");
  EXPECT_EQ(DidascalieGrafica[0]->vista, VISTA_SEZIONE);
  ImpostaDialogoDidascalia([](DIDASCALIA&, int, int*, int) { return 1; });
  ASSERT_TRUE(frmGrafica->NuovaDidascalia());
  ASSERT_EQ(DidascalieGrafica.Numero(), 2);
  EXPECT_EQ(DidascalieGrafica[1]->box.altoSinistra.x, 300);
  EXPECT_EQ(DidascalieGrafica[1]->box.altoSinistra.y, 250);
  // Cancelled: nothing added.
  ImpostaDialogoDidascalia([](DIDASCALIA&, int, int*, int) { return 0; });
  EXPECT_FALSE(frmGrafica->NuovaDidascalia());
  EXPECT_EQ(DidascalieGrafica.Numero(), 2);
  ImpostaDialogoDidascalia(precedente);
}

// "A" shows the force diagrams and goes back to the view it came from.
TEST_F(GraficaInterattiva, TastoA) {
  Azione("btTieback")->trigger();
  QTest::keyClick(frmGrafica, Qt::Key_A);
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_DIAGRAMMI_SFORZI);
  QTest::keyClick(frmGrafica, Qt::Key_A);
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_TIEBACK);
}

// The bars as the user sees them, with the state the section view gives.
TEST_F(GraficaInterattiva, Barre) {
  EXPECT_FALSE(Azione("cerchsucc")->isEnabled());
  EXPECT_TRUE(Azione("combsucc")->isEnabled());
  EXPECT_TRUE(Azione("ToolButton21")->isEnabled());
  EXPECT_FALSE(frmGrafica->findChild<QWidget*>("CoolBarR")->isVisible());
  Azione("btPressCunei")->trigger();
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_PRESSIONI_TOTALI);
  EXPECT_TRUE(frmGrafica->findChild<QWidget*>("ToolBarR1")->isVisible());
  EXPECT_TRUE(Spuntata("btPressT"));
  EXPECT_TRUE(Spuntata("btPressCunei"));
  Azione("btCuneoSt")->trigger();
  EXPECT_TRUE(Spuntata("btPressCunei"));
  Salva(frmGrafica->grab().toImage(), "grafica_barre.png");
}

// The result windows installed by the application: their buttons come alive,
// a press in a value view reaches them with its logical point, a change of
// combination or view is passed on.
TEST_F(GraficaInterattiva, FinestreDeiRisultati) {
  EXPECT_FALSE(Azione("btRis")->isEnabled());
  int risultati = 0, chiusure = 0, combinazioni = 0;
  std::optional<TPoint> premuto;
  FinestreRisultati.risultati = [&](TfrmGrafica&) { ++risultati; };
  FinestreRisultati.valori = [&](TfrmGrafica&, TPoint p) { premuto = p; };
  FinestreRisultati.chiudi = [&] { ++chiusure; };
  FinestreRisultati.combinazioneCambiata = [&](TfrmGrafica&) { ++combinazioni; };
  Azione("btPressF")->trigger();
  EXPECT_EQ(chiusure, 1);
  ASSERT_TRUE(Azione("btRis")->isEnabled());
  Azione("btRis")->trigger();
  EXPECT_EQ(risultati, 1);
  QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, Centro());
  ASSERT_TRUE(premuto);
  const TPoint atteso = frmGrafica->Logico({Centro().x(), Centro().y()});
  EXPECT_EQ(premuto->x, atteso.x);
  EXPECT_EQ(premuto->y, atteso.y);
  Azione("combsucc")->trigger();
  EXPECT_EQ(combinazioni, 1);
  // The section shows no values.
  premuto.reset();
  Azione("btProfilo")->trigger();
  QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, Centro());
  EXPECT_FALSE(premuto);

  // The reinforcement diagram: the layer nearest to the press, with the mode on only.
  int rinforzo = -2;
  FinestreRisultati.diagrammaRinforzo = [&](TfrmGrafica&, int r) { rinforzo = r; };
  Azione("btTieback")->trigger();
  QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, Centro());
  EXPECT_EQ(rinforzo, -2);
  ASSERT_TRUE(Azione("ToolButton9")->isEnabled());
  Azione("ToolButton9")->trigger();
  QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, Centro());
  const TPoint q = frmGrafica->Logico({Centro().x(), Centro().y()});
  EXPECT_EQ(rinforzo, TerraArmata.RinforzoPiuVicino(q.y / ScalaDisegno));
  EXPECT_GE(rinforzo, 0);
  FinestreRisultati = {};
}

int modifiche = 0;
int DialogoContato(DIDASCALIA&, int, int*, int) {
  ++modifiche;
  return 0;
}

// A caption shown on the section follows a drag and opens its editor on a
// double click; hidden, it can be neither hit nor edited. Only the drag
// leaves the project to be saved.
TEST_F(GraficaInterattiva, DidascalieColMouse) {
  DidascalieGrafica.Svuota();
  DIDASCALIA d;
  std::strcpy(d.testo, "Titolo della sezione");
  d.vista = VISTA_SEZIONE;
  d.fase = -1;
  if (const TFont* f = frmGrafica->Vista().FontTesto()) LogFontDaFont(&d.font, f, 0);
  const TPoint angolo = frmGrafica->Logico({200, 100});
  d.box = TQVRect(angolo.x, angolo.y, angolo.x + 10, angolo.y - 10);
  DidascalieGrafica.Aggiungi(d);
  frmGrafica->grab();  // the box follows the drawn text
  const TQVRect box = DidascalieGrafica[0]->box;
  ASSERT_GT(box.Larghezza(), 10.0);
  const QPoint centro = Dispositivo({static_cast<int>((box.altoSinistra.x + box.bassoDestra.x) / 2),
                                     static_cast<int>((box.altoSinistra.y + box.bassoDestra.y) / 2)});
  const auto precedente = ImpostaDialogoDidascalia(DialogoContato);
  modifiche = 0;
  RicordaImmagineSalvata();

  OpzioniGrafiche.MostraDidascalie = 0;
  QTest::mouseDClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_EQ(modifiche, 0);
  OpzioniGrafiche.MostraDidascalie = 1;
  QTest::mouseDClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, centro);
  EXPECT_EQ(modifiche, 1);
  ASSERT_EQ(DidascalieGrafica.Numero(), 1);  // cancelled: kept as it was
  EXPECT_EQ(DomandaAllaChiusura(), DomandaEsci);

  const TQVRect prima = DidascalieGrafica[0]->box;
  QTest::mousePress(frmGrafica, Qt::LeftButton, Qt::NoModifier, centro);
  QTest::mouseMove(frmGrafica, centro + QPoint(60, 40));
  QTest::mouseRelease(frmGrafica, Qt::LeftButton, Qt::NoModifier, centro + QPoint(60, 40));
  const TPoint a = frmGrafica->Logico({centro.x(), centro.y()});
  const TPoint b = frmGrafica->Logico({centro.x() + 60, centro.y() + 40});
  EXPECT_NEAR(DidascalieGrafica[0]->box.altoSinistra.x - prima.altoSinistra.x, b.x - a.x, 1.0);
  EXPECT_NEAR(DidascalieGrafica[0]->box.altoSinistra.y - prima.altoSinistra.y, b.y - a.y, 1.0);
  EXPECT_EQ(DomandaAllaChiusura(), DomandaSalva);
  ImpostaDialogoDidascalia(precedente);
  DidascalieGrafica.Svuota();
}

// Ctrl+Page Up / Down step the wedge in the wedge views and nothing elsewhere.
TEST_F(GraficaInterattiva, CuneoConCtrlPagina) {
  Azione("btPressCunei")->trigger();
  Azione("btCuneoSt")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_CUNEO_STATICO);
  ASSERT_EQ(frmGrafica->Vista().cuneo, -1);
  QTest::keyClick(frmGrafica, Qt::Key_PageDown, Qt::ControlModifier);
  const int dopo = frmGrafica->Vista().cuneo;
  EXPECT_GE(dopo, 0);
  QTest::keyClick(frmGrafica, Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(frmGrafica, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(frmGrafica->Vista().cuneo, dopo);
  Azione("btProfilo")->trigger();
  const int superficie = frmGrafica->Vista().superficie;
  QTest::keyClick(frmGrafica, Qt::Key_PageDown, Qt::ControlModifier);
  QTest::keyClick(frmGrafica, Qt::Key_PageUp);
  EXPECT_EQ(frmGrafica->Vista().superficie, superficie);
}

// An impact barrier: the reduced view bar, the steps of the flows in the
// combination panel, browsing over the flows.
TEST_F(GraficaInterattiva, BarraRidotta) {
  DatiProgetto.tipoStruttura = 1;
  DatiColata.numeroColate = 3;
  frmGrafica->AdattaVista();
  QApplication::processEvents();
  EXPECT_TRUE(frmGrafica->findChild<QWidget*>("ToolBarUp2")->isVisible());
  EXPECT_FALSE(frmGrafica->findChild<QWidget*>("ToolBarUp1")->isVisible());
  for (const char* nome : {"ToolButton1", "ToolButton2", "ToolButton4", "ToolButton7"})
    EXPECT_TRUE(Azione(nome)->isEnabled()) << nome;
  Azione("ToolButton7")->trigger();
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_TIEBACK);
  EXPECT_TRUE(Spuntata("ToolButton7"));
  frmGrafica->Vista().combinazione = 2;
  Azione("combsucc")->trigger();
  EXPECT_EQ(frmGrafica->Vista().combinazione, 0);
  EXPECT_EQ(frmGrafica->findChild<QLabel*>("Panelco")->text().toStdString(), TestoPannelloCombinazione(8, 0));
  EXPECT_EQ(frmGrafica->findChild<QLabel*>("Panelco")->text().left(6), "Step 1");
}

// In the section: a soil label and the reinforcement dimension line follow
// a drag, the line sideways only and in metres; each drag leaves the project
// to be saved.
TEST_F(GraficaInterattiva, TrascinamentiNellaSezione) {
  frmGrafica->grab();  // the labels are placed when first drawn
  ASSERT_FALSE(Strati.empty());
  const PointR etichetta = Strati[0].puntoLontano;
  ASSERT_NE(etichetta.x, PUNTO_NON_COLLOCATO);
  auto trascina = [](QPoint da, QPoint a) {
    RicordaImmagineSalvata();
    QTest::mousePress(frmGrafica, Qt::LeftButton, Qt::NoModifier, da);
    QTest::mouseMove(frmGrafica, a);
    QTest::mouseRelease(frmGrafica, Qt::LeftButton, Qt::NoModifier, a);
    EXPECT_EQ(DomandaAllaChiusura(), DomandaSalva);
    const TPoint l1 = frmGrafica->Logico({da.x(), da.y()}), l2 = frmGrafica->Logico({a.x(), a.y()});
    return PointR(l2.x - l1.x, l2.y - l1.y);
  };
  const QPoint d = Dispositivo({static_cast<int>(etichetta.x) + 3, static_cast<int>(etichetta.y) - 3});
  const PointR spostamento = trascina(d, d + QPoint(25, 15));
  EXPECT_NEAR(Strati[0].puntoLontano.x - etichetta.x, spostamento.x, 1.0);
  EXPECT_NEAR(Strati[0].puntoLontano.y - etichetta.y, spostamento.y, 1.0);

  ASSERT_TRUE(OpzioniGrafiche.IndicaQuoteRinforzi);
  const double prima = OpzioniGrafiche.AscissaLineaQuote;
  const double a = prima * ScalaDisegno, y = TerraArmata.PuntoBaseMonte().y * ScalaDisegno;
  ASSERT_LT(y, -20.0);
  const QPoint l = Dispositivo({static_cast<int>(a), static_cast<int>(y / 2)});
  const PointR passo = trascina(l, l + QPoint(30, 20));
  EXPECT_NEAR(OpzioniGrafiche.AscissaLineaQuote - prima, passo.x * 0.01, 0.011);
  EXPECT_NEAR(Strati[0].puntoLontano.y - etichetta.y, spostamento.y, 1.0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
