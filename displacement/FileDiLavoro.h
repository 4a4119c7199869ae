#pragma once
// The names of the files of work of the saves beside a project, made here
// only, each of a dot and the name of the file it is for: the lock, the
// journals, the temporaries that writes of journals left behind (a journal
// is written as any file is, through a temporary named by a dot, its own
// name, a dot and six characters), the temporaries of the pair itself
// (platform/File.h, `TemporaneoDi`), the hidden folder of the files a save
// brings along and the folders where what could not be completed is set
// aside. Every one of these names is frozen: a save of another run of the
// program, or of an earlier one, finds its files by them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The lock file of the saves of the project at `percorso` (a `BloccoFile`):
// held by a save from its first temporary to the removal of its journal, and
// by the completion of an interrupted save; an open holds it shared while it
// reads the pair.
std::filesystem::path FileBloccoSalvataggio(const std::filesystem::path& percorso);

// The name of the journals of the project at `percorso` but their key.
std::string PrefissoGiornale(const std::filesystem::path& percorso);
// The journal of a save of the project at `percorso`, named by the six
// characters that end the name of that save's project temporary.
std::filesystem::path GiornaleSalvataggio(const std::filesystem::path& percorso, const std::string& chiave);
// `nome` is the name of a journal of the project at `percorso`, with its key.
bool NomeDiGiornale(const std::string& nome, const std::filesystem::path& percorso);

// The hidden folder beside the project at `percorso` where the files that a
// save under another name brings along wait for the pair.
std::filesystem::path CartellaFilePortati(const std::filesystem::path& percorso);

// A new hidden folder beside the project at `percorso` for what is set
// aside; empty, with the reason, when it cannot be made.
std::filesystem::path NuovaCartellaDaParte(const std::filesystem::path& percorso, std::string* errore);
// The hidden folders beside the project at `percorso` where journals that
// could not be completed were set aside.
std::vector<std::filesystem::path> CartelleMesseDaParte(const std::filesystem::path& percorso);

// `nome` is a file of work of the saves of the pair of the project at
// `percorso`, or of the writes of either of its files: a dot, the name of
// the project or of its list, a dot (the lock, the journals and their
// temporaries, the temporaries, the folders brought and set aside). Not the
// pair itself.
bool FileDiLavoroDellaCoppia(std::string_view nome, const std::filesystem::path& percorso);
// `nome` is a file of work of any file of the project of base name `base`
// (its file, its list, its models' files): dots, then the base name and a
// dot or an underscore (".muro.vlm.blocco-salvataggio", ".muro_0000.mgr.Ab12Cd",
// and the journals' temporaries with two dots).
bool FileDiLavoroDelProgetto(std::string_view nome, std::string_view base);

// The files of work of the saves beside the project at `percorso` that a
// completion acts on.
struct FileDiLavoro {
  std::vector<std::filesystem::path> giornali;            // of whatever kind of file
  std::vector<std::filesystem::path> temporaneiGiornali;  // plain files only
  std::vector<std::filesystem::path> temporaneiCoppia;    // of whatever kind of file
  // The folder could not be read whole: what is listed may not be all.
  int errore = 0;
  bool Nessuno() const { return giornali.empty() && temporaneiGiornali.empty() && temporaneiCoppia.empty(); }
};
FileDiLavoro FileDeiGiornali(const std::filesystem::path& percorso);
// The journals beside the project at `percorso`, of whatever kind of file.
std::vector<std::filesystem::path> GiornaliSalvataggio(const std::filesystem::path& percorso);
