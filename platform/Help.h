#pragma once
// The program's help file, opened at a context number by the desktop's viewer.
// Core code names the file and asks for a context; the Qt layer installs the
// viewer at start-up, tests install a fake.
#include <filesystem>
#include <string>

// The help call's command that opens a file at a context number, as a help
// file's context map knows it.
inline constexpr int HH_HELP_CONTEXT = 15;

class VisualizzatoreHelp {
public:
  virtual ~VisualizzatoreHelp() = default;
  // Carries out the command on the file at the context; false when the file
  // could not be shown.
  virtual bool Apri(const std::filesystem::path& file, int comando, int contesto) = 0;
};
// Installs the viewer (null: none); returns the previous one.
VisualizzatoreHelp* ImpostaVisualizzatoreHelp(VisualizzatoreHelp* visualizzatore);

// Stores the help file's name; a relative name lies in the program's folder
// (or, failing that, in the current folder).
void ImpostaFileHelp(const std::string& nome);
const std::string& FileHelp();

// Opens the help at the context (HH_HELP_CONTEXT). A file that is not named,
// not there or that the viewer cannot show is explained in an Italian message.
void ApriHelp(int contesto);
