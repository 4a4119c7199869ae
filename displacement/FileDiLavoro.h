#pragma once
// The names of the files of one project's saves (displacement/Salvataggio.h,
// rules 1 to 3), made once, in one value, for a save, a completion or an
// open: the pair, the lock, the journals, the hidden folder of the files a
// save brings and the folders where journals are set aside. Each file of work
// is a dot, the name of the file it is for, a dot and a name of its own.
// Every one of these names is frozen: a save of another run of the program,
// or of an earlier one, finds its files by them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct NomiSalvataggio {
  explicit NomiSalvataggio(const std::filesystem::path& progetto);

  std::filesystem::path progetto;  // the project's file
  std::filesystem::path elenco;    // its model list
  std::filesystem::path cartella;  // the folder of both
  // Held by a save from its first temporary to the removal of its journal,
  // and by a completion; shared by an open while it reads the pair (rule 11).
  std::filesystem::path blocco;
  // Where the files a save under another name brings wait for the pair.
  std::filesystem::path portati;

  // The journal of the save whose project temporary ends in `chiave`.
  std::filesystem::path Giornale(std::string_view chiave) const;
  // The key of a save: the six characters that end its project temporary.
  static std::string_view Chiave(std::string_view temporaneo);
  // `nome` is a journal of this project, with its key.
  bool NomeDiGiornale(std::string_view nome) const;
  // `nome` is a temporary of a write of the project's file or of its list.
  bool TemporaneoDellaCoppia(std::string_view nome) const;
  // `nome` is a file of work of the saves of the pair or of the writes of
  // either file (a dot, the name of either, a dot); not the pair itself.
  bool DiLavoro(std::string_view nome) const;

  // A new hidden folder beside the project for what is set aside; empty,
  // with the reason, when it cannot be made.
  std::filesystem::path NuovaCartellaDaParte(std::string* errore) const;
  // The hidden folders where journals were set aside.
  std::vector<std::filesystem::path> CartelleMesseDaParte() const;

private:
  std::string prefissoProgetto_, prefissoElenco_, prefissoGiornale_;
};


// `nome` is a file of work of any file of the project of base name `base`
// (its file, its list, its models' files): dots, then the base name and a
// dot or an underscore (".muro.vlm.blocco-salvataggio", ".muro_0000.mgr.Ab12Cd",
// and the journals' temporaries with two dots).
bool FileDiLavoroDelProgetto(std::string_view nome, std::string_view base);

// The files of work of the saves beside a project that a completion acts on.
struct FileDiLavoro {
  std::vector<std::filesystem::path> giornali;            // of whatever kind of file
  std::vector<std::filesystem::path> temporaneiGiornali;  // plain files only
  std::vector<std::filesystem::path> temporaneiCoppia;    // of whatever kind of file
  // The folder could not be read whole: what is listed may not be all.
  int errore = 0;
  bool Nessuno() const { return giornali.empty() && temporaneiGiornali.empty() && temporaneiCoppia.empty(); }
};
FileDiLavoro FileDeiGiornali(const NomiSalvataggio& nomi);
// The journals beside the project at `percorso`, of whatever kind of file.
std::vector<std::filesystem::path> GiornaliSalvataggio(const std::filesystem::path& percorso);
