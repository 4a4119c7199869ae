#pragma once
// A small reusable window with one chart of line series: accelerograms and
// result curves. One at a time is recorded in `frmChart`; closing frees it.
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <optional>

#include "geometry/LPointR.h"

class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class TfrmChart : public QWidget {
  Q_OBJECT

public:
  // With a position the window opens there (left, top).
  explicit TfrmChart(QWidget* owner, std::optional<QPoint> posizione = std::nullopt);

  void SetTitolo(const QString& titolo);
  void SetTitoliAssi(const QString& titoloX, const QString& titoloY);
  // A new line series; with `marcatori` its points are shown as 2 x 2 marks.
  // Returns the number of series.
  int AggiungiSerie(const QString& titolo, int marcatori, const QColor& colore);
  // One point; the axes are scaled again over every point, so a whole curve
  // goes through SetPuntiSerie instead.
  void AggiungiPunto(int serie, double x, double y);
  // The series' points replaced in one go, the axes scaled once.
  void SetPuntiSerie(const LPointR& punti, int serie);
  void SetPuntiSerie(QList<QPointF> punti, int serie);
  void AttivaSerie(bool attiva);
  // "Leggi da file": series 0 becomes the points of the file, "x c y" a line
  // (c any separator), sorted by x; reading stops at the first other line.
  void LeggiDaFile(const std::filesystem::path& file);
  int NumeroSerie() const { return static_cast<int>(serie_.size()); }
  QLineSeries* Serie(int i) const { return serie_[static_cast<size_t>(i)]; }
  QChart* Grafico() const { return grafico_; }
  QValueAxis* AsseX() const { return asseX_; }
  QValueAxis* AsseY() const { return asseY_; }

private:
  // The axes over every point of the chart, with `nuovi` standing for the
  // points of series `serie` (none: the points it holds).
  void Riscala(int serie = -1, const QList<QPointF>* nuovi = nullptr);

  QChart* grafico_;
  QValueAxis* asseX_;
  QValueAxis* asseY_;
  std::vector<QLineSeries*> serie_;
};

// The chart window open now, null when none.
extern QPointer<TfrmChart> frmChart;
// Closes and frees the chart window, when one is open.
void ChiudiChart();
