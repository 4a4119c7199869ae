#pragma once
// The one displacement model in memory, shared by every model window and view,
// and the one-shot requests that the model windows leave for the main window.
#include <filesystem>
#include <memory>

class cModello;
class cGeometria;

// Null when no model is current. Whoever replaces them frees the old ones.
extern std::unique_ptr<cModello> ModelloCorrente;
extern std::unique_ptr<cGeometria> GeometriaCorrente;
// Row of the current model as chosen in the model windows; -1 none.
extern int IndiceModelloCorrente;
// Refresh the model windows after another model became current.
extern int FlagModelloCambiato;
// Discard the models.
extern int FlagAzzeraModelli;

// Loads the model of that ID from its file beside the project and makes it
// current, setting the list's current ID; 1 when loaded. 0, with nothing
// changed, when the file is missing or cannot be read. The models' own file
// records are not readable yet, so at present a model file is never loaded.
int CaricaModello(const std::filesystem::path& progetto, int id);
// Frees the current model and geometry; no file is touched. The argument is ignored.
void LiberaModelloCorrente(int = 0);
