#pragma once
// Fixtures of the tests of saves and opens: two projects with lists of their
// own, the pair a project file has on disk, and a child process whose
// message boxes come back to the test.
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
#include "support/AltroProcesso.h"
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

// The child processes of support/AltroProcesso.h, by the names these tests knew.
using ::EsitoFiglio;
using ::InAltroProcesso;

}  // namespace salvataggio
