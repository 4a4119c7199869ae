// The harness that holds a piece of work's calls to the system: each kind is
// seen with what it concerns, an error put in place of a call is the call's,
// a kill leaves the disk as it was at that call, and nothing outside the
// folder, or outside the work, is touched.
#include "support/GuastiDiSistema.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/File.h"
#include "platform/Messaggi.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
using namespace guasti;

class GuastiDiSistemaTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!GuastiImpossibili().empty()) GTEST_SKIP() << GuastiImpossibili();
  }
  CartellaTemporanea dir;
  GuastiDiSistema sistema{dir.Percorso()};
};

// Every kind of call, through the calls that the program's code makes, each
// seen with its file (a rename with both); those on another folder unseen.
TEST_F(GuastiDiSistemaTest, OgniTipoVistoColSuoFile) {
  const fs::path a = dir / "a", b = dir / "b", c = dir / "c", sotto = dir / "sotto", legame = dir / "legame";
  CartellaTemporanea altrove;
  const fs::path fuori = altrove / "fuori";
  std::vector<Chiamata> viste;
  ASSERT_TRUE(sistema.SulFilo(
      [&] {
        const int fd = ::open(a.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "x", 1), 1);
        EXPECT_EQ(::fsync(fd), 0);
        char ch;
        EXPECT_EQ(::pread(fd, &ch, 1, 0), 1);
        struct stat st {};
        EXPECT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(::flock(fd, LOCK_EX), 0);
        struct flock l {};
        l.l_type = F_WRLCK;
        EXPECT_EQ(::fcntl(fd, F_SETLK, &l), 0);
        ::close(fd);
        EXPECT_EQ(::lstat(a.c_str(), &st), 0);
        EXPECT_EQ(::mkdir(sotto.c_str(), 0755), 0);
        // Relative to a folder's descriptor.
        const int cartella = ::open(sotto.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int dentro = ::openat(cartella, "nuovo", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(dentro, 0);
        ::close(dentro);
        ::close(cartella);
        DIR* d = ::opendir(dir.Percorso().c_str());
        while (::readdir(d)) {
        }
        ::closedir(d);
        EXPECT_EQ(::link(a.c_str(), legame.c_str()), 0);
        EXPECT_EQ(std::rename(a.c_str(), b.c_str()), 0);
        EXPECT_EQ(::unlink(b.c_str()), 0);
        EXPECT_EQ(::unlink((sotto / "nuovo").c_str()), 0);
        EXPECT_EQ(::rmdir(sotto.c_str()), 0);
        ScriviTesto(fuori, "fuori");
        EXPECT_EQ(LeggiTesto(fuori), "fuori");
        std::rename(fuori.c_str(), c.c_str());
      },
      nullptr, &viste));
  const struct {
    Tipo tipo;
    fs::path percorso, destinazione;
  } attese[] = {
      {Tipo::Apertura, a, {}},       {Tipo::Scrittura, a, {}},        {Tipo::Sincronizzazione, a, {}},
      {Tipo::Lettura, a, {}},        {Tipo::Esame, a, {}},            {Tipo::Blocco, a, {}},
      {Tipo::NuovaCartella, sotto, {}}, {Tipo::Apertura, sotto / "nuovo", {}},
      {Tipo::Elenco, dir.Percorso(), {}}, {Tipo::Collegamento, a, legame}, {Tipo::Rinomina, a, b},
      {Tipo::Rimozione, b, {}},      {Tipo::Rimozione, sotto, {}},    {Tipo::Rinomina, fuori, c},
  };
  for (const auto& x : attese) {
    SCOPED_TRACE(std::string(NomeTipo(x.tipo)) + " " + x.percorso.string());
    EXPECT_TRUE(std::any_of(viste.begin(), viste.end(), [&](const Chiamata& v) {
      return v.tipo == x.tipo && v.percorso == x.percorso && v.destinazione == x.destinazione;
    }));
  }
  // Both locks, flock's and fcntl's.
  EXPECT_EQ(std::count_if(viste.begin(), viste.end(), [](const Chiamata& v) { return v.tipo == Tipo::Blocco; }), 2);
  // The open that made the file says so; the look at it open (fstat) is told
  // from the look at its name (lstat).
  const auto apertura = std::find_if(viste.begin(), viste.end(), [&](const Chiamata& v) { return v.percorso == a; });
  ASSERT_NE(apertura, viste.end());
  EXPECT_TRUE(Creazione()(*apertura));
  std::vector<bool> esami;
  for (const Chiamata& v : viste)
    if (v.tipo == Tipo::Esame && v.percorso == a) esami.push_back(PerNome()(v));
  EXPECT_EQ(esami, (std::vector<bool>{false, true}));
  for (size_t i = 0; i < viste.size(); ++i) {
    EXPECT_EQ(viste[i].indice, static_cast<int>(i));
    EXPECT_TRUE(viste[i].percorso != fuori || viste[i].destinazione == c) << Testo(viste[i]);
  }
}

// An error in place of the call: the rename refused leaves both files, a
// write refused for want of space fails the atomic write, which leaves the
// old file and no temporary; the call after it runs.
TEST_F(GuastiDiSistemaTest, LErroreEQuelloDellaChiamata) {
  const fs::path a = dir / "a", b = dir / "b";
  ScriviTesto(a, "a");
  ScriviTesto(b, "b");
  int err = 0;
  ASSERT_TRUE(sistema.SulFilo([&] { err = std::rename(a.c_str(), b.c_str()) == 0 ? 0 : errno; },
                              ErroreA(Di(Tipo::Rinomina) && Verso(b), EIO)));
  EXPECT_EQ(err, EIO);
  EXPECT_EQ(LeggiTesto(a), "a");
  EXPECT_EQ(LeggiTesto(b), "b");

  bool scritto = true;
  std::string errore;
  std::vector<Chiamata> viste;
  ASSERT_TRUE(sistema.SulFilo(
      [&] { scritto = ScriviFileAtomico(b, std::vector<uint8_t>{'n', 'u', 'o', 'v', 'o'}, &errore); },
      ErroreA(Di(Tipo::Scrittura), ENOSPC, 1), &viste));
  EXPECT_FALSE(scritto);
  EXPECT_EQ(errore, "Impossibile scrivere il file " + b.string() + ": spazio esaurito sul disco");
  EXPECT_EQ(LeggiTesto(b), "b");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Percorso()), fs::directory_iterator()), 2);
  EXPECT_TRUE(std::none_of(viste.begin(), viste.end(), [](const Chiamata& v) { return v.tipo == Tipo::Rinomina; }));
}

// Outside the folder nothing fails; nor, once the work is over, does anything
// of this thread or of the threads it left waiting; the threads the work
// starts are held as it is.
TEST_F(GuastiDiSistemaTest, SoloLaCartellaESoloIlLavoro) {
  CartellaTemporanea altrove;
  std::string fuori, dentro = "?", filo = "?";
  ASSERT_TRUE(sistema.SulFilo(
      [&] {
        ScriviTesto(altrove / "f", "fuori");
        fuori = LeggiTesto(altrove / "f");
        std::string e;
        dentro = ScriviFileAtomico(dir / "f", std::vector<uint8_t>{'x'}, &e) ? "scritto" : e;
        std::thread([&] { filo = ScriviFileAtomico(dir / "g", std::vector<uint8_t>{'x'}) ? "scritto" : "no"; })
            .join();
      },
      ErroreA(Ogni(), EIO)));
  EXPECT_EQ(fuori, "fuori");
  EXPECT_EQ(dentro, "Impossibile scrivere il file " + (dir / "f").string() +
                        ": errore di lettura o scrittura del disco");
  EXPECT_EQ(filo, "no");
  EXPECT_TRUE(ScriviFileAtomico(dir / "f", std::vector<uint8_t>{'x'}));

  // A wait for a lock that runs out leaves its thread behind, held too.
  const std::chrono::milliseconds attesa = AttesaMassimaBlocco;
  AttesaMassimaBlocco = std::chrono::milliseconds(50);
  auto tenuto = std::make_unique<BloccoFile>(dir / "blocco");
  ASSERT_TRUE(tenuto->Preso());
  BloccoFile::Esito esito = BloccoFile::Esito::Preso;
  ASSERT_TRUE(sistema.SulFilo([&] { esito = BloccoFile(dir / "blocco").Stato(); }));
  AttesaMassimaBlocco = attesa;
  EXPECT_EQ(esito, BloccoFile::Esito::Occupato);
  tenuto.reset();
  EXPECT_TRUE(BloccoFile(dir / "blocco").Preso());
}

// `PrimaDi` acts while the call waits: the rename has not happened yet, and
// what the action does is what the call then meets.
TEST_F(GuastiDiSistemaTest, PrimaDiAgisceMentreLaChiamataAspetta) {
  const fs::path a = dir / "a", b = dir / "b";
  ScriviTesto(a, "a");
  std::string visto;
  int err = 0;
  ASSERT_TRUE(sistema.SulFilo([&] { err = std::rename(a.c_str(), b.c_str()) == 0 ? 0 : errno; },
                              PrimaDi(Di(Tipo::Rinomina), [&](const Chiamata&) {
                                visto = LeggiTesto(a) + (fs::exists(b) ? " b" : " niente");
                                fs::create_directory(b);
                              })));
  EXPECT_EQ(visto, "a niente");
  EXPECT_EQ(err, EISDIR);
}

// Killed in a child at each call in turn, as listed by a run to its end: the
// file is the old one or the new one, never a mix, and the last call seen is
// the one of the list; what the child showed before comes back.
TEST_F(GuastiDiSistemaTest, UccisoAOgniChiamata) {
  const fs::path f = dir / "f";
  const auto lavoro = [&] {
    Messaggio("prima");
    const bool scritto = ScriviFileAtomico(f, std::vector<uint8_t>{'n', 'u', 'o', 'v', 'o'});
    Messaggio("dopo");
    return scritto ? 0 : 1;
  };
  ScriviTesto(f, "vecchio");
  const std::vector<Chiamata> tutte = sistema.Elenca(lavoro);
  ASSERT_GE(tutte.size(), 4u);
  const auto rinomina = std::find_if(tutte.begin(), tutte.end(), [](const Chiamata& c) { return c.tipo == Tipo::Rinomina; });
  ASSERT_NE(rinomina, tutte.end());
  EXPECT_EQ(rinomina->destinazione, f);
  for (size_t i = 0; i < tutte.size(); ++i) {
    SCOPED_TRACE(Testo(tutte[i]));
    // The folder as the list found it: what a kill left would be cleared first.
    fs::remove_all(dir.Percorso());
    fs::create_directory(dir.Percorso());
    ScriviTesto(f, "vecchio");
    const EsitoSorvegliato e = sistema.InUnFiglio(lavoro, UccidiA(Ogni(), static_cast<int>(i) + 1));
    ASSERT_TRUE(e.sorvegliato);
    EXPECT_TRUE(e.ucciso);
    EXPECT_EQ(e.stato, -1);
    EXPECT_EQ(e.messaggi, "prima\n---\n");
    ASSERT_EQ(e.chiamate.size(), i + 1);
    EXPECT_EQ(e.chiamate.back().tipo, tutte[i].tipo);
    EXPECT_EQ(e.chiamate.back().risposta.cosa, Risposta::Cosa::Uccidi);
    // The rename is not made: killed there or before, the file is the old one.
    EXPECT_EQ(LeggiTesto(f), i <= static_cast<size_t>(rinomina - tutte.begin()) ? "vecchio" : "nuovo");
  }
  // What the last kill left, the write that follows clears.
  const EsitoSorvegliato intero = sistema.InUnFiglio(lavoro);
  EXPECT_FALSE(intero.ucciso);
  EXPECT_EQ(intero.stato, 0);
  EXPECT_EQ(intero.messaggi, "prima\n---\ndopo\n---\n");
  for (const auto& e : fs::directory_iterator(dir.Percorso())) EXPECT_EQ(e.path(), f);
}

}  // namespace SPAZIO_PROVA
}  // namespace
