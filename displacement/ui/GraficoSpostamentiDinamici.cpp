#include "displacement/ui/GraficoSpostamentiDinamici.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPen>

#include "displacement/GraficoSpostamenti.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmChart.h"
#include "platform/ui/ColoriQt.h"

namespace {

// The largest displacement of a pair: its accelerogram's colour halfway to
// white and dashed, so neither the curves nor their legend marks look alike.
QPen PennaMassimi(const QColor& colore) {
  QPen penna(QColor((colore.red() + 255) / 2, (colore.green() + 255) / 2, (colore.blue() + 255) / 2));
  penna.setWidth(1);
  penna.setStyle(Qt::DashLine);
  return penna;
}

}  // namespace

int GraficoSpostamentiDinamici(QWidget* owner, const std::filesystem::path& progetto) {
  ChiudiChart();
  frmChart = new TfrmChart(owner);
  // Its curves are those of this model: another model closes it.
  IscriviFinestraModello(frmChart, RANGO_ANDAMENTO_SPOSTAMENTI, [c = frmChart] {
    if (c) c->close();
  });
  // Below the plot the legend has the chart's whole width, the chart's own
  // margins given to it too; an entry says first what tells the pair apart,
  // should a long name still be cut.
  QChart* grafico = frmChart->Grafico();
  grafico->setMargins(QMargins(4, 4, 4, 4));
  grafico->layout()->setContentsMargins(0, 0, 0, 0);
  grafico->setBackgroundRoundness(0);
  QLegend* legenda = grafico->legend();
  legenda->setAlignment(Qt::AlignBottom);
  legenda->setMarkerShape(QLegend::MarkerShapeFromSeries);
  legenda->show();
  // The files' displacements are in the section's axes (x towards the
  // backfill, y up); the curves are their opposites.
  frmChart->SetTitoliAssi("Tempo (sec)", "Spostamento (cm)<br>positivo verso valle e in basso");
  frmChart->AttivaSerie(false);
  for (const SerieSpostamentiDinamici& s : LeggiSerieSpostamentiDinamici(progetto)) {
    const QString nome = QString::fromStdString(s.nome);
    const int minimi = frmChart->AggiungiSerie(("min " + nome).trimmed(), 0, ColoreQt(s.colore)) - 1;
    frmChart->SetPuntiSerie(s.minimi, minimi);
    const int massimi = frmChart->AggiungiSerie(("max " + nome).trimmed(), 0, ColoreQt(s.colore)) - 1;
    frmChart->Serie(massimi)->setPen(PennaMassimi(ColoreQt(s.colore)));
    frmChart->SetPuntiSerie(s.massimi, massimi);
  }
  frmChart->show();
  return 1;
}
