#pragma once
// The picture of a window written beside the tests (VELMO_BINARY_DIR), to be
// looked at, and the showing of a window that a test then drives.
class QWidget;

void SalvaSchermata(QWidget* finestra, const char* nome);

// Shows `finestra` and waits until it is on the screen.
void Mostra(QWidget* finestra);
