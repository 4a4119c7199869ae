#include "displacement/ui/GraficoSpostamentiDinamici.h"

#include <QChart>
#include <QLegend>

#include "displacement/GraficoSpostamenti.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmChart.h"
#include "platform/ui/ColoriQt.h"

int GraficoSpostamentiDinamici(QWidget* owner, const std::filesystem::path& progetto) {
  ChiudiChart();
  frmChart = new TfrmChart(owner);
  // Its curves are those of this model: another model closes it.
  IscriviFinestraModello(frmChart, RANGO_ANDAMENTO_SPOSTAMENTI, [c = frmChart] {
    if (c) c->close();
  });
  // One entry a line: side by side the names are cut before what tells a
  // pair apart.
  frmChart->Grafico()->legend()->setAlignment(Qt::AlignRight);
  frmChart->Grafico()->legend()->show();
  frmChart->SetTitoliAssi("Tempo (sec)", "Spostamento (cm)");
  frmChart->AttivaSerie(false);
  for (const SerieSpostamentiDinamici& s : LeggiSerieSpostamentiDinamici(progetto)) {
    // One name for the pair would give the legend two equal entries.
    const QString titolo = QString::fromStdString(s.titolo);
    const int minimi = frmChart->AggiungiSerie(titolo + " (min)", 0, ColoreQt(s.colore)) - 1;
    frmChart->SetPuntiSerie(s.minimi, minimi);
    const int massimi = frmChart->AggiungiSerie(titolo + " (max)", 0, ColoreQt(s.colore)) - 1;
    frmChart->SetPuntiSerie(s.massimi, massimi);
  }
  frmChart->show();
  return 1;
}
