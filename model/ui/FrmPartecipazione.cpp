/*
 * Shows the items of one base combination in a grid where only the factor column can be edited.
 * The grid asks for its cells through CellaCaricata and reports edits to CellaModificata, which
 * stores the factor and notifies the rest of the program. The window keeps an index, not a
 * pointer, and checks it against CombinazioniBase at each use, because the list may have shrunk
 * meanwhile.
 */
#include "model/ui/FrmPartecipazione.h"

#include <QVBoxLayout>

#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "platform/TipoMsg.h"

QPointer<TfrmPartecipazione> frmPartecipazione;

TfrmPartecipazione::TfrmPartecipazione(QWidget* owner, int indice)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  frmPartecipazione = this;
  griglia_ = new QVGrid(this);
  auto* l = new QVBoxLayout(this);
  l->addWidget(griglia_);
  griglia_->SetVarCol(1, DATO_INT, UDIM, 0, 0, 1000);
  griglia_->SetColHeader(1, "n\u00B0", ALLINEA_CENTRO);
  griglia_->SetColEnabled(1, false);
  griglia_->SetWidthCol(1, 40);
  griglia_->SetVarCol(2, DATO_STRINGA, UDIM, 0, 0, 0);
  griglia_->SetColHeader(2, "Nome", ALLINEA_CENTRO);
  griglia_->SetColEnabled(2, false);
  griglia_->SetWidthCol(2, 180);
  griglia_->SetVarCol(3, DATO_DOUBLE, UDIM, 2, 0, 99.9);
  griglia_->SetColHeader(3, "C.P.", ALLINEA_CENTRO);
  griglia_->SetColTextAlign(3, ALLINEA_DESTRA);
  griglia_->SetWidthCol(3, 60);
  griglia_->SetWidthCol0(20);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCaricata(c, r, v); };
  griglia_->OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { CellaModificata(c, r); };
  resize(360, 240);
  // Comes last: the refresh loads cells, which needs the columns and callbacks set above.
  Aggiorna(indice);
}

TfrmPartecipazione::~TfrmPartecipazione() {
  if (frmPartecipazione == this) frmPartecipazione = nullptr;
}

void TfrmPartecipazione::Aggiorna(int indice) {
  indice_ = indice;
  setWindowTitle(QString("Coeff. partecipazione combinaz. %1").arg(indice + 1));
  const bool esiste = indice >= 0 && indice < static_cast<int>(CombinazioniBase.size());
  // An index outside the list empties the grid, though the title still shows its number plus one.
  griglia_->SetDataRowCount(esiste ? CombinazioniBase[static_cast<size_t>(indice)].NumeroCondizioni() : 0);
  griglia_->RefreshData();
}

void TfrmPartecipazione::CellaCaricata(int colonna, int riga, QVariant& v) {
  if (indice_ < 0 || indice_ >= static_cast<int>(CombinazioniBase.size())) return;
  const cCOMBINAZIONE& c = CombinazioniBase[static_cast<size_t>(indice_)];
  // Data rows count from 1, items from 0: row 3 shows voci[2].
  if (riga < 1 || riga > c.NumeroCondizioni()) return;
  const VoceCombinazione& voce = c.voci[static_cast<size_t>(riga - 1)];
  switch (colonna) {
    case 1: v = riga; break;
    case 2:
      // An item that refers to no existing condition leaves its name cell unset.
      if (voce.condizione >= 0 && voce.condizione < static_cast<int>(Condizioni.size()))
        v = QString::fromUtf8(Condizioni[static_cast<size_t>(voce.condizione)].nome);
      break;
    case 3: v = voce.coefficiente; break;
    default: break;
  }
}

void TfrmPartecipazione::CellaModificata(int colonna, int riga) {
  if (colonna != 3 || indice_ < 0 || indice_ >= static_cast<int>(CombinazioniBase.size())) return;
  cCOMBINAZIONE& c = CombinazioniBase[static_cast<size_t>(indice_)];
  if (riga < 1 || riga > c.NumeroCondizioni()) return;
  // The factor is stored before the message and the callback go out, so that receivers read the
  // new value.
  griglia_->GetDataCol(3, &c.voci[static_cast<size_t>(riga - 1)].coefficiente);
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM);
  // The callback is optional, and calling an empty std::function would throw.
  if (FattoreCambiato) FattoreCambiato();
}
