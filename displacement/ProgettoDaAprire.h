#pragma once
// A project file named for an open that is not there. A save under another
// name into a new folder that was killed after its journal, before the
// project took its place, leaves the folder with hidden files only: the
// journal and the temporaries that hold the project. The open completes that
// save first (CompletaSalvataggioInterrotto), which makes the file; so a
// command refuses a missing file before the open project goes only when no
// journal of its saves waits beside it. Both functions here only look:
// they create, lock and remove nothing.
#include <filesystem>
#include <string>
#include <vector>

enum class FileDaAprire {
  // There, or not known to be missing (it or its folder cannot be looked
  // at): the open says what it finds.
  DaLeggere,
  DaCompletare,  // missing, with a journal of its saves beside it
  Assente        // missing, its folder read (or not there), and no journal of it there
};
FileDaAprire CercaFileDaAprire(const std::filesystem::path& percorso);

// What an open of a missing project file says, to its end.
std::string FileProgettoAssente(const std::filesystem::path& percorso);

// The names of the project files of `cartella` that are missing while a
// journal of their saves waits beside them, in the order of their names:
// the projects an open would complete, which a chooser that hides dotted
// files does not show. None when the folder cannot be read.
std::vector<std::string> ProgettiDaCompletare(const std::filesystem::path& cartella);
