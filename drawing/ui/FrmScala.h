#pragma once
// "Scala disegno": the preview's drawing scale, spacing, repositioning and
// snap, bound to the pager's fields. The spacing is editable only while
// "Riposiziona disegni" is ticked.
#include "controls/ui/DialogoModale.h"

class IMPAGINATORE;
class TQVCheck;
class TQVEdit;

class TfrmScala : public DialogoModale {
  Q_OBJECT

public:
  TfrmScala(QWidget* owner, int inglese, int contestoHelp, IMPAGINATORE& impaginatore);

  TQVEdit* QVEdit1;
  TQVEdit* QVEdit2;
  TQVEdit* QVEdit3;
  TQVCheck* QVCheck1;
  TQVCheck* QVCheck2;

private:
  void RiposizionaCliccato();

  IMPAGINATORE& impaginatore_;
};

// The preview's "Opzioni": the dialog, modal, in Italian with help context 0.
// True when closed with "Accetta"; the edits hold either way.
bool ComandoScalaDisegno(QWidget* owner, IMPAGINATORE& impaginatore);
