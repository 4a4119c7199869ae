#pragma once
// Rows of check boxes and option groups bound to int fields of a record, as
// the option dialogs lay them out one under the other.
#include <QStringList>

#include <cstdint>

class QLayout;
class QString;
class QWidget;
class TQVCheck;
class TRadioG;

// A check box with the caption, bound to `campo` and added to `l`.
TQVCheck* RigaSpunta(QWidget* padre, QLayout* l, const QString& testo, int32_t& campo);
// A titled option group with the items, not bound yet.
TRadioG* GruppoScelte(QWidget* padre, const QString& titolo, const QStringList& voci);
