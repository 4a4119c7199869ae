/*
 * Lists the global Terreni in a read-only grid and changes them through buttons or a double click.
 * Adding and editing work on a separate TERRENO handed to the editor dialog, and the list is
 * touched only once that dialog is accepted. Each change sends its message bits and calls
 * Aggiorna, which also decides which buttons are available. The soil index is the grid row minus
 * one throughout.
 */
#include "app/ui/FrmTerreni.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <iterator>

#include "app/ui/FrmDefTerreno.h"
#include "controls/ui/QVGrid.h"
#include "displacement/ModelloCorrente.h"
#include "model/ModificaTerreni.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/Help.h"
#include "platform/ModificaProtetta.h"
#include "platform/TipoMsg.h"

QPointer<TfrmTerreni> frmTerreni;

namespace {

// Page opened by F1; the Help button opens CONTESTO_HELP instead.
constexpr int CONTESTO_FINESTRA = 23;
constexpr int COLONNA_COLORE = 9;
constexpr TColor MARRONE = 128;

struct Colonna {
  const char* intestazione;
  int tipoDato;
  TipoUnita unita;
  int decimali;
  int larghezza;
  int allineamento;
};

// The order is binding: the entry at index i becomes grid column i + 1, and the cases in Cella and
// COLONNA_COLORE use those numbers. Index 2, "g ", is column 3. Inserting an entry means
// renumbering them.
const Colonna COLONNE[] = {
    {"N\u00B0", DATO_STRINGA, UDIM, 0, 40, ALLINEA_CENTRO},
    {"Descrizione", DATO_STRINGA, UDIM, 0, 120, ALLINEA_SINISTRA},
    {"g ", DATO_DOUBLE, PESO, 1, 70, ALLINEA_DESTRA},
    {"gs ", DATO_DOUBLE, PESO, 1, 70, ALLINEA_DESTRA},
    {"phi [\u00B0]", DATO_DOUBLE, UDIM, 2, 65, ALLINEA_DESTRA},
    {"d [\u00B0]", DATO_DOUBLE, UDIM, 2, 65, ALLINEA_DESTRA},
    {"c ", DATO_DOUBLE, PRESS1, 3, 70, ALLINEA_DESTRA},
    {"ca ", DATO_DOUBLE, PRESS1, 3, 70, ALLINEA_DESTRA},
    {"colore", DATO_STRINGA, UDIM, 0, 40, ALLINEA_CENTRO},
};

int NumeroTerreni() { return static_cast<int>(Terreni.size()); }

}  // namespace

TfrmTerreni::TfrmTerreni(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Descrizione terreni");
  frmTerreni = this;

  griglia_ = new QVGrid(this);
  griglia_->SetReadOnly(true);
  griglia_->SetWidthCol0(20);
  int c = 1;
  int larghezza = 20;
  for (const Colonna& k : COLONNE) {
    griglia_->SetVarCol(c, k.tipoDato, k.unita, k.decimali, 0, 100);
    griglia_->SetColHeader(c, k.intestazione, ALLINEA_CENTRO);
    griglia_->SetColTextAlign(c, k.allineamento);
    griglia_->SetWidthCol(c, k.larghezza);
    larghezza += k.larghezza;
    ++c;
  }
  griglia_->SetFont("Arial", 9, 8, MARRONE, clBlack);
  griglia_->OnCellLoaded = [this](QVGrid*, int col, int riga, QVariant& v) { Cella(col, riga, v); };
  // In a scrolling widget the mouse events reach the viewport, not the grid itself, so the double
  // click has to be caught there.
  griglia_->viewport()->installEventFilter(this);

  auto* aggiungi = new QPushButton("Aggiungi", this);
  modifica_ = new QPushButton("Modifica", this);
  elimina_ = new QPushButton("Elimina", this);
  auto* help = new QPushButton("Help", this);
  auto* pulsanti = new QHBoxLayout;
  for (QPushButton* b : {aggiungi, modifica_, elimina_, help}) pulsanti->addWidget(b);
  pulsanti->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(griglia_, 1);
  layout->addLayout(pulsanti);
  connect(aggiungi, &QPushButton::clicked, this, &TfrmTerreni::Aggiungi);
  connect(modifica_, &QPushButton::clicked, this, &TfrmTerreni::Modifica);
  connect(elimina_, &QPushButton::clicked, this, &TfrmTerreni::Elimina);
  connect(help, &QPushButton::clicked, this, [] { ApriHelp(CONTESTO_HELP); });

  // The columns add up to 610 and column 0 to 20, so the window is 670 wide. The centring below
  // uses rect() and must come after this.
  resize(larghezza + 40, 260);
  if (QScreen* schermo = screen()) move(schermo->availableGeometry().center() - rect().center());
  Aggiorna();
}

TfrmTerreni::~TfrmTerreni() {
  if (frmTerreni == this) frmTerreni = nullptr;
}

// Run after each change and each time the window is shown again by its command. The units are set
// again for each column because they can change while the window is open; the row count precedes
// the refresh, which reloads the cells.
void TfrmTerreni::Aggiorna() {
  // In the units of the moment.
  for (int c = 1; c <= static_cast<int>(std::size(COLONNE)); ++c)
    griglia_->SetColFactConv(c, COLONNE[c - 1].unita, COLONNE[c - 1].decimali);
  griglia_->SetDataRowCount(NumeroTerreni());
  griglia_->RefreshData();
  AbilitaPulsanti();
}

// With no soils there is no row to act on. The state of Modifica also decides whether a double
// click does anything.
void TfrmTerreni::AbilitaPulsanti() {
  modifica_->setEnabled(NumeroTerreni() > 0);
  elimina_->setEnabled(NumeroTerreni() > 0);
}

void TfrmTerreni::Cella(int colonna, int riga, QVariant& v) {
  // The rows follow the soils of the moment: a row past them shows nothing.
  if (riga < 1 || riga > NumeroTerreni()) return;
  const TERRENO& t = Terreni[static_cast<size_t>(riga - 1)];
  switch (colonna) {
    // A soil in use on row 3 reads "3 [A]".
    case 1: v = QString::number(riga) + (TerrenoInUso(ProgettoCorrente, riga - 1) ? " [A]" : ""); break;
    case 2: v = QString::fromUtf8(t.nome); break;
    case 3: v = t.peso; break;
    case 4: v = t.pesoSaturo; break;
    case 5: v = t.fi; break;
    case 6: v = t.delta; break;
    case 7: v = t.coesione; break;
    case 8: v = t.adesione; break;
    // The colour does not go into v as a value: the grid is given the address of the soil's own
    // colour.
    case COLONNA_COLORE: griglia_->SetDataCol(colonna, QString(), v, &t.colore); break;
    default: break;
  }
}

void TfrmTerreni::Aggiungi() {
  // The new soil lives here until accepted, so cancelling leaves no trace in the list. The dialog
  // receives NumeroTerreni() as index, the position the soil takes when appended.
  TERRENO nuovo = NuovoTerreno(ProgettoCorrente);
  bool accettato;
  {
    TfrmDefTerreno d(this, NumeroTerreni(), &nuovo);
    accettato = d.exec() == QDialog::Accepted;
  }
  if (!accettato) return;
  ::Aggiungi(ProgettoCorrente, Terreni, nuovo);
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG);
  Aggiorna();
}

void TfrmTerreni::Modifica() {
  const int k = griglia_->CurrentDataRow() - 1;
  if (k < 0 || k >= NumeroTerreni()) return;
  // The dialog edits a copy, stored in the row once accepted.
  TERRENO terreno = Terreni[static_cast<size_t>(k)];
  bool accettato;
  {
    TfrmDefTerreno d(this, k, &terreno);
    accettato = d.exec() == QDialog::Accepted;
  }  // destroyed here: a field still being edited commits before the soil is stored
  // The dialog runs its own event loop, so the list may have become shorter meanwhile and the
  // index is checked again. The reference below is taken only now for the same reason: one held
  // across the dialog could dangle.
  if (!accettato || k >= NumeroTerreni()) return;
  TERRENO& riga = Terreni[static_cast<size_t>(k)];
  bool azzeraModelli = false;
  // The old and the new soil are compared here, so this must come before the assignment.
  // ModificaProtetta, too, is built while the row still holds the old values.
  const int bits = BitsModificaTerreno(riga, terreno, TerrenoInUso(ProgettoCorrente, k), &azzeraModelli);
  ModificaProtetta modifica(riga);
  riga = terreno;
  Aggiorna();
  // Raised before Concludi, so that whoever reacts to the change bits already finds the flag set.
  if (azzeraModelli) FlagAzzeraModelli = 1;
  modifica.Concludi(true, bits);
}

void TfrmTerreni::Elimina() {
  // When EliminaTerreno returns false the method stops, with no message and no refresh.
  if (!EliminaTerreno(ProgettoCorrente, griglia_->CurrentDataRow() - 1)) return;
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG);
  Aggiorna();
}

bool TfrmTerreni::eventFilter(QObject* oggetto, QEvent* evento) {
  // The call is queued so that the modal editor opens after the grid has finished with the double
  // click, not in the middle of it. The event still goes on to the grid.
  if (oggetto == griglia_->viewport() && evento->type() == QEvent::MouseButtonDblClick && modifica_->isEnabled())
    QMetaObject::invokeMethod(this, &TfrmTerreni::Modifica, Qt::QueuedConnection);
  return QWidget::eventFilter(oggetto, evento);
}

void TfrmTerreni::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    ApriHelp(CONTESTO_FINESTRA);
    return;
  }
  QWidget::keyPressEvent(e);
}

void ComandoElencoTerreni(QWidget* principale) {
  // The constructor registers the new window in frmTerreni, so the pointer is valid from the next
  // line on.
  if (!frmTerreni) new TfrmTerreni(principale);
  frmTerreni->Aggiorna();
  frmTerreni->show();
  frmTerreni->raise();
  frmTerreni->activateWindow();
}
