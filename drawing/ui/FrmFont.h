#pragma once
// "Impostazione Font": the text and dimension fonts of a drawing. Each choice
// goes into the caller's record at once; "Annulla" does not undo it. The
// caller rebuilds its fonts only when the dialog is accepted.
#include "controls/ui/DialogoModale.h"

struct FONT_VISTA;

class TfrmFont : public DialogoModale {
  Q_OBJECT
public:
  TfrmFont(QWidget* genitore, FONT_VISTA* font);

  void ScegliTesto();
  void ScegliQuote();

private:
  FONT_VISTA* font_;
};
