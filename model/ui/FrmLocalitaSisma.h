#pragma once
// "Dettagli": what the seismic site record holds, as it was when the window
// opened. A small tool window above the others; one at a time.
#include <QPointer>
#include <QWidget>

class cParSisma;

class TfrmLocalitaSisma : public QWidget {
  Q_OBJECT

public:
  TfrmLocalitaSisma(QWidget* owner, const cParSisma* sito);
  ~TfrmLocalitaSisma() override;
};

// The open details window, or null.
extern QPointer<TfrmLocalitaSisma> frmLocalitaSisma;

// Shows the details window, creating it on `sito` when none is open.
void MostraLocalitaSisma(QWidget* owner, const cParSisma* sito);
