#pragma once
// The completion of a project's saves left half done (displacement/Salvataggio.h,
// rules 4 to 8 and 11), at an open and before a save: each journal beside
// the project is looked at, a decision is taken on it, and the decision is
// carried out.
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "platform/File.h"

// Before the lock of the saves is taken: what stands in the lock file's place
// beside a journal and is no plain file (a symbolic link, a pipe, a folder,
// a device) would keep every open and save from completing that journal. It
// is moved as it is, following nothing, into a hidden folder of its own
// beside the project (one of `CartelleMesseDaParte`), and a notice naming
// that folder joins `avvisi`. Nothing is done when no journal waits (a save
// then says that it cannot lock), nor when the move fails (the lock then
// says why it cannot be taken).
void LiberaFileBlocco(const NomiSalvataggio& nomi, std::vector<std::string>& avvisi);

// For an open: completes, sets aside or asks about the journals beside the
// project at `percorso`, and removes what killed saves left before their
// journal; does nothing when there is none of these. Waits a while for a save
// of the project in progress. Every message is shown with the lock let go.
// False, after a message, when the project may not be read: a journal stays
// that has put some of its files in place or holds the only copy of the
// project, or a journal is there and the lock cannot be taken.
// `comeSta`, if given, is set when a journal stays untouched (rule 8) and
// the pair is to be read as it stands.
bool CompletaSalvataggioInterrotto(const std::filesystem::path& percorso, bool* comeSta = nullptr);
// Every journal beside the project is untouched and holds no only copy:
// the project before those saves stands whole on disk (rule 8).
bool ComeStaSuDisco(const NomiSalvataggio& nomi);

// What completing the journals of a project did that the user is to be told
// once the lock is let go, and why it failed.
struct Completamento {
  // Why nothing may be read or saved (a journal stays, or could not be looked
  // at); a sentence without its full stop.
  std::string errore;
  bool resta = false;               // a journal stays: what the folder holds is not the project whole
  std::vector<std::string> avvisi;  // journals set aside, files left where they were
  // At an open: the journal of another folder's save that is completed only
  // if the user agrees to `domanda` (rule 7).
  std::filesystem::path estraneo;
  ImprontaFile improntaEstraneo;
  std::string domanda;
  // At an open: an untouched journal stays (it could not be set aside), and
  // the pair is read as it stands.
  bool comeSta = false;
};
enum class ModoCompletamento {
  Salvataggio,  // no question: what is not this folder's own is set aside or stops the save
  Apertura      // a journal from elsewhere that can be completed is asked about
};
// With the lock held (nothing is done without it): takes and carries out the
// decision on every journal, and, once none stays, removes the temporaries
// and the files brought along that killed saves left (rule 9). False, with
// `c.errore`, when a journal stays that keeps the project from being read or
// saved.
bool CompletaGiornali(const NomiSalvataggio& nomi, const BloccoFile& blocco, ModoCompletamento modo,
                      Completamento& c);

// Why a lock was not taken, for the messages.
std::string SpiegaBlocco(const BloccoFile& blocco);
