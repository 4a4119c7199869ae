/*
 * Keeps the name of the help file and the installed viewer in two variables shared by the whole
 * process, and joins them when help is asked for. ApriHelp looks the name up again with Trova at
 * each call, so a name or viewer set later takes effect at the next one.
 */
#include "platform/Help.h"

#include <system_error>

#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

std::string fileHelp;
VisualizzatoreHelp* visualizzatore = nullptr;

fs::path CartellaProgramma() {
  std::error_code ec;
  const fs::path eseguibile = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : eseguibile.parent_path();
}

// The file as named when absolute; else the first of the program's folder and
// the current folder that holds it. Empty when there is none.
fs::path Trova(const std::string& nome) {
  const fs::path p(nome);
  std::error_code ec;
  if (p.is_absolute()) return fs::is_regular_file(p, ec) ? p : fs::path();
  for (const fs::path& cartella : {CartellaProgramma(), fs::current_path(ec)}) {
    // Joined to an empty folder, the name would stay relative and be looked up in the current
    // folder out of turn.
    if (cartella.empty()) continue;
    const fs::path candidato = cartella / p;
    if (fs::is_regular_file(candidato, ec)) return candidato;
  }
  return {};
}

}  // namespace

VisualizzatoreHelp* ImpostaVisualizzatoreHelp(VisualizzatoreHelp* v) {
  VisualizzatoreHelp* precedente = visualizzatore;
  // The pointer is not owned: a viewer must outlive its installation.
  visualizzatore = v;
  return precedente;
}

void ImpostaFileHelp(const std::string& nome) { fileHelp = nome; }

const std::string& FileHelp() { return fileHelp; }

void ApriHelp(int contesto) {
  if (fileHelp.empty()) {
    Messaggio("Il file della guida non è stato indicato.");
    return;
  }
  const fs::path file = Trova(fileHelp);
  if (file.empty()) {
    Messaggio("Il file della guida \"" + fileHelp + "\" non è stato trovato.");
    return;
  }
  if (!visualizzatore || !visualizzatore->Apri(file, HH_HELP_CONTEXT, contesto))
    Messaggio("Impossibile aprire il file della guida \"" + file.string() + "\".");
}
