// A project P (two models with their files, an accelerogram) saved under
// another name as Q into a new folder, stopped once its journal is written:
// the folder holds dotted files only, and Q.vlm is not there. An open of
// Q.vlm completes the save and reads Q; a project file that is missing with
// no save of it waiting, or still missing once a save was set aside, is said
// to be missing.
#include "displacement/ProgettoDaAprire.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/Salvataggio.h"
#include "displacement/SalvataggioCoppia.h"
#include "platform/File.h"
#include "support/ContenutoCartella.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace salvataggio;

// Every name in the folder, of whatever kind, with the plain files' bytes.
struct Voci {
  std::set<std::string> nomi;
  ContenutoFile file;
  bool operator==(const Voci&) const = default;
};
void PrintTo(const Voci& v, std::ostream* os) {
  for (const std::string& n : v.nomi) *os << n << (v.file.contains(n) ? "" : "/") << " ";
}
Voci VociDi(const fs::path& cartella) {
  Voci v;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(cartella, ec)) v.nomi.insert(e.path().filename().string());
  if (!ec) v.file = ContenutoCartella(cartella);
  return v;
}

// A folder of these plain files and nothing else.
Voci SoloFile(const ContenutoFile& file) {
  Voci v;
  v.file = file;
  for (const auto& [nome, dati] : file) v.nomi.insert(nome);
  return v;
}

class ProgettoDaAprireTest : public ProvaSalvataggio {
protected:
  void SetUp() override {
    ProvaSalvataggio::SetUp();
    AttesaMassimaBlocco = std::chrono::milliseconds(200);
    fs::create_directories(p.parent_path());
    CambiaProgetto();
    ASSERT_EQ(ScriviProgetto(p), 1);
    for (int id : ElencoModelli.ID) ScriviTesto(NomeFileModello(p, id), "modello " + std::to_string(id));
    ScriviTesto(p.parent_path() / "sisma.acc", "accelerogramma di P");
    messaggi.mostrati.clear();
  }

  // "Salva con nome" of P as `file` into a folder made for it.
  std::vector<std::string> SalvaComeQ(const fs::path& file) {
    fs::create_directories(file.parent_path());
    return SalvaProgetto({.file = file, .vecchioFile = p, .vecchiaCartella = p.parent_path()}).messaggi;
  }
  // The same save in a program killed after `passo`.
  void SalvaComeQFermato(const fs::path& file, Passo passo) {
    const guasti::EsitoSorvegliato e = sistema.InUnFiglio(
        [&] {
          SalvaComeQ(file);
          return 1;
        },
        UccisoDopo(passo, file));
    ASSERT_TRUE(e.ucciso) << e.stato;
  }

  const fs::path p = dir / "P" / "P.vlm";
  const fs::path q = dir / "nuovo" / "Q" / "Q.vlm";
};

// Stopped after its journal, the save leaves dotted files only; the open of
// the missing Q.vlm completes it and reads the project it saved, with its
// models and the files it brought, as a save that was not stopped leaves it.
TEST_F(ProgettoDaAprireTest, SalvataggioInterrottoApertoDalFileMancante) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const fs::path intero = dir / "intero" / "Q" / "Q.vlm";
  ASSERT_TRUE(SalvaComeQ(intero).empty());
  const ContenutoFile atteso = ContenutoCartella(intero.parent_path());
  ASSERT_EQ(atteso.size(), 5u);  // the pair, two models, the accelerogram

  fs::remove_all(q.parent_path());
  CambiaProgetto();
  ASSERT_NO_FATAL_FAILURE(SalvaComeQFermato(q, Passo::Giornale));
  for (const std::string& nome : VociDi(q.parent_path()).nomi) EXPECT_TRUE(nome.starts_with(".")) << nome;
  EXPECT_EQ(CercaFileDaAprire(q), FileDaAprire::DaCompletare);
  EXPECT_EQ(ProgettiDaCompletare(q.parent_path()), std::vector<std::string>{"Q.vlm"});

  ProgettoA();
  ASSERT_EQ(LeggiProgetto(q), 1);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  EXPECT_EQ(VociDi(q.parent_path()), SoloFile(atteso));
  EXPECT_EQ(CercaFileDaAprire(q), FileDaAprire::DaLeggere);
  EXPECT_TRUE(ProgettiDaCompletare(q.parent_path()).empty());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// A project file missing with no save of it waiting, beside nothing, in no
// folder, beside another project's interrupted save or the temporaries of a
// save killed before its journal: the open says it is missing. It makes
// nothing in the folder (not even a lock) and takes away only what the
// killed save left; another project's save stays for that project's open.
TEST_F(ProgettoDaAprireTest, FileMancanteSenzaGiornale) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  const fs::path r = q.parent_path() / "R.vlm";
  const struct {
    const char* caso;
    fs::path file;
    std::function<void()> prepara;
    std::vector<std::string> daCompletare;  // the folder's projects whose save waits
    bool ripulita;                          // the folder empty after the open
  } casi[] = {
      {"cartella vuota", q, [&] { fs::create_directories(q.parent_path()); }, {}, false},
      {"cartella assente", dir / "manca" / "Q.vlm", nullptr, {}, false},
      {"un file che non è una cartella", dir / "P" / "sisma.acc" / "Q.vlm", nullptr, {}, false},
      {"il giornale di un altro progetto", q, [&] { SalvaComeQFermato(r, Passo::Giornale); }, {"R.vlm"},
       false},
      {"i temporanei di un salvataggio ucciso prima del giornale", q,
       [&] { SalvaComeQFermato(q, Passo::ProgettoPronto); }, {}, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    fs::remove_all(q.parent_path());
    if (c.prepara) c.prepara();
    const fs::path cartella = c.file.parent_path();
    const Voci prima = VociDi(cartella);
    EXPECT_EQ(CercaFileDaAprire(c.file), FileDaAprire::Assente);
    EXPECT_EQ(ProgettiDaCompletare(cartella), c.daCompletare);
    messaggi.mostrati.clear();
    // The open project: P, with its two models.
    CambiaProgetto();
    EXPECT_EQ(LeggiProgetto(c.file), 0);
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "File inesistente: " + c.file.string());
    EXPECT_EQ(VociDi(cartella), c.ripulita ? Voci{} : prima);
    EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
  }
}

// The folder copied elsewhere (tar) with the save in it: its journal is not
// this folder's, and the open asks, saying that the save holds the only copy
// of the project (rule 8). "No" leaves every file where it is and reads
// nothing, saying that "Sì" will open it; then "Sì" completes it and reads Q.
TEST_F(ProgettoDaAprireTest, LUnicaCopiaNonSiMetteDaParte) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  ASSERT_NO_FATAL_FAILURE(SalvaComeQFermato(q, Passo::Giornale));
  const fs::path copia = dir / "copia" / "Q.vlm";
  fs::create_directories(copia.parent_path());
  const std::string tar = "tar -C '" + q.parent_path().string() + "' -cf - . | tar -C '" +
                          copia.parent_path().string() + "' -xf -";
  ASSERT_EQ(std::system(tar.c_str()), 0);
  ASSERT_EQ(CercaFileDaAprire(copia), FileDaAprire::DaCompletare);
  // The killed save's lock file, which any holder removes as it lets go.
  fs::remove(NomiSalvataggio(copia).blocco);
  const Voci prima = VociDi(copia.parent_path());

  messaggi.mostrati.clear();
  messaggi.Rispondi(IDNO);
  ProgettoA();
  EXPECT_EQ(LeggiProgetto(copia), 0);
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  const std::string& domanda = messaggi.mostrati[0].testo;
  EXPECT_NE(domanda.find("Completarlo aggiungerebbe questi file:\n  Q.vlm\n  Q.mds\n  sisma.acc\n  "
                         "2 modelli numerici del progetto\nCompletare"),
            std::string::npos)
      << domanda;
  EXPECT_NE(domanda.find("Quel salvataggio contiene l'unica copia del progetto"), std::string::npos) << domanda;
  EXPECT_TRUE(messaggi.mostrati[1].testo.ends_with(
      "riaprendo il progetto e rispondendo Sì, il progetto sarà aperto.\nProgetto non letto."))
      << messaggi.mostrati[1].testo;
  EXPECT_EQ(VociDi(copia.parent_path()), prima);
  EXPECT_TRUE(NomiSalvataggio(copia).CartelleMesseDaParte().empty());
  EXPECT_EQ(CercaFileDaAprire(copia), FileDaAprire::DaCompletare);

  messaggi.mostrati.clear();
  messaggi.Rispondi(IDYES);
  EXPECT_EQ(LeggiProgetto(copia), 1);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 2);
}

// A folder that cannot be listed (this user may enter it, not read it) may
// hide a save's journal: the missing file is not taken for one without.
TEST_F(ProgettoDaAprireTest, CartellaIlleggibileNonDiceAssente) {
  if (geteuid() != 0) GTEST_SKIP() << "switching to a second user (uid 65534) needs a test run as root";
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
  ASSERT_NO_FATAL_FAILURE(SalvaComeQFermato(q, Passo::Giornale));
  for (fs::path c = q.parent_path().parent_path(); c != dir.Percorso().parent_path(); c = c.parent_path())
    fs::permissions(c, fs::perms::all);
  fs::permissions(q.parent_path(), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  const EsitoFiglio esito = InAltroProcesso([&] {
    if (setgid(65534) != 0 || setuid(65534) != 0) return 98;
    return CercaFileDaAprire(q) == FileDaAprire::DaLeggere && ProgettiDaCompletare(q.parent_path()).empty() ? 0 : 1;
  });
  fs::permissions(q.parent_path(), fs::perms::owner_all);
  if (esito.stato == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(CercaFileDaAprire(q), FileDaAprire::DaCompletare);
}

}  // namespace SPAZIO_PROVA
}  // namespace
