#pragma once
// "Risultati Strisce": the slices of a slip surface, as the single-surface
// routine left them, with the surface's safety factor for a combination. The
// window computes nothing: it shows a copy of the surface it is given, whose
// slices the caller worked out (the graphics window's copy of the surface it
// shows). On top, one at a time in frmRisStrisce, freed when closed.
#include <QPointer>
#include <QWidget>

#include <optional>

#include "model/SuperficieScorrimento.h"

class QLabel;
class QVGrid;

class TfrmRisStrisce : public QWidget {
  Q_OBJECT
public:
  TfrmRisStrisce(QWidget* owner, const cSuperficieScorrimento* superficie, int combinazione);
  ~TfrmRisStrisce() override;

  // Shows a copy of the surface (none when null).
  void ImpostaSuperficie(const cSuperficieScorrimento* superficie, int combinazione);

  QVGrid* QVGrid1;
  QLabel* lbFs;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  const cSuperficieScorrimento* Superficie() const { return superficie_ ? &*superficie_ : nullptr; }

  std::optional<cSuperficieScorrimento> superficie_;
  int combinazione_ = -1;
};

extern QPointer<TfrmRisStrisce> frmRisStrisce;

// The open window moved to the surface, or a new one owned by `owner`; shown.
TfrmRisStrisce* MostraRisultatiStrisce(QWidget* owner, const cSuperficieScorrimento* superficie, int combinazione);
