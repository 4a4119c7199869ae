#pragma once
// Faults made where the program meets the system, with no seam in its code:
// the calls that a piece of work asks of the system on the files of one
// folder are held as they are made (seccomp's notification of the calls),
// each seen with what it concerns, and each one let run, refused with an
// error of the system's own in place of running, or, in a process of its
// own, ended there with the process as a kill would, the call not made.
// Calls on anything outside the folder run untouched and unseen.
//
//   GuastiDiSistema sistema(dir.Percorso());
//   // The rename onto the list refused with an input/output error:
//   sistema.SulFilo([&] { salvato = ScriviProgetto(f); },
//                   ErroreA(Di(Tipo::Rinomina) && Verso(NomeFileElencoModelli(f)), EIO));
//   // A program killed as it asks to rename its project into place:
//   const EsitoSorvegliato e = sistema.InUnFiglio([&] { return ScriviProgetto(f); },
//                                                 UccidiA(Di(Tipo::Rinomina) && Verso(f)));
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/AltroProcesso.h"

namespace guasti {

// The kinds of call seen, each with the system calls it stands for.
enum class Tipo {
  Apertura,          // openat, open, creat, openat2
  Lettura,           // read, pread64, readv, preadv
  Scrittura,         // write, pwrite64, writev, pwritev
  Sincronizzazione,  // fsync, fdatasync, syncfs
  Rinomina,          // rename, renameat, renameat2
  Rimozione,         // unlink, unlinkat (with AT_REMOVEDIR too), rmdir
  NuovaCartella,     // mkdir, mkdirat
  Elenco,            // getdents64, getdents
  Esame,             // newfstatat, statx, fstat, stat, lstat
  Blocco,            // flock, and fcntl's record locks
  Collegamento       // link, linkat
};
const char* NomeTipo(Tipo t);

// What the harness does with a call.
struct Risposta {
  enum class Cosa { Esegui, Errore, Uccidi };
  Cosa cosa = Cosa::Esegui;
  int errore = 0;  // of `Errore`: the errno the call returns
};
inline Risposta Esegui() { return {}; }
inline Risposta Errore(int errore) { return {Risposta::Cosa::Errore, errore}; }
// Only in a child process (`InUnFiglio`).
inline Risposta Uccidi() { return {Risposta::Cosa::Uccidi, 0}; }

struct Chiamata {
  Tipo tipo = Tipo::Apertura;
  std::string nome;                    // the system call's own, "renameat2"
  std::filesystem::path percorso;      // the file it acts on; of a rename or link, the source
  std::filesystem::path destinazione;  // of a rename or link
  int flag = 0;                        // of an open, its flags (O_CREAT...)
  bool descrittore = false;            // the file named by a descriptor open on it (read, fstat), not by its path
  int indice = 0;                      // its place among the calls seen, from 0
  Risposta risposta;                   // what was done with it
};
// "rinomina /a -> /b (renameat2)", for messages.
std::string Testo(const Chiamata& c);

// Tells the calls a test picks.
using Filtro = std::function<bool(const Chiamata&)>;
Filtro Ogni();
Filtro Di(Tipo t);
// An open that makes its file if it is not there (O_CREAT).
Filtro Creazione();
// A call that names its file by its path, not by a descriptor open on it.
Filtro PerNome();
// Its file, or the destination of a rename or link, is `p`.
Filtro Su(std::filesystem::path p);
// A rename or link to `p`; any other call on `p`.
Filtro Verso(std::filesystem::path p);
// The name of its file (of the destination, for a rename or link) passes `nome`.
Filtro Nome(std::function<bool(const std::string&)> nome);
// Its file (the destination, for a rename or link) lies directly in `cartella`.
Filtro In(std::filesystem::path cartella);
Filtro operator&&(Filtro a, Filtro b);
Filtro operator||(Filtro a, Filtro b);
Filtro operator!(Filtro a);

// Decides each call seen, on the harness's own thread while the call waits.
using Regola = std::function<Risposta(const Chiamata&)>;
// The error for the `volta`-th call that `f` picks (1 the first), or for
// every one with 0.
Regola ErroreA(Filtro f, int errore, int volta = 0);
// The process killed at the `volta`-th call that `f` picks.
Regola UccidiA(Filtro f, int volta = 1);
// `azione` runs at the `volta`-th call that `f` picks (every one with 0)
// while the call waits; then the call runs.
Regola PrimaDi(Filtro f, std::function<void(const Chiamata&)> azione, int volta = 1);
// From the call after the first that `f` picks, `poi` decides (the calls it
// sees are counted from there).
Regola Dopo(Filtro f, Regola poi);
// Every call is shown to each rule in turn (an empty one is skipped); the
// first that does more than let it run decides.
Regola Insieme(std::vector<Regola> regole);

// What a child run under the harness did: its exit status (-1 when killed),
// whether the harness killed it, the message boxes it showed up to its end
// (each followed by "\n---\n") and the calls seen, the last the one it was
// killed at.
struct EsitoSorvegliato {
  bool sorvegliato = false;  // false: the system refused to hold its calls, and nothing ran
  int stato = -1;
  bool ucciso = false;
  std::string messaggi;
  std::vector<Chiamata> chiamate;
};

// Why the system will not hold a program's calls here (a kernel without
// seccomp's notification, a sandbox that refuses filters); empty when it will.
const std::string& GuastiImpossibili();

class GuastiDiSistema {
public:
  explicit GuastiDiSistema(std::filesystem::path cartella);

  // Runs `lavoro` in this process, on a thread of its own, with `regola`
  // deciding each call that it and the threads it starts make; the rest of
  // the process is left alone. False, with nothing run, where the system
  // will not hold the calls. `viste` gets every call seen.
  bool SulFilo(const std::function<void()>& lavoro, const Regola& regola = nullptr,
               std::vector<Chiamata>* viste = nullptr) const;
  // The same in a child process, on its main thread, where the harness may
  // kill it at a call; `regola` runs in the child.
  EsitoSorvegliato InUnFiglio(const std::function<int()>& lavoro, const Regola& regola = nullptr,
                              std::chrono::seconds limite = std::chrono::seconds(60)) const;
  // Every call that `lavoro`, run to its end in a child, makes: for a test
  // that then fails or kills at each in turn.
  std::vector<Chiamata> Elenca(const std::function<int()>& lavoro) const;
  // `prova`, assertions and all, in a child process on its main thread
  // (where a window's command must run, and which the harness holds for
  // good), `regola` deciding each call: what fails there fails this test,
  // as the child prints it. The boxes it shows go to what records them here.
  void ProvaNelFiglio(const std::function<void()>& prova, const Regola& regola = nullptr,
                      std::chrono::seconds limite = std::chrono::seconds(60)) const;

private:
  std::filesystem::path cartella_;
};

}  // namespace guasti
