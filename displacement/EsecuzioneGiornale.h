#pragma once
// The steps that carry out a save's journal (displacement/GiornaleSalvataggio.h),
// shared by the save that wrote it and by the completions of a save left
// half done. Every name is a plain name of the project's folder or of the
// hidden folder of the files brought along, and nothing is taken but a
// plain file where the journal names one: no link is followed or moved into
// place.
//
// Each file the journal puts in place (the list, the project, each file
// brought) is one step, told done or not by the file itself: a step waits
// while its file is under its temporary name as the save wrote it, and is
// done once the file is gone from there and its place holds it. A journal of
// this folder's own save knows its files by their inode too; any other by
// their signature alone, which a copy keeps.
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/GiornaleSalvataggio.h"
#include "platform/File.h"
#include "platform/Firma.h"

class EsecuzioneGiornale {
public:
  // `proprio`: written by a save of this folder, whose files are told by
  // their identity too; `salvataggio`: carried out by that save itself, which
  // nothing came between since it wrote them (the files are not read again).
  EsecuzioneGiornale(std::filesystem::path percorso, std::filesystem::path file, const Giornale& g, bool proprio,
                     bool salvataggio);

  // Where a file the journal puts in place stands.
  enum class Passo {
    Attende,   // under its temporary name, as the save wrote it
    Fatto,     // in its place, gone from its temporary name
    Alterato,  // under its temporary name, but not as the save wrote it
    Perso      // neither waiting nor in its place
  };

  // Looks at every step and at every place the journal writes. False, with
  // the reason, when a file could not be looked at or read: nothing is known then.
  bool Esamina(std::string* errore);
  // No file was put in place yet (the temporaries of the pair still wait):
  // the folder holds the project it held before the save, and setting the
  // journal aside with what it names leaves it whole.
  bool NienteFatto() const;
  // The pair is in place (what may remain are the files brought and those that go).
  bool CoppiaFatta() const;
  // Every step waits as written or is done, and every place it will write
  // holds a plain file or nothing. No, with why, otherwise: then the journal
  // puts nothing in place and removes nothing.
  bool Completabile(std::string* perche) const;

  // The temporaries still there take their place, the list first; false,
  // with the reason, at a rename refused.
  bool MettiCoppia(std::string* errore);
  // The files brought along take their place; false, with the reason, at a
  // rename refused. For a journal of this folder, one whose place holds a
  // file written since the journal stays out, and is said.
  bool MettiPortati(std::string* errore);
  // The files displaced go, but those written since the journal and those
  // that cannot be looked at or removed, which stay and are said.
  void TogliSostituiti();
  // The hidden folder of the files brought along goes once empty; what still
  // waits there is never deleted: the folder is set aside, and said. False,
  // with the reason, when it cannot be: then the journal must stay.
  bool TogliCartellaPortati(std::string* errore);
  // The journal goes last: until then, what it names stays. `durevole`, if
  // given, tells whether its removal reached the disk (the folder flushed):
  // until it does, what it names must not go either.
  bool TogliGiornale(std::string* errore, bool* durevole = nullptr) const;

  // What stayed where it was, one line each.
  const std::vector<std::string>& Lasciati() const { return lasciati_; }
  // The files brought along whose step is `passo`, by name (after `Esamina`).
  std::vector<std::string> Portati(Passo passo) const;
  // Makes `g` (this journal's own, from elsewhere) a journal of this folder
  // as it stands now, for a completion the user agreed to: each file it puts
  // in place known by the inode it has here, each file it replaces or
  // removes by its state now. Only after `Esamina`.
  void RendiProprio(Giornale& g) const;


private:
  struct Stato {
    std::filesystem::path temporaneo, destinazione;
    uint64_t inode = 0;
    FirmaContenuto firma;
    Passo passo = Passo::Perso;
    ImprontaFile posto;   // the place, as it is
    uint64_t attuale = 0;  // the inode of the file where it stands now
  };
  // Looks at one step; false, with the reason, when it cannot.
  bool EsaminaPasso(Stato& s, bool cartellaValida, std::string* errore) const;
  bool Rinomina(Stato& s, std::string* errore);

  std::filesystem::path percorso_, cartella_, file_;
  const Giornale& g_;
  bool proprio_, salvataggio_;
  bool esaminato_ = false;
  std::string cartellaNonValida_;  // why the hidden folder is not the save's
  std::vector<Stato> passi_;        // the list, the project, then each file brought
  std::vector<std::string> lasciati_;
};

// The files that stayed, for a message: one per line, at most twenty.
std::string ElencoFile(const std::vector<std::string>& righe);
// Removes the hidden folder of the files brought along, of a killed save or
// done with: a link in its place goes as a link.
void RimuoviCartellaPortati(const std::filesystem::path& cartella);
// Looks at the name itself; false, with the reason, when it cannot.
bool Guarda(const std::filesystem::path& p, ImprontaFile& i, std::string* errore);
// Moves the journal `giornale` of the project at `percorso`, the temporaries
// of the pair and the folder of the files brought along into a new hidden
// folder beside the project, where no clean-up takes them: all of them, the
// journal last, or none. False, with the reason, when they could not all be
// moved: then each is where it was, or the reason names what stayed where.
bool MettiDaParte(const std::filesystem::path& percorso, const std::filesystem::path& giornale,
                  std::filesystem::path* dove, std::string* errore);
