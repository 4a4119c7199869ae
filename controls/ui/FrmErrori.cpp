/*
 * Lists the stored calculation errors in a read-only grid that asks for each line while loading
 * its cell. CellaCaricata answers from RigaErrori with text and colour, and sets the grid's font
 * for the drawing that follows. Help looks up the topic of the current row, while VisualizzaErrori
 * reuses the window in frmErrori or makes one.
 */
#include "controls/ui/FrmErrori.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ErroriCalcolo.h"
#include "controls/ui/QVGrid.h"
#include "platform/Help.h"

QPointer<TfrmErrori> frmErrori;

namespace {

constexpr int LARGHEZZA_COLONNA_0 = 20;
constexpr int LARGHEZZA_ERRORE = 540;

}  // namespace

TfrmErrori::TfrmErrori(QWidget* owner, int helpContext, int showHelp)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), contestoHelp_(helpContext) {
  // Closing deletes the object, so it must be created with new; frmErrori then turns null and the
  // next command builds a fresh window with a new row count.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Errori");
  frmErrori = this;

  griglia_ = new QVGrid(this);
  help_ = new QPushButton("Help", this);
  help_->setToolTip("Aiuto relativo al messaggio di errore selezionato");
  help_->setVisible(showHelp != 0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(griglia_, 1);
  layout->addWidget(help_, 0, Qt::AlignLeft);

  griglia_->SetReadOnly(true);
  griglia_->SetDataRowCount(RigheErrori());
  griglia_->SetVarCol(1, DATO_STRINGA, UDIM, 2, 0, 100);
  griglia_->SetColHeader(1, "Errore", ALLINEA_CENTRO);
  griglia_->SetWidthCol0(LARGHEZZA_COLONNA_0);
  griglia_->SetWidthCol(1, LARGHEZZA_ERRORE);
  fontTesto_ = cCarFont("Arial", 9, clBlack, 0);
  griglia_->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), -1);
  griglia_->SetTxtFont(fontTesto_, -1);
  griglia_->OnCellLoaded = [this](QVGrid*, int, int riga, QVariant& valore) { CellaCaricata(riga, valore); };
  connect(help_, &QPushButton::clicked, this, &TfrmErrori::Help);
  // 20 + 540 for the two columns plus 40 to spare gives a width of 600.
  resize(LARGHEZZA_COLONNA_0 + LARGHEZZA_ERRORE + 40, 300);
}

TfrmErrori::~TfrmErrori() {
  if (frmErrori == this) frmErrori = nullptr;
}

void TfrmErrori::CellaCaricata(int riga, QVariant& valore) {
  std::string testo;
  TColor colore = clBlack;
  // On failure the cell value and the font stay as they were.
  if (!RigaErrori(riga, &testo, &colore)) return;
  valore = QString::fromStdString(testo);
  // Each line in the colour of its error: the font is set just before the cell is drawn.
  fontTesto_.Colore = colore;
  griglia_->SetTxtFont(fontTesto_, -1);
}

void TfrmErrori::Help() { ApriHelp(ContestoHelpErrori(griglia_->CurrentDataRow(), contestoHelp_)); }

void TfrmErrori::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ApriHelp(CONTESTO_HELP_FINESTRA);
    return;
  }
  QWidget::keyPressEvent(e);
}

void VisualizzaErrori(QWidget* principale) {
  if (!frmErrori) {
    if (RigheErrori() == 0) return;
    // The pointer is not kept here: the constructor stores it in frmErrori, which the lines below
    // use.
    new TfrmErrori(principale, -1, 1);
  }
  frmErrori->show();
  frmErrori->raise();
  frmErrori->activateWindow();
}
