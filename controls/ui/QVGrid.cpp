// Construction, column records, rows and the data passed to and from the form.
#include "controls/ui/QVGrid.h"

#include <QFrame>
#include <QLineEdit>
#include <QMenu>

#include <cmath>

#include "platform/CanvasFont.h"
#include "platform/Utf8.h"
#include "controls/ui/QVGridInterni.h"

namespace {

constexpr int ALTEZZA_RIGA = 18;
constexpr int LARGHEZZA_COLONNA = 64;
// Stands for no limit: the SetVarCol form that takes a format stores -1e20 and 1e20 as the
// column's range.
constexpr double LIMITE_ASSENTE = 1e20;

// One of the two fonts of column c, or of every column for c = -1.
void AssegnaFont(TQVGridColumns& colonne, cCarFont TQVGridColumn::*quale, const cCarFont& f, int c) {
  for (int i = 1; i <= colonne.Numero(); ++i)
    if (c == -1 || c == i) colonne[i].*quale = f;
}

// Unit numbers from callers: a number outside the enumeration has no unit.
TipoUnita UnitaValida(int unita) {
  return unita >= 0 && unita < NUM_TIPI_UNITA ? static_cast<TipoUnita>(unita) : UDIM;
}

}  // namespace

ModelloQVGrid::ModelloQVGrid(QVGrid* griglia) : QAbstractTableModel(griglia), griglia_(griglia) {}

QVariant ModelloQVGrid::headerData(int sezione, Qt::Orientation o, int ruolo) const {
  if (o != Qt::Horizontal || ruolo != Qt::ToolTipRole) return {};
  // Model sections count from 0 and column records from 1, so section 0 asks for column 1. Only
  // the tooltip of a horizontal section is answered here.
  const TQVGridColumn* col = griglia_->Colonna(sezione + 1);
  if (!col || !col->SuggerimentoVisibile) return {};
  return col->Suggerimento;
}

// Qt must hear of each size change through a begin/end pair with inclusive zero-based ranges:
// going from 5 rows to 3 removes 3..4, going from 3 to 5 inserts 3..4. Columns can only grow; a
// smaller count is ignored.
void ModelloQVGrid::Imposta(int righe, int colonne) {
  if (righe < righe_) {
    beginRemoveRows({}, righe, righe_ - 1);
    righe_ = righe;
    endRemoveRows();
  } else if (righe > righe_) {
    beginInsertRows({}, righe_, righe - 1);
    righe_ = righe;
    endInsertRows();
  }
  if (colonne > colonne_) {
    beginInsertColumns({}, colonne_, colonne - 1);
    colonne_ = colonne;
    endInsertColumns();
  }
}

QVGrid::QVGrid(QWidget* parent) : QTableView(parent) {
  modello_ = new ModelloQVGrid(this);
  setModel(modello_);
  setItemDelegate(new DelegatoQVGrid(this));
  intestazioneColonne_ = new IntestazioneQVGrid(Qt::Horizontal, this);
  intestazioneRighe_ = new IntestazioneQVGrid(Qt::Vertical, this);
  setHorizontalHeader(intestazioneColonne_);
  setVerticalHeader(intestazioneRighe_);
  intestazioneColonne_->setSectionResizeMode(QHeaderView::Interactive);  // the user may resize columns
  intestazioneColonne_->setDefaultSectionSize(LARGHEZZA_COLONNA);
  intestazioneColonne_->setMinimumSectionSize(1);
  intestazioneColonne_->setFixedHeight(ALTEZZA_RIGA);
  intestazioneRighe_->setSectionResizeMode(QHeaderView::Fixed);
  intestazioneRighe_->setMinimumSectionSize(1);
  intestazioneRighe_->setDefaultSectionSize(ALTEZZA_RIGA);
  intestazioneRighe_->setFixedWidth(larghezzaCol0_);
  for (QHeaderView* h : {static_cast<QHeaderView*>(intestazioneColonne_), static_cast<QHeaderView*>(intestazioneRighe_)}) {
    h->setSectionsClickable(false);
    h->viewport()->installEventFilter(this);
  }
  // The grid edits with its own editor and moves its own current cell.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setMouseTracking(true);
  setFont(QFont(QString::fromStdString(FacciaEquivalente("MS Sans Serif")), 8));

  // The editor and the panel are children of the viewport, so their positions are in the same
  // coordinates as the cell rectangles from visualRect.
  editor_ = new QLineEdit(viewport());
  editor_->setFrame(false);
  editor_->hide();
  editor_->installEventFilter(this);
  pannello_ = new QFrame(viewport());
  pannello_->setFrameShape(QFrame::NoFrame);
  pannello_->setAutoFillBackground(true);
  pannello_->hide();
  combo_ = new ComboQVGrid(this, pannello_);
  combo_->setEditable(false);
  combo_->installEventFilter(this);
  combo_->hide();
  // activated reports a choice by the user, not a change made by code. The lambda reads the
  // current column and row when it runs, so they must still name the combo's cell then.
  connect(combo_, &QComboBox::activated, this, [this](int i) { VoceScelta(colCorrente_, rigaCorrente_, i); });
  CreaImmagini();
  AggiornaModello();
}

QVGrid::~QVGrid() = default;

QMenu* QVGrid::MenuValori() {
  // The menu is built on the first call and reused. Whoever opens it must set colMenu_ and
  // rigaMenu_ first and give each action its item index as data, because the handler passes these
  // on to VoceScelta.
  if (!menu_) {
    menu_ = new QMenu(this);
    connect(menu_, &QMenu::triggered, this,
            [this](QAction* a) { VoceScelta(colMenu_, rigaMenu_, a->data().toInt()); });
  }
  return menu_;
}

// Column records are created on demand: with 2 columns, asking for 5 adds 3, 4 and 5 and then
// resizes the model. The setters rely on this; it fails only for numbers below 1.
bool QVGrid::Definisci(int c) {
  if (c < 1) return false;
  const bool nuove = c > colonne_.Numero();
  while (colonne_.Numero() < c) colonne_.Aggiungi();
  if (nuove) AggiornaModello();
  return true;
}

void QVGrid::AggiornaModello() {
  // An empty grid still has one model row, so that current row 1 exists in the model.
  modello_->Imposta(std::max(nDati_, 1), colonne_.Numero());
}

void QVGrid::Ridisegna() {
  // Handlers of OnCellLoaded set fonts and colours while the grid draws.
  if (inDisegno_) return;
  viewport()->update();
  intestazioneColonne_->viewport()->update();
  intestazioneRighe_->viewport()->update();
}

// ---------------------------------------------------------------- columns

void QVGrid::SetVarCol(int c, int tipoDato, int unita, int ndec, double minimo, double massimo) {
  if (!Definisci(c)) return;
  colonne_[c].TipoDato = tipoDato;
  colonne_[c].Unita = UnitaValida(unita);
  colonne_[c].Minimo = minimo;
  colonne_[c].Massimo = massimo;
  SetColFactConv(c, unita, ndec);
}

void QVGrid::SetVarCol(int c, int tipoDato, int unita, int ndec, int formato) {
  if (!Definisci(c)) return;
  colonne_[c].TipoDato = tipoDato;
  colonne_[c].Unita = UnitaValida(unita);
  colonne_[c].Formato = formato;
  colonne_[c].Minimo = -LIMITE_ASSENTE;
  colonne_[c].Massimo = LIMITE_ASSENTE;
  SetColFactConv(c, unita, ndec);
}

void QVGrid::SetVarCol(int c, const QString& intestazione, int tipo, int larghezza, bool abilitata,
                       int allineamento, TColor testo, TColor sfondo) {
  if (!Definisci(c)) return;
  TQVGridColumn& col = colonne_[c];
  col.Intestazione = intestazione;
  col.Tipo = tipo >= 0 && tipo < NUM_TIPI_COLONNA ? tipo : COL_EDIT;
  col.Abilitata = abilitata;
  col.AllineamentoTesto = allineamento;
  col.ColoreTesto = testo;
  col.Sfondo = sfondo;
  SetWidthCol(c, larghezza);
}

void QVGrid::SetColFactConv(int c, int unita, int ndec) {
  if (!Definisci(c)) return;
  TQVGridColumn& col = colonne_[c];
  col.Unita = UnitaValida(unita);
  col.Fattore = FattoreUnita(col.Unita, &ndec, &col.Decimali);
  Ridisegna();
}

void QVGrid::SetColTipoDato(int c, int tipoDato, int ndec) {
  if (!Definisci(c)) return;
  colonne_[c].TipoDato = tipoDato;
  // These decimals are stored as given, without the unit's adjustment. SetColFactConv also writes
  // Decimali, so the later of the two calls decides.
  colonne_[c].Decimali = ndec;
  Ridisegna();
}

void QVGrid::SetFormatCol(int c, int formato, int ndec) {
  if (!Definisci(c)) return;
  colonne_[c].Formato = formato;
  colonne_[c].Decimali = ndec;
  Ridisegna();
}

void QVGrid::SetDigitsNum(int c, int ndec) {
  if (!Definisci(c)) return;
  colonne_[c].Decimali = ndec;
  Ridisegna();
}

void QVGrid::SetColMinMax(int c, double minimo, double massimo) {
  if (!Definisci(c)) return;
  colonne_[c].Minimo = minimo;
  colonne_[c].Massimo = massimo;
}

void QVGrid::SetTipoCol(int c, int tipo) {
  if (!Definisci(c)) return;
  colonne_[c].Tipo = tipo >= 0 && tipo < NUM_TIPI_COLONNA ? tipo : COL_EDIT;
  Ridisegna();
}

void QVGrid::SetColEnabled(int c, bool abilitata) {
  if (Definisci(c)) colonne_[c].Abilitata = abilitata;
}

void QVGrid::SetColHeader(int c, const QString& testo, int allineamento) {
  if (!Definisci(c)) return;
  colonne_[c].Intestazione = testo;
  colonne_[c].AllineamentoIntestazione = allineamento;
  Ridisegna();
}

void QVGrid::SetColHeader(int c, const QString& testo, const QString& suggerimento, int allineamento) {
  SetColHeader(c, testo, allineamento);
  SetColHint(c, suggerimento);
}

void QVGrid::SetColHint(int c, const QString& suggerimento) {
  if (!Definisci(c)) return;
  colonne_[c].Suggerimento = suggerimento;
  // Giving a hint also switches it on, so a call to SetColVisibleHint that hides it has to come
  // afterwards.
  colonne_[c].SuggerimentoVisibile = true;
}

void QVGrid::SetColVisibleHint(int c, bool visibile) {
  if (Definisci(c)) colonne_[c].SuggerimentoVisibile = visibile;
}

void QVGrid::SetColTextAlign(int c, int allineamento) {
  if (!Definisci(c)) return;
  colonne_[c].AllineamentoTesto = allineamento;
  Ridisegna();
}

void QVGrid::SetColMessage(int c, int bits, int alPrincipale) {
  if (!Definisci(c)) return;
  colonne_[c].Messaggi = bits;
  colonne_[c].AlPrincipale = alPrincipale != 0;
}

void QVGrid::SetColor(int c, TColor sfondo, TColor testo) {
  if (!Definisci(c)) return;
  colonne_[c].Sfondo = sfondo;
  colonne_[c].ColoreTesto = testo;
  Ridisegna();
}

void QVGrid::SetColor(int, const TColor* sfondo, const TColor* testo) {
  // The column argument is ignored: the colours go to the columns defined so far, and a null
  // pointer leaves that colour as it is. Columns added later are not touched.
  for (int c = 1; c <= colonne_.Numero(); ++c) {
    if (sfondo) colonne_[c].Sfondo = *sfondo;
    if (testo) colonne_[c].ColoreTesto = *testo;
  }
  Ridisegna();
}

void QVGrid::GetColor(int c, TColor& sfondo, TColor& testo) const {
  if (!Valida(c)) return;
  sfondo = colonne_[c].Sfondo;
  testo = colonne_[c].ColoreTesto;
}

void QVGrid::SetColorGrid(TColor sfondo) { SetColor(0, &sfondo, nullptr); }

void QVGrid::SetColorFont(int c, TColor colore) {
  if (!Definisci(c)) return;
  colonne_[c].ColoreFont = colore;
  Ridisegna();
}

void QVGrid::SetStyleFont(int c, int attiva, TFontStyle stile) {
  if (!Definisci(c)) return;
  int& s = colonne_[c].FontTesto.Stile;
  // Stile is a set of bits: from 5, turning style 4 on leaves 5 and turning it off gives 1; the
  // other styles stay.
  s = attiva ? (s | stile) : (s & ~stile);
  Ridisegna();
}

void QVGrid::SetHeaderFont(const cCarFont& f, int c) {
  // -1 means the columns defined so far, so it must bypass Definisci, which refuses numbers below
  // 1.
  if (c != -1 && !Definisci(c)) return;
  AssegnaFont(colonne_, &TQVGridColumn::FontIntestazione, f, c);
  Ridisegna();
}

void QVGrid::SetTxtFont(const cCarFont& f, int c) {
  if (c != -1 && !Definisci(c)) return;
  AssegnaFont(colonne_, &TQVGridColumn::FontTesto, f, c);
  Ridisegna();
}

void QVGrid::SetFont(const QString& nome, int dimIntestazione, int dimTesto, TColor coloreIntestazione,
                     TColor coloreTesto) {
  SetHeaderFont(cCarFont(nome, dimIntestazione, coloreIntestazione, fsBold), -1);
  SetTxtFont(cCarFont(nome, dimTesto, coloreTesto, 0), -1);
}

void QVGrid::SetWidthCol(int c, int larghezza) {
  if (!Definisci(c)) return;
  colonne_[c].Larghezza = larghezza;
  // A negative width hides the column and stays in the record. Columns here count from 1 and Qt's
  // from 0: column 3 is Qt's column 2.
  if (larghezza < 0) {
    setColumnHidden(c - 1, true);
  } else {
    setColumnHidden(c - 1, false);
    setColumnWidth(c - 1, larghezza);
  }
}

void QVGrid::SetWidthCol0(int larghezza) {
  larghezzaCol0_ = larghezza;
  intestazioneRighe_->setVisible(larghezza > 0);
  if (larghezza > 0) intestazioneRighe_->setFixedWidth(larghezza);
}

void QVGrid::SetVisibleCol(int visibile, int c, int larghezzaNascosta) {
  if (!Definisci(c)) return;
  colonne_[c].Visibile = visibile != 0;
  if (!visibile && larghezzaNascosta) SetWidthCol(c, -1);
  Ridisegna();
}

// ---------------------------------------------------------------- rows and data

void QVGrid::ApplicaSolaLettura() {
  // readOnlyAuto_ marks a lock that the empty grid set by itself, and just that lock is lifted
  // when rows arrive. Going from 0 rows to 3 makes the grid editable again, but not if the form
  // had already called SetReadOnly(true), since the mark then stays false.
  if (nDati_ == 0) {
    if (!readOnly_) {
      readOnly_ = true;
      readOnlyAuto_ = true;
    }
  } else if (readOnlyAuto_) {
    readOnly_ = false;
    readOnlyAuto_ = false;
  }
}

void QVGrid::SetReadOnly(bool r) {
  readOnly_ = r;
  // An explicit choice clears the mark, so arriving rows do not undo it.
  readOnlyAuto_ = false;
}

void QVGrid::SetDataRowCount(int n) {
  nDati_ = std::max(n, 0);
  if (nDati_ == 0) rigaCorrente_ = 1;
  ApplicaSolaLettura();
  AggiornaModello();
}

void QVGrid::SetCurrentDataRow(int r) {
  // The upper bound is kept at 1 or more because std::clamp needs low <= high: with 4 rows, 9
  // becomes 4; with none, any request becomes 1.
  rigaCorrente_ = std::clamp(r, 1, std::max(nDati_, 1));
  SelezionaCorrente();
  Ridisegna();
}

void QVGrid::RefreshData() {
  NascondiEditor();
  NascondiCombo();
  if (nDati_ > 0) {
    // After the last row was deleted the current row moves up to the new last one.
    if (rigaCorrente_ > nDati_) rigaCorrente_ = nDati_;
  } else {
    rigaCorrente_ = 1;
    ApplicaSolaLettura();
    colCorrente_ = 1;
  }
  // The model is resized before the selection, so that the current row already exists in it.
  AggiornaModello();
  SelezionaCorrente();
  Ridisegna();
}

void QVGrid::SetDataCol(int c, const QVariant& valore, QVariant& out, const TColor* colore) {
  // out is filled even for an unknown column. The colour is one per column record, not per cell,
  // so a call without a colour clears it; otherwise the colour of the cell loaded before would
  // carry over.
  out = valore;
  if (!Valida(c)) return;
  if (colore)
    colonne_[c].ColoreCella = *colore;
  else
    colonne_[c].ColoreCella.reset();
}

void QVGrid::GetDataCol(int c, double* dest) const {
  // dest is left as it was when the column holds another data type or the value is no number, so
  // the caller's variable keeps its content.
  if (!Valida(c) || !dest || colonne_[c].TipoDato != DATO_DOUBLE) return;
  bool ok = false;
  const double v = valoreCorrente_.toDouble(&ok);
  if (ok) *dest = v;
}

void QVGrid::GetDataCol(int c, int* dest) const {
  if (!Valida(c) || !dest || colonne_[c].TipoDato != DATO_INT) return;
  bool ok = false;
  // Read as a double because toInt would refuse a text such as 12.9, which here gives 12; -12.9
  // gives -12.
  const double v = valoreCorrente_.toDouble(&ok);
  // Truncated toward zero, inside the range of an int.
  if (ok && std::isfinite(v) && v > -2147483649.0 && v < 2147483648.0) *dest = static_cast<int>(v);
}

void QVGrid::GetDataCol(int c, std::string* dest) const {
  if (!Valida(c) || !dest || (colonne_[c].TipoDato != DATO_STRINGA && colonne_[c].TipoDato != DATO_CHARP))
    return;
  *dest = valoreCorrente_.toString().toStdString();
}

void QVGrid::GetDataCol(int c, QString* dest) const {
  if (!Valida(c) || !dest || (colonne_[c].TipoDato != DATO_STRINGA && colonne_[c].TipoDato != DATO_CHARP))
    return;
  *dest = valoreCorrente_.toString();
}

void QVGrid::GetDataCol(int c, char* dest, size_t capacita) const {
  if (!Valida(c) || (colonne_[c].TipoDato != DATO_STRINGA && colonne_[c].TipoDato != DATO_CHARP)) return;
  CopiaInBuffer(dest, capacita, valoreCorrente_.toString().toStdString());
}

void QVGrid::DrawHeaders() { intestazioneColonne_->viewport()->update(); }

bool QVGrid::RowSelected(int r) const {
  // Without a handler each row counts as selected. With one, the row needs the consent of all its
  // columns; puo starts true, so a handler that leaves it alone consents.
  if (!OnSelectCell) return true;
  for (int c = 1; c < ColCount(); ++c) {
    bool puo = true;
    OnSelectCell(const_cast<QVGrid*>(this), c, r, puo);
    if (!puo) return false;
  }
  return true;
}

int QVGrid::NRowSelected() const {
  int n = 0;
  for (int r = 1; r < RowCount(); ++r) {
    // One accepting column is enough here, while RowSelected needs them all: if just column 2 of 3
    // accepts, the row is counted. Without a handler una starts true, the inner loop is skipped
    // and each row counts.
    bool una = !OnSelectCell;
    for (int c = 1; c < ColCount() && !una; ++c) {
      bool puo = true;
      OnSelectCell(const_cast<QVGrid*>(this), c, r, puo);
      una = puo;
    }
    n += una;
  }
  return n;
}

void QVGrid::Change() {
  if (OnChange) OnChange(this);
}

void QVGrid::InvalidateCell(int col, int row) {
  if (col == -1 || row == -1) return;
  if (row == 0) {
    intestazioneColonne_->viewport()->update();
  } else if (col == 0) {
    intestazioneRighe_->viewport()->update();
  } else {
    viewport()->update(RettangoloCella(col, row));
  }
}

// Header rectangles are in the coordinates of their header's viewport, data cells in those of the
// grid's viewport, so the two cannot be mixed. Cell (col 3, row 2) is model index row 1, column 2.
QRect QVGrid::RettangoloCella(int col, int row) const {
  if (row == 0) {
    const int x = intestazioneColonne_->sectionViewportPosition(col - 1);
    return {x, 0, intestazioneColonne_->sectionSize(col - 1), intestazioneColonne_->height()};
  }
  if (col == 0) {
    const int y = intestazioneRighe_->sectionViewportPosition(row - 1);
    return {0, y, intestazioneRighe_->width(), intestazioneRighe_->sectionSize(row - 1)};
  }
  return visualRect(modello_->index(row - 1, col - 1));
}

QString QVGrid::TestoIntestazione(int c) const {
  if (!Valida(c)) return {};
  // The unit label is joined on directly, with no space added here.
  return colonne_[c].Intestazione + QString::fromStdString(EtichettaUnita(colonne_[c].Unita));
}

QComboBox* QVGrid::ComboCella() const { return combo_; }
