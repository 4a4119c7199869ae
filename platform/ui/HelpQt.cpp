/*
 * Hands help files to the desktop's URL handler; the result tells only whether that request was
 * accepted.
 */
#include "platform/ui/HelpQt.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool VisualizzatoreHelpQt::Apri(const std::filesystem::path& file, int, int) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

void InstallaHelpQt() {
  static VisualizzatoreHelpQt visualizzatore;
  ImpostaVisualizzatoreHelp(&visualizzatore);
}
