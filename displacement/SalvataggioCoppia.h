#pragma once
// The disk side of a save: the project (.vlm) and its model list (.mds) are
// replaced as one pair. Both are written whole beside their destinations
// first; then a journal of the save's own beside the project names the two
// finished temporaries (displacement/GiornaleSalvataggio.h), and only then
// are they renamed over the old files (the list first) and the journal
// removed. Nothing the journal names is removed before the journal is:
// whatever stops a save leaves either the old pair whole or a journal that
// completes the new one. Saves of one project, by this program or another,
// run one at a time: each holds a lock (a file beside the project) from its
// first temporary to the removal of its journal.
//
// Opening or saving the project first completes, under that lock, a save of
// this folder that a kill or a failure left after its journal was written.
// A journal that no save of this folder wrote (the folder copied or unpacked
// from elsewhere, a journal crafted or damaged) is completed only when the
// user agrees to a question at an open that names what would be replaced and
// removed; otherwise it is set aside, with what it names, in a hidden folder
// beside the project, and the project is read as its pair on disk stands.
// Nothing outside the project's folder is ever removed, moved or written, no
// symbolic link is followed, and no link is taken for a temporary, a journal
// or the folder of the files brought along.
//
// A save under another name into a folder of its own brings files along (the
// old project's models and results, its accelerograms) and, into a folder the
// user agreed to overwrite, displaces the files that were there. What it
// brings waits in a hidden folder beside the project; the journal names those
// files and the ones that go, so that the pair, what comes and what goes are
// put in place together. A completion never puts a file brought over one
// written since the save was left half done, nor removes a file written
// since; a file that should go and cannot is left, and said.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "platform/File.h"
#include "platform/Firma.h"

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

// The files a save under another name puts in the project's folder along
// with the pair: `nomi` wait in `cartella` (CartellaFilePortati) and take
// their place under the same name, `sostituiti` are the folder's own files
// that go. Plain names, none of the pair's.
struct FilePortati {
  std::filesystem::path cartella;
  std::vector<std::string> nomi;
  std::vector<FirmaContenuto> firme;  // of `nomi`, one each, taken as they were copied
  std::vector<std::string> sostituiti;
  // The journal of an earlier save of this folder, left half done and not
  // to be completed, whose pair this one supersedes: what it still brings
  // (waiting in the same hidden folder) and removes is carried by this
  // save's journal, and it goes once that journal is written.
  std::filesystem::path filePrecedente;
  const struct Giornale* precedente = nullptr;
};

enum class EsitoCoppia {
  Scritta,     // `avvisi` may name files of the folder that should have gone and stay
  NonScritta,  // the old pair and the folder as they were; `messaggio` says why, to the end
  AMeta,       // the journal stays for the next open or save; `messaggio` says why, the caller what follows
  Interrotta   // stopped by a test as a kill would
};
// Replaces the pair of the project at `percorso` with the bytes given, and
// puts `portati` (if any) in place with it. Only with the save's lock held
// and the interrupted saves completed.
EsitoCoppia ScriviCoppia(const std::filesystem::path& percorso, const std::vector<uint8_t>& progetto,
                         const std::vector<uint8_t>& elenco, const FilePortati* portati, std::string* messaggio,
                         std::vector<std::string>* avvisi);

// Why a lock was not taken, for the messages.
std::string SpiegaBlocco(const BloccoFile& blocco);
std::string NonCompletato(const std::filesystem::path& percorso);

// The steps of a save, in order; a test stops a save after any of them as a
// kill would, leaving every file as it is at that moment.
enum class PassoSalvataggio {
  ElencoPronto = 1,
  ProgettoPronto,
  Giornale,
  ElencoSostituito,
  ProgettoSostituito,
  PortatiInPosto,  // the files brought along in place, those displaced gone, the journal not yet removed
  // The undo of a save that failed past its journal:
  Annullamento,   // the failure met, nothing undone yet
  ElencoRimesso,  // the project refused its place: the old list back in place
  GiornaleTolto   // the journal removed, the temporaries not yet
};
extern std::function<bool(PassoSalvataggio)> InterrompiSalvataggio;
// The operations of a save and of a completion that a test makes fail, as
// the system would refuse them (an input/output error).
enum class OperazioneSalvataggio {
  ScritturaElenco,
  ScritturaProgetto,
  ScritturaGiornale,
  RinominaElenco,
  RinominaProgetto,
  RinominaPortato,
  RimozioneSostituito,
  RipristinoElenco,
  RimozioneGiornale,
  // Of a completion:
  LetturaCartella,  // the listing of the project's folder
  LetturaGiornale
};
extern std::function<bool(OperazioneSalvataggio)> GuastoSalvataggio;
