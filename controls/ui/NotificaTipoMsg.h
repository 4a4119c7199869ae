#pragma once
class QWidget;

// Delivers a bound control's change bits: to the main window's receiver when
// `toMain` is set, otherwise to the control's own form when that form takes the
// change message (other forms ignore it). No bits, no message.
void NotificaTipoMsg(QWidget* controllo, int bits, int tag, bool toMain);
