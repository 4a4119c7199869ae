/*
 * Builds the selector strip and the step bar of the result windows, and turns a choice in the
 * drop-down into a refresh. The list is filled once, in the constructor; afterwards only the
 * selected row moves, through Seleziona. The step bar gets no handlers here, so connecting its
 * arrows is left to the caller.
 */
#include "displacement/ui/PannelloSelettore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "displacement/ModelloCorrente.h"
#include "platform/TipoMsg.h"

PannelloSelettore::PannelloSelettore(QWidget* parent, int tipo, std::function<void()> aggiorna)
    : QWidget(parent), selettore_(tipo), aggiorna_(std::move(aggiorna)), QVCombo1(new TQVCombo(this)) {
  setObjectName("PannelloSelettore");
  // A child widget paints no background by default; without this the palette colour below would
  // not show.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xE8, 0xFF, 0xE8));
  setPalette(p);
  setFixedHeight(36);
  auto* riga = new QHBoxLayout(this);
  riga->setContentsMargins(8, 4, 8, 4);
  auto* etichetta = new QLabel("Seleziona superficie", this);
  etichetta->setFont(QFont("Arial", 8));
  riga->addWidget(etichetta);
  QVCombo1->setObjectName("QVCombo1");
  QVCombo1->setFixedWidth(200);
  for (const std::string& v : selettore_.Voci()) QVCombo1->addItem(QString::fromStdString(v));
  riga->addWidget(QVCombo1);
  riga->addStretch();
  // activated comes from the user's choice and not from setCurrentIndex, so Seleziona starts no
  // refresh. Choosing the same row again does arrive here.
  connect(QVCombo1, &QComboBox::activated, this, &PannelloSelettore::QVCombo1Change);
  Seleziona();
}

void PannelloSelettore::Seleziona() {
  const QSignalBlocker blocco(QVCombo1);
  // With an empty list the selector is not asked, and -1 leaves no row selected.
  QVCombo1->setCurrentIndex(QVCombo1->count() ? selettore_.Seleziona() : -1);
}

void PannelloSelettore::QVCombo1Change(int indice) {
  if (!selettore_.Scegli(indice)) return;
  // The message may close this window: nothing of it is used afterwards.
  if (aggiorna_) aggiorna_();
  // Raised before the message goes out, so its handlers already find it set.
  FlagModelloCambiato = 1;
  InviaTipoMsg(0);
}

QToolButton* Freccia(QWidget* parent, const char* nome, const char* testo, const char* suggerimento) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nome);
  b->setText(testo);
  if (suggerimento) b->setToolTip(suggerimento);
  b->setFixedWidth(32);
  return b;
}

BarraPassi CreaBarraPassi(QWidget* parent, const char* nomeIndietro, double& tempo, double tempoMassimo) {
  BarraPassi b;
  b.indietro = Freccia(parent, nomeIndietro, "<<", "Passo precedente");
  b.avanti = Freccia(parent, "SpeedButton2", ">>", "Passo successivo");
  b.tempo = new TQVEdit(parent);
  b.tempo->setObjectName("QVEdit1");
  b.tempo->setAlignment(Qt::AlignCenter);
  b.tempo->setToolTip("Tempo (sec)");
  b.tempo->setFixedWidth(72);
  b.tempo->SetVuni(UDIM);
  b.tempo->Setndec(4);
  b.tempo->SetVmax(tempoMassimo);
  b.tempo->SetVar(tempo, nullptr, nullptr, 0);
  // Created without a parent: the caller must add it to a layout, which then owns it.
  b.riga = new QHBoxLayout();
  b.riga->addWidget(b.indietro);
  b.riga->addWidget(b.tempo);
  b.riga->addWidget(b.avanti);
  return b;
}
