#pragma once
// "Risultati Strisce": the slices of a slip surface, as the single-surface
// routine left them, with the surface's safety factor for a combination. The
// window computes nothing: the caller runs cSuperficieScorrimento::Calcola
// first. On top, one at a time in frmRisStrisce, freed when closed.
#include <QPointer>
#include <QWidget>

class QLabel;
class QVGrid;
class cSuperficieScorrimento;

class TfrmRisStrisce : public QWidget {
  Q_OBJECT
public:
  TfrmRisStrisce(QWidget* owner, cSuperficieScorrimento* superficie, int combinazione);
  ~TfrmRisStrisce() override;

  void ImpostaSuperficie(cSuperficieScorrimento* superficie, int combinazione);

  QVGrid* QVGrid1;
  QLabel* lbFs;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  cSuperficieScorrimento* Superficie() const;

  cSuperficieScorrimento* superficie_ = nullptr;
  int combinazione_ = -1;
};

extern QPointer<TfrmRisStrisce> frmRisStrisce;

// The open window moved to the surface, or a new one owned by `owner`; shown.
TfrmRisStrisce* MostraRisultatiStrisce(QWidget* owner, cSuperficieScorrimento* superficie, int combinazione);
