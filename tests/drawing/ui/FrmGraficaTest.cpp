// The graphics window on the offscreen screen: opened as a child of the main
// window's document area, every view painted (each kept as a PNG in the build
// folder to look at), and the exports and the clipboard read back.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "geometry/QV_Dxf.h"
#include "model/FileProgetto.h"
#include "platform/Jpeg.h"
#include "platform/TipoMsg.h"
#include "platform/ui/ColoriQt.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/ProgettoCampione.h"
#include "FinestraGraficaProva.h"

namespace {
namespace SPAZIO_PROVA {

using namespace grafica_prova;

TEST_F(FinestraGrafica, UnaSolaFinestraFigliaDelPrincipale) {
  TfrmGrafica* prima = frmGrafica;
  EXPECT_EQ(prima->windowTitle(), "Grafica");
  ASSERT_TRUE(ComandoGrafica(&principale));
  EXPECT_EQ(frmGrafica.data(), prima);
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList().front()->widget(), prima);
  area->subWindowList().front()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmGrafica);
  ASSERT_TRUE(ComandoGrafica(&principale));
  EXPECT_TRUE(frmGrafica);
  EXPECT_EQ(area->subWindowList().size(), 1);
}

// Each view of the section and of the checks paints something; the pictures
// stay in the build folder.
TEST_F(FinestraGrafica, OgniVistaSulloSchermo) {
  const char* build = std::getenv("VELMO_BINARY_DIR");
  const QString cartellaPng = QString(build ? build : ".") + "/schermate";
  QDir().mkpath(cartellaPng);
  for (int v = VISTA_SEZIONE; v <= VISTA_DIAGRAMMI_SFORZI; ++v) {
    SCOPED_TRACE(v);
    frmGrafica->MostraVista(v);
    frmGrafica->Vista().combinazione = v == VISTA_COMPOUND ? 1 : 0;
    frmGrafica->Vista().cuneo = v == VISTA_TIEBACK ? 0 : frmGrafica->Vista().cuneo;
    const QImage img = frmGrafica->grab().toImage();
    img.save(cartellaPng + QString("/grafica_vista_%1.png").arg(v, 2, 10, QChar('0')));
    EXPECT_EQ(frmGrafica->GetVista(), v);
    EXPECT_GT(Disegnati(AreaDisegno(img, frmGrafica->Area())), 2000);
  }
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The extension decides the kind; each file is readable as that kind, the
// images have the client size and the background where nothing is drawn.
TEST_F(FinestraGrafica, Esportazioni) {
  struct Caso {
    const char* nome;
    const char* inizio;  // the first bytes, or null for a JPEG
  };
  const Caso casi[] = {{"d.dxf", "  0\r\nSECTION"}, {"d.WMF", "\x01\0\0\0"}, {"d.imp", "\x01\0\0\0"},
                       {"d.bmp", "BM"},             {"d.jpg", nullptr},       {"senza", nullptr}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const auto file = cartella / k.nome;
    frmGrafica->sceltaFile = [&] { return file; };
    frmGrafica->EsportaDisegno();
    EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto byte = LeggiTuttoIlFile(file);
    if (k.inizio) {
      const size_t n = std::string(k.nome) == "d.WMF" || std::string(k.nome) == "d.imp" ? 4 : std::strlen(k.inizio);
      ASSERT_GE(byte.size(), n);
      EXPECT_EQ(std::memcmp(byte.data(), k.inizio, n), 0);
    }
    if (std::string(k.nome) == "d.bmp") {
      const QImage img(QString::fromStdString(file.string()));
      ASSERT_FALSE(img.isNull());
      EXPECT_EQ(img.size(), QSize(LARGHEZZA, ALTEZZA));
      EXPECT_GT(Disegnati(img), 2000);
      // Where nothing is drawn the picture has the window's background.
      EXPECT_EQ(img.pixelColor(0, ALTEZZA - 1), ColoreQt(SFONDO));
    }
    if (!k.inizio) {
      std::vector<uint8_t> rgb;
      int w = 0, h = 0;
      ASSERT_TRUE(DecodificaJpeg(std::vector<uint8_t>(byte.begin(), byte.end()), rgb, w, h));
      EXPECT_EQ(w, LARGHEZZA);
      EXPECT_EQ(h, ALTEZZA);
      EXPECT_TRUE(std::any_of(rgb.begin(), rgb.end(), [](uint8_t b) { return b < 128; }));
    }
  }
  // Cancelled: nothing written.
  frmGrafica->sceltaFile = [] { return std::optional<std::filesystem::path>{}; };
  const size_t prima = std::distance(std::filesystem::directory_iterator(cartella.Percorso()), {});
  frmGrafica->EsportaDisegno();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cartella.Percorso()), {}), static_cast<long>(prima));
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(FinestraGrafica, CopiaNegliAppunti) {
  QApplication::clipboard()->clear();
  ASSERT_TRUE(frmGrafica->CopiaAppunti());
  const QImage img = QApplication::clipboard()->image();
  EXPECT_EQ(img.size(), QSize(LARGHEZZA, ALTEZZA));
  EXPECT_GT(Disegnati(img.convertToFormat(QImage::Format_RGB32)), 2000);
  EXPECT_EQ(ModoDisegno, MODO_SCHERMO);
}

// The change message: discarded results bring back the section.
TEST_F(FinestraGrafica, RisultatiAzzerati) {
  frmGrafica->MostraVista(VISTA_COMPOUND);
  AzzeraRisultati(ProgettoCorrente);
  AggiornaGrafica(MSG_AZZERAANA | MSG_GRAPH);
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_SEZIONE);
  EXPECT_GT(Disegnati(AreaDisegno(frmGrafica->grab().toImage(), frmGrafica->Area())), 2000);
}

}  // namespace SPAZIO_PROVA
}  // namespace
