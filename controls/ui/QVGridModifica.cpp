// Editing, keys, mouse and the moves of the current cell.
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

#include "controls/FormatoNumeri.h"
#include "controls/ui/NotificaTipoMsg.h"
#include "controls/ui/QVGrid.h"
#include "controls/ui/QVGridInterni.h"
#include "controls/ui/TastoCampo.h"
#include "platform/Messaggi.h"

namespace {

// Hit areas of the pictures drawn in check-box and button cells.
constexpr int RAGGIO_CHECK = 6;
constexpr int RAGGIO_BOTTONE = 7;
constexpr int RIENTRO_BOTTONE = 7;  // the button's centre from the cell's right edge
// Edits of a double count as a change at this resolution.
constexpr double RISOLUZIONE_CAMBIO = 1000.0;
// Upper bound on the items asked of the form's handlers, so that a wild count cannot keep
// ChiediVoci looping.
constexpr int MAX_VOCI = 100000;

// Focus moves that are not the user leaving a control: another window came to
// the front (a message box) or a pop-up opened.
bool FocusDiPassaggio(const QFocusEvent* e) {
  // Code that answers a focus change tests this first; without it a message box raised during an
  // edit would end that edit or reload its text.
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

// Internal texts always use the point, whatever the user's separator.
QString ConPunto(const std::string& s) {
  QString t = QString::fromStdString(s);
  const QChar sep = QChar::fromLatin1(SeparatoreDecimale());
  if (sep != QLatin1Char('.')) t.replace(sep, QLatin1Char('.'));
  return t;
}

// Up to 15 significant digits without padding zeros: 12.5 becomes "12,5" when the separator is a
// comma.
QString GeneraleConSeparatore(double v) {
  QString t = QString::number(v, 'g', 15);
  t.replace(QLatin1Char('.'), QChar::fromLatin1(SeparatoreDecimale()));
  return t;
}

// The move of a navigation key, or none.
std::optional<TMoveDirection> Direzione(const QKeyEvent* e) {
  // Shift+Tab can arrive as Tab with the Shift modifier or as Backtab, and both give the move to
  // the previous cell.
  switch (e->key()) {
    case Qt::Key_Tab: return (e->modifiers() & Qt::ShiftModifier) ? MOVE_PRECEDENTE : MOVE_SUCCESSIVA;
    case Qt::Key_Backtab:
    case Qt::Key_Left: return MOVE_PRECEDENTE;
    case Qt::Key_Right: return MOVE_SUCCESSIVA;
    case Qt::Key_Up: return MOVE_SU;
    case Qt::Key_Down: return MOVE_GIU;
    default: return std::nullopt;
  }
}

}  // namespace

// ---------------------------------------------------------------- values and texts

QString QVGrid::ConvertDataToGrid(int c, const QVariant& v) const {
  // Goes from internal to displayed units by dividing by Fattore: with Fattore 0.01, an internal
  // 0.25 is shown as 25. A missing value gives an empty text, and a value that is not a number is
  // shown as its own text.
  if (!Valida(c) || !v.isValid() || v.isNull()) return {};
  const TQVGridColumn& col = colonne_[c];
  bool ok = false;
  switch (col.TipoDato) {
    case DATO_DOUBLE: {
      const double x = v.toDouble(&ok);
      if (!ok) return v.toString();
      const double mostrato = x / col.Fattore;
      return QString::fromStdString(col.Formato == FORMATO_ESPONENZIALE
                                        ? FormatoEsponenziale(mostrato, col.Decimali)
                                        : FormatoFisso(mostrato, col.Decimali, 8));
    }
    case DATO_INT: {
      const double x = v.toDouble(&ok);
      if (!ok) return v.toString();
      return GeneraleConSeparatore(x / col.Fattore);
    }
    default:
      return v.toString();
  }
}

// The way back from ConvertDataToGrid: the number typed is multiplied by Fattore, so with Fattore
// 0.01 "25" becomes 0.25. The result is text in internal units with the point; no result means
// that the entry cannot be read as a number of the column's type.
std::optional<QString> QVGrid::ConvertGridToData(int c, const QString& t) const {
  if (!Valida(c)) return std::nullopt;
  const TQVGridColumn& col = colonne_[c];
  switch (col.TipoDato) {
    case DATO_DOUBLE: {
      double x = 0;
      if (!LeggiReale(t.toStdString(), &x)) return std::nullopt;
      return ConPunto(FormatoFisso(x * col.Fattore, 16, 8));
    }
    case DATO_INT: {
      int n = 0;
      if (!LeggiIntero(t.toStdString(), &n)) return std::nullopt;
      return QString::number(n * col.Fattore, 'g', 15);
    }
    default:
      return t;
  }
}

bool QVGrid::CheckRange(int c, const QString& t) const {
  if (!Valida(c) || colonne_[c].Tipo != COL_EDIT) return true;
  const TQVGridColumn& col = colonne_[c];
  const double v = t.toDouble();
  switch (col.TipoDato) {
    case DATO_DOUBLE:
      return col.Minimo <= v && v <= col.Massimo;
    case DATO_INT:
      return std::trunc(col.Minimo) <= v && v <= std::trunc(col.Massimo);
    default:
      return true;
  }
}

// Tells whether a typed key may enter the current cell, and may change the key in place, so
// callers must go on with the key they get back. A numeric key is judged with the editor at hand,
// whose content must therefore be up to date.
bool QVGrid::SetValue(QChar& key) const {
  if (!Valida(colCorrente_)) return false;
  const TQVGridColumn& col = colonne_[colCorrente_];
  if (col.TipoDato == DATO_STRINGA || col.TipoDato == DATO_CHARP) return true;
  if (key == QLatin1Char('\b')) return true;
  // No exponent is typed in a grid.
  key = TastoAmmesso(*editor_, key, {.reale = col.TipoDato != DATO_INT, .esponente = false, .negativi = col.Minimo < 0});
  return !key.isNull();
}

// The grid asks the form for a value whenever it needs one. With no handler, no data or no such
// column the result is an invalid QVariant, which converts to 0 or to an empty text.
QVariant QVGrid::ChiediValore(int col, int row) {
  QVariant v;
  if (OnCellLoaded && nDati_ > 0 && Valida(col)) OnCellLoaded(this, col, row, v);
  return v;
}

// valorePrima_ is what a refused entry falls back on and what a new value is compared with to
// detect a change. When the form cannot be asked, the former content stays.
void QVGrid::SetFValue(int col, int row) {
  if (OnCellLoaded && nDati_ > 0) valorePrima_ = ChiediValore(col, row);
}

bool QVGrid::ModificaConsentita(int col) const {
  return !readOnly_ && nDati_ > 0 && Valida(col) && colonne_[col].Abilitata;
}

// ---------------------------------------------------------------- the editor

void QVGrid::SetVisibleEdit(int col, int row) {
  if (!Valida(col)) return;
  const TQVGridColumn& c = colonne_[col];
  editor_->setFont(c.FontTesto.Vuoto() ? font() : c.FontTesto.Font());
  editor_->setGeometry(RettangoloCella(col, row));
  editor_->show();
  editor_->raise();
}

// The text is not loaded here: giving the editor the focus makes eventFilter do it, provided
// avvioDaTasto_ is already false. State 2 keeps keyPressEvent from starting another edit with a
// typed character.
void QVGrid::ApriModifica() {
  if (!ModificaConsentita(colCorrente_) || colonne_[colCorrente_].Tipo != COL_EDIT) return;
  statoEdit_ = 2;
  avvioDaTasto_ = false;
  SetVisibleEdit(colCorrente_, rigaCorrente_);
  editor_->setFocus(Qt::OtherFocusReason);
}

void QVGrid::AvviaDaTasto(QChar key) {
  // The typed key replaces the value, but a refused entry must still fall back
  // on this cell's value, not on the last one asked.
  SetFValue(colCorrente_, rigaCorrente_);
  // SetValue judges the key against the editor, so the previous text has to go first. If the key
  // is refused, the editor is not opened.
  editor_->clear();
  if (!SetValue(key)) return;
  // Must be set before the focus moves: the FocusIn branch of eventFilter would otherwise replace
  // the typed key with the cell's value.
  avvioDaTasto_ = true;
  SetVisibleEdit(colCorrente_, rigaCorrente_);
  editor_->setText(QString(key));
  editor_->setCursorPosition(1);
  editor_->setFocus(Qt::OtherFocusReason);
}

// Reads the editor, settles valoreCorrente_ and hands the form a text in internal units; a refused
// entry hands back the old value. The editor stays visible, because CellExit, where it follows,
// still needs its text to decide whether the value changed.
void QVGrid::TerminaModifica() {
  const int col = colCorrente_;
  const int row = rigaCorrente_;
  if (!Valida(col) || colonne_[col].Tipo != COL_EDIT) {
    statoEdit_ = 0;
    return;
  }
  const TQVGridColumn& c = colonne_[col];
  const QString t = editor_->text();
  const bool numerica = c.TipoDato == DATO_DOUBLE || c.TipoDato == DATO_INT;
  // Puts the old value back in the editor as well, so that a following CellExit compares the cell
  // with itself.
  auto RestaComEra = [&] {
    editor_->setText(ConvertDataToGrid(col, valorePrima_));
    valoreCorrente_ = valorePrima_;
    return valorePrima_.toString();
  };
  QString testo;
  if (numerica && (t.isEmpty() || t == "-" || t == "." || t == ",")) {
    testo = RestaComEra();  // no entry: no message either
  } else if (const std::optional<QString> interno = ConvertGridToData(col, t); !interno) {
    Messaggio("'" + t.toStdString() + "' non è un valore numerico valido");
    testo = RestaComEra();
  } else {
    // The outcome outlives this call: CellExit reads flagRange_ to choose between notifying a
    // change and showing the limits, then sets it back to true.
    flagRange_ = CheckRange(col, *interno);
    if (flagRange_) {
      valoreCorrente_ = *interno;
      testo = *interno;
    } else {
      valoreCorrente_ = valorePrima_;
      testo = valorePrima_.toString();
    }
  }
  if (OnEndCellEdit) OnEndCellEdit(this, col, row, testo);
  statoEdit_ = 0;
}

void QVGrid::NascondiEditor() {
  if (editor_->isHidden()) return;
  // Moving the focus sends the editor a FocusOut at once. With inChiusura_ set, eventFilter lets
  // it pass instead of running TerminaModifica a second time.
  inChiusura_ = true;
  // The focus goes back to the grid, not through the form's other controls.
  if (editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
  editor_->hide();
  inChiusura_ = false;
}

void QVGrid::NascondiCombo() {
  if (pannello_->isHidden() && combo_->isHidden()) return;
  // Closing may come back through hidePopup to ComboChiuso; inChiusura_ makes that call return
  // without doing anything.
  inChiusura_ = true;
  if (combo_->hasFocus()) setFocus(Qt::OtherFocusReason);
  combo_->hide();
  pannello_->hide();
  inChiusura_ = false;
}

void QVGrid::ChiudiEditor() {
  NascondiEditor();
  NascondiCombo();
  SelezionaCorrente();
  setFocus(Qt::OtherFocusReason);
}

// Returns through gestito whether the key is used up; when it is false, eventFilter lets the line
// edit handle it. The cell is saved at the start because SpostaCorrente changes the current one.
void QVGrid::TastoEditor(QKeyEvent* e, bool& gestito) {
  gestito = true;
  const int col = colCorrente_;
  const int row = rigaCorrente_;
  const int tasto = e->key();
  // Left and Right move the caret inside the text and leave the cell only from its ends.
  const bool cursoreLibero = !editor_->hasSelectedText();
  // With "12" in the editor and no selection, Left leaves the cell from position 0 and Right from
  // position 2; at position 1 both just move the caret. Tab, Up and Down leave from anywhere.
  const bool allInizio = cursoreLibero && editor_->cursorPosition() == 0;
  const bool allaFine = cursoreLibero && editor_->cursorPosition() == editor_->text().size();
  if (const std::optional<TMoveDirection> d = Direzione(e);
      d && (tasto != Qt::Key_Left || allInizio) && (tasto != Qt::Key_Right || allaFine)) {
    // The order matters: TerminaModifica sets flagRange_ and the final text, CellExit uses both
    // while the editor is still visible, and the current cell moves after that.
    TerminaModifica();
    CellExit(col, row);
    SpostaCorrente(*d);
    ChiudiEditor();
    return;
  }
  // Confirms without moving: the same cell is left and entered again, so the form gets both events
  // and the state returns to 1.
  if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_F2) {
    TerminaModifica();
    CellExit(col, row);
    CellEnter(col, row);
    ChiudiEditor();
    return;
  }
  gestito = false;
  const QString testo = e->text();
  // Keys without a printable character (Backspace, Ctrl+A and the other
  // editing shortcuts) are the editor's own.
  if (testo.size() != 1 || !testo[0].isPrint() || ScorciatoiaDiModifica(e)) return;
  QChar k = testo[0];
  const QChar prima = k;
  // A refused character is reported as handled, which keeps it out of the editor.
  if (!SetValue(k)) {
    gestito = true;
    return;
  }
  if (k != prima) {  // a separator typed as the other one
    // The corrected character goes in by hand, replacing a selection if there is one, and the
    // original key is then held back so that it is not typed too.
    editor_->insert(QString(k));
    gestito = true;
  }
}

// ---------------------------------------------------------------- cells

void QVGrid::CellEnter(int col, int row) {
  // The handler runs while the grid still points at the former cell. That cell and its row heading
  // are repainted before the members change, the new ones after.
  if (OnCellEnter) OnCellEnter(this, col, row);
  InvalidateCell(0, rigaCorrente_);
  InvalidateCell(colCorrente_, rigaCorrente_);
  statoEdit_ = 1;
  colCorrente_ = col;
  rigaCorrente_ = row;
  InvalidateCell(0, row);
  InvalidateCell(col, row);
}

// Closes the edit of a cell. An entry within the limits is compared with valorePrima_ and notified
// if different; one outside them brings up the limits. It must run before the editor is hidden,
// since a hidden editor counts as no edit.
void QVGrid::CellExit(int col, int row) {
  if (Valida(col) && colonne_[col].Tipo == COL_EDIT && !editor_->isHidden() && !editor_->text().isEmpty() &&
      flagRange_) {
    bool cambio = false;
    if (const std::optional<QString> interno = ConvertGridToData(col, editor_->text())) {
      switch (colonne_[col].TipoDato) {
        case DATO_DOUBLE: {
          const double nuovo = interno->toDouble();
          // Both values are scaled by 1000 and rounded up before comparing: 1.2341 and 1.2345 both
          // give 1235, so nothing is notified, while 1.2351 gives 1236 and counts as a change.
          cambio = std::ceil(RISOLUZIONE_CAMBIO * nuovo) != std::ceil(RISOLUZIONE_CAMBIO * valorePrima_.toDouble());
          valoreCorrente_ = nuovo;
          break;
        }
        case DATO_INT: {
          const int nuovo = static_cast<int>(interno->toDouble());
          cambio = nuovo != valorePrima_.toInt();
          valoreCorrente_ = nuovo;
          break;
        }
        default:
          cambio = *interno != valorePrima_.toString();
          valoreCorrente_ = *interno;
          break;
      }
    }
    // Hidden before the notification, so that the code it sets off finds the editor already
    // closed.
    NascondiEditor();
    if (cambio) GridSendMessage(col);
  } else if (!flagRange_) {
    NascondiEditor();
    if (Valida(col)) {
      // The limits are kept in internal units and shown in the column's unit.
      const TQVGridColumn& c = colonne_[col];
      Messaggio("Valore fuori dai limiti ammessi [" + FormatoFisso(c.Minimo / c.Fattore, 2, 12) + ".." +
                FormatoFisso(c.Massimo / c.Fattore, 2, 12) + "]");
    }
    // Cleared once reported; otherwise leaving the next cell would show the limits again.
    flagRange_ = true;
  }
  if (OnCellExit) OnCellExit(this, col, row);
  statoEdit_ = 0;
}

void QVGrid::GridSendMessage(int c) {
  if (Valida(c)) NotificaTipoMsg(this, colonne_[c].Messaggi, 0, colonne_[c].AlPrincipale);
}

// Row 0 and column 0 are the headings, so cells run from 1 to R - 1 and C - 1. Previous and next
// wrap around: with C = 4 and R = 3, next from column 3, row 2 goes to column 1, row 1. Up and
// down stop at the edges.
void QVGrid::MoveCellPos(int& col, int& row, TMoveDirection d) {
  const int C = ColCount();
  const int R = RowCount();
  const int prima = row;
  switch (d) {
    case MOVE_PRECEDENTE:
      if (--col < 1) {
        col = C - 1;
        if (--row < 1) row = R - 1;
      }
      break;
    case MOVE_SUCCESSIVA:
      if (++col > C - 1) {
        col = 1;
        if (++row > R - 1) row = 1;
      }
      break;
    case MOVE_GIU:
      row = std::min(row + 1, R - 1);
      break;
    case MOVE_SU:
      row = std::max(row - 1, 1);
      break;
  }
  // Called by SpostaCorrente with the grid's own members as references, so the handler finds the
  // grid already on the new row.
  if (row != prima && OnRowChanged) OnRowChanged(this, prima, row);
}

// A refusal from OnSelectCell stops just the highlight and the scrolling; the current cell stays
// where the caller put it.
void QVGrid::SelezionaCorrente() {
  if (OnSelectCell) {
    bool puo = true;
    OnSelectCell(this, colCorrente_, rigaCorrente_, puo);
    if (!puo) return;
  }
  // Grid coordinates count the headings and the model's do not: cell 1, 1 is index 0, 0.
  const QModelIndex i = modello_->index(rigaCorrente_ - 1, colCorrente_ - 1);
  if (!i.isValid()) return;
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
  scrollTo(i);
}

// Zero, or no value at all, becomes 1 and anything else becomes 0. OnEndCellEdit hands the form
// the new value before the notification goes out, so the receiver can already work with it.
void QVGrid::Commuta(int col, int row) {
  const bool nuovo = ChiediValore(col, row).toDouble() == 0;
  valoreCorrente_ = nuovo ? 1 : 0;
  if (OnEndCellEdit) OnEndCellEdit(this, col, row, nuovo ? "1" : "0");
  statoEdit_ = 1;
  InvalidateCell(col, row);
  GridSendMessage(col);
}

void QVGrid::PremiBottone(int col, int row) {
  if (!OnButtonClick) return;
  // The handler starts from this cell's value, whichever cell was asked last.
  SetFValue(col, row);
  // The handler works on a copy, which leaves valorePrima_ as it was; whatever the copy holds
  // afterwards becomes the cell's value.
  QVariant v = valorePrima_;
  OnButtonClick(this, col, row, v);
  valoreCorrente_ = v;
  if (OnEndCellEdit) OnEndCellEdit(this, col, row, v.toString());
  statoEdit_ = 1;
  InvalidateCell(col, row);
}

// ---------------------------------------------------------------- drop-down and value list

std::optional<QStringList> QVGrid::ChiediVoci(int col, int row, int fino) {
  // Runs before the list handlers are tested, so a form may prepare the drop-down even when it
  // supplies no items. No result means that there are no list handlers, an empty list that the
  // form declared no items.
  if (OnComboInit) OnComboInit(this, combo_, col, row);
  if (!OnComboDropDown || !OnComboCellLoaded) return std::nullopt;
  QVariant n;
  OnComboDropDown(this, col, row, n);
  // A negative count becomes 0, and fino lets a caller stop early: with 500 items declared and
  // fino 3, three are asked. The form numbers items from 1, the returned list from 0.
  const int voci = std::min(std::clamp(n.toInt(), 0, MAX_VOCI), fino);
  QStringList testi;
  for (int i = 1; i <= voci; ++i) {
    QVariant t;
    OnComboCellLoaded(this, combo_, col, i, t);
    testi.append(t.toString());
  }
  return testi;
}

// Index 2 asks for three items and returns the third; index 7 in a list of four returns the
// fourth; a negative index gives an empty text. Limiting the index before adding 1 avoids an
// overflow.
QString QVGrid::TestoVoce(int col, int row, int indice) {
  // Items are asked up to the one wanted; past the list the last one asked stays.
  const int fino = indice < 0 ? 0 : std::min(indice, MAX_VOCI - 1) + 1;
  const std::optional<QStringList> voci = ChiediVoci(col, row, fino);
  return voci && !voci->isEmpty() ? voci->back() : QString();
}

// The cell's value is the index of its item, counted from 0. When the form supplies no list the
// drop-down is not shown, which is why callers test isHidden before giving it the focus.
void QVGrid::LoadCombo(int col, int row) {
  SetFValue(col, row);
  valoreCorrente_ = valorePrima_;
  const std::optional<QStringList> voci = ChiediVoci(col, row, MAX_VOCI);
  if (!voci) return;
  // Filling the list and setting the index are not choices of the user, so the combo's signals are
  // held back meanwhile.
  combo_->blockSignals(true);
  combo_->clear();
  combo_->addItems(*voci);
  const int indice = valorePrima_.toInt();
  combo_->setCurrentIndex(indice >= 0 && indice < voci->size() ? indice : -1);
  combo_->blockSignals(false);
  SetVisibleCombo(col, row);
}

void QVGrid::SetVisibleCombo(int col, int row) {
  const QRect r = RettangoloCella(col, row);
  pannello_->setGeometry(r);
  combo_->setGeometry(0, 0, r.width(), r.height());
  combo_->setFont(font());
  pannello_->show();
  combo_->show();
  pannello_->raise();
}

void QVGrid::ApriLista(int col, int row) {
  SetFValue(col, row);
  valoreCorrente_ = valorePrima_;
  const std::optional<QStringList> voci = ChiediVoci(col, row, MAX_VOCI);
  if (!voci) return;
  QMenu* menu = MenuValori();
  menu->clear();
  for (int i = 0; i < voci->size(); ++i) menu->addAction(voci->at(i))->setData(i);
  // popup returns without waiting for a choice, so the cell it belongs to is remembered here. The
  // index stored in each action tells which item was picked.
  colMenu_ = col;
  rigaMenu_ = row;
  menu->popup(viewport()->mapToGlobal(RettangoloCella(col, row).bottomLeft()));
}

void QVGrid::VoceScelta(int col, int row, int indice) {
  // Set first: the form's handler reads it through GetDataCol.
  valoreCorrente_ = indice;
  if (OnEndCellEdit) OnEndCellEdit(this, col, row, QString::number(indice));
  // valorePrima_ dates from the opening of the list: picking the same item again still reaches
  // OnEndCellEdit but notifies nothing.
  if (indice != valorePrima_.toInt()) GridSendMessage(col);
  statoEdit_ = 0;
  InvalidateCell(col, row);
}

void QVGrid::ComboAperto() { valorePrima_ = combo_->currentIndex(); }

void QVGrid::ComboChiuso() {
  // Reached from hidePopup and from the keys; the test drops calls made while the grid itself is
  // closing the combo or after it is hidden.
  if (inChiusura_ || combo_->isHidden()) return;
  valoreCorrente_ = combo_->currentIndex();
  NascondiCombo();
  setFocus(Qt::OtherFocusReason);
  InvalidateCell(colCorrente_, rigaCorrente_);
}

// Brings the shown item back in line with the form's value; a value outside the list shows none.
void QVGrid::ComboFocus() {
  const int indice = ChiediValore(colCorrente_, rigaCorrente_).toInt();
  combo_->blockSignals(true);
  combo_->setCurrentIndex(indice >= 0 && indice < combo_->count() ? indice : -1);
  combo_->blockSignals(false);
}

ComboQVGrid::ComboQVGrid(QVGrid* griglia, QWidget* parent) : QComboBox(parent), griglia_(griglia) {}

void ComboQVGrid::showPopup() {
  // Before the list opens, so that valorePrima_ holds the index from before the user's choice.
  griglia_->ComboAperto();
  QComboBox::showPopup();
}

void ComboQVGrid::hidePopup() {
  QComboBox::hidePopup();
  griglia_->ComboChiuso();
}

void ComboQVGrid::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  // Skipped when the focus comes back from the pop-up, where reloading the form's value would undo
  // the item just chosen.
  if (!FocusDiPassaggio(e)) griglia_->ComboFocus();
}

void ComboQVGrid::keyPressEvent(QKeyEvent* e) {
  // A closed drop-down is left with Enter or Escape.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    griglia_->ComboChiuso();
    return;
  }
  QComboBox::keyPressEvent(e);
}

// ---------------------------------------------------------------- keys

bool QVGrid::event(QEvent* e) {
  // Tab moves between cells, not between the controls of the form.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // QWidget's own event handling would use Tab to change focus before keyPressEvent saw it.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QTableView::event(e);
}

void QVGrid::SpostaCorrente(TMoveDirection d) {
  InvalidateCell(0, rigaCorrente_);
  MoveCellPos(colCorrente_, rigaCorrente_, d);
  InvalidateCell(0, rigaCorrente_);
}

void QVGrid::SpostaConTasto(TMoveDirection d) {
  SpostaCorrente(d);
  SelezionaCorrente();
  // Asked after the move, so that valorePrima_ belongs to the cell just reached.
  SetFValue(colCorrente_, rigaCorrente_);
}

// Moves are handled before the editing permission matters, so a read-only grid can still be walked
// through with the keys. Keys are accepted in each case and do not travel up to the form.
void QVGrid::keyPressEvent(QKeyEvent* e) {
  e->accept();
  if (nDati_ == 0 || !Valida(colCorrente_)) return;
  const int tipo = colonne_[colCorrente_].Tipo;
  const bool consentita = ModificaConsentita(colCorrente_);
  if (const std::optional<TMoveDirection> d = Direzione(e)) {
    SpostaConTasto(*d);
    return;
  }
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
      if (!consentita) return;
      switch (tipo) {
        case COL_EDIT:
          ApriModifica();
          break;
        case COL_CHECK:
          Commuta(colCorrente_, rigaCorrente_);
          break;
        case COL_COMBO:
          LoadCombo(colCorrente_, rigaCorrente_);
          valorePrima_ = combo_->currentIndex();
          if (!combo_->isHidden()) combo_->setFocus(Qt::OtherFocusReason);
          break;
        case COL_LISTA:
          ApriLista(colCorrente_, rigaCorrente_);
          break;
        default:
          break;
      }
      return;
    // In a check-box cell Space toggles, or does nothing if editing is not allowed; in an edit
    // cell it goes on below and starts an edit like other characters.
    case Qt::Key_Space:
      if (tipo == COL_CHECK) {
        if (consentita) Commuta(colCorrente_, rigaCorrente_);
        return;
      }
      break;
    default:
      break;
  }
  const QString testo = e->text();
  if (testo.size() == 1 && testo[0].isPrint() && tipo == COL_EDIT && consentita && statoEdit_ != 2)
    AvviaDaTasto(testo[0]);
}

// ---------------------------------------------------------------- mouse and focus

void QVGrid::RigaCliccata(int row, int col) {
  if (row < 1 || row > RowCount() - 1) return;
  // Taking the focus first lets an open edit finish as on any other click.
  setFocus(Qt::MouseFocusReason);
  if (row != rigaCorrente_) {
    const int prima = rigaCorrente_;
    InvalidateCell(0, prima);
    InvalidateCell(colCorrente_, prima);
    // The row changes before OnRowChanged runs, so a handler that reads the current cell gets the
    // new one.
    rigaCorrente_ = row;
    if (OnRowChanged) OnRowChanged(this, prima, row);
    InvalidateCell(0, row);
  }
  NascondiEditor();
  if (Valida(col)) colCorrente_ = col;  // the row-heading column is never current
  InvalidateCell(colCorrente_, rigaCorrente_);
  SelezionaCorrente();
}

void QVGrid::IntestazionePremuta(Qt::Orientation o, int sezione) {
  if (!isEnabled() || o == Qt::Horizontal || sezione < 0) return;
  // Column 0 leaves the current column as it is; section 0 is grid row 1. Clicks on the column
  // headings have no effect here.
  RigaCliccata(sezione + 1, 0);
}

void QVGrid::mousePressEvent(QMouseEvent* e) {
  if (!isEnabled() || (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)) return;
  const QPoint pos = e->position().toPoint();
  const QModelIndex i = indexAt(pos);
  if (!i.isValid()) return;
  const int col = i.column() + 1;
  const int row = i.row() + 1;
  if (!Valida(col)) return;
  // A cell that cannot be edited still becomes the current one, without the enter and exit events.
  if (readOnly_ || !colonne_[col].Abilitata) {
    RigaCliccata(row, col);
    return;
  }
  // If the editor had the focus, its FocusOut runs TerminaModifica now. Since the focus stays
  // within the grid the editor is not hidden, and CellExit below can still read it.
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  const TQVGridColumn& c = colonne_[col];
  const QRect r = RettangoloCella(col, row);
  const QPoint centro(r.left() + r.width() / 2, r.top() + r.height() / 2);
  const bool sulCheck =
      std::abs(pos.x() - centro.x()) <= RAGGIO_CHECK && std::abs(pos.y() - centro.y()) <= RAGGIO_CHECK;
  // For a cell starting at x = 100 and 80 wide, the button's centre is at 173 and clicks from 166
  // to 180 hit it; the check box, centred at 140, takes 134 to 146.
  const QPoint bottone(r.left() + r.width() - RIENTRO_BOTTONE, centro.y());
  const bool sulBottone =
      std::abs(pos.x() - bottone.x()) <= RAGGIO_BOTTONE && std::abs(pos.y() - bottone.y()) <= RAGGIO_BOTTONE;
  auto ApriCombo = [&] {
    LoadCombo(col, row);
    if (combo_->isHidden()) return;
    combo_->setFocus(Qt::MouseFocusReason);
    combo_->showPopup();
  };

  // Worked out before CellEnter moves the current cell; computed later, a first click would pass
  // for a second one and open the edit.
  const bool corrente = col == colCorrente_ && row == rigaCorrente_;
  if (!corrente) {
    if (combo_->hasFocus()) NascondiCombo();
    if (row != rigaCorrente_ && OnRowChanged) OnRowChanged(this, rigaCorrente_, row);
    CellExit(colCorrente_, rigaCorrente_);
    CellEnter(col, row);
    statoEdit_ = 1;
  }
  switch (c.Tipo) {
    case COL_EDIT:
      // An edit cell opens at the second click.
      if (corrente)
        ApriModifica();
      else
        SetFValue(col, row);
      break;
    case COL_CHECK:
      if (sulCheck) Commuta(col, row);
      break;
    case COL_COMBO:
      ApriCombo();
      break;
    case COL_BOTTONE:
      if (sulBottone)
        PremiBottone(col, row);  // asks the cell's value itself
      else if (!corrente)
        SetFValue(col, row);
      break;
    case COL_LISTA:
      ApriLista(col, row);
      break;
  }
  colCorrente_ = col;
  rigaCorrente_ = row;
  SelezionaCorrente();
}

// A double click is a second click: it opens the edit of the cell the first one entered.
void QVGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// Kept from QTableView, which has release handling of its own, because the press has already done
// the work.
void QVGrid::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void QVGrid::mouseMoveEvent(QMouseEvent* e) {
  // The cell moves only on clicks, never by dragging.
  e->accept();
}

void QVGrid::wheelEvent(QWheelEvent* e) {
  // While an edit or a drop-down has the focus the wheel is swallowed, so the cell being edited
  // cannot change underneath it.
  if (editor_->hasFocus() || combo_->hasFocus()) {
    e->accept();
    return;
  }
  QTableView::wheelEvent(e);
  const int passo = e->angleDelta().y();
  if (passo == 0) return;
  const bool giu = passo < 0;
  if (giu ? rigaCorrente_ >= RowCount() - 1 : rigaCorrente_ <= 1) return;
  SetFValue(colCorrente_, rigaCorrente_);
  SpostaCorrente(giu ? MOVE_GIU : MOVE_SU);
  SelezionaCorrente();
}

// The editor and the drop-down count as inside, so passing the focus to them does not close them;
// no focus widget at all counts as outside.
bool QVGrid::FuoriDalFocus(QWidget* nuovo) const { return !nuovo || (nuovo != this && !isAncestorOf(nuovo)); }

void QVGrid::LasciaFocus(QWidget* nuovo) {
  if (!FuoriDalFocus(nuovo)) return;
  NascondiEditor();
  NascondiCombo();
}

void QVGrid::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  if (!FocusDiPassaggio(e)) LasciaFocus(QApplication::focusWidget());
}

bool QVGrid::eventFilter(QObject* o, QEvent* e) {
  if (o == editor_) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        bool gestito = false;
        TastoEditor(static_cast<QKeyEvent*>(e), gestito);
        return gestito;
      }
      case QEvent::FocusIn:
        if (FocusDiPassaggio(static_cast<QFocusEvent*>(e))) break;
        // An edit begun by typing keeps its character, and the flag serves for one focus change.
        // Otherwise the cell's value is loaded and selected, so typing replaces it.
        if (avvioDaTasto_) {
          avvioDaTasto_ = false;
        } else if (OnCellLoaded && nDati_ > 0) {
          SetFValue(colCorrente_, rigaCorrente_);
          editor_->setText(ConvertDataToGrid(colCorrente_, valorePrima_));
          editor_->selectAll();
        }
        break;
      case QEvent::MouseButtonDblClick:
        if (Valida(colCorrente_) && colonne_[colCorrente_].TipoDato != DATO_STRINGA &&
            colonne_[colCorrente_].TipoDato != DATO_CHARP)
          return DoppioClicSulValore(*editor_, e);
        break;
      case QEvent::FocusOut:
        if (FocusDiPassaggio(static_cast<QFocusEvent*>(e)) || inChiusura_ || editor_->isHidden()) break;
        // The entry is settled before LasciaFocus may hide the editor. inChiusura_ above excludes
        // closings begun by the grid, whose entry is not to be settled again here.
        TerminaModifica();
        LasciaFocus(QApplication::focusWidget());
        break;
      default:
        break;
    }
    return false;
  }
  if (o == combo_ && e->type() == QEvent::FocusOut) {
    if (!FocusDiPassaggio(static_cast<QFocusEvent*>(e)) && !inChiusura_) LasciaFocus(QApplication::focusWidget());
    return false;
  }
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton || m->button() == Qt::RightButton) {
      // The headings are watched through their viewports, which receive the mouse events; the
      // press then continues to the base class.
      if (o == intestazioneRighe_->viewport())
        IntestazionePremuta(Qt::Vertical, intestazioneRighe_->logicalIndexAt(m->position().toPoint()));
      else if (o == intestazioneColonne_->viewport())
        IntestazionePremuta(Qt::Horizontal, intestazioneColonne_->logicalIndexAt(m->position().toPoint()));
    }
  }
  return QTableView::eventFilter(o, e);
}
