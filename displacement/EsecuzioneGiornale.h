#pragma once
// The steps of a save's journal (displacement/Salvataggio.h, rules 3 and 5),
// looked at and carried out: by the save that wrote it and by the
// completions of a save left half done. Every name is a plain name of the
// project's folder or of its hidden folder, and nothing but a plain file is
// taken where the journal names one (rule 10).
#include <filesystem>
#include <string>
#include <vector>

#include "displacement/FileDiLavoro.h"
#include "displacement/GiornaleSalvataggio.h"
#include "platform/File.h"
#include "platform/Firma.h"

class EsecuzioneGiornale {
public:
  // `proprio`: this folder's own journal (rule 6), whose files are told by
  // their inode too; `salvataggio`: carried out by the save that wrote it,
  // which nothing came between since (the files are not read again).
  EsecuzioneGiornale(const NomiSalvataggio& nomi, std::filesystem::path file, const Giornale& g, bool proprio,
                     bool salvataggio);

  // A file the journal puts in place (rule 5).
  enum class Passo {
    Attende,  // its temporary holds the signed bytes, its place does not
    Fatto,    // its place holds the signed bytes
    Perso     // neither
  };

  // Looks at every step and at every place the journal writes. False, with
  // the reason, when a file could not be looked at or read: nothing is known then.
  bool Esamina(std::string* errore);
  // Both files of the pair are, byte for byte, those the save replaced (or
  // absent where there were none): the folder holds the project before it.
  bool Intatto() const;
  // Untouched, with no project file before it: the journal's files hold the
  // only copy of the project.
  bool UnicaCopia() const;
  // Every step waits or is done, and every place it will write holds a
  // plain file or nothing. No, with why, otherwise: then the journal puts
  // nothing in place and removes nothing.
  bool Completabile(std::string* perche) const;

  // The temporaries still there take their place, the list first; false,
  // with the reason, at a rename refused.
  bool MettiCoppia(std::string* errore);
  // The files brought along take their place; false, with the reason, at a
  // rename refused. For a journal of this folder, one whose place holds a
  // file written since the journal stays out, and is said (rule 9).
  bool MettiPortati(std::string* errore);
  // The files displaced go, but those written since the journal and those
  // that cannot be looked at or removed, which stay and are said.
  void TogliSostituiti();
  // The hidden folder goes once empty; what still waits there is set aside,
  // and said (rule 9). False, with the reason, when it cannot be: then the
  // journal must stay.
  bool TogliCartellaPortati(std::string* errore);
  // The journal goes last (rule 3). `durevole`, if given, tells whether its
  // removal reached the disk (the folder flushed): until it does, what it
  // names must not go either.
  bool TogliGiornale(std::string* errore, bool* durevole = nullptr) const;
  // All of the above, in order: the completion of a completable journal.
  bool Completa(std::string* errore);

  // What stayed where it was, one line each.
  const std::vector<std::string>& Lasciati() const { return lasciati_; }
  // The files brought along whose step is `passo`, by name (after `Esamina`).
  std::vector<std::string> Portati(Passo passo) const;
  // What completing the journal would change in the folder, by plain name
  // (after `Esamina`): the files it replaces with other bytes, those it
  // adds, those it removes.
  struct Cambiamenti {
    std::vector<std::string> sostituiti, aggiunti, eliminati;
  };
  Cambiamenti Cambia() const;
  // Makes `g` (this journal's own, from elsewhere) a journal of this folder
  // as it stands now, for a completion the user agreed to (rule 7): each
  // file it puts in place known by the inode it has here, each file it
  // replaces or removes by its state now. Only after `Esamina`.
  void RendiProprio(Giornale& g) const;

private:
  struct Stato {
    std::filesystem::path temporaneo, destinazione;
    uint64_t inode = 0;
    FirmaContenuto firma;
    Passo passo = Passo::Perso;
    bool temporaneoPresente = false;
    bool comePrima = false;  // of the pair: its place holds what the save replaced
    ImprontaFile posto;      // the place, as it is
    uint64_t attuale = 0;    // the inode of the file where it stands now
  };
  bool EsaminaPasso(Stato& s, bool cartellaValida, const Giornale::Prima* prima, std::string* errore) const;
  bool Rinomina(Stato& s, std::string* errore);
  std::string NonPiuComeScritto(const Stato& s) const;

  const NomiSalvataggio& nomi_;
  std::filesystem::path file_;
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
// Sets the journal `giornale` aside (rule 8): moves what it names (`g`: its
// temporaries and its hidden folder; null for a journal that could not be
// read, which goes alone) and then itself into a new hidden folder beside
// the project, where no clean-up takes them; all of them, or none. False,
// with the reason, when they could not all be moved: then each is where it
// was, or the reason names what stayed where.
bool MettiDaParte(const NomiSalvataggio& nomi, const std::filesystem::path& giornale, const Giornale* g,
                  std::filesystem::path* dove, std::string* errore);
