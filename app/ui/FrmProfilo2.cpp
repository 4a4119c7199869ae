/*
 * Shows just the downstream ground group and a help button, in a window that registers itself in
 * frmProfilo2 when built and withdraws when destroyed, so that the profile command can find the
 * open one.
 */
#include "app/ui/FrmProfilo2.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/GruppoValle.h"
#include "platform/Help.h"

QPointer<TfrmProfilo2> frmProfilo2;

TfrmProfilo2::TfrmProfilo2(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Profilo terreno");
  frmProfilo2 = this;
  auto* help = new QPushButton("Help", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GruppoValle(this));
  layout->addWidget(help, 0, Qt::AlignRight);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
}

TfrmProfilo2::~TfrmProfilo2() {
  if (frmProfilo2 == this) frmProfilo2 = nullptr;
}
