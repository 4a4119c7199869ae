/*
 * Edits a list of points through a grid and draws the same list as a line chart. The grid asks
 * CellaCaricata for the content of a cell and reports an edit to CellaModificata, which writes it
 * into the list. Edits, additions and deletions then go through Aggiorna, which sets the row count
 * and rebuilds the series and the axes. The list is held by reference, so it must outlive the
 * dialog.
 */
#include "app/ui/FrmDiagramma.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "app/TipologieRinforzi.h"
#include "controls/Unita.h"
#include "controls/ui/QVGrid.h"
#include "geometry/LPointR.h"

namespace {

enum Colonna : int { COL_N = 1, COL_FORZA = 2, COL_DEFORMAZIONE = 3 };
constexpr double VALORE_MASSIMO = 999999.9;
constexpr double MARGINE_FORZE = 1.1;  // the force axis reaches 1.1 x the largest force

}  // namespace

TfrmDiagramma::TfrmDiagramma(QWidget* owner, int /*modo*/, LPointR& punti)
    : DialogoModale(owner, "Diagramma forza - deformazione", CONTESTO_HELP),
      punti_(punti),
      griglia_(new QVGrid(this)),
      grafico_(new QChart),
      serie_(new QLineSeries),
      asseX_(new QValueAxis),
      asseY_(new QValueAxis) {
  griglia_->SetFont("Arial", 9, 8, clMaroon, clBlack);
  griglia_->SetVarCol(COL_N, DATO_INT, UDIM, 0, 0, 1e9);
  griglia_->SetColHeader(COL_N, QString::fromUtf8("N\u00B0"));
  griglia_->SetColEnabled(COL_N, false);
  griglia_->SetColTextAlign(COL_N, ALLINEA_CENTRO);
  griglia_->SetVarCol(COL_FORZA, DATO_DOUBLE, QLINEARE, 2, 0, VALORE_MASSIMO);
  griglia_->SetColHeader(COL_FORZA, "F ");
  griglia_->SetVarCol(COL_DEFORMAZIONE, DATO_DOUBLE, UDIM, 2, 0, VALORE_MASSIMO);
  griglia_->SetColHeader(COL_DEFORMAZIONE, "w %");
  griglia_->SetWidthCol(COL_N, 40);
  griglia_->SetWidthCol(COL_FORZA, 90);
  griglia_->SetWidthCol(COL_DEFORMAZIONE, 90);
  griglia_->setMinimumWidth(260);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCaricata(c, r, v); };
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { CellaModificata(c, r); };

  grafico_->setTitle("Diagramma forza - deformazione");
  grafico_->legend()->hide();
  grafico_->addSeries(serie_);
  QPen penna(Qt::red);
  penna.setWidth(1);
  serie_->setPen(penna);
  asseX_->setTitleText("deformazione [%]");
  asseY_->setTitleText(QString::fromStdString("Forza " + EtichettaUnita(QLINEARE)));
  grafico_->addAxis(asseX_, Qt::AlignBottom);
  grafico_->addAxis(asseY_, Qt::AlignLeft);
  // An axis has to be in the chart before a series can attach to it. Without the attachment the
  // ranges set in Aggiorna would not scale the line.
  serie_->attachAxis(asseX_);
  serie_->attachAxis(asseY_);
  // The view takes ownership of the chart, which already owns the series and the axes added to it.
  auto* vista = new QChartView(grafico_, this);
  vista->setRenderHint(QPainter::Antialiasing);
  vista->setMinimumSize(360, 280);

  auto* aggiungi = new QPushButton("Aggiungi punto", this);
  auto* elimina = new QPushButton("Elimina punto", this);
  connect(aggiungi, &QPushButton::clicked, this, &TfrmDiagramma::AggiungiPunto);
  connect(elimina, &QPushButton::clicked, this, &TfrmDiagramma::EliminaPunto);
  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(griglia_, 1);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(aggiungi);
  pulsanti->addWidget(elimina);
  sinistra->addLayout(pulsanti);
  auto* riga = new QHBoxLayout;
  riga->addLayout(sinistra);
  riga->addWidget(vista, 1);
  Corpo()->addLayout(riga);
  Aggiorna();
}

void TfrmDiagramma::CellaCaricata(int c, int r, QVariant& v) {
  // Grid rows count from 1 and list positions from 0: row 1 shows punti_[0]. Rows outside the list
  // leave the value as it came.
  if (r < 1 || r > punti_.Numero()) return;
  const PointR& p = *punti_[r - 1];
  if (c == COL_N) v = r;
  if (c == COL_FORZA) v = p.y;
  if (c == COL_DEFORMAZIONE) v = p.x;
}

void TfrmDiagramma::CellaModificata(int c, int r) {
  if (r < 1 || r > punti_.Numero()) return;
  PointR& p = *punti_[r - 1];
  if (c == COL_FORZA) griglia_->GetDataCol(c, &p.y);
  if (c == COL_DEFORMAZIONE) griglia_->GetDataCol(c, &p.x);
  Aggiorna();
}

void TfrmDiagramma::AggiungiPunto() {
  AggiungiPuntoDiagramma(punti_);
  Aggiorna();
}

void TfrmDiagramma::EliminaPunto() {
  if (punti_.Vuota()) return;
  // The clamp turns a missing current row into the first point: row 0 gives -1, then 0. With an
  // empty list the upper bound would be -1, below the lower one, which std::clamp does not allow;
  // hence the return above.
  const int i = std::clamp(griglia_->CurrentDataRow() - 1, 0, punti_.Numero() - 1);
  punti_.Elimina(i);
  Aggiorna();
}

void TfrmDiagramma::Aggiorna() {
  griglia_->SetDataRowCount(punti_.Numero());
  griglia_->RefreshData();
  // The chart in the units shown, in list order.
  const double f = FattoreUnita(QLINEARE);
  QList<QPointF> serie;
  double massimaForza = 0, massimaDeformazione = 0;
  for (const PointR& p : punti_) {
    // The force is divided by the unit factor here because the chart, unlike the grid column,
    // knows nothing of units. The strain is a percentage and goes in as stored.
    serie.append(QPointF(p.x, p.y / f));
    massimaForza = std::max(massimaForza, p.y / f);
    massimaDeformazione = std::max(massimaDeformazione, p.x);
  }
  serie_->replace(serie);
  asseX_->setRange(0, massimaDeformazione > 0 ? massimaDeformazione : 1);
  // A largest force of 50 gives an axis up to 55. If all forces are zero the axis ends at 1, so
  // that the range keeps a width. With no points the force axis keeps its last range, while the
  // strain axis goes back to 0 to 1.
  if (!punti_.Vuota()) asseY_->setRange(0, massimaForza > 0 ? MARGINE_FORZE * massimaForza : 1);
}
