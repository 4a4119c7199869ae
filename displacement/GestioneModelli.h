#pragma once
// The project's list of displacement models and the side files named after the
// project file. Five parallel lists share one row index: row r describes one
// model in all of them.
//
// Side files live beside the project file. With B the project path without its
// extension: B.mds is the model list, B_NNNN.mgr the model of ID NNNN ("%.4i":
// at least four digits), B_NNNN_Resp.rmd its static (p 0) and seismic (p 1)
// results, B_NNNN_Disp_AMMMM.din, B_NNNN_Soll_AMMMM.din and
// B_NNNN_All_AMMMM.din its dynamic results for accelerogram MMMM.
//
// The .mds file, little-endian, no header: int32 models present, results
// present, next ID, current ID (note the order), int32 key count then the keys
// (three int32 each), then the ID, static, dynamic and modal lists (note the
// order), each an int32 count and its int32 items.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Lista.h"
#include "geometry/PointR.h"

class ScrittoreBinario;
class LettoreBinario;
class cModello;

class GestioneModelli {
public:
  int32_t ModelliPresenti = 0;    // 1 once a model was generated in this project
  int32_t RisultatiPresenti = 0;  // displacement results present; only the .mds file sets it
  int32_t IDCorrente = -1;        // ID of the current model, -1 none
  int32_t ProssimoID = 0;         // ID of the next new model; IDs are never reused
  Lista<int> Statici;             // per row: 1 when the model has static results
  Lista<int> Modali;              // per row: modal results
  Lista<int> Dinamici;            // per row: dynamic results
  Lista<int> ID;                  // per row: the model's ID
  Lista<TPOINT3D> Chiavi;         // per row: {mechanism type, surface index, combination}

  // A new model for the key, with the next ID, made the current one and
  // listed without results. The caller makes it `ModelloCorrente`.
  std::unique_ptr<cModello> AggiungiModello(int tipo, int superficie, int combinazione);
  // ID of the model with that key, -1 when none (with duplicate keys, the row
  // nearest to either end of the list).
  int TrovaModello(int tipo, int superficie, int combinazione) const;
  // The key of the current model, and its row in `*riga`; (-1, -1, -1) and
  // row -1 when the current ID is not listed.
  TPOINT3D ChiaveModelloCorrente(int* riga) const;
  // Deletes the side files of the model (.rmd, .din, .mgr) in the project's
  // folder and removes its row; ID -1 deletes the side files of every model
  // and leaves the rows. Files that cannot be deleted are left, and so are
  // all of them when the folder cannot be read: the lines returned say
  // which and why ("name: reason"); none when every file went.
  std::vector<std::string> EliminaModello(const std::filesystem::path& progetto, int id);
  // When a model is current: removes its row, frees it and its geometry,
  // current ID -1. Its files wait for the next save (displacement/FileScartati.h).
  // The last model gone, no accelerogram has results.
  void EliminaModelloCorrente();
  // Moves `ProssimoID` past the IDs that are listed or have side files
  // beside the project (those of a discarded model wait there for the next
  // save), so that a new model never finds another's files; returns it.
  int ProssimoIdLibero(const std::filesystem::path& progetto);
  // Flags and next ID 0, current ID -1, every list emptied; files untouched.
  void Azzera();
  // The mechanism of a row: "Doppio cuneo", "Planare(cuneo)", or for a
  // composite surface "Circolare" or "Spirale" by the kind of the project's
  // surface; empty for a row or surface that does not exist.
  std::string TipoModello(int riga) const;
  // The label of a row: its mechanism, then "_C" combination + 1 and "_I"
  // surface + 1 where they are not -1.
  std::string DescriviModello(int riga) const;
  // Rows whose model has results of a kind: 0 static, 1 dynamic, 2 modal;
  // any other kind gives every row.
  Lista<int> ModelliConRisultati(int tipo) const;

  void Scrivi(ScrittoreBinario& w) const;
  // False on a truncated or corrupt list (impossible counts, lists of
  // different lengths); the list then stays as it was.
  bool Leggi(LettoreBinario& r);

private:
  // Removes the row of that ID, when listed.
  void TogliRiga(int id);
};

extern GestioneModelli ElencoModelli;

// The project path without its extension (the last one of the file name).
std::filesystem::path BaseFileProgetto(const std::filesystem::path& progetto);
// B_NNNN.mgr.
std::filesystem::path NomeFileModello(const std::filesystem::path& progetto, int id);
// B_NNNN_Resp.rmd: the static (0) or seismic (1) results.
std::filesystem::path NomeFileRisultati(const std::filesystem::path& progetto, int id, int fase);
// B_NNNN_Disp_AMMMM.din (kind 0), _Soll_ (1), _All_ (2).
std::filesystem::path NomeFileDinamica(const std::filesystem::path& progetto, int id, int tipo, int accelerogramma);
// B.mds.
std::filesystem::path NomeFileElencoModelli(const std::filesystem::path& progetto);
// True for the name of a side file of model `id` of the project whose path
// without extension ends in `baseNome` (id -1: of any model).
bool FileDelModello(const std::string& nomeFile, const std::string& baseNome, int id);

// Reads B.mds into `ElencoModelli`; 1 when read. 0 when there is no such file,
// or, with the reason in `errore`, when it cannot be read or is not a model
// list; the list then stays as it was.
int LeggiElencoModelli(const std::filesystem::path& progetto, std::string* errore = nullptr);
// The same from the bytes of B.mds, read beforehand (`file` names it in the reason).
int LeggiElencoModelliDa(const std::vector<uint8_t>& dati, const std::filesystem::path& file, std::string* errore);
// Discards every model: frees the current one, empties the list and sets no
// current row; no accelerogram has results then. No file changes: the
// models' files go at the next save.
void AzzeraModelli();
