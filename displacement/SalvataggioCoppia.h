#pragma once
// The disk side of a save: the project (.vlm) and its model list (.mds) are
// replaced as one pair. Both are written whole beside their destinations
// first; then a small journal of the save's own beside the project names the
// two finished temporaries, and only then are they renamed over the old files
// (the list first) and the journal removed. Saves of one project, by this
// program or another, run one at a time: each holds a lock (a file beside the
// project) from its first temporary to the removal of its journal. Opening or
// saving the project first completes, under that lock, a save that a kill
// interrupted after its journal was written; one interrupted before that left
// the old pair untouched. A project that refuses its place once the new list
// is in gets the old list back; should that fail too, the journal stays for
// the next open or save to complete.
//
// A save under another name into a folder of its own brings files along (the
// old project's models and results, its accelerograms) and, into a folder the
// user agreed to overwrite, displaces the files that were there. What it
// brings waits in a hidden folder beside the project; the journal names those
// files and the ones that go, so that the pair, what comes and what goes are
// put in place together: a kill before the journal leaves the folder as it
// was, one after it is completed as the pair is.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/File.h"

// The lock file of the saves of the project at `percorso` (a `BloccoFile`):
// held by a save from its first temporary to the removal of its journal, and
// by the completion of an interrupted save; an open holds it shared while it
// reads the pair.
std::filesystem::path FileBloccoSalvataggio(const std::filesystem::path& percorso);
// The journal of a save of the project at `percorso`, named by the six
// characters that end the name of that save's project temporary.
std::filesystem::path GiornaleSalvataggio(const std::filesystem::path& percorso, const std::string& chiave);
// The journals beside the project at `percorso`.
std::vector<std::filesystem::path> GiornaliSalvataggio(const std::filesystem::path& percorso);
// The hidden folder beside the project at `percorso` where the files that a
// save under another name brings along wait for the pair.
std::filesystem::path CartellaFilePortati(const std::filesystem::path& percorso);

// Completes the save of the project at `percorso` that was interrupted after
// its journal was written, and removes the temporaries that killed writes of
// journals left and the files a killed save brought along before its
// journal; does nothing when there is none of these. Waits a while for a save
// of the project in progress, and leaves its files alone. False, after a
// message, when a journal is there and the lock cannot be taken, or the save
// cannot be completed (the project cannot be replaced): the journal then
// stays, with what it names.
bool CompletaSalvataggioInterrotto(const std::filesystem::path& percorso);
// The same with the lock already held (nothing is done without it); false,
// with the reason in `errore`, when a save cannot be completed.
bool CompletaGiornali(const std::filesystem::path& percorso, const BloccoFile& blocco, std::string* errore);

// The files a save under another name puts in the project's folder along
// with the pair: `nomi` wait in `cartella` (CartellaFilePortati) and take
// their place under the same name, `sostituiti` are the folder's own files
// that go. Plain names, none of the pair's.
struct FilePortati {
  std::filesystem::path cartella;
  std::vector<std::string> nomi;
  std::vector<std::string> sostituiti;
};

enum class EsitoCoppia {
  Scritta,
  NonScritta,  // the old pair and the folder as they were; `messaggio` says why, to the end
  AMeta,       // the journal stays for the next open or save; `messaggio` says why, the caller what follows
  Interrotta   // stopped by a test as a kill would
};
// Replaces the pair of the project at `percorso` with the bytes given, and
// puts `portati` (if any) in place with it. Only with the save's lock held
// and the interrupted saves completed.
EsitoCoppia ScriviCoppia(const std::filesystem::path& percorso, const std::vector<uint8_t>& progetto,
                         const std::vector<uint8_t>& elenco, const FilePortati* portati, std::string* messaggio);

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
  PortatiInPosto  // the files brought along in place, the journal not yet removed
};
extern std::function<bool(PassoSalvataggio)> InterrompiSalvataggio;
