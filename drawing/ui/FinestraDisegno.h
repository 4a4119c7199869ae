#pragma once
// How the main window shows its two drawing windows.
class QAction;
class QWidget;

// The main window's buttons of its two drawing windows, handed down by it;
// either may be missing (no main window, or one without them).
struct BottoniDisegno {
  QAction* inputGrafico = nullptr;
  QAction* grafica = nullptr;
};

// Shows `finestra` maximised: a new one inside the main window's document
// area, or as a window of its own without one. The button `proprio` stays
// pressed while the window exists; whenever the window is shown or brought to
// the front, `proprio` is pressed and `altro` raised.
void MostraFinestraDisegno(QWidget* principale, QWidget* finestra, bool nuova, QAction* proprio, QAction* altro);
