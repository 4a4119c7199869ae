#pragma once
// The File commands that replace, read and write the open project: New, Open,
// a recent file, Save, Save as, and the question before the program closes.
// The project is read and written only through the model's reader and writer;
// what the commands need of the main window (file choosers, closing its
// windows, showing the project) comes through FinestraProgetto, so the rules
// run and are tested without a screen.
#include <filesystem>
#include <optional>

#include "app/FileRecenti.h"
#include "displacement/Salvataggio.h"

class FinestraProgetto {
public:
  virtual ~FinestraProgetto() = default;
  // The file chooser; nothing when cancelled.
  virtual std::optional<std::filesystem::path> ScegliFileDaAprire() = 0;
  virtual std::optional<std::filesystem::path> ScegliFileDaSalvare() = 0;
  // The chooser of a converted text file of the earlier program.
  virtual std::optional<std::filesystem::path> ScegliFileTesto() { return std::nullopt; }
  // Closes the windows that show project data or results.
  virtual void ChiudiFinestreDati() = 0;
  // The building code, the structure type or the whole project changed:
  // panels, menus by structure type.
  virtual void TipologiaCambiata() = 0;
  // The caption or the recent-file list changed.
  virtual void FileCambiato() = 0;
  // A project was read: the windows an open shows.
  virtual void ProgettoLetto() = 0;
};

class ComandiProgetto {
public:
  explicit ComandiProgetto(FinestraProgetto& finestra) : finestra_(finestra) {}

  // The new project the program starts with, which has nothing to save.
  void Avvio();
  void Nuovo();
  // "Apri" and a recent entry: a project file that is not there is opened
  // when an interrupted save of it waits beside it (the open completes it);
  // otherwise the user is told, and the open project stays.
  void Apri();
  // The recent entry at `indice` (0 the newest).
  void ApriRecente(int indice);
  // True when the project was written.
  bool Salva();
  bool SalvaConNome();
  // Saves into the folder named after `scelto` (the path without its last
  // extension); with `copia` 1 the files of the old project's folder come
  // along, its models and their results under the new project's name
  // (displacement/Salvataggio.h). True when written.
  bool SalvaLavoroInCartella(const std::filesystem::path& scelto, int copia);
  // Reads NomeFileProgetto; true when read.
  bool ApriLavoro();
  // "Importa file txt ZEF 11": the converted text replaces the open project
  // only when it was read whole, and is saved at once as <name>/<name>.vlm
  // beside the text. True when imported (even when the save was refused:
  // the project then stays modified in memory).
  bool ImportaTesto();
  // Whether the program may close: a project with nothing to save asks to
  // quit, one that "Salva" would write differently offers to save first and
  // closes only once it was saved.
  bool PuoChiudere();

  const ElencoFileRecenti& Recenti() const { return recenti_; }

private:
  // Saves as `file` in the folder `nuova`, after the question when the folder
  // is there. Not saved: the project's path and folder are as before, and so
  // are the folders (one made for the save is removed); the user was told
  // why. Half done: the project is the new one, not yet saved, and the next
  // "Salva" completes it, as the user was told. The open project's own file
  // is saved as "Salva" saves it: nothing brought, nothing of its folder gone.
  EsitoSalvataggio SalvaIn(const std::filesystem::path& nuova, const std::filesystem::path& file, int copia);
  // The outcome of a save, the same for every save: the project's file and
  // state follow it, then its messages are shown.
  EsitoSalvataggio Concludi(const RisultatoSalvataggio& r);
  // The question before the project is replaced, asked only when "Salva"
  // would write other bytes than the last open or save; true to go on (also
  // after a "Yes" only when the save happened).
  bool DomandaSalvataggio();
  // The question itself, Yes/No/Cancel.
  bool ChiediSalvataggio();
  void FileScritto();
  // False, after a message, when `file` is missing and no save of it waits.
  static bool DaAprire(const std::filesystem::path& file);

  FinestraProgetto& finestra_;
  ElencoFileRecenti recenti_;
};
