#pragma once
// How the main window shows its two drawing windows.
class QWidget;

// Shows `finestra` maximised: a new one inside the main window's document
// area, or as a window of its own without one. The main window's button
// `proprio` stays pressed while the window exists; whenever the window is
// shown or brought to the front, `proprio` is pressed and `altro` raised.
void MostraFinestraDisegno(QWidget* principale, QWidget* finestra, bool nuova, const char* proprio, const char* altro);
