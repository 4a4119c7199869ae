/*
 * Shows the drawings of a pager in a grid that asks for its cells on demand and writes edits
 * straight into the pager. Carica and Modificata are each other's inverse: one turns stored
 * positions and page indexes into paper coordinates and page numbers, the other turns them back.
 * After a change, Avvisa calls the owner first and Aggiorna then reloads the rows. The window
 * keeps only a pointer to the pager, which must therefore outlive it.
 */
#include "drawing/ui/FrmElencoDisegni.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/QVGrid.h"
#include "drawing/Anteprima.h"
#include "drawing/Impaginatore.h"
#include "platform/Help.h"

QPointer<TfrmElencoDisegni> frmElencoDisegni;

namespace {

// Data columns count from 1; Carica and Modificata choose what to do by these numbers.
enum Colonna : int { COL_NUMERO = 1, COL_DISEGNO, COL_X, COL_Y, COL_PAGINA };
constexpr double CM_MASSIMI = 100000;

QString Testo(int inglese, const char* italiano, const char* english) {
  return QString::fromUtf8(inglese ? english : italiano);
}

}  // namespace

TfrmElencoDisegni::TfrmElencoDisegni(QWidget* owner, int inglese, int contestoHelp, IMPAGINATORE* impaginatore,
                                     const std::vector<std::string>* viste)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), contestoHelp_(contestoHelp), impaginatore_(impaginatore) {
  // The view names are copied, so the vector of the caller need not live as long as the window.
  if (viste) viste_ = *viste;
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Testo(inglese, "Elenco disegni", "Drawing list"));
  frmElencoDisegni = this;

  auto* colonna = new QVBoxLayout(this);
  QVGrid1 = new QVGrid(this);
  QVGrid& g = *QVGrid1;
  g.SetFont(QStringLiteral("Arial"), 9, 9, clBlack, clBlack);
  g.SetVarCol(COL_NUMERO, DATO_INT, UDIM, 0, 0, 0);
  g.SetColHeader(COL_NUMERO, QString::fromUtf8("N°"));
  g.SetWidthCol(COL_NUMERO, 40);
  g.SetColTextAlign(COL_NUMERO, ALLINEA_DESTRA);
  // The number is the row itself and the name is derived from the drawing, so neither of these two
  // columns can be edited.
  g.SetColEnabled(COL_NUMERO, false);
  g.SetVarCol(COL_DISEGNO, DATO_STRINGA, UDIM, 0, 0, 0);
  g.SetColHeader(COL_DISEGNO, Testo(inglese, "Disegno", "Drawing"));
  g.SetWidthCol(COL_DISEGNO, 120);
  g.SetColEnabled(COL_DISEGNO, false);
  g.SetVarCol(COL_X, DATO_DOUBLE, LUNG2, 1, 0, CM_MASSIMI);
  g.SetColHeader(COL_X, QStringLiteral("X "));
  g.SetVarCol(COL_Y, DATO_DOUBLE, LUNG2, 1, 0, CM_MASSIMI);
  g.SetColHeader(COL_Y, QStringLiteral("Y "));
  for (int c : {COL_X, COL_Y}) {
    g.SetWidthCol(c, 80);
    g.SetColTextAlign(c, ALLINEA_CENTRO);
  }
  // The 1 to 1 page range is provisional: Aggiorna, called at the end of the constructor, sets the
  // real one.
  g.SetVarCol(COL_PAGINA, DATO_INT, UDIM, 0, 1, 1);
  g.SetColHeader(COL_PAGINA, QStringLiteral("nr.pag."));
  g.SetWidthCol(COL_PAGINA, 50);
  g.SetColTextAlign(COL_PAGINA, ALLINEA_DESTRA);
  g.OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { Carica(c, r, v); };
  g.OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { Modificata(c, r); };
  colonna->addWidget(QVGrid1, 1);

  auto* pulsanti = new QHBoxLayout;
  Button1 = new QPushButton(Testo(inglese, "Elimina", "Delete"), this);
  auto* btHelp = new QPushButton(QStringLiteral("Help"), this);
  pulsanti->addWidget(Button1);
  pulsanti->addWidget(btHelp);
  pulsanti->addStretch(1);
  colonna->addLayout(pulsanti);
  connect(Button1, &QPushButton::clicked, this, &TfrmElencoDisegni::Elimina);
  connect(btHelp, &QPushButton::clicked, this, [this] { ApriHelp(contestoHelp_); });
  resize(460, 260);
  Aggiorna();
}

TfrmElencoDisegni::~TfrmElencoDisegni() {
  if (frmElencoDisegni == this) frmElencoDisegni = nullptr;
}

void TfrmElencoDisegni::Aggiorna() {
  const int n = impaginatore_ ? impaginatore_->NumeroDisegni() : 0;
  // A drawing may go to any page up to one past the last.
  QVGrid1->SetColMinMax(COL_PAGINA, 1, impaginatore_ ? impaginatore_->numeroPagine + 1 : 1);
  QVGrid1->SetDataRowCount(n);
  QVGrid1->RefreshData();
  Button1->setEnabled(n > 0);
}

void TfrmElencoDisegni::Carica(int c, int r, QVariant& v) {
  // Rows outside the pager leave v untouched, and r - 1 is a valid index from here on.
  if (!impaginatore_ || r < 1 || r > impaginatore_->NumeroDisegni()) return;
  const DISEGNO_PAGINA& d = impaginatore_->disegni[static_cast<size_t>(r - 1)];
  const double scala = impaginatore_->scala;
  switch (c) {
    case COL_NUMERO: QVGrid1->SetDataCol(c, r, v); break;
    case COL_DISEGNO:
      QVGrid1->SetDataCol(c, QString::fromStdString(NomeDisegnoElenco(d, viste_ ? &*viste_ : nullptr)), v);
      break;
    case COL_X: QVGrid1->SetDataCol(c, XCartaDisegno(d, scala), v); break;
    case COL_Y: QVGrid1->SetDataCol(c, YCartaDisegno(d, scala), v); break;
    // Pages are stored from 0 and shown from 1: index 0 appears as page 1.
    case COL_PAGINA: QVGrid1->SetDataCol(c, d.pagina + 1, v); break;
    default: break;
  }
}

// Writes an edited cell back with the conversions of Carica reversed. Columns other than X, Y and
// page return early, without calling the owner or reloading the grid.
void TfrmElencoDisegni::Modificata(int c, int r) {
  if (!impaginatore_ || r < 1 || r > impaginatore_->NumeroDisegni()) return;
  DISEGNO_PAGINA& d = impaginatore_->disegni[static_cast<size_t>(r - 1)];
  const double scala = impaginatore_->scala;
  double valore = 0;
  int pagina = 0;
  switch (c) {
    case COL_X:
      QVGrid1->GetDataCol(c, &valore);
      ImpostaXCartaDisegno(d, valore, scala);
      break;
    case COL_Y:
      QVGrid1->GetDataCol(c, &valore);
      ImpostaYCartaDisegno(d, valore, scala);
      break;
    case COL_PAGINA:
      QVGrid1->GetDataCol(c, &pagina);
      // Page 2 in the grid is stored as 1. The pages are recounted at once because Aggiorna takes
      // the upper limit of the column from numeroPagine.
      d.pagina = pagina - 1;
      impaginatore_->ContaPagine();
      break;
    default: return;
  }
  Avvisa();
  // All rows are reloaded, not just the edited cell, since a page change can also alter the range
  // allowed in the page column.
  Aggiorna();
}

void TfrmElencoDisegni::Elimina() {
  if (!impaginatore_ || impaginatore_->NumeroDisegni() == 0) return;
  // The grid may have no valid current row even when drawings exist, so the row is checked before
  // it is turned into an index from 0.
  const int r = QVGrid1->CurrentDataRow();
  if (r < 1 || r > impaginatore_->NumeroDisegni()) return;
  impaginatore_->RimuoviDisegno(r - 1);
  Avvisa();
  Aggiorna();
}

void TfrmElencoDisegni::Avvisa() {
  // Calling an empty std::function throws, and the list can be used with no callback set.
  if (OnModifica) OnModifica();
}

TfrmElencoDisegni* MostraElencoDisegni(QWidget* owner, IMPAGINATORE& impaginatore, std::function<void()> modificato) {
  if (!frmElencoDisegni) new TfrmElencoDisegni(owner, 0, 0, &impaginatore, nullptr);
  // The callback is replaced at each call, even when the list was already open; the pager is taken
  // only when a new list is created.
  frmElencoDisegni->OnModifica = std::move(modificato);
  frmElencoDisegni->show();
  frmElencoDisegni->raise();
  return frmElencoDisegni;
}

void ChiudiElencoDisegni() {
  // The window has WA_DeleteOnClose, so closing it also destroys it.
  if (frmElencoDisegni) frmElencoDisegni->close();
}
