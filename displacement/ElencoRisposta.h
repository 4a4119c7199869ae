#pragma once
// The three lists of the question asked at an open when the project's folder
// holds a save left half done by another folder (displacement/Salvataggio.h,
// rule 7): the files that completing it would replace, add and delete.
// "Sì" cannot be undone, so every file that is not the project's own work is
// named, however many there are. The project's model files (B_NNNN.mgr) and
// their results files (displacement/GestioneModelli.h, `FileDelModello`) are
// summarised by kind and count; the project's file and its list are named.
#include <filesystem>
#include <string>
#include <vector>

struct ListeRisposta {
  // One line each, "\n  " then a name or a summary: names first, in the order
  // given (a name given twice once), then the summaries. Empty for no name.
  std::string sostituiti, aggiunti, eliminati;
};
// `progetto`: the project's file, whose base name tells its side files.
ListeRisposta ElencoRisposta(const std::filesystem::path& progetto, const std::vector<std::string>& sostituiti,
                             const std::vector<std::string>& aggiunti, const std::vector<std::string>& eliminati);
