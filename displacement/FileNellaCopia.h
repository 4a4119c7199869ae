#pragma once
// What a save under another name carries over from the old project's folder:
// the old project's side files under the new project's name, the other files
// of the folder (accelerograms, the user's own) as they are.
#include <filesystem>
#include <string>

// The name that the file `nomeFile` of the folder of the project at
// `vecchio` takes beside the project saved as `nuovo`; empty when it is not
// carried. The old project's model files and their results get the new
// project's base name; what their bytes hold names no project. Not carried:
// the old project's own file and model list (the save writes the new pair),
// the files of work of its saves and writes (a dot, then a name of its own:
// the lock, the journals, the temporaries), its side files whose deletion
// waits for the next save, the models of a list the open could not read
// (but those generated since, which the new list names), and any other file named as one of the new
// project's own, which the new project would take for its own.
std::string NomeNellaCopia(const std::string& nomeFile, const std::filesystem::path& vecchio,
                           const std::filesystem::path& nuovo);
