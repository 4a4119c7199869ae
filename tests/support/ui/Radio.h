#pragma once
// The radio button `voce` of the radio group titled `gruppo`, or null with a
// test failure.
class QRadioButton;
class QString;
class QWidget;

QRadioButton* VoceRadio(QWidget* finestra, const QString& gruppo, const QString& voce);
