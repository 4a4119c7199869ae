#pragma once
// The steps that carry out a save's journal (displacement/GiornaleSalvataggio.h),
// shared by the save that wrote it and by the completions of a save left
// half done. Every name is a plain name of the project's folder or of the
// hidden folder of the files brought along, and nothing is taken but a
// plain file where the journal names one: no link is followed or moved into
// place.
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/GiornaleSalvataggio.h"
#include "displacement/SalvataggioCoppia.h"

class EsecuzioneGiornale {
public:
  // `proprio`: written by a save of this folder, whose files are told by
  // their identity; `salvataggio`: carried out by that save itself, which
  // nothing came between since it looked at the folder.
  EsecuzioneGiornale(std::filesystem::path percorso, std::filesystem::path file, const Giornale& g, bool proprio,
                     bool salvataggio);

  // Whether the journal can be carried out: each temporary of the pair is
  // either still there, a plain file (this save's own, by its inode), or
  // (for a journal of this folder) in place already, and the folder of the
  // files brought along, if there, is a folder (the one the save made).
  // No, with why, when not: then the journal puts nothing in place and
  // removes nothing. Ignoto, with the reason, when a file could not be
  // looked at.
  enum class Completabile { Si, No, Ignoto };
  Completabile CoppiaCompletabile(std::string* perche) const;
  // The temporaries still there take their place, the list first; false,
  // with the reason, at a rename refused or a temporary no longer this
  // save's.
  bool MettiCoppia(std::string* errore);
  // The files brought along take their place; false, with the reason, at a
  // rename refused or a file that could not be looked at. A file brought
  // that no longer waits is in place already, or gone: then it is said; one
  // whose place holds a file written since the journal stays out, and is said.
  bool MettiPortati(std::string* errore);
  // The files displaced go, but those written since the journal and those
  // that cannot be looked at or removed, which stay and are said.
  void TogliSostituiti();
  void TogliCartellaPortati() const;
  // The journal goes last: until then, what it names stays.
  bool TogliGiornale(std::string* errore) const;

  // What stayed where it was, one line each.
  const std::vector<std::string>& Lasciati() const { return lasciati_; }

private:
  enum class StatoTemporaneo { DaMettere, InPosto, Estraneo, Mancante, Ignoto };
  // The list's temporary (0) or the project's (1); the reason in `errore`
  // when Ignoto.
  StatoTemporaneo Stato(int quale, std::string* errore) const;

  std::filesystem::path percorso_, cartella_, file_;
  const Giornale& g_;
  bool proprio_, salvataggio_;
  std::vector<std::string> lasciati_;
};

// A test makes the operation fail.
bool Guasto(OperazioneSalvataggio operazione);
// The files that stayed, for a message: one per line, at most twenty.
std::string ElencoFile(const std::vector<std::string>& righe);
// Removes the hidden folder of the files brought along, of a killed save or
// done with: a link in its place goes as a link.
void RimuoviCartellaPortati(const std::filesystem::path& cartella);
// Looks at the name itself; false, with the reason, when it cannot.
bool Guarda(const std::filesystem::path& p, ImprontaFile& i, std::string* errore);
