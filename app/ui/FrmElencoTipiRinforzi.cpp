/*
 * Manages the list of reinforcement types: the grid only displays them, and the buttons add, edit
 * or delete. Adding and editing work on a copy in TfrmTipoRinforzo, so a cancelled dialog leaves
 * the project as it was. The grid's current row selects the type to edit or delete, and
 * CellaCaricata reads the project directly when the grid wants a cell. After each accepted change
 * Aggiorna brings the row count and the Elimina button into line with the list.
 */
#include "app/ui/FrmElencoTipiRinforzi.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

#include "app/TipologieRinforzi.h"
#include "app/ui/FrmTipoRinforzo.h"
#include "app/ui/NomiTipologie.h"
#include "controls/ui/FrmUmisura.h"
#include "controls/ui/QVGrid.h"
#include "model/ImmagineRinforzi.h"
#include "model/Progetto.h"
#include "platform/Help.h"
#include "platform/Messaggi.h"
#include "platform/ModificaProtetta.h"
#include "platform/TipoMsg.h"

QPointer<TfrmElencoTipiRinforzi> frmElencoTipiRinforzi;

namespace {

enum Colonna : int { COL_N = 1, COL_NOME = 2, COL_LTDS = 3, COL_FS = 4, COL_LTDSP = 5, COL_COLORE = 6 };
constexpr double RESISTENZA_MASSIMA = 999999.9;

}  // namespace

TfrmElencoTipiRinforzi::TfrmElencoTipiRinforzi(QWidget* owner)
    : QWidget(owner, Qt::Window), griglia_(new QVGrid(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Tipologie rinforzi");
  frmElencoTipiRinforzi = this;

  auto* aggiungi = new QPushButton("Aggiungi", this);
  auto* modifica = new QPushButton("Modifica", this);
  elimina_ = new QPushButton("Elimina", this);
  auto* help = new QPushButton("Help", this);
  auto* pulsanti = new QHBoxLayout;
  for (QPushButton* b : {aggiungi, modifica, elimina_, help}) pulsanti->addWidget(b);
  pulsanti->addStretch(1);
  auto* colonna = new QVBoxLayout(this);
  colonna->addWidget(griglia_, 1);
  colonna->addLayout(pulsanti);

  griglia_->SetFont("Arial", 9, 8, clMaroon, clBlack);
  griglia_->SetVarCol(COL_N, DATO_STRINGA, UDIM, 0, 0, 0);
  griglia_->SetColHeader(COL_N, QString::fromUtf8("N\u00B0"));
  griglia_->SetVarCol(COL_NOME, DATO_STRINGA, UDIM, 0, 0, 0);
  griglia_->SetColHeader(COL_NOME, "Descrizione");
  griglia_->SetVarCol(COL_LTDS, DATO_DOUBLE, QLINEARE, 2, 0, RESISTENZA_MASSIMA);
  griglia_->SetColHeader(COL_LTDS, "LTDS ", "Resistenza di progetto di lungo termine", ALLINEA_CENTRO);
  griglia_->SetVarCol(COL_FS, DATO_DOUBLE, UDIM, 2, 0, 100);
  griglia_->SetColHeader(COL_FS, "FS", "Prodotto dei fattori di sicurezza sul rinforzo", ALLINEA_CENTRO);
  griglia_->SetVarCol(COL_LTDSP, DATO_DOUBLE, QLINEARE, 2, 0, RESISTENZA_MASSIMA);
  griglia_->SetColHeader(COL_LTDSP, "LTDSP ", "Resistenza di progetto", ALLINEA_CENTRO);
  griglia_->SetVarCol(COL_COLORE, DATO_CHARP, UDIM, 0, 0, 0);
  griglia_->SetColHeader(COL_COLORE, "Colore");
  griglia_->SetWidthCol(COL_N, 50);
  griglia_->SetWidthCol(COL_NOME, 200);
  for (int c : {COL_LTDS, COL_FS, COL_LTDSP}) griglia_->SetWidthCol(c, 90);
  griglia_->SetWidthCol(COL_COLORE, 50);
  griglia_->OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { CellaCaricata(c, r, v); };
  // The mouse events of a scroll area arrive at its viewport, so the filter that catches the
  // double click is installed there and not on the grid itself.
  griglia_->viewport()->installEventFilter(this);

  connect(aggiungi, &QPushButton::clicked, this, &TfrmElencoTipiRinforzi::Aggiungi);
  connect(modifica, &QPushButton::clicked, this, &TfrmElencoTipiRinforzi::Modifica);
  connect(elimina_, &QPushButton::clicked, this, &TfrmElencoTipiRinforzi::Elimina);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });
  resize(620, 260);
  Aggiorna();
}

TfrmElencoTipiRinforzi::~TfrmElencoTipiRinforzi() {
  if (frmElencoTipiRinforzi == this) frmElencoTipiRinforzi = nullptr;
}

void TfrmElencoTipiRinforzi::Aggiorna() {
  const int n = static_cast<int>(TipologieRinforzo.size());
  // The two strength columns follow the unit in use; FS is a pure number and keeps the setting
  // from the constructor.
  for (int c : {COL_LTDS, COL_LTDSP}) griglia_->SetColFactConv(c, QLINEARE, 2);
  griglia_->SetDataRowCount(n);
  // Read-only in use: every edit goes through the type editor.
  griglia_->SetReadOnly(true);
  griglia_->RefreshData();
  elimina_->setEnabled(n > 0);
}

void TfrmElencoTipiRinforzi::CellaCaricata(int c, int r, QVariant& v) {
  if (r < 1 || r > static_cast<int>(TipologieRinforzo.size())) return;
  const cTipologiaRinforzo& t = TipologieRinforzo[static_cast<size_t>(r - 1)];
  switch (c) {
    // The column is text and not a number because of the mark for a type in use: the second type
    // shows "2 [A]" when used and "2" otherwise. TipologiaInUso takes the position from 0, hence r
    // - 1.
    case COL_N: v = QString("%1%2").arg(r).arg(TipologiaInUso(r - 1) ? " [A]" : ""); break;
    case COL_NOME: v = NomeTipologia(t); break;
    case COL_LTDS: v = t.LTDS; break;
    // The safety factor shown is not read from a single field but worked out from the type each
    // time the cell is loaded.
    case COL_FS: v = ProdottoFattoriSicurezza(t); break;
    case COL_LTDSP: v = t.LTDSP; break;
    case COL_COLORE: {
      const TColor colore = static_cast<TColor>(t.colore);
      griglia_->SetDataCol(c, QString(), v, &colore);
      break;
    }
    default: break;
  }
}

void TfrmElencoTipiRinforzi::Aggiungi() {
  cTipologiaRinforzo t = NuovaTipologia();
  {
    // The inner block destroys the dialog before the type is added, so no field is still bound to
    // t at that point.
    TfrmTipoRinforzo d(this, t);
    if (d.exec() != QDialog::Accepted) return;
  }
  AggiungiTipologia(t);
  Aggiorna();
}

void TfrmElencoTipiRinforzi::Modifica() {
  const int i = griglia_->CurrentDataRow() - 1;
  // With no current row the index is -1 and the command does nothing.
  if (i < 0 || i >= static_cast<int>(TipologieRinforzo.size())) return;
  cTipologiaRinforzo tipologia = TipologieRinforzo[static_cast<size_t>(i)];
  {
    TfrmTipoRinforzo d(this, tipologia);
    if (d.exec() != QDialog::Accepted) return;
  }
  // The modal dialog runs its own event loop, during which the list may have changed, so the
  // position is checked again. If i is 2 and only two types are left, the edit is dropped.
  if (i >= static_cast<int>(TipologieRinforzo.size())) return;
  // The reference is taken only now, as one taken before the dialog could have been left dangling
  // by a change of the list.
  cTipologiaRinforzo& riga = TipologieRinforzo[static_cast<size_t>(i)];
  // The change bits come from the stored row and the edited copy, so they must be worked out
  // before the assignment below replaces the old values. The same holds for ModificaProtetta,
  // which has to be given the row while it is still unchanged.
  const int bits = BitsModificaTipologia(riga, tipologia, TipologiaInUso(i));
  ModificaProtetta modifica(riga);
  riga = TipologiaAccettata(riga, tipologia);
  Aggiorna();
  modifica.Concludi(true, bits);  // the row is stored before the main window hears of it
}

void TfrmElencoTipiRinforzi::Elimina() {
  // A type in use is refused with a message. In both cases without a deletion the method returns
  // before the refresh and before the notice to the rest of the program.
  switch (EliminaTipologia(griglia_->CurrentDataRow() - 1)) {
    case TIPOLOGIA_IN_USO: Messaggio(MESSAGGIO_TIPOLOGIA_IN_USO); return;
    case TIPOLOGIA_NON_ELIMINATA: return;
    case TIPOLOGIA_ELIMINATA: break;
  }
  Aggiorna();
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM);
}

bool TfrmElencoTipiRinforzi::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show || e->type() == EventoUnitaCambiate())
    Aggiorna();
  // F1 is answered here with the same help page as the button, and returning true ends the
  // handling of the key.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
    ApriHelp(CONTESTO_HELP);
    return true;
  }
  return QWidget::event(e);
}

bool TfrmElencoTipiRinforzi::eventFilter(QObject* o, QEvent* e) {
  if (o == griglia_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    // The grid first moves to the clicked row, then the type opens.
    const bool gestito = QWidget::eventFilter(o, e);
    // The queued call runs after the viewport has dealt with the double click. A direct call would
    // open the modal editor first, and Modifica would read the current row before the grid had
    // moved it.
    QMetaObject::invokeMethod(this, &TfrmElencoTipiRinforzi::Modifica, Qt::QueuedConnection);
    return gestito;
  }
  return QWidget::eventFilter(o, e);
}

void ComandoElencoTipiRinforzi(QWidget* principale) {
  if (!frmElencoTipiRinforzi) new TfrmElencoTipiRinforzi(principale);
  frmElencoTipiRinforzi->Aggiorna();
  frmElencoTipiRinforzi->show();
  frmElencoTipiRinforzi->raise();
  frmElencoTipiRinforzi->activateWindow();
}
