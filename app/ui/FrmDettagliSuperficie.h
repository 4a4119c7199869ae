#pragma once
// "Dettagli Superficie": shape, centre, profile points and values of one slip
// surface. On top, one at a time in frmDettagliSuperficie, freed when closed.
#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class cSuperficieScorrimento;

class TfrmDettagliSuperficie : public QWidget {
  Q_OBJECT
public:
  explicit TfrmDettagliSuperficie(QWidget* owner);
  ~TfrmDettagliSuperficie() override;

  // `indice`: the slot of the safety factor (the combination, 0 for a double wedge).
  void MostraSuperficie(const cSuperficieScorrimento& s, int indice);

  QLabel* lbForma;
  QLabel* lbCentro;
  QLabel* lbValle;
  QLabel* lbMonte;
  std::array<QLabel*, 6> lbValori;

protected:
  void closeEvent(QCloseEvent* e) override;
};

extern QPointer<TfrmDettagliSuperficie> frmDettagliSuperficie;

// The open window, or a new one owned by `owner`, filled for the surface and shown.
TfrmDettagliSuperficie* MostraDettagliSuperficie(QWidget* owner, const cSuperficieScorrimento& s, int indice);
