#pragma once
// The journal of a save, written and read here only: the two temporaries of
// the pair and, after a save under another name into a folder of its own,
// the files it brought (waiting in a hidden folder beside the project) and
// the folder's files that go. Every file is named by its plain name in the
// project's folder, with what tells it from another file of that name: each
// file the journal puts in place by its inode and by its signature (size and
// digest of its bytes, platform/Firma.h), which a copy of the folder keeps,
// so that any journal tells a step done from a step not done; the files a
// brought one replaces and the files that go by their state (inode, size,
// time of the last write) when the journal was written.
//
// The journal also says whose it is: the inode of the project's folder and
// its own. A copy of the folder (unpacked from an archive, copied from a
// share or another folder) keeps neither, so only a save of this folder left
// a journal that is completed without asking.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/File.h"
#include "platform/Firma.h"

struct Giornale {
  std::string temporaneoElenco, temporaneoProgetto;
  uint64_t inodeElenco = 0, inodeProgetto = 0;
  FirmaContenuto firmaElenco, firmaProgetto;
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
  // The journal of an earlier save of this folder, left half done, whose
  // files still to be put in place this one carries: it goes first.
  std::string precedente;
  // Filled in by `ScriviGiornale`.
  uint64_t inodeCartella = 0, inodeGiornale = 0;
};

// Writes the journal `file` of the project at `percorso` whole (through a
// temporary, flushed to disk), with the identity of the folder and its own.
// False, with the reason, when it cannot.
bool ScriviGiornale(const std::filesystem::path& file, const std::filesystem::path& percorso, Giornale& g,
                    std::string* errore);
// Reads the journal `file` of the project at `percorso`. NonValido, with the
// reason, when it is not one that a save of that project writes: not a plain
// file, too large, lines of another shape, a name that is not a plain name
// of the folder, temporaries that are not the pair's, a file brought or
// displaced that is the pair itself or a file of work of its saves;
// Illeggibile when it could not be read (nothing is known of it then), and
// Sparito when it is no longer there.
enum class LetturaGiornale { Letto, NonValido, Illeggibile, Sparito };
LetturaGiornale LeggiGiornale(const std::filesystem::path& file, const std::filesystem::path& percorso, Giornale& g,
                              std::string* errore);
// Whether a save of this program wrote `file` in this folder: it is still
// the file that was written, of this user, in the same folder. Ignoto, with
// the reason, when the journal or the folder could not be looked at.
enum class Provenienza { Propria, Estranea, Ignota };
Provenienza ProvenienzaGiornale(const std::filesystem::path& file, const std::filesystem::path& percorso,
                                const Giornale& g, std::string* errore);

// Two states of a file that tell the same file, unwritten: the same inode,
// size and time of the last write. The device is left aside (it may change
// from one start of the machine to the next), and so is the time of the last
// change of state, which a change of permissions or attributes, a new link or
// a backup tool moves without writing a byte.
bool StessaImpronta(const ImprontaFile& a, const ImprontaFile& b);
// A name that a journal may hold: a plain name of a file of the folder.
bool NomeNelGiornale(const std::string& nome);
