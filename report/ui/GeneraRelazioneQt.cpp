#include "report/ui/GeneraRelazioneQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/Messaggi.h"
#include "report/Relazione.h"

void ApriConIlDesktop(const QString& file) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool GeneraEApriRelazione(const std::function<void(const QString&)>& apri) {
  // Another file of the user's, or another project's report, is replaced only when the user says so.
  const std::string file = FileRelazione();
  if (RelazioneDaConfermare(file) &&
      MessaggioConRisposta(DomandaSovrascritturaRelazione(file), MB_YESNO | MB_ICONQUESTION, NOME_PROGRAMMA_RELAZIONE) != IDYES)
    return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool scritta = ScriviFileRelazione();
  QApplication::restoreOverrideCursor();
  if (!scritta) return false;
  AnnunciaRelazione();
  apri(QString::fromStdString(FileRelazione()));
  return true;
}
