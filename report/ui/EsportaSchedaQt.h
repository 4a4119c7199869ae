#pragma once
// "Esporta dati KANDRO": the save dialog, the seismic data sheet written under
// the hourglass, the message that says where it went and the file opened with
// the desktop's program for rich text.
#include <filesystem>
#include <functional>
#include <optional>

class QString;
class QWidget;

// The file chooser; empty, the save dialog ("formato RTF", "Terra
// Armata.rtf" proposed in `CartellaDocumenti`, overwriting asked first). A
// relative name it gives is taken in that folder too.
using SceltaFileScheda = std::function<std::optional<std::filesystem::path>()>;

std::optional<std::filesystem::path> ChiediFileScheda(QWidget* padre, const SceltaFileScheda& scelta = {});
// True when the sheet was written; `apri` is given its file only then.
// Cancelling the dialog, or a file that could not be written (the writer has
// said why), ends the command without a message of its own.
bool EsportaSchedaSismaQt(QWidget* padre, const SceltaFileScheda& scelta,
                          const std::function<void(const QString&)>& apri);
