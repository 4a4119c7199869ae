#pragma once
// The journal of a save (displacement/Salvataggio.h, rule 2), written and
// read here only. Every file is named by its plain name in the project's
// folder (rule 10).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "platform/File.h"
#include "platform/Firma.h"

struct Giornale {
  // A file of the pair as it was before the save: absent, or its signature
  // (none where it could not be read: the pair is then never untouched).
  struct Prima {
    bool presente = false, firmato = false;
    FirmaContenuto firma;
  };
  std::string temporaneoElenco, temporaneoProgetto;
  uint64_t inodeElenco = 0, inodeProgetto = 0;
  FirmaContenuto firmaElenco, firmaProgetto;
  Prima elencoPrima, progettoPrima;
  // Empty when the save brought nothing and displaced nothing.
  std::string cartellaPortati;
  uint64_t inodeCartellaPortati = 0;
  struct Portato {
    std::string nome;
    uint64_t inode = 0;
    FirmaContenuto firma;
    ImprontaFile sostituito;  // the file in its place when the journal was written, if any
  };
  struct Sostituito {
    std::string nome;
    ImprontaFile impronta;
  };
  std::vector<Portato> portati;
  std::vector<Sostituito> sostituiti;
  // Filled in by `ScriviGiornale`.
  uint64_t inodeCartella = 0, inodeGiornale = 0;
};

// Writes the journal `file` whole (through a temporary, flushed to disk),
// with the identity of the folder and its own. False, with the reason.
bool ScriviGiornale(const std::filesystem::path& file, const NomiSalvataggio& nomi, Giornale& g, std::string* errore);
// Reads the journal `file`. NonValido, with the reason, when it is not one
// that a save of that project writes: not a plain file, too large, lines of
// another shape, a name that is not a plain name of the folder, temporaries
// that are not the pair's, a file brought or displaced that is the pair
// itself or a file of work of its saves; Illeggibile when it could not be
// read (nothing is known of it then), and Sparito when it is no longer there.
enum class LetturaGiornale { Letto, NonValido, Illeggibile, Sparito };
LetturaGiornale LeggiGiornale(const std::filesystem::path& file, const NomiSalvataggio& nomi, Giornale& g,
                              std::string* errore);
// Whose the journal `file` is (rule 6). Ignota, with the reason, when the
// journal or the folder could not be looked at.
enum class Provenienza { Propria, Estranea, Ignota };
Provenienza ProvenienzaGiornale(const std::filesystem::path& file, const NomiSalvataggio& nomi, const Giornale& g,
                                std::string* errore);

// Two states of a file that tell the same file, unwritten: the same inode,
// size and time of the last write. The device is left aside (it may change
// from one start of the machine to the next), and so is the time of the last
// change of state, which a change of permissions or attributes, a new link or
// a backup tool moves without writing a byte.
bool StessaImpronta(const ImprontaFile& a, const ImprontaFile& b);
// A name that a journal may hold: a plain name of a file of the folder.
bool NomeNelGiornale(const std::string& nome);
