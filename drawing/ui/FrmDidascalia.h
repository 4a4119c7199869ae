#pragma once
// The caption dialog "Didascalia": text, rotation, the choice to limit the
// caption to the current phase, and its font. Edits the caption in place.
#include "controls/ui/DialogoModale.h"

struct DIDASCALIA;
class TQVEdit;
class TQVCheck;

class TfrmDidascalia : public DialogoModale {
  Q_OBJECT
public:
  // `soloFase` null hides the phase choice.
  TfrmDidascalia(QWidget* genitore, DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato);

  TQVEdit* edDidascalia;
  TQVEdit* QVEdit1;
  TQVCheck* QVCheck1;

  void Ruota(int passo);
  void ScegliCaratteri();

protected:
  void accept() override;

private:
  DIDASCALIA& d_;
  int riservato_;
};

// Runs the dialog over the active window; installed as the caption dialog of
// the drawing code by InstallaDialogoDidascalia.
int EseguiDialogoDidascalia(DIDASCALIA& d, int contestoHelp, int* soloFase, int riservato);
void InstallaDialogoDidascalia();
