#pragma once
// The files of work of the saves beside a project, each of a dot and the name
// of the file it is for: the journals, the temporaries that writes of
// journals left behind (a journal is written as any file is, through a
// temporary named by a dot, its own name, a dot and six characters) and the
// temporaries of the pair itself.
#include <filesystem>
#include <string>
#include <vector>

struct FileDiLavoro {
  std::vector<std::filesystem::path> giornali;            // of whatever kind of file
  std::vector<std::filesystem::path> temporaneiGiornali;  // plain files only
  std::vector<std::filesystem::path> temporaneiCoppia;    // of whatever kind of file
  // The folder could not be read whole: what is listed may not be all.
  int errore = 0;
  bool Nessuno() const { return giornali.empty() && temporaneiGiornali.empty() && temporaneiCoppia.empty(); }
};
FileDiLavoro FileDeiGiornali(const std::filesystem::path& percorso);
// The name of the journals of the project at `percorso` but their key.
std::string PrefissoGiornale(const std::filesystem::path& percorso);
