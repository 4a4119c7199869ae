#pragma once
// Where the open project lives on disk: the path of its file as last opened or
// saved and its folder. Kept for the run, never saved. The reader of the
// project file sets the folder to the one holding the file read (ending in
// the path separator); the save routine sets it to the folder it created.
#include <cstdint>
#include <filesystem>

class cStatusFile {
public:
  int32_t stato = 0;  // kept, read by nobody
  std::filesystem::path percorsoFile;
  std::filesystem::path cartellaProgetto;

  // Copies every plain file of the folder `s.percorsoFile` into the folder
  // `s.cartellaProgetto`, overwriting, except the project files (extension
  // ".vlm", exactly: ".VLM" is copied). A file that cannot be copied is
  // skipped. False when any was skipped or the source cannot be read.
  static bool CopiaFile(const cStatusFile& s);
  // Deletes every plain file of the project folder; failures are skipped.
  void SvuotaCartellaProgetto() const;
  // Called by AzzeraModelli once the model list is emptied, before the current
  // model's index is cleared: where work that must follow the emptying goes.
  // Nothing needs it yet.
  void DopoAzzeraModelli() {}
};

// The open project's.
extern cStatusFile StatusFile;
