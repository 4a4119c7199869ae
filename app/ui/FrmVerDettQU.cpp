/*
 * Builds a small tool window of six captioned values and refills them from FattoriCaricoLimite for
 * the combination it is given. The constructor stores the window in the global frmDettQU and
 * closing or destruction clears it, so callers test that pointer before use.
 */
#include "app/ui/FrmVerDettQU.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "app/VerificheEsterneTesti.h"

QPointer<TfrmDettQU> frmDettQU;

TfrmDettQU::TfrmDettQU(QWidget* owner, int left, int top, int combinazione)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("frmDettQU");
  setWindowTitle("Dettagli carico limite");
  frmDettQU = this;
  auto* griglia = new QGridLayout(this);
  griglia->setHorizontalSpacing(16);
  static const char* const Didascalie[6] = {"Nc = ", "Nq = ", "Ng = ", "N'c =", "N'q =", "N'g ="};
  // The first three captions fill column 0 and the others column 2, each with its value to the
  // right: i = 4 gives row 1, caption column 2, value column 3.
  for (int i = 0; i < 6; ++i) {
    const int riga = i % 3;
    const int colonna = 2 * (i / 3);
    griglia->addWidget(new QLabel(Didascalie[i], this), riga, colonna);
    valori_[i] = new QLabel(this);
    valori_[i]->setMinimumWidth(60);
    valori_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    griglia->addWidget(valori_[i], riga, colonna + 1);
  }
  MostraCombinazione(combinazione);
  move(left, top);
}

// Forgotten at once: the window is only deleted later.
void TfrmDettQU::closeEvent(QCloseEvent* e) {
  if (frmDettQU == this) frmDettQU = nullptr;
  QWidget::closeEvent(e);
}

TfrmDettQU::~TfrmDettQU() {
  if (frmDettQU == this) frmDettQU = nullptr;
}

void TfrmDettQU::MostraCombinazione(int combinazione) {
  const std::array<std::string, 6> t = FattoriCaricoLimite(combinazione);
  for (size_t i = 0; i < t.size(); ++i) valori_[i]->setText(QString::fromStdString(t[i]));
}

QString TfrmDettQU::Valore(int i) const { return i >= 0 && i < 6 ? valori_[i]->text() : QString(); }
