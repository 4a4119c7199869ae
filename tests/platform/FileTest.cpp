#include "platform/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "support/CartellaTemporanea.h"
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

// The files of `cartella` that this process's descriptors name.
std::vector<std::string> ApertiQui(const std::string& cartella) {
  std::vector<std::string> aperti;
  std::error_code ec;
  for (std::filesystem::directory_iterator i("/proc/self/fd", ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string file = std::filesystem::read_symlink(i->path(), ec).string();
    if (!ec && file.starts_with(cartella)) aperti.push_back(file);
    ec.clear();
  }
  return aperti;
}

// The files of `cartella` that a program started now inherits descriptors of:
// it lists its own.
std::vector<std::string> ApertiDaUnProgramma(const std::string& cartella) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen("readlink /proc/$$/fd/* 2>/dev/null", "re"), pclose);
  if (!p) return {"(il programma non parte)"};
  std::vector<std::string> aperti;
  for (char riga[4096]; std::fgets(riga, sizeof riga, p.get());) {
    std::string file(riga);
    if (file.ends_with('\n')) file.pop_back();
    if (file.starts_with(cartella)) aperti.push_back(file);
  }
  return aperti;
}

// A program we start (the report's viewer, the help) inherits none of our
// descriptors: not the lock, not the copy of it that a wait which ran out
// leaves behind waiting (the program would hold the lock when that wait got
// it), not the temporary file of a write in progress nor its lock.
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
  ASSERT_EQ(ApertiQui(cartella).size(), 4u) << "il blocco, la sua copia in attesa, il temporaneo e il suo blocco";

  EXPECT_EQ(ApertiDaUnProgramma(cartella), std::vector<std::string>{});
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

}  // namespace SPAZIO_PROVA
}  // namespace
