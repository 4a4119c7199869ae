#pragma once
// The completion of the saves of a project left half done
// (displacement/SalvataggioCoppia.h), at an open and before a save.
//
// Opening or saving the project first completes, under the lock of its saves
// (displacement/FileDiLavoro.h, `FileBloccoSalvataggio`), a save of
// this folder that a kill or a failure left after its journal was written.
// A journal that no save of this folder wrote (the folder copied or unpacked
// from elsewhere, a journal crafted or damaged) is completed only when the
// user agrees to a question at an open that names what would be replaced and
// removed; otherwise it is set aside, with what it names, in a hidden folder
// beside the project, and the project is read as its pair on disk stands.
// Nothing outside the project's folder is ever removed, moved or written, no
// symbolic link is followed, and no link is taken for a temporary, a journal
// or the folder of the files brought along.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/File.h"

// Before the lock of the saves is taken: what stands in the lock file's place
// beside a journal and is no plain file (a symbolic link, a pipe, a folder,
// a device) would keep every open and save from completing that journal. It
// is moved as it is, following nothing, into a hidden folder of its own
// beside the project (one of `CartelleMesseDaParte`), and a notice naming
// that folder joins `avvisi`. Nothing is done when no journal waits (a save
// then says that it cannot lock), nor when the move fails (the lock then
// says why it cannot be taken).
void LiberaFileBlocco(const std::filesystem::path& percorso, std::vector<std::string>& avvisi);

// For an open: completes the saves of the project at `percorso` that were
// left after their journal was written, asks about the journals of other
// folders' saves, and removes what killed saves left before their journal;
// does nothing when there is none of these. Waits a while for a save of the
// project in progress. Every message is shown with the lock let go. False,
// after a message, when a journal is there and the lock cannot be taken, or a
// save of this folder cannot be completed (its pair cannot be put in place):
// the journal then stays, with what it names.
// `comeSta`, if given, is set when a journal stays whose project before it
// is whole on disk and is to be read as it stands.
bool CompletaSalvataggioInterrotto(const std::filesystem::path& percorso, bool* comeSta = nullptr);
// Every journal beside the project at `percorso` is whole, and none of its
// files is in place yet: the project before those saves stands whole on
// disk, and may be read as it stands.
bool NullaAlSuoPosto(const std::filesystem::path& percorso);

// What completing the journals of a project did that the user is to be told
// once the lock is let go, and why it failed.
struct Completamento {
  // Why a save could not be completed (its journal stays), or the folder
  // could not be read; a sentence without its full stop.
  std::string errore;
  std::vector<std::string> avvisi;  // journals set aside, files left where they were
  // At an open: the first journal of another folder's save, which is
  // completed only if the user agrees to `domanda`.
  std::filesystem::path estraneo;
  ImprontaFile improntaEstraneo;
  std::string domanda;
  // At an open: a journal stays whose project before it is whole on disk
  // (it could not be set aside): the pair is read as it stands.
  bool comeSta = false;
};
enum class ModoCompletamento {
  Salvataggio,  // another folder's journals are set aside at once
  Apertura      // the first of them waits for the question
};
// With the lock held (nothing is done without it): completes this folder's
// journals, sets aside those that cannot be completed, and, once no journal
// waits, removes the temporaries and the files brought along that killed
// saves left. False when a journal of this folder cannot be completed.
bool CompletaGiornali(const std::filesystem::path& percorso, const BloccoFile& blocco, ModoCompletamento modo,
                      Completamento& c);

// Why a lock was not taken, for the messages.
std::string SpiegaBlocco(const BloccoFile& blocco);
std::string NonCompletato(const std::filesystem::path& percorso);
