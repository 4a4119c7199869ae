/*
 * Writes the report, then announces and opens it, stopping at the first step if writing fails.
 */
#include "report/ui/GeneraRelazioneQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "report/Relazione.h"

bool ApriConIlDesktop(const QString& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool GeneraEApriRelazione(const std::function<bool(const QString&)>& apri) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool scritta = ScriviFileRelazione();
  // Restored before any message can appear, whatever the outcome.
  QApplication::restoreOverrideCursor();
  if (!scritta) return false;
  AnnunciaRelazione();
  // A report that does not open still counts as written.
  if (!apri(QString::fromStdString(FileRelazione()))) AvvisaRelazioneNonAperta();
  return true;
}
