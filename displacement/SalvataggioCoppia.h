#pragma once
// The disk side of a save (displacement/Salvataggio.h, rules 1 to 3): the
// pair written beside its place, the journal, the renames, the files brought
// and those that go, the journal's removal. Only with the save's lock held
// and no journal of the project in the folder (rule 4).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "displacement/Salvataggio.h"
#include "platform/Firma.h"

// The files a save under another name puts in the project's folder along
// with the pair: `nomi` wait in the hidden folder and take their place under
// the same name, `sostituiti` are the folder's own files that go. Plain
// names, none of the pair's.
struct FilePortati {
  std::vector<std::string> nomi;
  std::vector<FirmaContenuto> firme;  // of `nomi`, one each, taken as they were copied
  std::vector<std::string> sostituiti;
  bool Nessuno() const { return nomi.empty() && sostituiti.empty(); }
};

// Replaces the pair of the project with the bytes given, and puts `portati`
// (if any) in place with it. Salvato: `messaggi` may have gained a notice of
// the files of the folder that should have gone and stay. NonSalvato: the
// old pair and the folder as they were. AMeta: the journal stays for the
// next open or save. Either way the last message says why.
EsitoSalvataggio ScriviCoppia(const NomiSalvataggio& nomi, const std::vector<uint8_t>& progetto,
                              const std::vector<uint8_t>& elenco, const FilePortati* portati,
                              std::vector<std::string>& messaggi);
