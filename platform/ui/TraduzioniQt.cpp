/*
 * Loads Qt's Italian texts into a translator parented to the application object, which must exist
 * first; either failure deletes it.
 */
#include "platform/ui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallaTraduzioniQt() {
  auto* traduttore = new QTranslator(QCoreApplication::instance());
  if (!traduttore->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traduttore)) {
    delete traduttore;
    return nullptr;
  }
  return traduttore;
}
