/*
 * Shows a four-column grid over a summary computed once, in the constructor, and kept in stato_;
 * nothing here recomputes it, so a fresh summary needs the window closed and opened again. The
 * constructor registers the window in frmSintesiSuperfici, and closing or destroying it clears
 * that entry. MostraSintesiSuperfici relies on this to decide between raising the registered
 * window and creating one.
 */
#include "app/ui/FrmSintesiSuperfici.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/GrigliaSuperfici.h"
#include "controls/ui/QVGrid.h"
#include "platform/Help.h"

QPointer<TfrmSintesiSuperfici> frmSintesiSuperfici;

namespace {
constexpr int CONTESTO_HELP = 56;
}

TfrmSintesiSuperfici::TfrmSintesiSuperfici(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), stato_(CalcolaSintesi()) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Meccanismi e combinazioni critiche");
  frmSintesiSuperfici = this;
  QVGrid1 = CreaGrigliaSuperfici(this, 3);
  ColonnaTesto(QVGrid1, 1, "Tipo superficie ", "", UDIM, 160, ALLINEA_SINISTRA);
  ColonnaTesto(QVGrid1, 2, "numero ", "", UDIM, 70, ALLINEA_CENTRO);
  ColonnaTesto(QVGrid1, 3, "combinazione", "", UDIM, 120, ALLINEA_CENTRO);
  ColonnaTesto(QVGrid1, 4, "S ", "Sforzi rinforzi", FORZA1, 100, ALLINEA_DESTRA);
  CaricaCelle(QVGrid1, [this](int c, int r) { return CellaSintesi(stato_, c, r); });
  btHelp = new QPushButton("Help", this);
  auto* l = new QVBoxLayout(this);
  l->addWidget(QVGrid1, 1);
  l->addWidget(btHelp, 0, Qt::AlignRight);
  connect(btHelp, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  // The four columns take 160 + 70 + 120 + 100 = 450 pixels; the remaining 60 leave room around
  // them, for a width of 510.
  resize(20 + 160 + 70 + 120 + 100 + 40, 170);
}

TfrmSintesiSuperfici::~TfrmSintesiSuperfici() {
  // A newer window may have registered itself after this one was closed, so only its own entry is
  // cleared.
  if (frmSintesiSuperfici == this) frmSintesiSuperfici = nullptr;
}

void TfrmSintesiSuperfici::closeEvent(QCloseEvent* e) {
  // Deletion on close is deferred by Qt, so the object outlives this call. Clearing the entry now
  // makes a request in between build a new window instead of raising the closing one.
  if (frmSintesiSuperfici == this) frmSintesiSuperfici = nullptr;
  QWidget::closeEvent(e);
}

void MostraSintesiSuperfici(QWidget* principale) {
  if (!frmSintesiSuperfici) new TfrmSintesiSuperfici(principale);
  frmSintesiSuperfici->show();
  frmSintesiSuperfici->raise();
}
