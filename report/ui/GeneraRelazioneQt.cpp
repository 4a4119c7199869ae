#include "report/ui/GeneraRelazioneQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "report/Relazione.h"

void ApriConIlDesktop(const QString& file) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool GeneraEApriRelazione(const std::function<void(const QString&)>& apri) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool scritta = ScriviFileRelazione();
  QApplication::restoreOverrideCursor();
  if (!scritta) return false;
  AnnunciaRelazione();
  apri(QString::fromStdString(FileRelazione()));
  return true;
}
