#pragma once
// The save of the open project into a folder of its own ("Salva con nome",
// the import of a text file): the files it brings from the old project's
// folder, the pair it writes, the files of a folder the user agreed to
// overwrite that go, all under the lock of the saves of the new project, so
// that nobody else saves it meanwhile, and put in place together
// (displacement/SalvataggioCoppia.h). Whatever fails or stops it, the folder
// opens as the project it held, every file as it was, or as the new project
// whole. The questions and messages are the caller's.
#include <filesystem>
#include <string>

struct SalvataggioInCartella {
  std::filesystem::path file;             // the new project, in its folder, which is there
  std::filesystem::path vecchioFile;      // the project's file until now (empty when it has none)
  std::filesystem::path vecchiaCartella;  // the folder to bring files from (empty: nothing is brought)
  // The folder existed and the user agreed to overwrite it: its other files go.
  bool svuota = false;
};

enum class EsitoSalvataggioInCartella {
  Salvato,     // the new project whole; the notices that follow a save were shown
  NonSalvato,  // every folder as it was; the message says why, if anything was stopped
  AMeta        // a journal completes the new project at its next save or open; the message says so
};

// Brings the files of `vecchiaCartella` under the names that
// displacement/FileNellaCopia.h gives them.
EsitoSalvataggioInCartella SalvaInCartella(const SalvataggioInCartella& s, std::string* messaggio);
