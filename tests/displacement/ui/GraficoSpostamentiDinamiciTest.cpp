#include "displacement/ui/GraficoSpostamentiDinamici.h"

#include <QApplication>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <utility>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmChart.h"
#include "support/CartellaTemporanea.h"
#include "support/ui/Schermata.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

// Two accelerograms with displacement files, one without: two pairs of
// series in the first two colours, on the time and displacement axes, told
// apart in the legend, and an open chart replaced by the new one.
TEST(GraficoSpostamentiDinamici, UnaCoppiaDiSeriePerAccelerogramma) {
  CartellaTemporanea dir;
  const auto progetto = dir / "muro.vlm";
  auto prima = std::exchange(ModelloCorrente, std::make_unique<cModello>());
  for (const int id : {1, 2, 4}) ModelloCorrente->accelerogrammi.Aggiungi(id);
  for (const int id : {1, 4}) {
    const auto dati = campione_modello::FileSpostamenti(50, 1, 0.02);
    ScriviTuttoIlFile(NomeFileDinamica(progetto, ModelloCorrente->ID, 0, id), {dati.begin(), dati.end()});
  }
  QPointer<TfrmChart> vecchio = new TfrmChart(nullptr);
  frmChart = vecchio;

  QWidget grafica;
  EXPECT_EQ(GraficoSpostamentiDinamici(&grafica, progetto), 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vecchio.isNull() || !vecchio->isVisible());
  ASSERT_NE(frmChart, nullptr);
  EXPECT_EQ(frmChart->parentWidget(), &grafica);
  // The smallest displacement of a step first, then the largest.
  EXPECT_TRUE(frmChart->Serie(1)->name().endsWith(" (min)")) << frmChart->Serie(1)->name().toStdString();
  EXPECT_TRUE(frmChart->Serie(2)->name().endsWith(" (max)")) << frmChart->Serie(2)->name().toStdString();
  // The window's own first series stays, inactive; each accelerogram adds two.
  ASSERT_EQ(frmChart->NumeroSerie(), 5);
  EXPECT_FALSE(frmChart->Serie(0)->isVisible());
  EXPECT_EQ(frmChart->Serie(1)->color(), QColor(Qt::black));
  EXPECT_EQ(frmChart->Serie(3)->color(), QColor(0, 0, 255));  // the table's second, a Windows value
  EXPECT_EQ(frmChart->Serie(1)->count(), 50);
  EXPECT_DOUBLE_EQ(frmChart->Serie(1)->at(49).y(), 4900.0);
  EXPECT_DOUBLE_EQ(frmChart->Serie(2)->at(49).y(), -4900.0);
  EXPECT_EQ(frmChart->AsseX()->titleText(), "Tempo (sec)");
  EXPECT_EQ(frmChart->AsseY()->titleText(), "Spostamento (cm)");
  SalvaSchermata(frmChart, "GraficoSpostamentiDinamici.png");
  ChiudiChart();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ModelloCorrente = std::move(prima);
}

// The chart shows the model it was drawn for: it goes with the model windows
// (another project, "Esci") and when another model becomes current.
TEST(GraficoSpostamentiDinamici, SiChiudeConLeFinestreDelModello) {
  CartellaTemporanea dir;
  auto prima = std::exchange(ModelloCorrente, std::make_unique<cModello>());
  const struct {
    const char* nome;
    void (*chiudi)();
  } casi[] = {{"finestre del modello chiuse", ChiudiFinestreModello}, {"altro modello corrente", AggiornaFinestreModello}};
  for (const auto& c : casi) {
    QWidget grafica;
    GraficoSpostamentiDinamici(&grafica, dir / "muro.vlm");
    QPointer<TfrmChart> grafico = frmChart;
    ASSERT_TRUE(grafico) << c.nome;
    c.chiudi();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(grafico.isNull()) << c.nome;
  }
  ModelloCorrente = std::move(prima);
}

}  // namespace SPAZIO_PROVA
}  // namespace
