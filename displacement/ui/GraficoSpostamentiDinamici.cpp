#include "displacement/ui/GraficoSpostamentiDinamici.h"

#include <QChart>
#include <QLegend>

#include "displacement/GraficoSpostamenti.h"
#include "displacement/ui/FrmChart.h"
#include "platform/ui/ColoriQt.h"

int GraficoSpostamentiDinamici(const std::filesystem::path& progetto) {
  ChiudiChart();
  frmChart = new TfrmChart(nullptr);
  frmChart->Grafico()->legend()->show();
  frmChart->SetTitoliAssi("Tempo (sec)", "Spostamento (cm)");
  frmChart->AttivaSerie(false);
  for (const SerieSpostamentiDinamici& s : LeggiSerieSpostamentiDinamici(progetto)) {
    const QString titolo = QString::fromStdString(s.titolo);
    const int minimi = frmChart->AggiungiSerie(titolo, 0, ColoreQt(s.colore)) - 1;
    frmChart->SetPuntiSerie(s.minimi, minimi);
    const int massimi = frmChart->AggiungiSerie(titolo, 0, ColoreQt(s.colore)) - 1;
    frmChart->SetPuntiSerie(s.massimi, massimi);
  }
  frmChart->show();
  return 1;
}
