/*
 * Asks for a destination, writes the seismic sheet there and hands the file on; each stage runs
 * only if the one before gave a result, so a cancelled choice or a failed write returns false
 * before the message and `apri`.
 */
#include "report/ui/EsportaSchedaQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>

#include "platform/Messaggi.h"
#include "report/Relazione.h"
#include "report/SchedaSismica.h"

namespace fs = std::filesystem;

std::optional<fs::path> ChiediFileScheda(QWidget* padre, const SceltaFileScheda& scelta) {
  if (scelta) return scelta();
  QFileDialog d(padre, "Salva", QString::fromStdString(CartellaDocumenti().string()), "formato RTF (*.rtf)");
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  d.setDefaultSuffix("rtf");
  d.selectFile(QString::fromUtf8(FILE_SCHEDA_PREDEFINITO));
  if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
    return fs::path(d.selectedFiles().front().toStdString());
  return std::nullopt;
}

bool EsportaSchedaSismaQt(QWidget* padre, const SceltaFileScheda& scelta,
                          const std::function<void(const QString&)>& apri) {
  const std::optional<fs::path> scelto = ChiediFileScheda(padre, scelta);
  if (!scelto) return false;
  const fs::path file = PercorsoDocumento(*scelto);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool scritta = EsportaSchedaSisma(file);
  // The cursor is put back before the result is looked at, so a failed write does not leave the
  // hourglass on and the message box appears with the normal cursor.
  QApplication::restoreOverrideCursor();
  if (!scritta) return false;
  MessaggioConRisposta(MessaggioSchedaGenerata(file), MB_OK, NOME_PROGRAMMA_SCHEDA);
  if (apri) apri(QString::fromStdString(file.string()));
  return true;
}
