#pragma once
// The graphics window on the offscreen screen over the sample project with
// results, written by the project writer and read back: the fixture of the
// graphics window's widget tests.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/FileProgetto.h"
#include "platform/ui/ColoriQt.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/ProgettoCampione.h"

namespace grafica_prova {

constexpr int LARGHEZZA = 1000, ALTEZZA = 700;
constexpr TColor SFONDO = RGB(250, 250, 200);

// Pixels that are neither white nor the background colour.
inline int Disegnati(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      n += c != QColor(Qt::white) && c != ColoreQt(SFONDO);
    }
  return n;
}

// Only the drawing area of a grabbed window: the tool bars around it are grey
// and would be counted as drawn.
inline QImage AreaDisegno(const QImage& img, const AreaGrafica& a) {
  return img.copy(0, a.barraSopra, a.larghezza - a.barraDestra, a.altezza - a.barraSopra - a.barraSotto);
}

// The sample project with results, written by the project writer and read back.
class FinestraGrafica : public ::testing::Test {
protected:
  void SetUp() override {
    InstallaMisuratoreTestoQt();
    ProgettoCorrente = campione::Crea();
    const auto file = cartella / "muro.vlm";
    ASSERT_EQ(ScriviProgetto(file), 1);
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    ASSERT_EQ(LeggiProgetto(file), 1);
    ASSERT_EQ(DatiProgetto.risultatiPresenti, 1);
    principale.setCentralWidget(area);
    principale.resize(LARGHEZZA + 40, ALTEZZA + 60);
    principale.show();
    ASSERT_TRUE(ComandoGrafica(&principale));
    ASSERT_TRUE(frmGrafica);
    // A window of a known size for the pictures.
    frmGrafica->parentWidget()->showNormal();
    frmGrafica->parentWidget()->resize(LARGHEZZA + 10, ALTEZZA + 30);
    frmGrafica->resize(LARGHEZZA, ALTEZZA);
    QApplication::processEvents();
    // The sub-window lays its child out again to fill its frame: size the frame to the child.
    QWidget* cornice = frmGrafica->parentWidget();
    cornice->resize(cornice->size() - frmGrafica->size() + QSize(LARGHEZZA, ALTEZZA));
    frmGrafica->Vista().sfondo = SFONDO;
    QApplication::processEvents();
  }
  void TearDown() override {
    if (frmGrafica) frmGrafica->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ImpostaMisuratoreTesto(nullptr);
  }

  CartellaTemporanea cartella;
  ProgettoAperto aperto;
  MessaggiRegistrati messaggi;
  QMainWindow principale;
  QMdiArea* area = new QMdiArea;
};


}  // namespace grafica_prova
