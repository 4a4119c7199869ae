#pragma once
// The one displacement model in memory, shared by every model window and view,
// and the one-shot requests that the model windows leave for the main window.
// Also the .mgr file of a model: its geometry followed by the model.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class cModello;
class cGeometria;
class ScrittoreBinario;

// Null when no model is current. Whoever replaces them frees the old ones.
extern std::unique_ptr<cModello> ModelloCorrente;
extern std::unique_ptr<cGeometria> GeometriaCorrente;
// Row of the current model as chosen in the model windows; -1 none.
extern int IndiceModelloCorrente;
// Refresh the model windows after another model became current.
extern int FlagModelloCambiato;
// Discard the models.
extern int FlagAzzeraModelli;

// The bytes of a .mgr file.
void ScriviFileModello(ScrittoreBinario& w, const cGeometria& g, const cModello& m);
// Reads a whole .mgr image into g and m. False, with the reason in `errore`,
// for a short, damaged or foreign image (counts beyond the bytes, indices
// outside their arrays, bytes left over); g and m are then unchanged.
bool LeggiFileModello(const uint8_t* dati, size_t n, cGeometria& g, cModello& m, std::string* errore = nullptr);

// Reads the model of that ID from its file beside the project into `g` and
// `m`, just made (the caller drops them on 0). 1 when read; 0 when the file
// is missing, or (the reason in `errore`) cannot be read or is not a model file.
int LeggiModelloDelProgetto(const std::filesystem::path& progetto, int id, cGeometria& g, cModello& m,
                            std::string* errore = nullptr);
// Loads the model of that ID from its file beside the project and makes it
// current with its geometry, freeing the previous ones, and sets the list's
// current ID; dynamic results discarded since the last save are no longer
// the model's (displacement/AccelerogrammiModello.h). 1 when loaded. 0 when
// the file is missing, or (the reason in `errore`) cannot be read or is not
// a model file: nothing then changes.
int CaricaModello(const std::filesystem::path& progetto, int id, std::string* errore = nullptr);
// The same for a model the list names, which the user makes current: when
// its file is missing or cannot be read, a message says so.
int CaricaModelloElencato(const std::filesystem::path& progetto, int id);
// After the model of a row was prepared: when the current model is not the
// listed `id` (its mechanism no longer qualifies, or its file could not be
// read), it is loaded by its ID, and the user told when it cannot be.
void ModelloElencatoCorrente(const std::filesystem::path& progetto, int id);
// Frees the current model and geometry; no file is touched. The argument is ignored.
void LiberaModelloCorrente(int = 0);
// Frees the current model, then loads the one of that ID; 1 when it loaded.
int RicaricaModello(const std::filesystem::path& progetto, int id, std::string* errore = nullptr);
// Sets the current model aside, with its geometry, its row and the list's
// current ID, while other models are made current in turn, and puts it back
// when it ends: reading the models for a report picks none of them.
class ModelloCorrenteDaParte {
public:
  ModelloCorrenteDaParte();
  ~ModelloCorrenteDaParte();
  ModelloCorrenteDaParte(const ModelloCorrenteDaParte&) = delete;
  ModelloCorrenteDaParte& operator=(const ModelloCorrenteDaParte&) = delete;

private:
  std::unique_ptr<cModello> modello_;
  std::unique_ptr<cGeometria> geometria_;
  int indice_;
  int32_t id_;
};
// Writes the current model and geometry to their .mgr beside the project,
// safely (a failed write keeps the old file). 1 when written, or when there
// is nothing to write; 0 with the reason in `errore`.
int ScriviModello(const std::filesystem::path& progetto, std::string* errore = nullptr);
