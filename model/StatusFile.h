#pragma once
// Where the open project lives on disk: the path of its file as last opened or
// saved and its folder. Kept for the run, never saved. The reader of the
// project file sets the folder to the one holding the file read (ending in
// the path separator); the save routine sets it to the folder it created.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Firma.h"

// What a copy of a folder's files gives back, and where some of them are taken from.
struct CopiaCartella {
  std::vector<std::string>* copiati = nullptr;
  std::vector<FirmaContenuto>* firme = nullptr;
  const std::map<std::string, std::filesystem::path>* altrove = nullptr;
};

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
  // (its own without `nome`), flushed to disk and signed as it passes
  // (platform/Firma.h). The files named in `altrove` are taken from the path
  // given there instead, whether the folder holds them or not (not at all
  // where that path is empty). Stops at the
  // first file that cannot be looked at, read or copied, or when the source
  // cannot be read: false, with the reason naming that file (and its new
  // name) or the folder in `errore`. The names the copies took are added to
  // `copiati`, their signatures to `firme`.
  static bool CopiaFile(const cStatusFile& s, const Rinomina& nome = nullptr, std::string* errore = nullptr,
                        const CopiaCartella& copia = CopiaCartella());
  // Deletes every plain file of the project folder; failures are skipped.
  void SvuotaCartellaProgetto() const;
  // Called by AzzeraModelli once the model list is emptied, before the current
  // model's index is cleared: where work that must follow the emptying goes.
  // Nothing needs it yet.
  void DopoAzzeraModelli() {}
};

// The open project's.
extern cStatusFile StatusFile;
