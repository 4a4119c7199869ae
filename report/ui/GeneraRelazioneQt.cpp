#include "report/ui/GeneraRelazioneQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/Messaggi.h"
#include "report/Relazione.h"

bool ApriConIlDesktop(const QString& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool GeneraEApriRelazione(const std::function<bool(const QString&)>& apri) {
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
  if (!apri(QString::fromStdString(FileRelazione()))) AvvisaRelazioneNonAperta();
  return true;
}
