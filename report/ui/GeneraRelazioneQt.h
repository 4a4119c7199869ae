#pragma once
// "Genera" of the report dialogs: the report written under the hourglass,
// then, once it is complete, announced and opened with the desktop's program
// for rich text.
#include <functional>

class QString;

// Opens the file with the program the desktop associates with its kind.
void ApriConIlDesktop(const QString& file);
// True when the report was written; `apri` is given its file only then.
// Writing over an existing file that is not this project's last report is
// asked first; "No" writes nothing.
bool GeneraEApriRelazione(const std::function<void(const QString&)>& apri = ApriConIlDesktop);
