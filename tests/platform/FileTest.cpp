#include "platform/File.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileInLettura.h"
#include "support/CartellaTemporanea.h"
#include "support/DescrittoriAperti.h"
#include "support/FileNonComuni.h"
#include "support/GuastiDiSistema.h"
#include "support/LimiteFile.h"

namespace {
namespace SPAZIO_PROVA {

TEST(File, ScritturaAtomicaSostituisceIlFile) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  ScriviTesto(p, "vecchio");
  const std::vector<uint8_t> nuovo = {'n', 'u', 'o', 'v', 'o'};
  std::string errore;
  ASSERT_TRUE(ScriviFileAtomico(p, nuovo, &errore)) << errore;
  std::vector<uint8_t> letto;
  ASSERT_TRUE(LeggiFile(p, letto));
  EXPECT_EQ(letto, nuovo);
  // Only the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Percorso()), {}), 1);
}

TEST(File, ScritturaFallitaLasciaIlVecchioFile) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  ScriviTesto(p, "vecchio");
  std::string errore;
  bool scritto;
  {
    LimiteDimensioneFile limite(100);
    ASSERT_TRUE(limite.Attivo());
    scritto = ScriviFileAtomico(p, std::vector<uint8_t>(1000, 7), &errore);
  }

  EXPECT_FALSE(scritto);
  EXPECT_NE(errore.find("progetto.vlm"), std::string::npos);
  EXPECT_EQ(LeggiTesto(p), "vecchio");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Percorso()), {}), 1);
}

TEST(File, LetturaDiFileMancanteSpiegaPerche) {
  CartellaTemporanea dir;
  std::vector<uint8_t> dati;
  std::string errore;
  EXPECT_FALSE(LeggiFile(dir / "manca.vlm", dati, &errore));
  EXPECT_NE(errore.find("manca.vlm"), std::string::npos);
  EXPECT_NE(errore.find("file o cartella inesistente"), std::string::npos) << errore;
}

// A write killed midway leaves its temporary file: the next write of the same
// file removes it, and only it.
TEST(File, TemporaneiRimastiSonoRimossiAllaScritturaSeguente) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  const char* rimossi[] = {".progetto.vlm.Ab3xZ9", ".progetto.vlm.000000"};
  const char* tenuti[] = {".progetto.vlm.Ab3xZ", ".progetto.vlm.Ab3xZ9~", ".progetto.vlm.Ab-xZ9",
                          ".altro.vlm.Ab3xZ9", "progetto.vlm.Ab3xZ9", ".progetto.vlmx.Ab3xZ9"};
  for (const char* n : rimossi) ScriviTesto(dir / n, "rimasto");
  for (const char* n : tenuti) ScriviTesto(dir / n, "altro");
  std::filesystem::create_directory(dir / ".progetto.vlm.cartel");  // not a file: kept

  std::string errore;
  ASSERT_TRUE(ScriviFileAtomico(p, std::vector<uint8_t>{1, 2, 3}, &errore)) << errore;
  for (const char* n : rimossi) EXPECT_FALSE(std::filesystem::exists(dir / n)) << n;
  for (const char* n : tenuti) EXPECT_EQ(LeggiTesto(dir / n), "altro") << n;
  EXPECT_TRUE(std::filesystem::is_directory(dir / ".progetto.vlm.cartel"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Percorso()), {}), 1 + 6 + 1);
}

// Two saves of the same file at once: the second one's clean-up must not take
// the temporary file the first one is still writing.
TEST(File, LaPuliziaLasciaIlTemporaneoDiUnaScritturaInCorso) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  FileSostitutivo primo(p);
  std::string errore;
  ASSERT_TRUE(primo.Apri(&errore)) << errore;
  ASSERT_GE(std::fputs("primo", primo.File()), 0);

  ASSERT_TRUE(ScriviFileAtomico(p, std::vector<uint8_t>{'s', 'e', 'c', 'o', 'n', 'd', 'o'}, &errore)) << errore;
  EXPECT_EQ(LeggiTesto(p), "secondo");
  ASSERT_TRUE(primo.Conferma(true, &errore)) << errore;
  EXPECT_EQ(LeggiTesto(p), "primo");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Percorso()), {}), 1);
}

// Readers share the lock and keep a writer out for no longer than the
// longest wait; the file goes with the last holder.
TEST(File, BloccoCondivisoEdEsclusivo) {
  CartellaTemporanea dir;
  const auto p = dir / ".blocco";
  const std::chrono::milliseconds attesa = AttesaMassimaBlocco;
  AttesaMassimaBlocco = std::chrono::milliseconds(50);
  {
    BloccoFile primo(p, ModoBlocco::Condiviso);
    auto secondo = std::make_unique<BloccoFile>(p, ModoBlocco::Condiviso);
    ASSERT_TRUE(primo.Preso() && secondo->Preso());
    BloccoFile scrittore(p);
    EXPECT_EQ(scrittore.Stato(), BloccoFile::Esito::Occupato);
    EXPECT_FALSE(scrittore.Preso());
    secondo.reset();
    EXPECT_TRUE(std::filesystem::exists(p));
  }
  EXPECT_FALSE(std::filesystem::exists(p));
  {
    BloccoFile scrittore(p);
    ASSERT_TRUE(scrittore.Preso());
    EXPECT_EQ(BloccoFile(p, ModoBlocco::Condiviso).Stato(), BloccoFile::Esito::Occupato);
  }
  EXPECT_FALSE(std::filesystem::exists(p));
  AttesaMassimaBlocco = attesa;
}

// A program we start (the report's viewer, the help) inherits none of our
// descriptors: not the lock, not the copy of it that a wait which ran out
// leaves behind waiting (the program would hold the lock when that wait got
// it), not the temporary file of a write in progress nor its lock, not a
// file read a piece at a time.
TEST(File, UnProgrammaAvviatoNonEreditaINostriDescrittori) {
  CartellaTemporanea dir;
  const std::string cartella = std::filesystem::canonical(dir.Percorso()).string() + "/";
  const auto p = dir / ".blocco";
  BloccoFile tenuto(p);
  ASSERT_TRUE(tenuto.Preso());
  const std::chrono::milliseconds attesa = AttesaMassimaBlocco;
  AttesaMassimaBlocco = std::chrono::milliseconds(200);
  const BloccoFile::Esito esito = BloccoFile(p).Stato();
  AttesaMassimaBlocco = attesa;
  ASSERT_EQ(esito, BloccoFile::Esito::Occupato);
  FileSostitutivo scrittura(dir / "progetto.vlm");
  ASSERT_TRUE(scrittura.Apri());
  ScriviTesto(dir / "modello.bin", "dati");
  FileInLettura lettura;
  ASSERT_TRUE(lettura.Apri(dir / "modello.bin"));
  ASSERT_EQ(ApertiQui(cartella).size(), 5u)
      << "il blocco, la sua copia in attesa, il temporaneo, il suo blocco e il file in lettura";

  EXPECT_EQ(ApertiDaUnProgramma(cartella), std::vector<std::string>{});
}

// Nor the file of a read in progress, which holds it only while it reads:
// the file is a named pipe, whose read waits for the bytes the test writes.
// The test holds the pipe open for writing from before the read starts, so
// that the reader's open never waits, and writes and closes it before any
// check, so that the read always ends; it waits for the reader (on a thread
// of its own) a bounded time only.
TEST(File, UnProgrammaAvviatoNonEreditaUnaLetturaInCorso) {
  using Lettore = std::vector<uint8_t> (*)(const std::filesystem::path&);
  const struct {
    const char* nome;
    Lettore leggi;
  } lettori[] = {
      {"in un vettore",
       [](const std::filesystem::path& p) {
         std::vector<uint8_t> dati;
         return LeggiFile(p, dati) ? dati : std::vector<uint8_t>{};
       }},
      {"in un ByteFile",
       [](const std::filesystem::path& p) {
         ByteFile dati;
         return LeggiFile(p, dati) ? std::vector<uint8_t>(dati.data(), dati.data() + dati.size())
                                   : std::vector<uint8_t>{};
       }},
  };
  const std::vector<uint8_t> scritti = {'d', 'a', 't', 'i'};
  constexpr auto attesa = std::chrono::seconds(5);
  for (const auto& l : lettori) {
    SCOPED_TRACE(l.nome);
    CartellaTemporanea dir;
    const std::string cartella = std::filesystem::canonical(dir.Percorso()).string() + "/";
    const auto tubo = dir / "tubo";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0) << std::strerror(errno);
    // Read and write: the open waits for no reader.
    const int scrittore = ::open(tubo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(scrittore, 0) << std::strerror(errno);
    std::packaged_task<std::vector<uint8_t>()> lettura([leggi = l.leggi, tubo] { return leggi(tubo); });
    std::future<std::vector<uint8_t>> letti = lettura.get_future();
    std::thread(std::move(lettura)).detach();
    // The reader's descriptor beside the test's own.
    const auto fine = std::chrono::steady_clock::now() + attesa;
    while (ApertiQui(cartella).size() < 2 && letti.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < fine)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool inCorso = ApertiQui(cartella).size() == 2;
    const std::vector<std::string> ereditati = inCorso ? ApertiDaUnProgramma(cartella) : std::vector<std::string>{};
    const bool scritto = ::write(scrittore, scritti.data(), scritti.size()) == static_cast<ssize_t>(scritti.size());
    ::close(scrittore);

    ASSERT_TRUE(inCorso) << "la lettura non ha aperto il file";
    EXPECT_EQ(ereditati, std::vector<std::string>{});
    ASSERT_TRUE(scritto);
    ASSERT_EQ(letti.wait_for(attesa), std::future_status::ready) << "la lettura non finisce";
    EXPECT_EQ(letti.get(), scritti);
  }
}

// A rename refused (a folder where the file goes): `Rinomina` takes its
// temporary away, `RinominaOConserva` leaves it for a journal that names it.
TEST(File, RinominaRifiutataConservaIlTemporaneoSeRichiesto) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  std::filesystem::create_directory(p);
  for (const bool conserva : {false, true}) {
    FileSostitutivo f(p);
    ASSERT_TRUE(f.Apri());
    ASSERT_TRUE(f.Chiudi(true));
    const std::string temporaneo = f.Temporaneo();
    std::string errore;
    EXPECT_FALSE(conserva ? f.RinominaOConserva(&errore) : f.Rinomina(&errore));
    EXPECT_EQ(errore, "Impossibile scrivere il file " + p.string() + ": è una cartella");
    EXPECT_EQ(std::filesystem::exists(temporaneo), conserva);
    f.Abbandona();
    EXPECT_EQ(std::filesystem::exists(temporaneo), conserva);
  }
}

// A file looks the same until it is replaced, even by the same bytes, or removed.
TEST(File, ImprontaCambiaColFile) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  ScriviTesto(p, "uguale");
  const ImprontaFile prima = ImprontaDelFile(p);
  EXPECT_TRUE(prima.presente);
  std::vector<uint8_t> letti;
  ASSERT_TRUE(LeggiFile(p, letti));
  EXPECT_EQ(ImprontaDelFile(p), prima);
  ASSERT_TRUE(ScriviFileAtomico(p, letti));
  const ImprontaFile sostituito = ImprontaDelFile(p);
  EXPECT_TRUE(sostituito.presente);
  EXPECT_NE(sostituito, prima);
  std::filesystem::remove(p);
  EXPECT_EQ(ImprontaDelFile(p), ImprontaFile{});
}

// Where only a plain file may stand, anything else is refused at once and
// said, and nothing waits on a pipe.
TEST(File, LetturaDiUnFileComune) {
  CartellaTemporanea dir;
  ScriviTesto(dir / "file", "dati");
  std::filesystem::create_symlink(dir / "file", dir / "collegamento");
  std::filesystem::create_directory(dir / "cartella");
  ASSERT_EQ(::mkfifo((dir / "tubo").c_str(), 0600), 0);
  const std::vector<uint8_t> letti = {'d', 'a', 't', 'i'};
  const struct {
    const char* nome;
    size_t massimo;
    const char* errore;  // empty when read
  } casi[] = {
      {"file", SIZE_MAX, ""},
      {"file", 4, ""},
      {"file", 3, "Impossibile leggere il file {}: file troppo grande"},
      {"collegamento", SIZE_MAX, "Impossibile aprire il file {}: è un collegamento simbolico"},
      {"cartella", SIZE_MAX, "Impossibile leggere il file {}: è una cartella"},
      {"tubo", SIZE_MAX, "Impossibile leggere il file {}: non è un file comune"},
      {"manca", SIZE_MAX, "Impossibile aprire il file {}: file o cartella inesistente"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<uint8_t> dati;
    std::string errore, atteso = c.errore;
    if (const size_t i = atteso.find("{}"); i != std::string::npos) atteso.replace(i, 2, (dir / c.nome).string());
    EXPECT_EQ(LeggiFileComune(dir / c.nome, dati, &errore, c.massimo), atteso.empty());
    EXPECT_EQ(errore, atteso);
    EXPECT_EQ(dati, atteso.empty() ? letti : std::vector<uint8_t>());
  }
}

// A pipe, a socket or a device where only a plain file may stand is refused
// for what it is without being opened (opening a pipe waits for a writer,
// opening a device may act on it): by the readers, by the lock, by the
// clean-up of abandoned temporaries; and it stays where it is. A reader that
// waits on the pipe is freed by the test opening its other end, so that the
// test fails rather than hangs.
TEST(File, UnFileNonComuneNonVieneAperto) {
  namespace fs = std::filesystem;
  using Lettura = std::function<std::string(const fs::path&)>;  // the refusal, or how it went otherwise
  const struct {
    const char* nome;
    Lettura leggi;
    const char* rifiuto;
  } lettori[] = {
      {"LeggiFileComune",
       [](const fs::path& p) {
         std::vector<uint8_t> dati;
         std::string errore;
         bool nonComune = false;
         if (LeggiFileComune(p, dati, &errore, SIZE_MAX, &nonComune)) return std::string("letto");
         return nonComune ? errore : "rifiutato, ma non per il tipo: " + errore;
       },
       "Impossibile leggere il file {}: non è un file comune"},
      {"ApriFileComune",
       [](const fs::path& p) {
         std::string errore;
         FILE* f = ApriFileComune(p, &errore);
         if (f) std::fclose(f);
         return f ? std::string("aperto") : errore;
       },
       "Impossibile leggere il file {}: non è un file comune"},
      {"FileInLettura",
       [](const fs::path& p) {
         FileInLettura f;
         std::string errore;
         return f.Apri(p, &errore) ? std::string("aperto") : errore;
       },
       "Impossibile leggere il file {}: non è un file comune"},
      {"BloccoFile",
       [](const fs::path& p) {
         BloccoFile b(p);
         return b.Preso() ? std::string("preso") : b.Motivo();
       },
       "Impossibile bloccare il file {}: non è un file comune"},
      {"RimuoviTemporaneiAbbandonati",
       [](const fs::path& p) {
         RimuoviTemporaneiAbbandonati({p});
         return std::string();
       },
       ""},
  };
  CartellaTemporanea dir;
  for (const NonComune n : TuttiINonComuni) {
    SCOPED_TRACE(NomeNonComune(n));
    const fs::path p = dir / ".muro.vlm.Ab12Cd";
    for (const auto& l : lettori) {
      SCOPED_TRACE(l.nome);
      fs::remove(p);
      ASSERT_EQ(CreaNonComune(p, n), "");
      const ImprontaFile prima = ImprontaDellaVoce(p);
      AperturaOsservata osservata(p);
      ASSERT_TRUE(osservata.Pronta());
      std::future<std::string> esito = std::async(std::launch::async, l.leggi, p);
      if (esito.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "la lettura attende";
        // Freed as often as it opens the pipe again.
        do {
          const int scrittore = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (scrittore >= 0) ::close(scrittore);
        } while (esito.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
      }
      std::string atteso = l.rifiuto;
      if (const size_t i = atteso.find("{}"); i != std::string::npos) atteso.replace(i, 2, p.string());
      EXPECT_EQ(esito.get(), atteso);
      EXPECT_FALSE(osservata.Aperto()) << "il file è stato aperto";
      EXPECT_TRUE(ImprontaDellaVoce(p) == prima) << "il file non è più dov'era, o non è più lo stesso";
    }
  }
}

// A lock that cannot be taken (a file system that keeps none: the lock's own
// flock refused) leaves no lock file behind that nobody holds, whether it
// made the file or found it.
TEST(File, BloccoNonPresoNonLasciaIlFile) {
  using namespace guasti;
  if (!GuastiImpossibili().empty()) GTEST_SKIP() << GuastiImpossibili();
  CartellaTemporanea dir;
  const auto p = dir / ".muro.vlm.blocco-salvataggio";
  for (const bool cera : {false, true}) {
    SCOPED_TRACE(cera ? "il file c'era" : "il file non c'era");
    if (cera) ScriviTesto(p, "");
    bool preso = true;
    BloccoFile::Esito esito = BloccoFile::Esito::Preso;
    std::string motivo;
    ASSERT_TRUE(GuastiDiSistema(dir.Percorso())
                    .SulFilo(
                        [&] {
                          BloccoFile b(p);
                          preso = b.Preso();
                          esito = b.Stato();
                          motivo = b.Motivo();
                        },
                        ErroreA(Di(Tipo::Blocco) && Su(p), ENOLCK, 1)));
    EXPECT_FALSE(preso);
    EXPECT_EQ(esito, BloccoFile::Esito::Impossibile);
    EXPECT_EQ(motivo, "Impossibile bloccare il file " + p.string() +
                          ": il file system della cartella non permette di bloccare i file");
    EXPECT_FALSE(std::filesystem::exists(p));
  }
}

// The bytes read without clearing the memory first are those of the vector form.
TEST(File, LetturaSenzaAzzerareDaGliStessiByte) {
  CartellaTemporanea dir;
  for (const size_t n : {size_t{0}, size_t{1}, size_t{70000}}) {
    std::vector<uint8_t> scritti(n);
    for (size_t i = 0; i < n; ++i) scritti[i] = static_cast<uint8_t>(i * 7 + 3);
    const auto p = dir / "dati.bin";
    ASSERT_TRUE(ScriviFileAtomico(p, scritti));
    ByteFile letti;
    ASSERT_TRUE(LeggiFile(p, letti));
    ASSERT_EQ(letti.size(), n);
    EXPECT_TRUE(std::equal(scritti.begin(), scritti.end(), letti.data()));
  }
  ByteFile dati;
  std::string errore;
  EXPECT_FALSE(LeggiFile(dir / "manca.vlm", dati, &errore));
  EXPECT_EQ(dati.size(), 0u);
  EXPECT_NE(errore.find("file o cartella inesistente"), std::string::npos) << errore;
}

// A folder's flush says when it fails, and why; a file system that keeps no
// flush of folders (/proc) has nothing to fail. Root may open any folder: the
// one it may not read is tried by a child that switched to user 65534.
TEST(File, SincronizzaCartellaDiceSeNonRiesce) {
  namespace fs = std::filesystem;
  CartellaTemporanea dir;
  ScriviTesto(dir / "file", "x");
  const std::string non = "Impossibile registrare sul disco i cambiamenti della cartella ";
  const struct {
    fs::path cartella;
    std::string errore;  // empty: flushed
  } casi[] = {
      {dir.Percorso(), ""},
      {"/proc", ""},
      {dir / "manca", non + (dir / "manca").string() + ": file o cartella inesistente"},
      {dir / "file", non + (dir / "file").string() + ": una parte del percorso non è una cartella"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cartella.string());
    std::string errore;
    EXPECT_EQ(SincronizzaCartella(c.cartella, &errore), c.errore.empty());
    EXPECT_EQ(errore, c.errore);
    EXPECT_EQ(SincronizzaCartella(c.cartella), c.errore.empty());
  }

  const fs::path chiusa = dir / "chiusa";
  fs::create_directory(chiusa);
  fs::permissions(dir.Percorso(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(chiusa, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                              fs::perms::others_exec);
  const pid_t figlio = fork();
  if (figlio == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(98);
    std::string errore;
    _exit(!SincronizzaCartella(chiusa, &errore) && errore == non + chiusa.string() + ": permesso negato" ? 0 : 1);
  }
  int stato = -1;
  ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
  fs::permissions(chiusa, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(stato));
  if (WEXITSTATUS(stato) == 98) GTEST_SKIP() << "this machine refuses to switch to user 65534";
  EXPECT_EQ(WEXITSTATUS(stato), 0) << "la cartella illeggibile non è detta";
}

// Every reason reaches the user in Italian: its own words for the common
// ones, the system's number for the rest, never the system's English text.
TEST(File, MotivoInItaliano) {
  const struct {
    int err;
    const char* motivo;
  } casi[] = {
      {EFBIG, "file troppo grande"},
      {EDQUOT, "quota di spazio su disco esaurita"},
      {ENOENT, "file o cartella inesistente"},
      {EXDEV, "errore di sistema n. 18"},
  };
  for (const auto& c : casi) EXPECT_EQ(MotivoErrore(c.err), c.motivo);
  for (int err = 1; err < 134; ++err) EXPECT_NE(MotivoErrore(err), std::strerror(err)) << err;
}

// A bare name is in the current folder, never in "" (which no call opens).
TEST(File, CartellaDiUnFile) {
  const struct {
    const char* file;
    const char* cartella;
  } casi[] = {{"muro.vlm", "."}, {"lavori/muro.vlm", "lavori"}, {"/muro.vlm", "/"}, {"/a/b.vlm/muro.vlm", "/a/b.vlm"}};
  for (const auto& c : casi) EXPECT_EQ(CartellaDi(c.file), std::filesystem::path(c.cartella)) << c.file;
}

}  // namespace SPAZIO_PROVA
}  // namespace
