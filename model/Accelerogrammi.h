#pragma once
// The project's list of accelerograms: names, identifiers and flags only. The
// data of entry i stay in its file, folder / (name + ".acc"); the folder is
// the project's, set by the main window when a project is opened.
//
// The list is stored inside the project file: int32 count, then per entry the
// int32 name length and the name's bytes (no terminator), then four arrays of
// count int32 (selected, id, has dynamic results, spare).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ScrittoreBinario;
class LettoreBinario;
class cAccelerogramma;

class cElencoAccelerogrammi {
public:
  // Longest name accepted: the stored form allows any length, older readers
  // kept names in 1024 bytes with the terminator.
  static constexpr int LunghezzaMassimaNome = 1023;

  cElencoAccelerogrammi() = default;

  void SetCartella(const std::filesystem::path& cartella) { cartella_ = cartella; }
  const std::filesystem::path& Cartella() const { return cartella_; }
  int GetCount() const { return static_cast<int>(nomi_.size()); }

  // Entry i, 0 <= i < GetCount().
  const std::string& Nome(int i) const { return nomi_[static_cast<size_t>(i)]; }
  int32_t Id(int i) const { return id_[static_cast<size_t>(i)]; }
  int32_t& Selezionato(int i) { return selezionato_[static_cast<size_t>(i)]; }
  int32_t& Risultati(int i) { return risultati_[static_cast<size_t>(i)]; }
  int32_t Riserva(int i) const { return riserva_[static_cast<size_t>(i)]; }
  std::filesystem::path FileAccelerogramma(int i) const;

  // Appends the accelerogram: its id becomes the largest id of the list plus 1
  // (1 for an empty list), past any id whose dynamic results were discarded
  // or are on disk for the open project (`StatusFile`), so that a new entry
  // never finds the results of another; selected, no results; its file is
  // written (`Salva`). Returns the index of the new entry; -1, the list and a.id as
  // they were, with the reason in `errore`, when the name cannot be a stored
  // name or the file cannot be written.
  int Aggiungi(cAccelerogramma& a, std::string* errore = nullptr);
  // Removes entry i and discards its dynamic results (whatever its flag
  // says); its .acc file stays, for other projects of the folder may list
  // it. An index out of range changes nothing. Returns the count.
  int Elimina(int i);
  // Discards the dynamic results of entry i: its files wait for the next save.
  void EliminaRisultati(int i);
  // True when the folder holds a file under the accelerogram's name whose
  // bytes are not those `Aggiungi` would write (another id, factor or
  // samples, or no accelerogram at all): adding it would write over another
  // project's record.
  bool FileDiAltroRecord(const cAccelerogramma& a) const;
  // Index of the entry with that name, -1 when none.
  int Indice(const std::string& nome) const;
  // The name of a copy: "name_k" with the smallest k from 2 neither in the
  // list nor the name of a file of the folder.
  std::string NomeCopia(const std::string& nome) const;
  // Discards the dynamic results of every entry not selected and clears its flag.
  void EliminaRisultatiNonSelezionati();
  // After a save of the project at `progetto`: deletes the dynamic results
  // files of the discarded ids beside it (those of every model of that
  // project, B_NNNN_Disp_AMMMM.din, _Soll_, _All_, never another project's)
  // and forgets them.
  void EliminaRisultatiScartati(const std::filesystem::path& progetto);
  // True for the name of a file beside the project at `progetto` that
  // EliminaRisultatiScartati would delete now.
  bool RisultatoScartato(const std::string& nomeFile, const std::filesystem::path& progetto) const;
  // Another project is open: what this list discarded stays on disk.
  void DimenticaRisultatiScartati() { risultatiScartati_.clear(); }
  // The ids whose dynamic results were discarded since the last save.
  const std::vector<int32_t>& RisultatiScartati() const { return risultatiScartati_; }
  // The accelerogram of entry i read from its file; null for an index out of
  // range or a file that cannot be read.
  std::unique_ptr<cAccelerogramma> Carica(int i) const;
  // Rewrites the accelerogram's file (folder / (its name + ".acc")), unless
  // it holds those bytes already: other projects of the folder may read it.
  bool Salva(const cAccelerogramma& a, std::string* errore = nullptr) const;
  // The name stored in the first readable .acc file of the list whose id is
  // `id`; empty with *nonTrovato = 1 when none has it.
  std::string NomeDaId(int id, int* nonTrovato) const;
  void Svuota();

  // False, writing nothing, when a name is longer than the longest accepted.
  bool Scrivi(ScrittoreBinario& w) const;
  // False on a truncated or corrupt record (impossible count, name too long or
  // not a plain file name); the list then stays as it was.
  bool Leggi(LettoreBinario& r);

private:
  // The id `Aggiungi` gives the next entry.
  int32_t NuovoId() const;

  std::vector<std::string> nomi_;
  std::vector<int32_t> selezionato_;
  std::vector<int32_t> id_;
  std::vector<int32_t> risultati_;
  std::vector<int32_t> riserva_;
  std::filesystem::path cartella_;
  // Ids whose dynamic results were discarded since the last save; not stored.
  std::vector<int32_t> risultatiScartati_;
};

// The one list of the open project; null while no project holds one. Part of
// the open project (model/Progetto.h), which defines it.
extern std::unique_ptr<cElencoAccelerogrammi>& ElencoAccelerogrammi;
