#pragma once
// Folders of a project. A project file lives in a folder of its own, named
// after the file, which also holds the displacement-model side files.
#include <filesystem>

// The folder that holds the file, ending in the path separator ("" for a bare
// file name). Taken from the last component of the path, so a folder whose
// name contains the file name does not confuse it.
std::filesystem::path CartellaDelFile(const std::filesystem::path& file);

// The folder a project saved as `file` gets: the path without its (last)
// extension. "/lavori/Muro.vlm" gives "/lavori/Muro"; "/a.vlm/Muro.vlm" gives
// "/a.vlm/Muro".
std::filesystem::path CartellaPerFile(const std::filesystem::path& file);

// Deletes every plain file of the folder; subfolders stay. 1 when the folder
// could be entered (files that cannot be deleted are left), 0 when it cannot.
// The current directory is not changed.
int SvuotaCartella(const std::filesystem::path& cartella);
