#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "app/ComandiProgetto.h"
#include "app/Principale.h"
#include "controls/Unita.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/Modello.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/VistaGrafica.h"
#include "model/ImportaTesto.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "model/ValoriAutomatici.h"
#include "platform/File.h"
#include "support/CartellaTemporanea.h"
#include "support/GuastiDiSistema.h"
#include "support/MessaggiRegistrati.h"
#include "support/StatoFile.h"
#include "tests/displacement/SalvataggioProva.h"
#include "model/TestoZEFCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// The main window as the project commands see it: file choosers answered from
// a script, calls counted.
class FinestraFinta final : public FinestraProgetto {
public:
  std::deque<std::optional<fs::path>> scelte;
  int scelteChieste = 0;
  int finestreChiuse = 0;
  int progettiLetti = 0;

  std::optional<fs::path> ScegliFileDaAprire() override { return Prossima(); }
  std::optional<fs::path> ScegliFileDaSalvare() override { return Prossima(); }
  std::optional<fs::path> ScegliFileTesto() override { return Prossima(); }
  void ChiudiFinestreDati() override { ++finestreChiuse; }
  void TipologiaCambiata() override {}
  void FileCambiato() override {}
  void ProgettoLetto() override { ++progettiLetti; }

private:
  std::optional<fs::path> Prossima() {
    ++scelteChieste;
    if (scelte.empty()) return std::nullopt;
    auto s = scelte.front();
    scelte.pop_front();
    return s;
  }
};

class ComandiProgettoTest : public ::testing::Test {
protected:
  void SetUp() override { Azzera(); }
  void TearDown() override { Azzera(); }
  static void Azzera() {
    ChiudiLavoro();
    InizializzaLavoro();
    AzzeraStatoFile();
    RicordaImmagineSalvata();
  }

  // An edit of something the project file stores, made as the windows that
  // write at once make it: no bit sent.
  static void Modifica() { Terreni[0].peso += 1.0; }

  // A project written and opened at dir/<nome>/<nome>.vlm, with a model side
  // file. Each name gives a project of its own, none the default one.
  fs::path ProgettoAperto(const std::string& nome) {
    const fs::path file = dir / nome / (nome + ".vlm");
    fs::create_directories(file.parent_path());
    const double peso = Terreni[0].peso;
    Terreni[0].peso = 10.0 + static_cast<double>(std::hash<std::string>{}(nome) % 1000) / 100.0;
    EXPECT_EQ(ScriviProgetto(file), 1);
    Terreni[0].peso = peso;
    ScriviTesto(file.parent_path() / (nome + "_0001.mgr"), "modello");
    NomeFileProgetto = file;
    EXPECT_TRUE(comandi.ApriLavoro());
    return file;
  }

  void SalvaConNome(const fs::path& scelto) {
    finestra.scelte.push_back(scelto);
    comandi.SalvaConNome();
  }

  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
  FinestraFinta finestra;
  ComandiProgetto comandi{finestra};
};

TEST_F(ComandiProgettoTest, UscitaConEDatiNonSalvati) {
  struct Caso {
    const char* nome;
    int modificato;
    int risposta;
    bool salvaConNome;  // the save chooser gives a file (else it is cancelled)
    bool chiude;
    const char* domanda;
  };
  const Caso casi[] = {
      {"non modificato, Sì", 0, IDYES, false, true, "Uscire dal programma ?"},
      {"non modificato, No", 0, IDNO, false, false, "Uscire dal programma ?"},
      {"modificato, No: esce senza salvare", 1, IDNO, false, true, "Vuoi salvare i dati su file ?"},
      {"modificato, Annulla: resta", 1, IDCANCEL, false, false, "Vuoi salvare i dati su file ?"},
      {"modificato, Sì ma salvataggio annullato: resta", 1, IDYES, false, false, "Vuoi salvare i dati su file ?"},
      {"modificato, Sì e salvato: esce", 1, IDYES, true, true, "Vuoi salvare i dati su file ?"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Azzera();
    messaggi.mostrati.clear();
    if (c.modificato) Modifica();
    messaggi.Rispondi(c.risposta);
    if (c.salvaConNome) finestra.scelte.push_back(dir / "Uscita.vlm");
    EXPECT_EQ(comandi.PuoChiudere(), c.chiude);
    ASSERT_FALSE(messaggi.mostrati.empty());
    EXPECT_EQ(messaggi.mostrati[0].testo, c.domanda);
    EXPECT_EQ(messaggi.mostrati[0].flags & 0x0F, c.modificato ? MB_YESNOCANCEL : MB_YESNO);
    if (c.salvaConNome) {
      EXPECT_TRUE(fs::exists(dir / "Uscita" / "Uscita.vlm"));
    }
    EXPECT_EQ(LavoroDaSalvare(), c.modificato && !c.salvaConNome);
  }
}

TEST_F(ComandiProgettoTest, SiPrimaDiNuovoEApriProcedeSoloASalvataggioAvvenuto) {
  // Save as cancelled: neither command goes on.
  Modifica();
  messaggi.Rispondi(IDYES);
  comandi.Apri();
  EXPECT_EQ(finestra.scelteChieste, 1);  // only the save chooser
  messaggi.Rispondi(IDYES);
  comandi.Nuovo();
  EXPECT_EQ(finestra.finestreChiuse, 0);

  // A save that fails: the open chooser is not shown.
  NomeFileProgetto = dir / "manca" / "X.vlm";
  messaggi.Rispondi(IDYES);
  comandi.Apri();
  EXPECT_EQ(finestra.scelteChieste, 2);
  EXPECT_EQ(finestra.finestreChiuse, 0);
  EXPECT_TRUE(LavoroDaSalvare());

  // A save that happened: the command goes on.
  NomeFileProgetto.clear();
  messaggi.Rispondi(IDYES);
  finestra.scelte.push_back(dir / "Salvato.vlm");
  comandi.Nuovo();
  EXPECT_TRUE(fs::exists(dir / "Salvato" / "Salvato.vlm"));
  EXPECT_EQ(finestra.finestreChiuse, 1);
  EXPECT_TRUE(NomeFileProgetto.empty());
}

TEST_F(ComandiProgettoTest, NuovoSenzaModificheChiedeConferma) {
  messaggi.Rispondi(IDNO);
  comandi.Nuovo();
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Avviare un nuovo lavoro ?");
  EXPECT_EQ(messaggi.mostrati[0].titolo, "VELMO");
  EXPECT_EQ(finestra.finestreChiuse, 0);
}

// A new project has no file: nothing of it goes beside the last one's.
TEST_F(ComandiProgettoTest, NuovoSenzaFile) {
  ProgettoAperto("A");
  messaggi.Rispondi(IDYES);
  comandi.Nuovo();
  EXPECT_TRUE(NomeFileProgetto.empty());
  EXPECT_TRUE(StatusFile.percorsoFile.empty());
  EXPECT_TRUE(StatusFile.cartellaProgetto.empty());
}

TEST_F(ComandiProgettoTest, SovrascritturaRifiutataLasciaNomeECartella) {
  const fs::path a = ProgettoAperto("A");
  const cStatusFile prima = StatusFile;
  fs::create_directories(dir / "B");
  messaggi.Rispondi(IDNO);
  SalvaConNome(dir / "B.vlm");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?");
  EXPECT_EQ(messaggi.mostrati[0].titolo, "VELMO");
  EXPECT_EQ(NomeFileProgetto, a);
  EXPECT_EQ(StatusFile.percorsoFile, prima.percorsoFile);
  EXPECT_EQ(StatusFile.cartellaProgetto, prima.cartellaProgetto);
  EXPECT_FALSE(fs::exists(dir / "B" / "B.vlm"));
}

TEST_F(ComandiProgettoTest, CartellaDallUltimaEstensione) {
  fs::create_directories(dir / "lavori.vlm");
  SalvaConNome(dir / "lavori.vlm" / "Muro.vlm");
  EXPECT_EQ(NomeFileProgetto, dir / "lavori.vlm" / "Muro" / "Muro.vlm");
  EXPECT_TRUE(fs::exists(NomeFileProgetto));
  EXPECT_EQ(StatusFile.cartellaProgetto, dir / "lavori.vlm" / "Muro");
  EXPECT_EQ(comandi.Recenti().Voci().front(), NomeFileProgetto.string());
}

TEST_F(ComandiProgettoTest, SalvaConNomePortaIFileAccessori) {
  struct Caso {
    const char* nome;
    std::string scelto;      // relative to dir
    std::string attesoFile;  // the project file written
    bool proprio;            // the open project's own file: saved as "Salva" saves it
  };
  const Caso casi[] = {
      {"altra cartella", "Altro.vlm", "Altro/Altro.vlm", false},
      {"sottocartella del progetto", "Muro/Altro.vlm", "Muro/Altro/Altro.vlm", false},
      {"il file del progetto stesso", "Muro/Muro.vlm", "Muro/Muro.vlm", true},
      {"cartella superiore: il file del progetto stesso", "Muro.vlm", "Muro/Muro.vlm", true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(dir.Percorso());
    fs::create_directories(dir.Percorso());
    Azzera();
    messaggi.mostrati.clear();
    ProgettoAperto("Muro");
    ScriviTesto(dir / "Muro" / "vecchio.vlm", "x");
    SalvaConNome(dir / c.scelto);
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(NomeFileProgetto, dir / c.attesoFile);
    EXPECT_EQ(VerificaFileProgetto(NomeFileProgetto), 1);
    const fs::path cartella = NomeFileProgetto.parent_path();
    // The model takes the name of the project saved.
    const std::string base = NomeFileProgetto.stem().string();
    EXPECT_EQ(LeggiTesto(cartella / (base + "_0001.mgr")), "modello");
    if (base != "Muro") {
      EXPECT_FALSE(fs::exists(cartella / "Muro_0001.mgr"));
    }
    // Project files are not carried over; another project beside the open one stays.
    EXPECT_EQ(fs::exists(cartella / "vecchio.vlm"), c.proprio);
    EXPECT_EQ(DatiModificati, 0);
    // Nothing of the side folder that kept the files is left behind.
    for (const auto& e : fs::directory_iterator(cartella)) EXPECT_FALSE(e.is_directory()) << e.path();
  }
}

// Two programs save "con nome" into the same folder at once, each bringing
// the models of a project of its own (A with one, B with two): the folder
// then holds one of the two whole, never one's list with the other's models.
// A is midway when B saves; B either gives up waiting and leaves the folder
// to A, or waits and replaces A's project with its own.
TEST_F(ComandiProgettoTest, DueSalvataggiConNomeNellaStessaCartella) {
  if (!guasti::GuastiImpossibili().empty()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const auto progetto = [&](const std::string& nome, int modelli) {
    const fs::path f = dir / nome / (nome + ".vlm");
    fs::create_directories(f.parent_path());
    ElencoModelli.Azzera();
    for (int i = 0; i < modelli; ++i) ElencoModelli.AggiungiModello(1, -1, i);
    EXPECT_EQ(ScriviProgetto(f), 1);
    for (int id : ElencoModelli.ID) ScriviTesto(NomeFileModello(f, id), "di " + nome);
    return f;
  };
  const fs::path a = progetto("A", 1), b = progetto("B", 2), c = dir / "C" / "C.vlm";
  const fs::path aMeta = dir / "A a metà", bFatto = dir / "B ha finito";
  const std::chrono::milliseconds attesa = AttesaMassimaBlocco;
  for (const bool bAspetta : {false, true}) {
    SCOPED_TRACE(bAspetta ? "B aspetta A" : "B rinuncia");
    fs::remove_all(c.parent_path());
    fs::create_directories(c.parent_path());
    fs::remove(aMeta);
    fs::remove(bFatto);
    NomeFileProgetto = a;
    ASSERT_TRUE(comandi.ApriLavoro());
    const pid_t programmaA = fork();
    if (programmaA == 0) {
      const auto aMetaStrada = [&](const guasti::Chiamata&) {
        ScriviTesto(aMeta, "");
        // B that gives up does so while A is midway, however slow the
        // machine; B that waits finds A midway or done.
        for (int i = 0; i < (bAspetta ? 30 : 6000) && !fs::exists(bFatto); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return guasti::Esegui();
      };
      messaggi.Rispondi(IDYES);  // "La cartella selezionata già esiste. ..."
      const bool sorvegliato =
          guasti::GuastiDiSistema(dir.Percorso())
              .SulFilo([&] { SalvaConNome(dir / "C.vlm"); },
                       salvataggio::AlPasso(salvataggio::Passo::ProgettoPronto, c, aMetaStrada));
      _exit(sorvegliato && NomeFileProgetto == c ? 0 : 1);
    }
    ASSERT_GT(programmaA, 0);
    NomeFileProgetto = b;
    EXPECT_TRUE(comandi.ApriLavoro());
    for (int i = 0; i < 1000 && !fs::exists(aMeta); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(aMeta));
    AttesaMassimaBlocco = bAspetta ? std::chrono::milliseconds(20000) : std::chrono::milliseconds(100);
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDYES);
    SalvaConNome(dir / "C.vlm");
    AttesaMassimaBlocco = attesa;
    ScriviTesto(bFatto, "");
    int stato = 0;
    ASSERT_EQ(waitpid(programmaA, &stato, 0), programmaA);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "A non ha salvato";
    EXPECT_EQ(NomeFileProgetto, bAspetta ? c : b);
    ASSERT_EQ(messaggi.mostrati.size(), bAspetta ? 1u : 2u);
    if (!bAspetta) {
      EXPECT_NE(messaggi.mostrati[1].testo.find("in corso di salvataggio da parte di un altro programma"),
                std::string::npos)
          << messaggi.mostrati[1].testo;
    }

    NomeFileProgetto = c;
    ASSERT_TRUE(comandi.ApriLavoro());
    const std::string chi = bAspetta ? "B" : "A";
    EXPECT_EQ(ElencoModelli.ID.Numero(), bAspetta ? 2 : 1);
    for (int id : ElencoModelli.ID) EXPECT_EQ(LeggiTesto(NomeFileModello(c, id)), "di " + chi) << id;
    int modelli = 0;
    for (const auto& e : fs::directory_iterator(c.parent_path())) modelli += e.path().extension() == ".mgr";
    EXPECT_EQ(modelli, ElencoModelli.ID.Numero());
  }
}

// The second time the name chosen is the open project's own: it is saved as
// "Salva" saves it, and the other project of its folder stays. Saved there
// from another project, after the question, the folder is emptied.
TEST_F(ComandiProgettoTest, SalvaConNomeDueVolteNellaStessaCartella) {
  SalvaConNome(dir / "Nuovo.vlm");
  ScriviTesto(dir / "Nuovo" / "Nuovo_0001.mgr", "modello");
  ScriviTesto(dir / "Nuovo" / "estraneo.vlm", "x");
  SalvaConNome(dir / "Nuovo.vlm");
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(LeggiTesto(dir / "Nuovo" / "Nuovo_0001.mgr"), "modello");
  EXPECT_TRUE(fs::exists(dir / "Nuovo" / "estraneo.vlm"));
  EXPECT_EQ(VerificaFileProgetto(dir / "Nuovo" / "Nuovo.vlm"), 1);

  SalvaConNome(dir / "Altro.vlm");
  messaggi.Rispondi(IDYES);
  SalvaConNome(dir / "Nuovo.vlm");
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "Nuovo" / "estraneo.vlm"));
  EXPECT_EQ(VerificaFileProgetto(dir / "Nuovo" / "Nuovo.vlm"), 1);
}

// A name typed with another extension gets the project's: one ending in
// ".mds" would have written the project over its own model list.
TEST_F(ComandiProgettoTest, SalvaConNomeDaIlNomeDelProgetto) {
  const struct {
    const char* scelto;
    const char* atteso;  // relative to dir
  } casi[] = {{"Muro.mds", "Muro.mds/Muro.mds.vlm"}, {"Muro.VLM", "Muro/Muro.VLM"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.scelto);
    ElencoModelli.Azzera();
    ElencoModelli.AggiungiModello(1, -1, 0);
    SalvaConNome(dir / c.scelto);
    EXPECT_TRUE(messaggi.mostrati.empty());
    ASSERT_EQ(NomeFileProgetto, dir / c.atteso);
    ASSERT_TRUE(comandi.ApriLavoro());
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(ElencoModelli.Chiavi.Numero(), 1);
  }
}

// A folder that cannot be made: nothing is saved, and the folders above it
// that the attempt made go again (a name too long for the disk, below one
// that could be made).
TEST_F(ComandiProgettoTest, CartellaImpossibile) {
  ScriviTesto(dir / "occupato", "un file, non una cartella");
  const fs::path lunga = dir / "nuova" / std::string(300, 'x');
  const struct {
    fs::path cartella;
    const char* motivo;
  } casi[] = {{dir / "occupato" / "X", "una parte del percorso non è una cartella"},
              {lunga, "percorso troppo lungo"}};
  for (const auto& c : casi) {
    const fs::path& cartella = c.cartella;
    messaggi.mostrati.clear();
    SalvaConNome(cartella.string() + ".vlm");
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Non riesco a creare la cartella " + cartella.string() + ": " + c.motivo +
                                              ".\nIl progetto non è stato salvato.");
    EXPECT_TRUE(NomeFileProgetto.empty());
    EXPECT_TRUE(StatusFile.percorsoFile.empty());
  }
  EXPECT_FALSE(fs::exists(dir / "nuova"));
}

// A folder that is there but cannot be read (this user may not list it):
// after the question, nothing is saved, and the message says why.
TEST_F(ComandiProgettoTest, CartellaEsistenteIlleggibile) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  fs::permissions(dir.Percorso(), fs::perms::all);
  fs::create_directory(dir / "Chiusa");
  fs::permissions(dir / "Chiusa", fs::perms::owner_all);
  const std::string atteso = "Non riesco a creare la cartella " + (dir / "Chiusa").string() +
                             ": permesso negato.\nIl progetto non è stato salvato.";
  const salvataggio::EsitoFiglio esito = salvataggio::InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    MessaggiRegistrati risposte;
    risposte.Rispondi(IDYES);  // "La cartella selezionata già esiste. ..."
    SalvaConNome(dir / "Chiusa.vlm");
    if (risposte.mostrati.size() != 2 || !NomeFileProgetto.empty()) return 1;
    return risposte.mostrati[1].testo == atteso ? 0 : 2;
  });
  if (esito.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(esito.stato, 0);
}

TEST_F(ComandiProgettoTest, SalvaScriveSulPostoETieneIFileAccessori) {
  const fs::path f = ProgettoAperto("Muro");
  EXPECT_EQ(finestra.progettiLetti, 1);
  DatiModificati = 1;
  EXPECT_TRUE(comandi.Salva());
  EXPECT_EQ(DatiModificati, 0);
  EXPECT_EQ(NomeFileProgetto, f);
  EXPECT_EQ(LeggiTesto(dir / "Muro" / "Muro_0001.mgr"), "modello");
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(ComandiProgettoTest, FileRecenteConAnnulla) {
  const fs::path a = ProgettoAperto("A");
  const fs::path b = ProgettoAperto("B");
  ASSERT_EQ(comandi.Recenti().Voci(), (std::vector<std::string>{b.string(), a.string()}));
  Modifica();
  messaggi.Rispondi(IDCANCEL);
  comandi.ApriRecente(1);
  EXPECT_EQ(comandi.Recenti().Voci(), (std::vector<std::string>{a.string(), b.string()}));
  EXPECT_EQ(NomeFileProgetto, b);
  EXPECT_TRUE(LavoroDaSalvare());

  messaggi.Rispondi(IDNO);
  comandi.ApriRecente(1);
  EXPECT_EQ(NomeFileProgetto, b);
  EXPECT_EQ(comandi.Recenti().Voci().front(), b.string());
}

TEST_F(ComandiProgettoTest, AperturaDiUnFileNonProgetto) {
  ProgettoAperto("A");
  const auto recenti = comandi.Recenti().Voci();
  ScriviTesto(dir / "x.vlm", std::string(300, 'x'));
  finestra.scelte.push_back(dir / "x.vlm");
  comandi.Apri();
  EXPECT_FALSE(messaggi.mostrati.empty());
  EXPECT_TRUE(NomeFileProgetto.empty());
  EXPECT_TRUE(StatusFile.percorsoFile.empty());
  EXPECT_TRUE(StatusFile.cartellaProgetto.empty());
  EXPECT_EQ(comandi.Recenti().Voci(), recenti);
  EXPECT_EQ(finestra.progettiLetti, 1);
}

// "Salva con nome" into a new folder, the program killed once the save's
// journal was written: Q.vlm is not there. "Apri" of that name, and its
// recent entry, complete the save and open Q; a name that is neither a file
// nor a save waiting is said to be missing, before anything is asked or
// closed: the open project stays, with its windows and its edits.
TEST_F(ComandiProgettoTest, AperturaDiUnSalvataggioInterrotto) {
  if (!guasti::GuastiImpossibili().empty()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const fs::path a = ProgettoAperto("A");
  const fs::path q = dir / "Q" / "Q.vlm";
  const auto salvaComeQUcciso = [&] {
    NomeFileProgetto = a;
    ASSERT_TRUE(comandi.ApriLavoro());
    fs::remove_all(q.parent_path());
    const guasti::EsitoSorvegliato esito = guasti::GuastiDiSistema(dir.Percorso())
                                               .InUnFiglio(
                                                   [&] {
                                                     SalvaConNome(dir / "Q.vlm");
                                                     return 1;
                                                   },
                                                   salvataggio::UccisoDopo(salvataggio::Passo::Giornale, q));
    ASSERT_TRUE(esito.ucciso) << esito.stato;
    ASSERT_FALSE(fs::exists(q));
    ASSERT_EQ(GiornaliSalvataggio(q).size(), 1u);
  };
  const auto apertoQ = [&] {
    EXPECT_TRUE(messaggi.mostrati.empty());
    EXPECT_EQ(NomeFileProgetto, q);
    EXPECT_EQ(comandi.Recenti().Voci().front(), q.string());
    EXPECT_EQ(LeggiTesto(q.parent_path() / "Q_0001.mgr"), "modello");
    EXPECT_TRUE(GiornaliSalvataggio(q).empty());
  };

  ASSERT_NO_FATAL_FAILURE(salvaComeQUcciso());
  finestra.scelte.push_back(q);
  comandi.Apri();
  apertoQ();
  ASSERT_NO_FATAL_FAILURE(salvaComeQUcciso());
  ASSERT_EQ(comandi.Recenti().Voci()[1], q.string());
  comandi.ApriRecente(1);
  apertoQ();

  const fs::path manca = dir / "manca" / "X.vlm";
  fs::remove_all(q.parent_path());
  NomeFileProgetto = a;
  ASSERT_TRUE(comandi.ApriLavoro());
  const struct {
    const char* caso;
    fs::path file;
    std::function<void()> apri;
  } casi[] = {
      {"Apri", manca, [&] {
         finestra.scelte.push_back(manca);
         comandi.Apri();
       }},
      {"file recente", q, [&] { comandi.ApriRecente(1); }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    Modifica();
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDNO);  // "Vuoi salvare i dati su file ?", for "Apri"
    const int finestreChiuse = finestra.finestreChiuse, progettiLetti = finestra.progettiLetti;
    c.apri();
    ASSERT_FALSE(messaggi.mostrati.empty());
    EXPECT_EQ(messaggi.mostrati.back().testo, "File inesistente: " + c.file.string());
    EXPECT_EQ(NomeFileProgetto, a);
    EXPECT_TRUE(LavoroDaSalvare());
    EXPECT_EQ(finestra.finestreChiuse, finestreChiuse);
    EXPECT_EQ(finestra.progettiLetti, progettiLetti);
    EXPECT_FALSE(fs::exists(c.file.parent_path()));
  }
  // The recent entry asks nothing before it is found missing.
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

// The question before the project goes follows what "Salva" would write, not
// the bit: an edit no window announced asks, a bit left over asks nothing.
TEST_F(ComandiProgettoTest, DomandaDecisaDalContenuto) {
  struct Caso {
    const char* nome;
    std::function<void()> azione;
    bool chiede;
  };
  const Caso casi[] = {
      {"nuovo progetto intatto", [] {}, false},
      {"un bit senza modifiche", [] { DatiModificati = 1; }, false},
      {"modifica senza bit", [] { Modifica(); }, true},
      {"modifica poi annullata a mano",
       [] {
         Modifica();
         Terreni[0].peso -= 1.0;
       },
       false},
      {"elenco dei modelli cambiato", [] { ++ElencoModelli.ProssimoID; }, true},
      // What the graphics window does as it opens: no edit of the user's.
      {"font completati dalla finestra grafica", [] { CompletaFontDisegno(ProgettoCorrente.fontDisegno); }, false},
      {"font scelto", [] { ProgettoCorrente.fontDisegno.viste[0].testo.lfHeight = -20; }, true},
      // What the section works out as it draws: no edit of the user's.
      {"ultimo strato del blocco come lo disegna la sezione", [] { TerraArmata.PoligoniStrati(); }, false},
      {"etichetta di uno strato collocata dal disegno", [] { ImpostaEtichettaAutomatica(0, {250.0, -40.0}); }, false},
      {"etichetta collocata poi trascinata",
       [] {
         ImpostaEtichettaAutomatica(0, {250.0, -40.0});
         Strati[0].puntoLontano.y += 10.0;
       },
       true},
      {"etichetta trascinata", [] { Strati[0].puntoLontano = {300.0, -20.0}; }, true},
      {"scala della deformata calcolata dalla vista",
       [] { ImpostaValoreAutomatico(ValoreAutomatico::ScalaDeformata, 37.5); },
       false},
      {"scala calcolata poi scelta",
       [] {
         ImpostaValoreAutomatico(ValoreAutomatico::ScalaSforziRinforzi, 37.5);
         OpzioniGrafiche.ScalaSforziRinforzi = 2.0;
       },
       true},
      {"scala scelta poi ricalcolata dalla vista",
       [] {
         OpzioniGrafiche.ScalaTensioniInterfaccia = 2.0;
         ImpostaValoreAutomatico(ValoreAutomatico::ScalaTensioniInterfaccia, 37.5);
       },
       true},
      {"scala calcolata, salvata e ricalcolata",
       [this] {
         ImpostaValoreAutomatico(ValoreAutomatico::ScalaDeformata, 37.5);
         SalvaConNome(dir / "S.vlm");
         ImpostaValoreAutomatico(ValoreAutomatico::ScalaDeformata, 12.5);
       },
       false},
      {"modello scelto come corrente", [] { ElencoModelli.IDCorrente = 3; }, true},
      {"progetto aperto intatto", [this] { ProgettoAperto("A"); }, false},
      {"progetto aperto e modificato",
       [this] {
         ProgettoAperto("A");
         Modifica();
       },
       true},
      {"modificato e salvato",
       [this] {
         Modifica();
         SalvaConNome(dir / "S.vlm");
       },
       false},
      {"salvataggio fallito",
       [this] {
         Modifica();
         NomeFileProgetto = dir / "manca" / "X.vlm";
         comandi.Salva();
       },
       true},
      {"apertura fallita dopo un No",
       [this] {
         Modifica();
         ScriviTesto(dir / "x.vlm", std::string(300, 'x'));
         messaggi.Rispondi(IDNO);
         finestra.scelte.push_back(dir / "x.vlm");
         comandi.Apri();
       },
       false},
      {"Nuovo dopo un No",
       [this] {
         Modifica();
         messaggi.Rispondi(IDNO);
         comandi.Nuovo();
       },
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(dir.Percorso());
    fs::create_directories(dir.Percorso());
    Azzera();
    c.azione();
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDCANCEL);
    EXPECT_FALSE(comandi.PuoChiudere());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, c.chiede ? "Vuoi salvare i dati su file ?" : "Uscire dal programma ?");
  }
}

// After a "No" the next project opened is as its file: it asks nothing, even
// though the main window marked the one before as modified.
TEST_F(ComandiProgettoTest, AperturaDopoUnNo) {
  const fs::path a = ProgettoAperto("A");
  ProgettoAperto("B");
  struct Caso {
    const char* nome;
    std::function<void()> apri;
  };
  const Caso casi[] = {
      {"Apri", [&] {
         finestra.scelte.push_back(a);
         comandi.Apri();
       }},
      {"file recente", [&] { comandi.ApriRecente(1); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Modifica();
    DatiModificati = 1;
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDNO);
    const fs::path prima = NomeFileProgetto;
    c.apri();
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Vuoi salvare i dati su file ?");
    EXPECT_NE(NomeFileProgetto, prima);
    messaggi.Rispondi(IDNO);
    comandi.Nuovo();
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[1].testo, "Avviare un nuovo lavoro ?");
    EXPECT_EQ(DatiModificati, 0);
  }
}

// The text import asks before it replaces a modified project, replaces it
// only with a file read whole, and saves the result beside the text.
TEST_F(ComandiProgettoTest, ImportaTesto) {
  ProgettoAperto("Vecchio");
  const fs::path vecchio = NomeFileProgetto;
  ScriviTesto(dir / "Muro.txt", campione_zef::Testo());
  ScriviTesto(dir / "Altro.txt", "MM_CONVERT_ZEF1\n");
  std::strcpy(Terreni[0].nome, "Mio");
  UnitaCorrenti.L1 = 3;

  // Cancel at the question: nothing is chosen.
  messaggi.Rispondi(IDCANCEL);
  EXPECT_FALSE(comandi.ImportaTesto());
  EXPECT_EQ(finestra.scelteChieste, 0);

  // A file that is not a converted one: refused, the project as it was.
  messaggi.mostrati.clear();
  messaggi.Rispondi(IDNO);
  finestra.scelte.push_back(dir / "Altro.txt");
  EXPECT_FALSE(comandi.ImportaTesto());
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Vuoi salvare i dati su file ?");
  EXPECT_EQ(messaggi.mostrati[1].testo, MessaggioNonZEF);
  EXPECT_STREQ(Terreni[0].nome, "Mio");
  EXPECT_EQ(NomeFileProgetto, vecchio);
  EXPECT_TRUE(LavoroDaSalvare());
  EXPECT_EQ(finestra.finestreChiuse, 1);  // only by the open above

  messaggi.Rispondi(IDNO);
  finestra.scelte.push_back(dir / "Muro.txt");
  EXPECT_TRUE(comandi.ImportaTesto());
  EXPECT_EQ(finestra.finestreChiuse, 2);
  EXPECT_EQ(finestra.progettiLetti, 2);
  EXPECT_STREQ(Terreni[0].nome, "Sabbia limosa");
  EXPECT_EQ(UnitaCorrenti.L1, UNITA_MISURA{}.L1);
  EXPECT_EQ(NomeFileProgetto, dir / "Muro" / "Muro.vlm");
  EXPECT_EQ(DatiModificati, 0);
  ASSERT_TRUE(fs::exists(dir / "Muro" / "Muro.vlm"));
  for (const auto& e : fs::directory_iterator(dir / "Muro")) EXPECT_NE(e.path().extension(), ".mgr") << e.path();
  EXPECT_EQ(comandi.Recenti().Voci().front(), NomeFileProgetto.string());

  // The folder is there now: refusing to overwrite it keeps the import in memory only.
  messaggi.mostrati.clear();
  Terreni[0].peso = 1.0;
  finestra.scelte.push_back(dir / "Muro.txt");
  messaggi.Rispondi(IDNO);
  messaggi.Rispondi(IDNO);
  EXPECT_TRUE(comandi.ImportaTesto());
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Vuoi salvare i dati su file ?");
  EXPECT_EQ(Terreni[0].peso, 1900.0);
  EXPECT_EQ(NomeFileProgetto, fs::path());
  EXPECT_EQ(StatusFile.percorsoFile, fs::path());
  EXPECT_FALSE(fs::exists(dir / "Muro.vlm"));
  EXPECT_EQ(DatiModificati, 1);
  // The same data as the "Muro" saved before, yet on no file of its own.
  EXPECT_TRUE(LavoroDaSalvare());

  // "Salva" then asks where, and the project goes into a folder of its own.
  finestra.scelte.push_back(dir / "Nuovo.vlm");
  const int scelte = finestra.scelteChieste;
  EXPECT_TRUE(comandi.Salva());
  EXPECT_EQ(finestra.scelteChieste, scelte + 1);
  EXPECT_FALSE(fs::exists(dir / "Muro.vlm"));
  EXPECT_EQ(NomeFileProgetto, dir / "Nuovo" / "Nuovo.vlm");
  EXPECT_TRUE(fs::exists(dir / "Nuovo" / "Nuovo.vlm"));
  EXPECT_EQ(DatiModificati, 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
