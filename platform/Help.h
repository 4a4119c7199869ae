#pragma once
// The program's help file, opened at a context number by the desktop's viewer.
// Core code names the file and asks for a context; the Qt layer installs the
// viewer at start-up, tests install a fake.
#include <filesystem>
#include <string>

class VisualizzatoreHelp {
public:
  virtual ~VisualizzatoreHelp() = default;
  // Shows the file at the context; false when it could not be shown.
  virtual bool Apri(const std::filesystem::path& file, int contesto) = 0;
};
// Installs the viewer (null: none); returns the previous one.
VisualizzatoreHelp* ImpostaVisualizzatoreHelp(VisualizzatoreHelp* visualizzatore);

// Stores the help file's name; a relative name lies in the program's folder
// (or, failing that, in the current folder).
void ImpostaFileHelp(const std::string& nome);
const std::string& FileHelp();

// Opens the help at the context. A file that is not named, not there or that
// the viewer cannot show is explained in an Italian message.
void ApriHelp(int contesto);
