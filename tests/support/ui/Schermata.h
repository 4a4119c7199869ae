#pragma once
// The picture of a window written beside the tests (VELMO_BINARY_DIR), to be
// looked at.
class QWidget;

void SalvaSchermata(QWidget* finestra, const char* nome);
