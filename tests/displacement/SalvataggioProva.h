#pragma once
// Fixtures of the tests of saves and opens: two projects with lists of their
// own, the pair a project file has on disk, and the calls to the system by
// which a test tells each step and operation of a save, to fail or kill it there.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"
#include "displacement/Modello.h"
#include "displacement/ProgettoLavoro.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "support/AltroProcesso.h"
#include "support/CartellaTemporanea.h"
#include "support/FileImmutabile.h"
#include "support/GuastiDiSistema.h"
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

// The journal of a save of the project at `f`, or the temporary it is written to.
inline guasti::Filtro DelGiornale(const fs::path& f) {
  return guasti::Nome([p = NomiSalvataggio(f).Giornale("").filename().string()](const std::string& n) {
    return n.starts_with(p) || n.starts_with("." + p);
  });
}

// Every look at the name `p` (not at a file open under it) refused with `errore`.
inline guasti::Regola EsameRifiutato(const fs::path& p, int errore = EIO) {
  using namespace guasti;
  return ErroreA(Di(Tipo::Esame) && PerNome() && Su(p), errore);
}

// The steps of a save of the project at `f`, each told by the call to the
// system that follows it: a program killed there leaves every file as the
// step left it. The steps past the journal are this save's once its journal
// is written, not those of a completion of an earlier save that precedes it.
enum class Passo {
  ElencoPronto,        // the list's temporary written: the project's temporary made
  ProgettoPronto,      // the project's temporary written: the journal's temporary made
  Giornale,            // the journal written: the rename onto the list
  ElencoSostituito,    // the new list in place: the rename onto the project
  ProgettoSostituito,  // the pair in place: the first rename or removal after it
  PortatiInPosto,      // the files brought in place, those displaced gone: the removal of the folder they waited in
  // The undo of a save that failed past its journal:
  Annullamento,   // the failure met, nothing undone yet: the call after the rename refused
  ElencoRimesso,  // the project refused its place, the old list back: the removal of the journal
  GiornaleTolto   // the journal removed, the temporaries not yet: the first removal after it
};
// `azione` decides the call that follows `passo`, while that call waits; for
// `Annullamento`, the rename refused is the one onto `rifiutato`.
inline guasti::Regola AlPasso(Passo passo, const fs::path& f, guasti::Regola azione, const fs::path& rifiutato = {}) {
  using namespace guasti;
  const Filtro rinomina = Di(Tipo::Rinomina), rimozione = Di(Tipo::Rimozione);
  const Filtro giornale = rinomina && In(CartellaDi(f)) && DelGiornale(f);
  // Calls picked one after the other: the step is past the last.
  std::vector<Filtro> tappe;
  switch (passo) {
    case Passo::ElencoPronto:
      tappe = {Creazione() && Nome([f](const std::string& n) { return TemporaneoDi(n, f); })};
      break;
    case Passo::ProgettoPronto: tappe = {Creazione() && DelGiornale(f)}; break;
    case Passo::Giornale: tappe = {giornale, rinomina && Verso(NomeFileElencoModelli(f))}; break;
    case Passo::ElencoSostituito: tappe = {giornale, rinomina && Verso(f)}; break;
    case Passo::ProgettoSostituito: tappe = {giornale, rinomina && Verso(f), rinomina || rimozione}; break;
    case Passo::PortatiInPosto: tappe = {giornale, rimozione && Su(NomiSalvataggio(f).portati)}; break;
    case Passo::Annullamento: tappe = {giornale, rinomina && Verso(rifiutato), Ogni()}; break;
    case Passo::ElencoRimesso: tappe = {giornale, rimozione && DelGiornale(f)}; break;
    case Passo::GiornaleTolto: tappe = {giornale, rimozione && DelGiornale(f), rimozione}; break;
  }
  auto fatte = std::make_shared<size_t>(0);
  return [=](const Chiamata& c) {
    if (*fatte < tappe.size() && tappe[*fatte](c) && ++*fatte == tappe.size()) return azione(c);
    return Esegui();
  };
}
// A kill at the call that follows `passo`.
inline guasti::Regola UccisoDopo(Passo passo, const fs::path& f, const fs::path& rifiutato = {}) {
  return AlPasso(passo, f, [](const guasti::Chiamata&) { return guasti::Uccidi(); }, rifiutato);
}

// At the step where the new list is in, the project at `f` can no longer be
// replaced: it goes aside to `daParte` and a folder takes its place (a share,
// or another program holding the file, refuses the rename alike); `ancora`
// may stand in the way of more. `LiberaProgetto` puts it back.
inline guasti::Regola ProgettoInsostituibile(const fs::path& f, const fs::path& daParte,
                                             const std::function<void()>& ancora = nullptr) {
  return AlPasso(Passo::ElencoSostituito, f, [=](const guasti::Chiamata&) {
    fs::rename(f, daParte);
    fs::create_directory(f);
    if (ancora) ancora();
    return guasti::Esegui();
  });
}
// Between the two reads of each open of the project at `f`, the project file
// opened and its list not yet looked at, `azione` runs while the open waits:
// another program may save there.
inline guasti::Regola TraLeDueLetture(const fs::path& f, std::function<void()> azione) {
  auto aperto = std::make_shared<bool>(false);
  const fs::path elenco = NomeFileElencoModelli(f);
  return [=](const guasti::Chiamata& c) {
    if (c.tipo == guasti::Tipo::Apertura && c.percorso == f) {
      *aperto = true;
    } else if (*aperto && c.tipo == guasti::Tipo::Esame && c.percorso == elenco) {
      *aperto = false;
      azione();
    }
    return guasti::Esegui();
  };
}
inline void LiberaProgetto(const fs::path& f, const fs::path& daParte) {
  fs::remove(f);
  if (fs::exists(daParte)) fs::rename(daParte, f);
}

// The operations of a save of the project at `f`, and of a completion, each
// told by the call to the system it makes.
enum class Operazione {
  ScritturaElenco,           // a write to the list's temporary
  ScritturaProgetto,         // a write to the project's temporary
  ScritturaGiornale,         // a write to the journal's temporary
  RinominaElenco,            // the rename onto the list
  RinominaProgetto,          // the rename onto the project
  RimozioneSostituito,       // the removal of a file of the folder (not a file of work)
  RipristinoElenco,          // a write to the list's temporary once the project refused its place
  RimozioneGiornale,         // the removal of the journal
  SincronizzaGiornaleTolto,  // the flush of the folder once the journal is gone
  LetturaCartella,           // a listing of the project's folder
  LetturaGiornale            // a read of the journal
};
// `operazione` refused by the system with `errore`, each time it is asked.
inline guasti::Regola GuastoA(Operazione operazione, const fs::path& f, int errore = EIO) {
  using namespace guasti;
  const fs::path elenco = NomeFileElencoModelli(f), cartella = CartellaDi(f);
  const Filtro scrittura = Di(Tipo::Scrittura), rimozione = Di(Tipo::Rimozione);
  const Filtro temporaneoElenco = Nome([elenco](const std::string& n) { return TemporaneoDi(n, elenco); });
  switch (operazione) {
    case Operazione::ScritturaElenco: return ErroreA(scrittura && temporaneoElenco, errore);
    case Operazione::ScritturaProgetto:
      return ErroreA(scrittura && Nome([f](const std::string& n) { return TemporaneoDi(n, f); }), errore);
    case Operazione::ScritturaGiornale: return ErroreA(scrittura && DelGiornale(f), errore);
    case Operazione::RinominaElenco: return ErroreA(Di(Tipo::Rinomina) && Verso(elenco), errore);
    case Operazione::RinominaProgetto: return ErroreA(Di(Tipo::Rinomina) && Verso(f), errore);
    case Operazione::RimozioneSostituito:
      return ErroreA(rimozione && In(cartella) && Nome([](const std::string& n) { return !n.starts_with("."); }),
                     errore);
    case Operazione::RipristinoElenco:
      return Dopo(Di(Tipo::Rinomina) && Verso(f), ErroreA(scrittura && temporaneoElenco, errore));
    case Operazione::RimozioneGiornale: return ErroreA(rimozione && DelGiornale(f), errore);
    case Operazione::SincronizzaGiornaleTolto:
      return Dopo(rimozione && DelGiornale(f), ErroreA(Di(Tipo::Sincronizzazione) && Su(cartella), errore, 1));
    case Operazione::LetturaCartella: return ErroreA(Di(Tipo::Elenco) && Su(cartella), errore);
    case Operazione::LetturaGiornale: return ErroreA(Di(Tipo::Lettura) && DelGiornale(f), errore);
  }
  return nullptr;
}

// The one journal beside the project at `f`, read.
inline Giornale GiornaleDi(const fs::path& f) {
  Giornale g;
  const std::vector<fs::path> giornali = GiornaliSalvataggio(f);
  EXPECT_EQ(giornali.size(), 1u);
  std::string errore;
  if (!giornali.empty()) {
    EXPECT_EQ(LeggiGiornale(giornali[0], NomiSalvataggio(f), g, &errore), LetturaGiornale::Letto) << errore;
  }
  return g;
}

// A folder to save in, the message boxes recorded, and the calls of a save
// held in it; the longest wait for a lock is put back afterwards.
class ProvaSalvataggio : public ::testing::Test {
protected:
  void SetUp() override {
    OpzioniLettura = OPZIONI_LETTURA{};
    ProgettoA();
  }
  void TearDown() override {
    AttesaMassimaBlocco = attesa;
    ChiudiLavoro();
  }
  // The tests that hold a save's calls first see that the system lets them.
  static bool SenzaGuasti() { return !guasti::GuastiImpossibili().empty(); }
  CartellaTemporanea dir;
  guasti::GuastiDiSistema sistema{dir.Percorso()};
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
