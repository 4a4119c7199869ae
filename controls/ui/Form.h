#pragma once
// Whole-form helpers over the bound controls. Qt forms nest their controls in
// frames, group boxes and the pages of tab widgets to any depth, so both walk
// every descendant of the form.
#include "controls/Unita.h"

class QFormLayout;
class QWidget;
class QString;
class TQVEdit;

// Commits the typed text of every bound edit field of the form, as leaving
// each field would (TQVEdit::GetValue): for a command that reads the values
// while a field still has the focus.
void AcquisisciValoriEdit(QWidget* form);
// Sets the text and the tool tip of every label of the form.
void ImpostaLabelForm(QWidget* form, const QString& testo, const QString& suggerimento);

// One row of a dialog: a label, buddy of a new edit field whose unit, decimals
// and limits are set, ready for SetVar. With `unitaInEtichetta` the label is
// the field's VLabelAss and gets the unit when the field is bound.
TQVEdit* RigaCampo(QFormLayout* forma, const QString& etichetta, TipoUnita unita, int decimali, double minimo,
                   double massimo, bool unitaInEtichetta);
