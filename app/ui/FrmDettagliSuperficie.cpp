/*
 * Shows the details of one slip surface as lines of text in a small fixed-size window.
 * MostraDettagliSuperficie creates the window if none is registered, fills it and brings it to the
 * front. The constructor registers the window in the global pointer, so the lines after it can go
 * through that pointer. DettagliSuperficie prepares the strings, and MostraSuperficie copies them
 * to the labels.
 */
#include "app/ui/FrmDettagliSuperficie.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/CelleSuperficie.h"

QPointer<TfrmDettagliSuperficie> frmDettagliSuperficie;

TfrmDettagliSuperficie::TfrmDettagliSuperficie(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Dettagli Superficie");
  frmDettagliSuperficie = this;
  auto* l = new QVBoxLayout(this);
  auto linea = [&] {
    auto* x = new QLabel(this);
    l->addWidget(x);
    return x;
  };
  lbForma = linea();
  lbForma->setText("Forma ");
  lbCentro = linea();
  lbValle = linea();
  lbMonte = linea();
  for (QLabel*& v : lbValori) v = linea();
  setMinimumWidth(240);
}

TfrmDettagliSuperficie::~TfrmDettagliSuperficie() {
  if (frmDettagliSuperficie == this) frmDettagliSuperficie = nullptr;
}

void TfrmDettagliSuperficie::closeEvent(QCloseEvent* e) {
  // A closed window is deleted later, from the event loop. Clearing the pointer now makes a
  // request in between open a new window instead of refilling this one.
  if (frmDettagliSuperficie == this) frmDettagliSuperficie = nullptr;
  QWidget::closeEvent(e);
}

void TfrmDettagliSuperficie::MostraSuperficie(const cSuperficieScorrimento& s, int indice) {
  const LineeDettagli d = DettagliSuperficie(s, indice);
  lbForma->setText(QString::fromStdString(d.forma));
  lbCentro->setText(QString::fromStdString(d.centro));
  lbValle->setText(QString::fromStdString(d.valle));
  lbMonte->setText(QString::fromStdString(d.monte));
  for (size_t i = 0; i < lbValori.size(); ++i) lbValori[i]->setText(QString::fromStdString(d.valori[i]));
}

TfrmDettagliSuperficie* MostraDettagliSuperficie(QWidget* owner, const cSuperficieScorrimento& s, int indice) {
  if (!frmDettagliSuperficie) new TfrmDettagliSuperficie(owner);
  frmDettagliSuperficie->MostraSuperficie(s, indice);
  frmDettagliSuperficie->show();
  frmDettagliSuperficie->raise();
  return frmDettagliSuperficie;
}
