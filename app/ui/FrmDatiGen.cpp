/*
 * Builds a non-modal window with one text field for each row of a table that pairs a label with a
 * character array of the global project data. The edits go straight into those arrays, so there is
 * nothing to accept or cancel. The constructor sets frmDatiGen, and the command tests it to avoid
 * opening a second window.
 */
#include "app/ui/FrmDatiGen.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/Form.h"
#include "controls/ui/QVEdit.h"
#include "model/Progetto.h"
#include "platform/Help.h"
#include "platform/TipoMsg.h"

QPointer<TfrmDatiGen> frmDatiGen;

TfrmDatiGen::TfrmDatiGen(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Dati generali");
  frmDatiGen = this;
  auto* campi = new QWidget(this);
  auto* f = new QFormLayout(campi);
  // Pointers to whole arrays keep the size in the type, so a text of another length would not
  // compile in this table.
  const std::pair<const char*, char (*)[DATI_GENERALI::LunghezzaTesto]> righe[] = {
      {"Progetto", &DatiGenerali.progetto},
      {"Ditta", &DatiGenerali.ditta},
      {"Comune", &DatiGenerali.comune},
      {"Progettista", &DatiGenerali.progettista},
      {"Direttore dei Lavori", &DatiGenerali.direttoreLavori},
      {"Impresa esecutrice", &DatiGenerali.impresa},
  };
  for (const auto& [etichetta, testo] : righe) {
    TQVEdit* e = RigaCampo(f, etichetta, UDIM, 0, 0, 0, false);
    e->SetVar(*testo, nullptr, nullptr, 1);
    // One place is kept for the terminating zero: an array of 50 would take 49 characters.
    e->setMaxLength(DATI_GENERALI::LunghezzaTesto - 1);
    // No one else hears of these edits: without this the project would close unsaved.
    e->tipomsg = MSG_DATACNG;
  }
  auto* help = new QPushButton("Help", this);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(campi);
  colonna->addWidget(help, 0, Qt::AlignRight);
  resize(420, sizeHint().height());
}

TfrmDatiGen::~TfrmDatiGen() {
  // The test keeps the late destruction of a closed window from clearing the pointer to a newer
  // one.
  if (frmDatiGen == this) frmDatiGen = nullptr;
}

void TfrmDatiGen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ApriHelp(CONTESTO_HELP);
    return;
  }
  QWidget::keyPressEvent(e);
}

void ComandoDatiGenerali(QWidget* principale) {
  // The result of new is not stored here because the constructor has already set the pointer used
  // below.
  if (!frmDatiGen) new TfrmDatiGen(principale);
  frmDatiGen->show();
  frmDatiGen->raise();
  frmDatiGen->activateWindow();
}
