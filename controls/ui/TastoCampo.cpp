/*
 * Turns the state of a line edit into the text, range and character that TastoNumerico judges, and
 * recognises the editing shortcuts and the double click that the numeric edits handle apart from
 * typed characters.
 */
#include "controls/ui/TastoCampo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

QChar TastoAmmesso(const QLineEdit& campo, QChar tasto, const RegoleTasto& regole) {
  qsizetype inizio = campo.cursorPosition();
  qsizetype fine = inizio;
  if (campo.hasSelectedText()) {
    inizio = campo.selectionStart();
    fine = campo.selectionEnd();
  }
  // One byte per UTF-16 unit keeps the positions; what is not Latin-1 is no number anyway.
  const QByteArray testo = campo.text().toLatin1();
  // Without a selection both positions are the caret and the range is empty; with "2." selected in
  // "12.5" it is 1 to 3.
  const char c = TastoNumerico(testo.toStdString(), static_cast<size_t>(inizio), static_cast<size_t>(fine),
                               tasto.toLatin1(), regole);
  return QChar::fromLatin1(c);
}

bool ScorciatoiaDiModifica(const QKeyEvent* e) {
  for (auto s : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                 QKeySequence::Undo, QKeySequence::Redo})
    if (e->matches(s)) return true;
  return false;
}

bool DoppioClicSulValore(QLineEdit& campo, const QEvent* e) {
  if (e->type() != QEvent::MouseButtonDblClick || static_cast<const QMouseEvent*>(e)->button() != Qt::LeftButton)
    return false;
  campo.selectAll();
  return true;
}
