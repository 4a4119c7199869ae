#pragma once
// Qt's own windows (file choosers, print dialogs, input boxes, the standard
// buttons) in Italian, as the rest of the program: the Italian translations
// that come with Qt, loaded for the whole run.
class QTranslator;

// Installs Qt's Italian translations ("qtbase_it" from Qt's translations
// folder) into the application; the translator belongs to it. Null, and
// nothing installed, when the file is not there: Qt's windows then stay in
// English.
QTranslator* InstallaTraduzioniQt();
