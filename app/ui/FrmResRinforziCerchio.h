#pragma once
// "Sforzo nei rinforzi": per reinforcement its level and the force and
// resistances a slip surface gives it for a design combination (with no
// surface, the planar wedge's), with the sums below. On top, one at a time in
// frmResRinforziCerchio, freed when closed.
#include <QPointer>
#include <QWidget>

class QLabel;
class QVGrid;
class cSuperficieScorrimento;

class TfrmResRinforziCerchio : public QWidget {
  Q_OBJECT
public:
  // `superficie` may be null: the planar-wedge values.
  TfrmResRinforziCerchio(QWidget* owner, int combinazione, cSuperficieScorrimento* superficie);
  ~TfrmResRinforziCerchio() override;

  // Another surface or combination; closes the window instead (and returns
  // false) for an empty surface or one with no safety factor for it.
  bool ImpostaSuperficie(int combinazione, cSuperficieScorrimento* superficie);
  // The sums of the bottom panel.
  void Aggiorna();

  QVGrid* QVGrid1;
  QLabel* lbSomma1;
  QLabel* lbSomma2;
  QLabel* lbRapporto;
  QLabel* lbValoreRapporto;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void Intestazioni();
  cSuperficieScorrimento* Superficie() const;

  int combinazione_;
  cSuperficieScorrimento* superficie_;
};

extern QPointer<TfrmResRinforziCerchio> frmResRinforziCerchio;

// The open window moved to the surface and combination, or a new one owned by
// `owner`; shown unless the surface made it close. The caller keeps the
// surface in the project's results.
TfrmResRinforziCerchio* MostraSforzoRinforzi(QWidget* owner, cSuperficieScorrimento* superficie, int combinazione);
