/*
 * Builds the frame shared by modal dialogs and routes its outcomes. Buttons and keys end in
 * QDialog's accept and reject, while Help and F1 meet in ApriContesto. Accepting passes through
 * the accept override, which commits the focused field before QDialog closes the window.
 */
#include "controls/ui/DialogoModale.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/QVEdit.h"
#include "platform/Help.h"

DialogoModale::DialogoModale(QWidget* parent, const QString& titolo, int contestoHelp)
    : QDialog(parent), contestoHelp_(contestoHelp) {
  setWindowTitle(titolo);
  setModal(true);
  auto* colonna = new QVBoxLayout(this);
  corpo_ = new QVBoxLayout;
  colonna->addLayout(corpo_, 1);
  auto* pulsanti = new QDialogButtonBox(this);
  accetta_ = pulsanti->addButton("Accetta", QDialogButtonBox::AcceptRole);
  annulla_ = pulsanti->addButton("Annulla", QDialogButtonBox::RejectRole);
  help_ = pulsanti->addButton("Help", QDialogButtonBox::HelpRole);
  accetta_->setDefault(true);
  colonna->addWidget(pulsanti);
  // accept is virtual, so this pointer to the QDialog member still calls the override below.
  connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(pulsanti, &QDialogButtonBox::helpRequested, this, &DialogoModale::ApriContesto);
}

DialogoModale::DialogoModale(QWidget* parent, const QString& titolo, int contestoHelp, PulsantiPropri)
    : QDialog(parent), contestoHelp_(contestoHelp) {
  setWindowTitle(titolo);
  setModal(true);
}

void DialogoModale::accept() {
  // focusWidget() can be null or another kind of control; the cast then gives null and nothing is
  // committed.
  if (auto* campo = qobject_cast<TQVEdit*>(focusWidget())) campo->GetValue();
  QDialog::accept();
}

void DialogoModale::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ApriContesto();
    return;
  }
  QDialog::keyPressEvent(e);
}

void DialogoModale::ApriContesto() {
  if (contestoHelp_ >= 0) ApriHelp(contestoHelp_);
}
