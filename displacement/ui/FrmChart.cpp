/*
 * Draws line series on one pair of shared axes and keeps the axes fitted to the points. Points
 * arrive singly, as a whole curve or from a text file, and each of these paths ends up in Riscala,
 * which finds the extremes over the series and hands them to ScalaAsse for rounding. The chart's
 * series and the serie_ vector are filled together by AggiungiSerie, so an index means the same
 * series in both.
 */
#include "displacement/ui/FrmChart.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/File.h"
#include "platform/LocaleC.h"

QPointer<TfrmChart> frmChart;

void ChiudiChart() {
  if (frmChart) frmChart->close();
  // Closing only schedules the deletion, so the pointer is cleared by hand; otherwise it would
  // still lead to the closing window until the event loop ran.
  frmChart = nullptr;
}

TfrmChart::TfrmChart(QWidget* owner, std::optional<QPoint> posizione)
    : QWidget(owner, Qt::Window), grafico_(new QChart), asseX_(new QValueAxis), asseY_(new QValueAxis) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Diagramma");
  grafico_->setTitle("Diagramma spostamento");
  grafico_->legend()->hide();
  grafico_->addAxis(asseX_, Qt::AlignBottom);
  grafico_->addAxis(asseY_, Qt::AlignLeft);
  SetTitoliAssi("Spostamento (cm)", "Forza");
  // Series 0 is the one in use; the others of the layout stay inactive.
  AggiungiSerie("Series1", 0, Qt::red);
  auto* vista = new QChartView(grafico_, this);
  vista->setRenderHint(QPainter::Antialiasing);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(vista);
  resize(520, 360);
  if (posizione) move(*posizione);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* leggi = new QAction("Leggi da file", this);
  connect(leggi, &QAction::triggered, this, [this] { LeggiDaFile("carcedi.txt"); });
  addAction(leggi);
  addAction(new QAction("Salva su File", this));  // does nothing, as it always did
}

void TfrmChart::LeggiDaFile(const std::filesystem::path& file) {
  QList<QPointF> punti;
  // A pipe by its name would keep the window waiting.
  if (FILE* f = ApriFileComune(file, nullptr, Collegamento::Seguito)) {
    // The decimal mark that fscanf accepts depends on the locale, so this object has to live
    // through the whole reading loop.
    LocaleC localeC;
    double x = 0.0, y = 0.0;
    // The separator must be a visible character, since blanks before it are skipped. "1.5;20"
    // gives x 1.5 and y 20, but "1.5 20" would take the 2 as separator and leave y 0.
    char separatore = 0;
    while (std::fscanf(f, "%lf %c %lf", &x, &separatore, &y) == 3) punti.append(QPointF(x, y));
    std::fclose(f);
  }
  // Points with equal x keep their order in the file. When the file could not be opened the list
  // is empty and series 0 is emptied too.
  std::stable_sort(punti.begin(), punti.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  Serie(0)->replace(punti);
  Riscala();
}

void TfrmChart::SetTitolo(const QString& titolo) { grafico_->setTitle(titolo); }

void TfrmChart::SetTitoliAssi(const QString& titoloX, const QString& titoloY) {
  asseX_->setTitleText(titoloX);
  asseY_->setTitleText(titoloY);
}

int TfrmChart::AggiungiSerie(const QString& titolo, int marcatori, const QColor& colore) {
  auto* s = new QLineSeries;
  s->setName(titolo);
  QPen penna(colore);
  penna.setWidth(1);
  s->setPen(penna);
  s->setPointsVisible(marcatori != 0);
  if (marcatori) s->setMarkerSize(2);
  // The series must belong to the chart before an axis can be attached to it; the chart also takes
  // ownership, so serie_ holds plain pointers.
  grafico_->addSeries(s);
  s->attachAxis(asseX_);
  s->attachAxis(asseY_);
  serie_.push_back(s);
  // The count includes the new series, whose index is therefore one less: the constructor's first
  // call returns 1 for series 0.
  return NumeroSerie();
}

void TfrmChart::AggiungiPunto(int serie, double x, double y) {
  if (serie < 0 || serie >= NumeroSerie()) return;
  Serie(serie)->append(x, y);
  Riscala();
}

void TfrmChart::SetPuntiSerie(const LPointR& punti, int serie) {
  QList<QPointF> p;
  p.reserve(punti.Numero());
  for (int i = 0; i < punti.Numero(); ++i) p.append(QPointF(punti[i]->x, punti[i]->y));
  SetPuntiSerie(std::move(p), serie);
}

void TfrmChart::SetPuntiSerie(QList<QPointF> punti, int serie) {
  if (serie < 0 || serie >= NumeroSerie()) return;
  // The axes first: the chart then maps the new points once, on their final
  // range, rather than once on the old range and again on the new one.
  Riscala(serie, &punti);
  // Moved only now, because Riscala has just read the same list through a pointer.
  Serie(serie)->replace(std::move(punti));
}

void TfrmChart::AttivaSerie(bool attiva) {
  for (QLineSeries* s : serie_) s->setVisible(attiva);
}

namespace {

// The range with nice numbers, set in one step: every change of an axis maps
// all the points of the chart again.
void ScalaAsse(QValueAxis* asse, double da, double a) {
  QValueAxis prova;
  prova.setTickCount(asse->tickCount());
  prova.setRange(da, a);
  prova.applyNiceNumbers();
  asse->setRange(prova.min(), prova.max());
  asse->setTickCount(prova.tickCount());
}

}  // namespace

void TfrmChart::Riscala(int serie, const QList<QPointF>* nuovi) {
  // The limits start inverted, so the first point replaces all four.
  double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
  const auto estendi = [&](const QList<QPointF>& punti) {
    for (const QPointF& p : punti) {
      x0 = std::min(x0, p.x());
      x1 = std::max(x1, p.x());
      y0 = std::min(y0, p.y());
      y1 = std::max(y1, p.y());
    }
  };
  // Hidden series count as well, so AttivaSerie does not alter the range.
  for (int i = 0; i < NumeroSerie(); ++i) estendi(i == serie && nuovi ? *nuovi : Serie(i)->points());
  // Still inverted means there are no points, and the axes stay as they were.
  if (x0 > x1) return;
  if (x0 == x1) x1 = x0 + 1.0;
  // A flat curve would give a range of zero height: with all points at y 5 the axis is fitted from
  // 5 to 6.
  if (y0 == y1) y1 = y0 + 1.0;
  ScalaAsse(asseX_, x0, x1);
  ScalaAsse(asseY_, y0, y1);
}
