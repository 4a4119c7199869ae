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
// first temporary to the removal of its journal. A save left half done is
// completed at the next open or save (displacement/CompletamentoSalvataggio.h).
//
// A save under another name into a folder of its own brings files along (the
// old project's models and results, its accelerograms) and, into a folder the
// user agreed to overwrite, displaces the files that were there. What it
// brings waits in a hidden folder beside the project; the journal names those
// files and the ones that go, so that the pair, what comes and what goes are
// put in place together. A completion never puts a file brought over one
// written since the save was left half done, nor removes a file written
// since; a file that should go and cannot is left, and said.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Firma.h"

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
  AMeta        // the journal stays for the next open or save; `messaggio` says why, the caller what follows
};
// Replaces the pair of the project at `percorso` with the bytes given, and
// puts `portati` (if any) in place with it. Only with the save's lock held
// and the interrupted saves completed.
EsitoCoppia ScriviCoppia(const std::filesystem::path& percorso, const std::vector<uint8_t>& progetto,
                         const std::vector<uint8_t>& elenco, const FilePortati* portati, std::string* messaggio,
                         std::vector<std::string>* avvisi);
