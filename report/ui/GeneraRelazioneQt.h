#pragma once
// "Genera" of the report dialogs: the report written under the hourglass,
// then, once it is complete, announced and opened with the desktop's program
// for rich text; when none opens it, the user is told where the file is.
#include <functional>

class QString;

// Opens the file with the program the desktop associates with its kind;
// false when none did.
bool ApriConIlDesktop(const QString& file);
// True when the report was written; `apri` is given its file only then.
bool GeneraEApriRelazione(const std::function<bool(const QString&)>& apri = ApriConIlDesktop);
