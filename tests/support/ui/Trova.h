#pragma once
// Finding a dialog's controls as a user does: by the caption of their label.
class QWidget;
class QString;

// The buddy of the one label whose caption is `etichetta`, alone or followed
// by a bracketed unit (" [m]"); null, with a test failure, when there is not
// exactly one.
QWidget* CampoDi(QWidget* finestra, const QString& etichetta);

// The one button of the window with that caption, or null with a test failure.
class QAbstractButton* PulsanteDi(QWidget* finestra, const QString& testo);
