#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/FileScartati.h"
#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "support/CartellaTemporanea.h"
#include "support/GuastiDiSistema.h"
#include "support/MessaggiRegistrati.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace salvataggio;
using namespace guasti;

// Which state the open project came from: the project and the list each say it.
bool ProgettoCambiato() { return ProgettoCorrente.terraArmata.rinforzi.size() == 5; }
bool ElencoCambiato() { return ElencoModelli.Chiavi.Numero() == 2; }
// The list of the new state alone.
void CambiaElenco() {
  ElencoModelli.Azzera();
  ElencoModelli.AggiungiModello(1, -1, 0);
  ElencoModelli.AggiungiModello(2, -1, 1);
}

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

constexpr const char* SalvataggioAltrui = "Il progetto è in corso di salvataggio da parte di un altro programma";

class SalvataggioCoppia : public ProvaSalvataggio {
protected:
  void SetUp() override {
    ProvaSalvataggio::SetUp();
    ASSERT_EQ(ScriviProgetto(f), 1);
    vecchia = SuDisco(f);
  }
  const fs::path f = dir / "Muro.vlm";
  Coppia vecchia;  // the pair of the first state, on disk at the start

  // The files of the folder whose names start with a dot: temporaries, journals.
  std::vector<std::string> Nascosti() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dir.Percorso()))
      if (e.path().filename().string().starts_with(".")) v.push_back(e.path().filename().string());
    return v;
  }
  // At the step where the new list is in, the project can no longer be
  // replaced: it goes aside and a folder takes its place (a share, or another
  // program holding the file, refuses the rename alike). `Libera` puts it back.
  Regola ProgettoInsostituibile(const std::function<void()>& ancora = nullptr) {
    return salvataggio::ProgettoInsostituibile(f, dir / "Muro.da-parte", ancora);
  }
  void Libera() { LiberaProgetto(f, dir / "Muro.da-parte"); }
  // The save of the new state with its calls to the system held, `regola` deciding each.
  int ScriviCon(const Regola& regola) {
    int scritto = -1;
    EXPECT_TRUE(sistema.SulFilo([&] { scritto = ScriviProgetto(f); }, regola));
    return scritto;
  }
  // A save of the new state stopped past its journal, as one still running
  // leaves the folder: a program killed there.
  void SalvataggioOltreIlGiornale() {
    CambiaProgetto();
    ASSERT_TRUE(sistema.InUnFiglio([&] { return ScriviProgetto(f); }, UccisoDopo(Passo::Giornale, f)).ucciso);
  }
};

// One program saves the two states in turn while another opens the project
// again and again: every open gets one save's project with the same save's list.
TEST_F(SalvataggioCoppia, AperturaDuranteISalvataggiLeggeUnaCoppia) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  AttesaMassimaBlocco = std::chrono::minutes(1);
  // Large projects, that take an open a while to read.
  constexpr int rinforzi = 4000;
  const auto nelloStato = [&](bool cambiato) {
    ProgettoCorrente = campione::Crea({.rinforzi = rinforzi + cambiato, .risultati = false});
    ElencoModelli.Azzera();
    if (cambiato) ElencoModelli.AggiungiModello(1, -1, 0);
  };
  const auto progettoCambiato = [&] { return ProgettoCorrente.terraArmata.rinforzi.size() == rinforzi + 1; };
  const auto elencoCambiato = [] { return ElencoModelli.Chiavi.Numero() == 1; };
  nelloStato(false);
  ASSERT_EQ(ScriviProgetto(f), 1);
  // The saves done so far, counted by the program that saves.
  auto* salvati = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(salvati, MAP_FAILED);
  new (salvati) std::atomic<int>(0);
  int basta[2];
  ASSERT_EQ(pipe(basta), 0);
  const pid_t salvatore = fork();
  if (salvatore == 0) {
    close(basta[1]);
    int falliti = 0;
    pollfd p{basta[0], POLLIN, 0};
    for (int i = 1; poll(&p, 1, 0) == 0; ++i) {
      nelloStato(i % 2);
      falliti += ScriviProgetto(f) != 1;
      ++*salvati;
    }
    _exit(falliti == 0 && messaggi.mostrati.empty() ? 0 : 1);
  }
  ASSERT_GT(salvatore, 0);
  close(basta[0]);
  // The reads of an open are microseconds apart: between them the open waits
  // a while for a save to end, which only the lock keeps from happening.
  const auto attendi = [&] {
    const int prima = *salvati;
    const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (*salvati == prima && std::chrono::steady_clock::now() < fine)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  };
  // Opens all through enough saves to meet many of them midway.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int aperture = 0, nonLette = 0, mescolate = 0, cambiate = 0;
  while (*salvati < 60 && std::chrono::steady_clock::now() < limite) {
    ++aperture;
    int letto = -1;
    EXPECT_TRUE(sistema.SulFilo([&] { letto = LeggiProgetto(f); }, TraLeDueLetture(f, attendi)));
    nonLette += letto != 1;
    mescolate += progettoCambiato() != elencoCambiato();
    cambiate += progettoCambiato();
  }
  close(basta[1]);
  int stato = 0;
  ASSERT_EQ(waitpid(salvatore, &stato, 0), salvatore);
  munmap(salvati, sizeof(std::atomic<int>));
  EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the other program's saves failed";
  EXPECT_EQ(nonLette, 0);
  EXPECT_EQ(mescolate, 0) << "in " << aperture << " opens";
  // The opens did meet the saves: both states were read.
  EXPECT_GT(cambiate, 0);
  EXPECT_LT(cambiate, aperture);
  for (const auto& m : messaggi.mostrati) ADD_FAILURE() << m.testo;
}

// The project refuses its place once the new list is in: the old list goes
// back, and the old pair stands whole, as the message says; with no list
// before, none is left.
TEST_F(SalvataggioCoppia, ProgettoInsostituibileRimetteLElencoDiPrima) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  for (const bool conElenco : {true, false}) {
    SCOPED_TRACE(conElenco ? "con l'elenco di prima" : "senza elenco");
    if (!conElenco) fs::remove(NomeFileElencoModelli(f));
    const Coppia prima = SuDisco(f);
    CambiaProgetto();
    messaggi.mostrati.clear();
    EXPECT_EQ(ScriviCon(ProgettoInsostituibile()), 0);
    Libera();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string& testo = messaggi.mostrati[0].testo;
    EXPECT_TRUE(Contiene(testo, "mpossibile scrivere il file " + f.string() + ": ") && Contiene(testo, "cartella"))
        << testo;
    EXPECT_TRUE(Contiene(testo, "Il progetto non è stato salvato.")) << testo;
    EXPECT_EQ(SuDisco(f), prima);
    EXPECT_EQ(fs::exists(NomeFileElencoModelli(f)), conElenco);
    EXPECT_EQ(Nascosti(), std::vector<std::string>{});
    ASSERT_EQ(LeggiProgetto(f), 1);
    EXPECT_FALSE(ProgettoCambiato() || ElencoCambiato());
  }
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

// Nor can the new list go back: the journal stays. While the project cannot
// be replaced, an open and a save say why and leave everything as it is; the
// first open after completes the save.
TEST_F(SalvataggioCoppia, SalvataggioAMetaCompletatoQuandoSiPuo) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  fs::path temporaneoElenco;
  CambiaProgetto();
  ASSERT_EQ(ScriviCon(ProgettoInsostituibile([&] {
              temporaneoElenco = dir / GiornaleDi(f).temporaneoElenco;
              fs::create_directory(temporaneoElenco);
            })),
            0);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_TRUE(Contiene(messaggi.mostrati[0].testo, "Il salvataggio in " + f.string() + " è rimasto a metà"))
      << messaggi.mostrati[0].testo;
  const std::vector<fs::path> giornali = GiornaliSalvataggio(f);
  ASSERT_EQ(giornali.size(), 1u);
  const Byte nuovoElenco = LeggiTuttoIlFile(NomeFileElencoModelli(f));

  const struct {
    const char* caso;
    std::function<int()> lavoro;
    const char* esito;
  } casi[] = {
      {"apertura", [&] { return LeggiProgetto(f); }, "Progetto non letto."},
      {"salvataggio", [&] { return ScriviProgetto(f); }, "Il progetto non è stato salvato."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    ProgettoA();
    messaggi.mostrati.clear();
    EXPECT_EQ(c.lavoro(), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string& testo = messaggi.mostrati[0].testo;
    EXPECT_TRUE(Contiene(testo, "Impossibile completare il salvataggio interrotto del progetto " + f.string()))
        << testo;
    EXPECT_TRUE(Contiene(testo, "mpossibile scrivere il file " + f.string() + ": ") && Contiene(testo, "cartella"))
        << testo;
    EXPECT_TRUE(Contiene(testo, c.esito)) << testo;
    EXPECT_FALSE(ProgettoCambiato() || ElencoCambiato());
    EXPECT_EQ(GiornaliSalvataggio(f), giornali);
    EXPECT_EQ(LeggiTuttoIlFile(NomeFileElencoModelli(f)), nuovoElenco);
  }

  fs::remove(f);
  fs::remove(temporaneoElenco);
  messaggi.mostrati.clear();
  ASSERT_EQ(LeggiProgetto(f), 1);
  EXPECT_TRUE(ProgettoCambiato() && ElencoCambiato());
  EXPECT_TRUE(GiornaliSalvataggio(f).empty());
  EXPECT_EQ(Nascosti(), std::vector<std::string>{});
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Nobody can take the lock here (a folder where its file goes), and another
// program that can saves between the open's two reads: the open reads the
// pair again and gets one save's; when a save meets every read, it says so
// and reads nothing.
TEST_F(SalvataggioCoppia, AperturaSenzaBloccoRileggeDopoUnSalvataggio) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const fs::path blocco = NomiSalvataggio(f).blocco;
  for (const bool sempre : {false, true}) {
    SCOPED_TRACE(sempre ? "un salvataggio a ogni lettura" : "un salvataggio");
    ProgettoA();
    ASSERT_EQ(ScriviProgetto(f), 1);
    fs::create_directory(blocco);
    int salvataggi = 0;
    const auto salva = [&] {
      if (!sempre && salvataggi > 0) return;
      // The other program's lock is free for the moment of its save.
      fs::remove(blocco);
      const bool cambiato = salvataggi++ % 2 == 0;
      EXPECT_EQ(InAltroProcesso([&] {
                  if (cambiato) CambiaProgetto();
                  return ScriviProgetto(f);
                }).stato,
                1);
      fs::create_directory(blocco);
    };
    messaggi.mostrati.clear();
    int letto = -1;
    EXPECT_TRUE(sistema.SulFilo([&] { letto = LeggiProgetto(f); }, TraLeDueLetture(f, salva)));
    fs::remove(blocco);
    if (!sempre) {
      EXPECT_EQ(letto, 1);
      EXPECT_TRUE(ProgettoCambiato() && ElencoCambiato());
      EXPECT_TRUE(messaggi.mostrati.empty());
    } else {
      EXPECT_EQ(letto, 0);
      EXPECT_GT(salvataggi, 2);
      ASSERT_EQ(messaggi.mostrati.size(), 1u);
      const std::string& testo = messaggi.mostrati[0].testo;
      EXPECT_TRUE(Contiene(testo, "Impossibile leggere il progetto " + f.string())) << testo;
      EXPECT_TRUE(Contiene(testo, "Impossibile bloccare il file " + blocco.string())) << testo;
      EXPECT_TRUE(Contiene(testo, "Progetto non letto.")) << testo;
      EXPECT_FALSE(ProgettoCambiato() || ElencoCambiato());
    }
  }
}

// Another program's save still running, past its journal: an open says that
// the project is being saved, not that a save was interrupted.
TEST_F(SalvataggioCoppia, AperturaDuranteUnSalvataggioLoDice) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  ASSERT_NO_FATAL_FAILURE(SalvataggioOltreIlGiornale());
  BloccoFile tenuto(NomiSalvataggio(f).blocco);
  ASSERT_TRUE(tenuto.Preso());
  const EsitoFiglio esito = InAltroProcesso(
      [&] {
        AttesaMassimaBlocco = std::chrono::milliseconds(100);
        return LeggiProgetto(f);
      },
      std::chrono::seconds(20));
  EXPECT_EQ(esito.stato, 0);
  EXPECT_TRUE(Contiene(esito.messaggi, SalvataggioAltrui)) << esito.messaggi;
  EXPECT_FALSE(Contiene(esito.messaggi, "interrotto")) << esito.messaggi;
  EXPECT_EQ(SuDisco(f), vecchia);
}

// The pair is saved but the current model's file cannot be written (a folder
// in its place): the save says which file was not written.
TEST_F(SalvataggioCoppia, ModelloCorrenteNonScrittoDetto) {
  CambiaProgetto();
  ModelloCorrente = std::make_unique<cModello>();
  ModelloCorrente->ID = 1;
  GeometriaCorrente = std::make_unique<cGeometria>();
  const fs::path modello = NomeFileModello(f, 1);
  fs::create_directory(modello);
  EXPECT_EQ(ScriviProgetto(f), 1);
  LiberaModelloCorrente();
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  const std::string& testo = messaggi.mostrati[0].testo;
  EXPECT_TRUE(Contiene(testo, "Il progetto è stato salvato, ma non il modello numerico corrente")) << testo;
  EXPECT_TRUE(Contiene(testo, "Impossibile scrivere il file " + modello.string())) << testo;
  ASSERT_EQ(LeggiProgetto(f), 1);
  EXPECT_TRUE(ProgettoCambiato() && ElencoCambiato());
}

// Results that no longer match the data are dropped with a notice, and the
// current model is written: by the time any message shows, every file of the
// save is written and its lock let go, so that another program's save never
// meets this one's files midway.
TEST_F(SalvataggioCoppia, IMessaggiDopoTuttiIFileABloccoLasciato) {
  struct Controllo final : GestoreMessaggi {
    explicit Controllo(fs::path f) : f_(std::move(f)) { precedente_ = ImpostaGestoreMessaggi(this); }
    ~Controllo() override { ImpostaGestoreMessaggi(precedente_); }
    int Mostra(const std::string& testo, int flags, const std::string&) override {
      mostrati.push_back(testo);
      modelloScritto.push_back(fs::exists(NomeFileModello(f_, 1)));
      bloccoLibero.push_back(BloccoFile(NomiSalvataggio(f_).blocco).Preso());
      return RispostaPredefinita(flags);
    }
    fs::path f_;
    GestoreMessaggi* precedente_ = nullptr;
    std::vector<std::string> mostrati;
    std::vector<bool> modelloScritto, bloccoLibero;
  };
  AttesaMassimaBlocco = std::chrono::milliseconds(0);
  ProgettoCorrente = campione::Crea();
  CombinazioniCalcolo.push_back(CombinazioniCalcolo.front());
  CambiaElenco();
  ModelloCorrente = std::make_unique<cModello>();
  ModelloCorrente->ID = 1;
  GeometriaCorrente = std::make_unique<cGeometria>();
  Controllo controllo(f);
  EXPECT_EQ(ScriviProgetto(f), 1);
  LiberaModelloCorrente();
  ASSERT_EQ(controllo.mostrati.size(), 1u);
  EXPECT_TRUE(Contiene(controllo.mostrati[0], "I risultati dell'analisi non corrispondono più ai dati"))
      << controllo.mostrati[0];
  EXPECT_TRUE(controllo.modelloScritto[0]);
  EXPECT_TRUE(controllo.bloccoLibero[0]);
}

// The side files of a save are written under its lock: at the moment the
// system removes each file of a discarded model and puts the current model's
// file in place, another program cannot take the lock, and the discarded
// files are gone before the model is written; by the time the first message
// shows, all of it is done and the lock is free.
TEST_F(SalvataggioCoppia, FileAccessoriScrittiABloccoTenuto) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  // Results that no longer match the data: the save ends with a notice.
  ProgettoCorrente = campione::Crea();
  CombinazioniCalcolo.push_back(CombinazioniCalcolo.front());
  CambiaElenco();
  const std::vector<fs::path> scartati = {NomeFileModello(f, 7), NomeFileRisultati(f, 7, 0)};
  for (const fs::path& s : scartati) ScriviTesto(s, "modello scartato");
  ScartaModello(7);
  ModelloCorrente = std::make_unique<cModello>();
  ModelloCorrente->ID = 1;
  GeometriaCorrente = std::make_unique<cGeometria>();
  const fs::path modello = NomeFileModello(f, 1);
  const auto stato = [&] {
    // Tried by another program that does not wait.
    const int libero = InAltroProcesso([&] {
                         AttesaMassimaBlocco = std::chrono::milliseconds(0);
                         const BloccoFile b(NomiSalvataggio(f).blocco);
                         return b.Preso() ? 1 : b.Stato() == BloccoFile::Esito::Occupato ? 0 : 2;
                       }).stato;
    std::string t = libero == 0 ? "blocco tenuto" : libero == 1 ? "blocco libero" : "blocco non provato";
    t += fs::exists(scartati[0]) || fs::exists(scartati[1]) ? ", scartati presenti" : ", scartati eliminati";
    return t + (fs::exists(modello) ? ", modello scritto" : ", modello non scritto");
  };
  struct Registro final : GestoreMessaggi {
    explicit Registro(std::function<std::string()> stato) : stato_(std::move(stato)) {
      precedente_ = ImpostaGestoreMessaggi(this);
    }
    ~Registro() override { ImpostaGestoreMessaggi(precedente_); }
    int Mostra(const std::string&, int flags, const std::string&) override {
      if (visti.empty()) visti.push_back("primo messaggio: " + stato_());
      return RispostaPredefinita(flags);
    }
    std::function<std::string()> stato_;
    GestoreMessaggi* precedente_ = nullptr;
    std::vector<std::string> visti;
  };
  // The save in a program of its own, each rename (by the name the file
  // takes) and each removal held until it is seen.
  std::mutex m;
  std::vector<std::string> righe;
  const auto osserva = [&](const Chiamata& c) {
    const fs::path p = c.destinazione.empty() ? c.percorso : c.destinazione;
    const bool scartato = std::find(scartati.begin(), scartati.end(), p) != scartati.end();
    if (!scartato && p != modello) return;
    const std::string riga = (scartato ? "eliminato " : "scritto ") + p.filename().string() + ": " + stato();
    const std::lock_guard<std::mutex> g(m);
    righe.push_back(riga);
  };
  const EsitoSorvegliato esito = sistema.InUnFiglio(
      [&] {
        std::vector<std::string> messaggio;
        int salvato = -1;
        {
          Registro registro(stato);
          salvato = ScriviProgetto(f);
          messaggio = registro.visti;
        }
        const std::lock_guard<std::mutex> g(m);
        for (const std::string& v : righe) Messaggio(v);
        for (const std::string& v : messaggio) Messaggio(v);
        return salvato;
      },
      PrimaDi(Di(Tipo::Rinomina) || Di(Tipo::Rimozione), osserva, 0));
  EXPECT_EQ(esito.stato, 1);
  std::vector<std::string> visti;
  for (size_t i = 0, fine; (fine = esito.messaggi.find("\n---\n", i)) != std::string::npos; i = fine + 5)
    visti.push_back(esito.messaggi.substr(i, fine - i));
  std::vector<std::string> attesi = {
      "eliminato " + scartati[0].filename().string() + ": blocco tenuto, scartati presenti, modello non scritto",
      "eliminato " + scartati[1].filename().string() + ": blocco tenuto, scartati presenti, modello non scritto",
      "scritto " + modello.filename().string() + ": blocco tenuto, scartati eliminati, modello non scritto",
      "primo messaggio: blocco libero, scartati eliminati, modello scritto",
  };
  // Which discarded file goes first is not the point.
  std::sort(visti.begin(), visti.end());
  std::sort(attesi.begin(), attesi.end());
  EXPECT_EQ(visti, attesi) << esito.messaggi;
}

// Another program stopped while it held the lock: a save and an open wait a
// while, then say so and leave the files as they are.
TEST_F(SalvataggioCoppia, BloccoTenutoDaUnProgrammaFermo) {
  BloccoFile tenuto(NomiSalvataggio(f).blocco);
  ASSERT_TRUE(tenuto.Preso());
  const struct {
    const char* caso;
    std::function<int()> lavoro;
    const char* esito;
  } casi[] = {
      {"salvataggio",
       [&] {
         CambiaProgetto();
         return ScriviProgetto(f);
       },
       "Il progetto non è stato salvato."},
      {"apertura", [&] { return LeggiProgetto(f); }, "Progetto non letto."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const EsitoFiglio esito = InAltroProcesso(
        [&] {
          AttesaMassimaBlocco = std::chrono::milliseconds(100);
          return c.lavoro();
        },
        std::chrono::seconds(20));
    EXPECT_EQ(esito.stato, 0) << "still waiting after 20 s, or done";
    EXPECT_TRUE(Contiene(esito.messaggi, SalvataggioAltrui)) << esito.messaggi;
    EXPECT_TRUE(Contiene(esito.messaggi, c.esito)) << esito.messaggi;
    EXPECT_EQ(SuDisco(f), vecchia);
  }
  for (const auto& e : fs::directory_iterator(dir.Percorso()))
    EXPECT_TRUE(e.path() == f || e.path() == NomeFileElencoModelli(f) || e.path() == NomiSalvataggio(f).blocco)
        << e.path();
}

// Two users of one folder: the lock holds between them whoever made its file.
TEST_F(SalvataggioCoppia, DueUtentiDellaStessaCartella) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const auto altroUtente = [] { return setgid(65534) == 0 && setuid(65534) == 0; };
  if (InAltroProcesso([&] { return altroUtente() ? 0 : 1; }).stato != 0)
    GTEST_SKIP() << "this machine refuses to switch to user 65534";
  fs::permissions(dir.Percorso(), fs::perms::all);
  // Runs `lavoro` as the other user, who waits little for a lock.
  const auto daAltroUtente = [&](const std::function<int()>& lavoro) {
    return InAltroProcesso(
        [&] {
          if (!altroUtente()) return 98;
          AttesaMassimaBlocco = std::chrono::milliseconds(100);
          return lavoro();
        },
        std::chrono::seconds(20));
  };

  {
    SCOPED_TRACE("a save of this user in progress, after its journal");
    ASSERT_NO_FATAL_FAILURE(SalvataggioOltreIlGiornale());
    BloccoFile tenuto(NomiSalvataggio(f).blocco);
    ASSERT_TRUE(tenuto.Preso());
    const std::vector<fs::path> giornali = GiornaliSalvataggio(f);
    ASSERT_EQ(giornali.size(), 1u);
    for (const auto& lavoro : std::initializer_list<std::function<int()>>{
             [&] { return ScriviProgetto(f); },
             [&] { return CompletaSalvataggioInterrotto(f) ? 1 : 0; },
             [&] { return LeggiProgetto(f); },
         }) {
      const EsitoFiglio esito = daAltroUtente(lavoro);
      EXPECT_EQ(esito.stato, 0);
      EXPECT_TRUE(Contiene(esito.messaggi, SalvataggioAltrui)) << esito.messaggi;
      EXPECT_EQ(SuDisco(f), vecchia);
      EXPECT_EQ(GiornaliSalvataggio(f), giornali);
    }
    tenuto.Rilascia();
    ASSERT_EQ(LeggiProgetto(f), 1);
    EXPECT_TRUE(ProgettoCambiato() && ElencoCambiato());
  }
  {
    SCOPED_TRACE("the lock file of a killed save of this user");
    // Made as a save makes it, whatever the umask of the tests.
    ASSERT_EQ(InAltroProcesso([&] {
                new BloccoFile(NomiSalvataggio(f).blocco);
                return 0;
              }).stato,
              0);
    ASSERT_TRUE(fs::exists(NomiSalvataggio(f).blocco));
    const EsitoFiglio esito = daAltroUtente([&] {
      ProgettoA();
      return ScriviProgetto(f);
    });
    EXPECT_EQ(esito.stato, 1) << esito.messaggi;
    EXPECT_EQ(SuDisco(f), vecchia);
    EXPECT_FALSE(fs::exists(NomiSalvataggio(f).blocco));
  }
  for (const auto& m : messaggi.mostrati) ADD_FAILURE() << m.testo;
}

// A folder or a symbolic link where the lock file goes: the save cannot lock,
// and says so without writing; an open reads the pair, which nobody can save.
TEST_F(SalvataggioCoppia, BloccoImpossibileNonSalva) {
  const fs::path blocco = NomiSalvataggio(f).blocco;
  ScriviTesto(dir / "altro", "");
  const struct {
    const char* caso;
    std::function<void()> prepara;
    const char* motivo;
  } casi[] = {
      {"cartella", [&] { fs::create_directory(blocco); }, "è una cartella"},
      {"collegamento a un file", [&] { fs::create_symlink(dir / "altro", blocco); }, "è un collegamento simbolico"},
      {"collegamento a niente", [&] { fs::create_symlink(dir / "manca", blocco); }, "è un collegamento simbolico"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    c.prepara();
    messaggi.mostrati.clear();
    CambiaProgetto();
    EXPECT_EQ(ScriviProgetto(f), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    const std::string& testo = messaggi.mostrati[0].testo;
    EXPECT_TRUE(Contiene(testo, "Impossibile bloccare il file " + blocco.string() + ": " + c.motivo)) << testo;
    EXPECT_TRUE(Contiene(testo, "Il progetto non è stato salvato.")) << testo;
    EXPECT_EQ(SuDisco(f), vecchia);
    EXPECT_EQ(LeggiProgetto(f), 1);
    EXPECT_FALSE(ProgettoCambiato() || ElencoCambiato());
    EXPECT_EQ(messaggi.mostrati.size(), 1u);
    fs::remove_all(blocco);
  }
}

// A project file named as its own model list would be written over it.
TEST_F(SalvataggioCoppia, NomeDelSuoElencoRifiutato) {
  fs::remove(f);
  fs::remove(NomeFileElencoModelli(f));
  CambiaProgetto();
  for (const char* nome : {"Muro.mds", "Muro.MDS"}) {
    SCOPED_TRACE(nome);
    messaggi.mostrati.clear();
    EXPECT_EQ(ScriviProgetto(dir / nome), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(Contiene(messaggi.mostrati[0].testo, "è il nome del suo elenco dei modelli numerici"));
    EXPECT_TRUE(Contiene(messaggi.mostrati[0].testo, "Il progetto non è stato salvato."));
    EXPECT_TRUE(fs::is_empty(dir.Percorso()));
  }
}

// Temporaries of journals that killed saves left go at the next open or save;
// the one that a write still holds, and names of other shapes, stay.
TEST_F(SalvataggioCoppia, TemporaneiDeiGiornaliAbbandonatiRimossi) {
  const std::string giornale = NomiSalvataggio(f).Giornale("Ab3xZ9").filename().string();
  const fs::path abbandonati[] = {dir / ("." + giornale + ".Qw12Er"), dir / ("." + giornale + ".Zx81Lm")};
  const fs::path estranei[] = {dir / ("." + giornale + ".Qw12E"), dir / "..Altro.vlm.salvataggio.Ab3xZ9.Qw12Er"};
  FileSostitutivo inCorso(NomiSalvataggio(f).Giornale("Cd4yW0"));
  ASSERT_TRUE(inCorso.Apri());
  const struct {
    const char* caso;
    std::function<int()> lavoro;
  } casi[] = {{"apertura", [&] { return LeggiProgetto(f); }}, {"salvataggio", [&] { return ScriviProgetto(f); }}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    for (const auto& p : abbandonati) ScriviTesto(p, "x");
    for (const auto& p : estranei) ScriviTesto(p, "x");
    EXPECT_EQ(c.lavoro(), 1);
    for (const auto& p : abbandonati) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : estranei) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::exists(inCorso.Temporaneo()));
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
