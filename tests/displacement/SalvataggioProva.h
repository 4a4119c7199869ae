#pragma once
// Fixtures of the tests of saves and opens: two projects with lists of their
// own, the pair a project file has on disk, and a child process whose
// message boxes come back to the test.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"
#include "displacement/GuastiSalvataggio.h"
#include "displacement/Modello.h"
#include "displacement/ProgettoLavoro.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "support/CartellaTemporanea.h"
#include "support/FileImmutabile.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoCampione.h"

namespace salvataggio {

namespace fs = std::filesystem;
using Byte = std::vector<unsigned char>;

struct Coppia {
  Byte progetto, elenco;
  bool operator==(const Coppia&) const = default;
};

inline Coppia SuDisco(const fs::path& f) { return {LeggiTuttoIlFile(f), LeggiTuttoIlFile(NomeFileElencoModelli(f))}; }

// The first state: the sample project (three reinforcements), no models.
inline void ProgettoA() {
  ProgettoCorrente = campione::Crea({.risultati = false});
  ElencoModelli.Azzera();
}
// The new state: another project (five reinforcements), with a list of two models.
inline void CambiaProgetto() {
  ProgettoCorrente = campione::Crea({.rinforzi = 5, .risultati = false});
  ElencoModelli.Azzera();
  ElencoModelli.AggiungiModello(1, -1, 0);
  ElencoModelli.AggiungiModello(2, -1, 1);
}

// At the step where the new list is in, the project at `f` can no longer be
// replaced: it goes aside to `daParte` and a folder takes its place (a share,
// or another program holding the file, refuses the rename alike); `ancora`
// may stand in the way of more. `LiberaProgetto` puts it back.
inline void ProgettoInsostituibile(const fs::path& f, const fs::path& daParte,
                                   const std::function<void()>& ancora = nullptr) {
  InterrompiSalvataggio = [=](PassoSalvataggio p) {
    if (p == PassoSalvataggio::ElencoSostituito) {
      fs::rename(f, daParte);
      fs::create_directory(f);
      if (ancora) ancora();
    }
    return false;
  };
}
inline void LiberaProgetto(const fs::path& f, const fs::path& daParte) {
  InterrompiSalvataggio = nullptr;
  fs::remove(f);
  if (fs::exists(daParte)) fs::rename(daParte, f);
}

// The one journal beside the project at `f`, read.
inline Giornale GiornaleDi(const fs::path& f) {
  Giornale g;
  const std::vector<fs::path> giornali = GiornaliSalvataggio(f);
  EXPECT_EQ(giornali.size(), 1u);
  std::string errore;
  if (!giornali.empty()) {
    EXPECT_EQ(LeggiGiornale(giornali[0], f, g, &errore), LetturaGiornale::Letto) << errore;
  }
  return g;
}

// A folder to save in and the message boxes recorded; the longest wait for a
// lock and the hooks of saves and opens are put back afterwards.
class ProvaSalvataggio : public ::testing::Test {
protected:
  void SetUp() override {
    OpzioniLettura = OPZIONI_LETTURA{};
    ProgettoA();
  }
  void TearDown() override {
    AttesaMassimaBlocco = attesa;
    InterrompiSalvataggio = nullptr;
    GuastoSalvataggio = nullptr;
    GuastoImpronta = nullptr;
    DopoAperturaProgetto = nullptr;
    ChiudiLavoro();
  }
  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
  const std::chrono::milliseconds attesa = AttesaMassimaBlocco;
};

// Everything under `radice`, and `radice` itself, readable by every user
// (folders searchable too), whatever the umask the tests run under: for the
// tests where another user opens the project.
inline void LeggibileDaTutti(const fs::path& radice) {
  using P = fs::perms;
  const auto apri = [](const fs::path& f) {
    const bool cartella = fs::is_directory(fs::symlink_status(f));
    if (fs::is_symlink(fs::symlink_status(f))) return;
    fs::permissions(f, cartella ? P::owner_read | P::owner_exec | P::group_read | P::group_exec | P::others_read |
                                      P::others_exec
                                : P::owner_read | P::group_read | P::others_read,
                    fs::perm_options::add);
  };
  apri(radice);
  for (const auto& e : fs::recursive_directory_iterator(radice)) apri(e.path());
}

// What a child process did: its exit status (-1 when it was killed, or is
// still running when the test stops waiting, and is killed then) and the
// message boxes it showed, each text followed by "\n---\n".
struct EsitoFiglio {
  int stato = -1;
  std::string messaggi;
};

// Runs `lavoro` in a child process, which ends with `_exit` so that nothing of
// this process (the folder, the message recorder) is undone twice.
inline EsitoFiglio InAltroProcesso(const std::function<int()>& lavoro,
                                   std::chrono::seconds limite = std::chrono::seconds(60)) {
  int tubo[2];
  if (pipe(tubo) != 0) return {};
  const pid_t figlio = fork();
  if (figlio == 0) {
    close(tubo[0]);
    auto* messaggi = new MessaggiRegistrati;
    const int stato = lavoro();
    std::string testo;
    for (const auto& m : messaggi->mostrati) testo += m.testo + "\n---\n";
    const bool inviato = write(tubo[1], testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
    _exit(inviato ? stato : 99);
  }
  close(tubo[1]);
  EsitoFiglio esito;
  const auto fine = std::chrono::steady_clock::now() + limite;
  bool finito = figlio > 0;
  for (char b[4096]; finito;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
    pollfd p{tubo[0], POLLIN, 0};
    if (resta.count() <= 0 || poll(&p, 1, static_cast<int>(resta.count())) <= 0) {
      finito = false;
      break;
    }
    const ssize_t n = read(tubo[0], b, sizeof b);
    if (n <= 0) break;
    esito.messaggi.append(b, static_cast<size_t>(n));
  }
  close(tubo[0]);
  if (figlio <= 0) return esito;
  if (!finito) kill(figlio, SIGKILL);
  int stato = 0;
  if (waitpid(figlio, &stato, 0) == figlio && finito && WIFEXITED(stato)) esito.stato = WEXITSTATUS(stato);
  return esito;
}

}  // namespace salvataggio
