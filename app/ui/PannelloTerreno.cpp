#include "app/ui/PannelloTerreno.h"

#include <QFormLayout>
#include <QLabel>

#include "model/ModificaTerreni.h"

namespace {

QLabel* Riga(QFormLayout* f, QWidget* padre, const QString& didascalia) {
  auto* valore = new QLabel("---", padre);
  auto* etichetta = new QLabel(didascalia, padre);
  etichetta->setBuddy(valore);
  f->addRow(etichetta, valore);
  return valore;
}

}  // namespace

PannelloTerreno::PannelloTerreno(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 255, 225));
  setPalette(p);
  auto* f = new QFormLayout(this);
  lbg = Riga(f, this, "\u03B3 =");
  lbgs = Riga(f, this, "\u03B3s =");
  lbfi = Riga(f, this, "\u03C6 =");
  lbc = Riga(f, this, "c =");
}

void PannelloTerreno::Mostra(const ValoriTerreno& v) {
  lbg->setText(QString::fromStdString(v.g));
  lbgs->setText(QString::fromStdString(v.gs));
  lbfi->setText(QString::fromStdString(v.fi));
  lbc->setText(QString::fromStdString(v.c));
  // Values in other units may be wider: the window around makes room for them
  // (the labels alone do not reach past the panel's cached size).
  updateGeometry();
}

void PannelloTerreno::Svuota() {
  for (QLabel* l : {lbg, lbgs, lbfi, lbc}) l->setText("---");
}
