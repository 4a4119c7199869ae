#include "displacement/ui/GraficoSpostamentiDinamici.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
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
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "support/CartellaTemporanea.h"
#include "support/ui/Schermata.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

// Two accelerograms with displacement files, one without: two pairs of
// series in the first two colours, on the time and displacement axes, told
// apart in the legend at the window's size, and an open chart replaced by the
// new one.
TEST(GraficoSpostamentiDinamici, UnaCoppiaDiSeriePerAccelerogramma) {
  CartellaTemporanea dir;
  const auto progetto = dir / "muro.vlm";
  auto elenco = std::exchange(ElencoAccelerogrammi, std::make_unique<cElencoAccelerogrammi>());
  ElencoAccelerogrammi->SetCartella(dir.Percorso());
  for (const char* nome : {"Tolmezzo", "Sturno", "Senza_file"}) {
    cAccelerogramma a;
    a.nome = nome;
    ASSERT_GE(ElencoAccelerogrammi->Aggiungi(a), 0);
  }
  auto prima = std::exchange(ModelloCorrente, std::make_unique<cModello>());
  for (const int id : {1, 3, 2}) ModelloCorrente->accelerogrammi.Aggiungi(id);
  for (const int id : {1, 2}) {
    // The second history half as long, at twice the step: its own curves.
    const auto dati = campione_modello::FileSpostamenti(50 / id, 1, 0.02 * id);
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
  // The window's own first series stays, inactive; each accelerogram adds two.
  ASSERT_EQ(frmChart->NumeroSerie(), 5);
  EXPECT_FALSE(frmChart->Serie(0)->isVisible());
  // The smallest displacement of a step first, then the largest, named so
  // first; the pair in its accelerogram's colour, the largest paler and dashed.
  const struct {
    const char* nome;
    QColor colore;
    Qt::PenStyle tratto;
  } attese[] = {{"min TOLMEZZO", Qt::black, Qt::SolidLine},
                {"max TOLMEZZO", QColor(127, 127, 127), Qt::DashLine},
                {"min STURNO", QColor(0, 0, 255), Qt::SolidLine},  // the table's second, a Windows value
                {"max STURNO", QColor(127, 127, 255), Qt::DashLine}};
  for (int i = 0; i < 4; ++i) {
    QLineSeries* serie = frmChart->Serie(i + 1);
    EXPECT_EQ(serie->name(), attese[i].nome);
    EXPECT_EQ(serie->pen().color(), attese[i].colore) << attese[i].nome;
    EXPECT_EQ(serie->pen().style(), attese[i].tratto) << attese[i].nome;
  }
  EXPECT_EQ(frmChart->Serie(1)->count(), 50);
  EXPECT_DOUBLE_EQ(frmChart->Serie(1)->at(49).y(), 4900.0);
  EXPECT_DOUBLE_EQ(frmChart->Serie(2)->at(49).y(), -4900.0);
  EXPECT_EQ(frmChart->AsseX()->titleText(), "Tempo (sec)");
  // The curves are the opposites of the section's displacements (x towards
  // the backfill, y up).
  const QString asseY = "Spostamento (cm)<br>positivo verso valle e in basso";
  EXPECT_EQ(frmChart->AsseY()->titleText(), asseY);

  // At the window's own size every legend entry and the axis title are
  // written whole: a cut one would end in dots.
  Mostra(frmChart);
  ASSERT_EQ(frmChart->size(), QSize(520, 360));
  QStringList scritti;
  for (QGraphicsItem* voce : frmChart->Grafico()->scene()->items())
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(voce); t && t->isVisible()) scritti << t->toPlainText().simplified();
  for (const auto& a : attese) EXPECT_TRUE(scritti.contains(a.nome)) << a.nome << " in " << scritti.join(" | ").toStdString();
  EXPECT_TRUE(scritti.contains("Spostamento (cm) positivo verso valle e in basso")) << scritti.join(" | ").toStdString();
  SalvaSchermata(frmChart, "GraficoSpostamentiDinamici.png");
  ChiudiChart();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ModelloCorrente = std::move(prima);
  ElencoAccelerogrammi = std::move(elenco);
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
