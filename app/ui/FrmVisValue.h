#pragma once
// The small on-top tool windows that show the values under the mouse beside
// the drawings of the graphics window: earth pressures and foundation pressure
// (TfrmVisValue), the double-wedge mechanism (TfrmVisValueCuneo2) and the slice
// under the mouse (TfrmVisValueStriscia). The graphics window creates them,
// feeds them on every mouse move and change of combination or surface; each
// frees itself when closed. Points are in the drawing's logical units.
#include <QPointer>
#include <QWidget>

#include <array>
#include <string>

#include "geometry/PointR.h"

class QLabel;
class cSuperficieScorrimento;

class TfrmVisValue : public QWidget {
  Q_OBJECT
public:
  // `tipo`: 1 total pressures, 2 pressures, 5 foundation pressures.
  TfrmVisValue(QWidget* owner, int tipo);
  ~TfrmVisValue() override;

  // New values for the point and the combination (-1 none). Null redraws:
  // kinds 1 and 2 from the kept vertex, kind 5 with its lines emptied until
  // the next point.
  void AggiornaValori(const PointR* punto, int combinazione);
  int Tipo() const { return tipo_; }
  int Vertice() const { return vertice_; }

  std::array<QLabel*, 3> Label;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void Scrivi(const std::string& titolo, const std::array<std::string, 3>& righe);

  int tipo_;
  int combinazione_ = 0;
  int vertice_ = -1;
};

class TfrmVisValueCuneo2 : public QWidget {
  Q_OBJECT
public:
  explicit TfrmVisValueCuneo2(QWidget* owner);
  ~TfrmVisValueCuneo2() override;

  // The lines of double-wedge surface `indice`; nothing changes without it.
  void MostraMeccanismo(int indice);

  std::array<QLabel*, 7> Label;

protected:
  void closeEvent(QCloseEvent* e) override;
};

class TfrmVisValueStriscia : public QWidget {
  Q_OBJECT
public:
  // `vista`: the view of the graphics window (7 global stability, else compound).
  TfrmVisValueStriscia(QWidget* owner, int vista);
  ~TfrmVisValueStriscia() override;

  // The slice of the surface that holds the point (section coordinates, m),
  // `numero` the surface's index in its family; the window keeps what it
  // shows when none does.
  void MostraStriscia(const cSuperficieScorrimento& superficie, int numero, const PointR& punto);
  int Vista() const { return vista_; }

  std::array<QLabel*, 14> Label;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  int vista_;
};

extern QPointer<TfrmVisValue> frmVisValue;
extern QPointer<TfrmVisValueCuneo2> frmVisValueCuneo2;
extern QPointer<TfrmVisValueStriscia> frmVisValueStriscia;

// The open pop-up (a new one when there is none or it is of another kind or
// view), fed and shown beside `owner`.
TfrmVisValue* MostraValoriPressione(QWidget* owner, int tipo, const PointR* punto, int combinazione);
TfrmVisValueCuneo2* MostraValoriDoppioCuneo(QWidget* owner, int indice);
TfrmVisValueStriscia* MostraValoriStriscia(QWidget* owner, int vista, const cSuperficieScorrimento& superficie,
                                           int numero, const PointR& punto);
