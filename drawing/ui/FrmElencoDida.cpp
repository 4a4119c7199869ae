/*
 * Shows a list of captions in a grid that asks for its cells on demand: Carica reads a cell from
 * the list, Modificata writes an edited one back, and ScegliFontRiga serves the font button. Grid
 * rows count from 1 and list items from 0, hence the r - 1 throughout. The window registers itself
 * in frmElencoDida and installs AggiornaAperto as the notice for caption changes, so changes made
 * elsewhere can refresh the rows. Changes made here end with a repaint of the owner.
 */
#include "drawing/ui/FrmElencoDida.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "controls/ui/QVCheck.h"
#include "controls/ui/QVGrid.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/ui/SceltaFont.h"
#include "geometry/DisegnoFont.h"
#include "platform/Help.h"
#include "platform/TipoMsg.h"

// Becomes null by itself when the window is destroyed, which is how MostraElencoDidascalie knows
// that it must open a new one.
QPointer<TfrmElencoDida> frmElencoDida;

namespace {

// Data columns count from 1; column 0 of the grid is set apart and has its own width call. X to
// FONT must stay consecutive because the constructor formats them in one loop.
enum Colonna : int { COL_VISTA = 1, COL_TESTO, COL_X, COL_Y, COL_ANGOLO, COL_FONT };
// The largest 32-bit int, since X and Y are edited as whole numbers.
constexpr double COORDINATA_MASSIMA = 2147483647;

// The notice may arrive with no list open, and then nothing happens.
void AggiornaAperto() {
  if (frmElencoDida) frmElencoDida->Aggiorna();
}

QString Testo(int inglese, const char* italiano, const char* english) {
  return QString::fromUtf8(inglese ? english : italiano);
}

}  // namespace

TfrmElencoDida::TfrmElencoDida(QWidget* proprietario, int inglese, int contestoHelp, int* attiva,
                               const QStringList& viste, Lista<DIDASCALIA>* lista)
    : QWidget(proprietario, Qt::Window),
      proprietario_(proprietario),
      inglese_(inglese),
      contestoHelp_(contestoHelp),
      viste_(viste),
      lista_(lista) {
  // Closing destroys the window, so nobody has to keep or delete the pointer obtained from new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(Testo(inglese, "Elenco Didascalie", "Caption list"));
  frmElencoDida = this;
  ImpostaAvvisoElencoDidascalie(AggiornaAperto);

  auto* colonna = new QVBoxLayout(this);
  QVGrid1 = new QVGrid(this);
  QVGrid& g = *QVGrid1;
  g.SetFont(QStringLiteral("Arial"), 9, 9, clBlack, clBlack);
  g.SetVarCol(COL_VISTA, DATO_INT, UDIM, 0, 0, 10);
  g.SetTipoCol(COL_VISTA, COL_COMBO);
  g.SetColHeader(COL_VISTA, Testo(inglese, "Vista", "View"));
  g.SetWidthCol(COL_VISTA, 80);
  g.SetVarCol(COL_TESTO, DATO_CHARP, UDIM, 0, 0, 0);
  g.SetColHeader(COL_TESTO, Testo(inglese, "Testo", "Text"));
  g.SetWidthCol(COL_TESTO, 160);
  g.SetVarCol(COL_X, DATO_INT, LUNG2, 0, -COORDINATA_MASSIMA, COORDINATA_MASSIMA);
  g.SetColHeader(COL_X, QStringLiteral("X"));
  g.SetVarCol(COL_Y, DATO_INT, LUNG2, 0, -COORDINATA_MASSIMA, COORDINATA_MASSIMA);
  g.SetColHeader(COL_Y, QStringLiteral("Y"));
  g.SetVarCol(COL_ANGOLO, DATO_INT, UDIM, 0, 0, 360);
  g.SetColHeader(COL_ANGOLO, QStringLiteral("A"));
  g.SetVarCol(COL_FONT, DATO_STRINGA, UDIM, 0, 0, 0);
  g.SetTipoCol(COL_FONT, COL_BOTTONE);
  g.SetColHeader(COL_FONT, QStringLiteral("Font"));
  for (int c = COL_X; c <= COL_FONT; ++c) {
    g.SetWidthCol(c, 80);
    g.SetColTextAlign(c, ALLINEA_CENTRO);
  }
  g.SetColTextAlign(COL_VISTA, ALLINEA_SINISTRA);
  g.SetColTextAlign(COL_TESTO, ALLINEA_SINISTRA);
  g.SetWidthCol0(20);
  g.OnCellLoaded = [this](QVGrid*, int c, int r, QVariant& v) { Carica(c, r, v); };
  g.OnEndCellEdit = [this](QVGrid*, int c, int r, const QString&) { Modificata(c, r); };
  // The combo is filled in two steps: this callback answers how many entries there are, the next
  // one gives the text of each. Entries count from 1, so entry 1 is viste_[0]; value() yields an
  // empty string for an index outside the list.
  g.OnComboDropDown = [this](QVGrid*, int, int, QVariant& v) { v = static_cast<int>(viste_.size()); };
  g.OnComboCellLoaded = [this](QVGrid*, QComboBox*, int, int voce, QVariant& v) { v = viste_.value(voce - 1); };
  g.OnButtonClick = [this](QVGrid*, int, int r, QVariant& v) { ScegliFontRiga(r, v); };
  colonna->addWidget(QVGrid1, 1);

  QVCheck1 = new TQVCheck(this);
  QVCheck1->setText(Testo(inglese, "Attiva didascalie", "Active caption"));
  QVCheck1->tipomsg = MSG_GRAPH;
  // Without a switch from the owner the box stays unbound and is disabled, but remains visible.
  if (attiva) QVCheck1->SetVar(*attiva, 1);
  QVCheck1->setEnabled(attiva != nullptr);
  colonna->addWidget(QVCheck1);

  auto* pulsanti = new QHBoxLayout;
  btAggiungi = new QPushButton(Testo(inglese, "Aggiungi", "Add"), this);
  btElimina = new QPushButton(Testo(inglese, "Elimina", "Delete"), this);
  auto* btHelp = new QPushButton(QStringLiteral("Help"), this);
  for (QPushButton* b : {btAggiungi, btElimina, btHelp}) pulsanti->addWidget(b);
  colonna->addLayout(pulsanti);
  connect(btAggiungi, &QPushButton::clicked, this, &TfrmElencoDida::Aggiungi);
  connect(btElimina, &QPushButton::clicked, this, &TfrmElencoDida::Elimina);
  connect(btHelp, &QPushButton::clicked, this, [this] { ApriHelp(contestoHelp_); });
  resize(660, 300);
  Aggiorna();
}

TfrmElencoDida::~TfrmElencoDida() {
  // Only the window that is registered as the open one withdraws the notice; otherwise destroying
  // another instance would cut off the list still in use.
  if (frmElencoDida == this) {
    frmElencoDida = nullptr;
    ImpostaAvvisoElencoDidascalie(nullptr);
  }
}

// The row count is set before the refresh so that the grid asks for cells of rows that exist. An
// empty or missing list gives zero rows and disables the delete button.
void TfrmElencoDida::Aggiorna() {
  const int n = lista_ ? lista_->Numero() : 0;
  QVGrid1->SetDataRowCount(n);
  QVGrid1->RefreshData();
  btElimina->setEnabled(n > 0);
}

void TfrmElencoDida::Carica(int c, int r, QVariant& v) {
  // A row outside the list leaves v untouched; the check also guarantees that r - 1 is a valid
  // index below.
  if (!lista_ || r < 1 || r > lista_->Numero()) return;
  const DIDASCALIA& d = *(*lista_)[r - 1];
  switch (c) {
    case COL_VISTA: QVGrid1->SetDataCol(c, d.vista, v); break;
    // strnlen stops at the size of the array, so a text that fills it without a terminator is
    // still read within bounds.
    case COL_TESTO: QVGrid1->SetDataCol(c, QString::fromUtf8(d.testo, static_cast<qsizetype>(strnlen(d.testo, sizeof d.testo))), v); break;
    // The anchor is stored as a floating-point value and shown cut towards zero: 12.9 appears as
    // 12 and -12.9 as -12.
    case COL_X: QVGrid1->SetDataCol(c, static_cast<int>(std::trunc(d.box.punto1.x)), v); break;
    case COL_Y: QVGrid1->SetDataCol(c, static_cast<int>(std::trunc(d.box.punto1.y)), v); break;
    case COL_ANGOLO: QVGrid1->SetDataCol(c, d.rotazione, v); break;
    case COL_FONT:
      QVGrid1->SetDataCol(c, QString::fromUtf8(d.font.lfFaceName, static_cast<qsizetype>(strnlen(d.font.lfFaceName, sizeof d.font.lfFaceName))), v);
      break;
    default: break;
  }
}

void TfrmElencoDida::Modificata(int c, int r) {
  if (!lista_ || r < 1 || r > lista_->Numero()) return;
  DIDASCALIA& d = *(*lista_)[r - 1];
  int valore = 0;
  switch (c) {
    case COL_VISTA: QVGrid1->GetDataCol(c, &d.vista); break;
    case COL_TESTO: QVGrid1->GetDataCol(c, d.testo); break;
    case COL_X:
      QVGrid1->GetDataCol(c, &valore);
      // The box is translated by the difference rather than having one corner overwritten: with
      // the anchor at 12.9 and 20 typed, the shift is 7.1 in x and 0 in y.
      d.box.Trasla(valore - d.box.punto1.x, 0.0);
      break;
    case COL_Y:
      QVGrid1->GetDataCol(c, &valore);
      d.box.Trasla(0.0, valore - d.box.punto1.y);
      break;
    case COL_ANGOLO:
      QVGrid1->GetDataCol(c, &d.rotazione);
      // The box carries its own copy of the angle, which must follow the rotation of the caption.
      d.box.angolo = d.rotazione;
      break;
    default: break;
  }
  Ridisegna();
}

void TfrmElencoDida::ScegliFontRiga(int r, QVariant& v) {
  if (!lista_ || r < 1 || r > lista_->Numero()) return;
  // Font and colour are copied out, so the chooser holds nothing that belongs to the list while it
  // is open.
  LOGFONT lf = (*lista_)[r - 1]->font;
  TColor colore = (*lista_)[r - 1]->colore;
  const bool scelto = ScegliFont(this, lf, colore);
  // The caption is looked up again: no reference into the list outlives the chooser.
  if (r > lista_->Numero()) return;
  DIDASCALIA& d = *(*lista_)[r - 1];
  if (scelto) {
    d.font = lf;
    d.colore = colore;
  }
  // The name goes back to the cell even after a cancel, so the cell shows the font the caption
  // really has.
  v = QString::fromUtf8(d.font.lfFaceName, static_cast<qsizetype>(strnlen(d.font.lfFaceName, sizeof d.font.lfFaceName)));
}

void TfrmElencoDida::Aggiungi() {
  if (!lista_) return;
  DIDASCALIA d;
  // The number comes from the length of the list: with three captions present the new one is
  // called "Disegno 4".
  std::snprintf(d.testo, sizeof d.testo, inglese_ ? "Drawing %d" : "Disegno %d", lista_->Numero() + 1);
  d.vista = 0;
  d.visibile = 1;
  d.rotazione = 0;
  d.fase = 0;
  // A new caption takes the font and colour of the last one, so a series looks alike; the first of
  // a list starts from a default TFont and colour 0.
  if (lista_->Numero() > 0) {
    const DIDASCALIA& ultima = *(*lista_)[lista_->Numero() - 1];
    d.font = ultima.font;
    d.colore = ultima.colore;
  } else {
    const TFont predefinito;
    LogFontDaFont(&d.font, &predefinito, 0);
    d.colore = 0;
  }
  lista_->Aggiungi(d);
  Aggiorna();
  Ridisegna();
}

void TfrmElencoDida::Elimina() {
  if (!lista_ || lista_->Numero() == 0) return;
  lista_->Rimuovi(QVGrid1->CurrentDataRow() - 1);
  Aggiorna();
  Ridisegna();
}

void TfrmElencoDida::Ridisegna() {
  // The owner is held by a guarded pointer and may already be gone.
  if (proprietario_) proprietario_->update();
}

TfrmElencoDida* MostraElencoDidascalie(QWidget* proprietario, int* attiva, const QStringList& viste,
                                       Lista<DIDASCALIA>* lista) {
  // The constructor stores the new window in frmElencoDida, so the result of new is not kept here.
  // When a list is already open, the arguments are not used and that list is just raised.
  if (!frmElencoDida) new TfrmElencoDida(proprietario, 0, 0, attiva, viste, lista);
  frmElencoDida->show();
  frmElencoDida->raise();
  return frmElencoDida;
}
