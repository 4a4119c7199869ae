#pragma once
// The side files that edits have discarded. Discarding the displacement
// models (a reset, a changed soil, "Elimina modello") or an accelerogram's
// dynamic results only empties the lists in memory: the files stay as the
// last save left them, so that a project the user does not save reopens
// whole. Once a save has put the project and its model list in place, the
// files of the discarded models that the saved list does not hold and the
// dynamic results of the discarded accelerograms are deleted beside it.
#include <filesystem>
#include <string>

// The model of that ID is discarded.
void ScartaModello(int id);
// Every model listed now is discarded.
void ScartaModelliElencati();
// Another project is open: what the previous one discarded stays on disk.
void DimenticaFileScartati();
// After a save of the project at `percorso`: deletes beside it what was
// discarded and is no longer named, and forgets the discards. A discarded
// model whose files do not all go stays discarded for the next save, and the
// text returned names each file left and why. The models that list discarded
// dynamic results are written again without them first; when one cannot be,
// those results and their files stay discarded for the next save, and the
// text returned says why. Empty when everything went.
std::string EliminaFileScartati(const std::filesystem::path& percorso);
// True for the name of a file beside the project at `percorso` that the
// next save of that project deletes.
bool FileScartato(const std::string& nomeFile, const std::filesystem::path& percorso);
