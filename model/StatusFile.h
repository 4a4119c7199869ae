#pragma once
// Where the open project lives on disk: the path of its file as last opened or
// saved and its folder. Kept for the run, never saved. The reader of the
// project file sets the folder to the one holding the file read (ending in
// the path separator); the save routine sets it to the folder it created.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class cStatusFile {
public:
  int32_t stato = 0;  // kept, read by nobody
  std::filesystem::path percorsoFile;
  std::filesystem::path cartellaProgetto;

  // The name a file takes in the folder it is copied to; empty: not copied.
  using Rinomina = std::function<std::string(const std::string&)>;
  // Copies every plain file of the folder `s.percorsoFile` into the folder
  // `s.cartellaProgetto`, overwriting, except the project files (extension
  // ".vlm", exactly: ".VLM" is copied), each under the name `nome` gives it
  // (its own without `nome`). Stops at the first file that cannot be copied,
  // or when the source cannot be read: false, with the reason naming that
  // file (and its new name) or the folder in `errore`. The names the copies
  // took are added to `copiati`.
  static bool CopiaFile(const cStatusFile& s, const Rinomina& nome = nullptr, std::string* errore = nullptr,
                        std::vector<std::string>* copiati = nullptr);
  // Deletes every plain file of the project folder; failures are skipped.
  void SvuotaCartellaProgetto() const;
  // Called by AzzeraModelli once the model list is emptied, before the current
  // model's index is cleared: where work that must follow the emptying goes.
  // Nothing needs it yet.
  void DopoAzzeraModelli() {}
};

// The open project's.
extern cStatusFile StatusFile;
