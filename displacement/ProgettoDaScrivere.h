#pragma once
// What a save of the open project writes, and the one thing of the last open
// that a save must know: a model list it could not read.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The model list that the last open could not read (one that is there but
// unreadable, damaged or truncated), empty when there is none: the project
// then shows no models, a save that would replace that list is refused, and
// a save into their folder that empties it leaves the list, its project and
// its models' files there, so that they stay as they are until an open reads
// them again.
const std::filesystem::path& ElencoNonLetto();
// Set by the open that could not read the list; cleared by a new project and a whole read.
void ImpostaElencoNonLetto(const std::filesystem::path& elenco);

// What a save of the open project as `percorso` writes: the project and its
// list, and whether the results, which no longer match the data, were left
// out. False, with the message, when the project cannot be saved there (data
// that do not hold together, the name of its own list, a list that the open
// could not read).
struct ProgettoDaScrivere {
  std::vector<uint8_t> progetto, elenco;
  bool scartati = false;
};
bool PreparaProgettoDaScrivere(const std::filesystem::path& percorso, ProgettoDaScrivere& dati, std::string* messaggio);
