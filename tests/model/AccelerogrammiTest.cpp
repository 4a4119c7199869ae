/*
 * Checks the binary record of an accelerogram, the list that keeps such records with their .acc
 * files and results, and the import from text. Records are written with ScrittoreBinario, read
 * back with LettoreBinario and compared as bytes, or damaged one field at a time to see that a
 * failed read leaves its target as it was. Tests that need files make their own
 * CartellaTemporanea. Two of those on discarded results also set the global StatusFile path to a
 * project there for their scope, because deletion matches result files by the project's name.
 */
#include "model/Accelerogrammi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "model/Accelerogramma.h"
#include "model/StatusFile.h"
#include "platform/FlussoBinario.h"
#include "support/CartellaTemporanea.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Builds a consistent three-sample record: aMax, aMin, durata and the two steps agree with the
// samples and times. The id 4 and riserva 9 stand out, so a test can tell a field that was kept
// from one that was reset or reassigned.
cAccelerogramma Esempio(const std::string& nome) {
  cAccelerogramma a;
  a.nome = nome;
  a.id = 4;
  a.riserva = 9;
  a.fattore = 1.5;
  a.durata = 0.02;
  a.dtMin = a.dtMax = 0.01;
  a.aMax = {1, 2, 3};
  a.aMin = {-1, -2, -3};
  a.tempi = {0.0, 0.01, 0.02};
  a.campioni = {{0.1, 0.2, 0.3}, {1, 2, 3}, {-1, -2, -3}};
  return a;
}

// Serialises in memory, so comparing two images compares every field that Scrivi writes.
std::vector<uint8_t> Immagine(const cAccelerogramma& a) {
  ScrittoreBinario w;
  a.Scrivi(w);
  return w.Dati();
}

// A list record built by hand: names, then the four arrays.
std::vector<uint8_t> RecordElenco(const std::vector<std::string>& nomi) {
  // Each name is its length and then its bytes, with no terminator. For "ab" and "c" the record
  // takes 4 + 6 + 5 + 32 = 47 bytes, the last 32 being four arrays of two ints.
  ScrittoreBinario w;
  w.Int(static_cast<int32_t>(nomi.size()));
  for (const std::string& n : nomi) {
    w.Int(static_cast<int32_t>(n.size()));
    w.Bytes(n.data(), n.size());
  }
  // A value tells its array and its entry: 21 can only be entry 1 of the third array, so swapped
  // arrays would show.
  for (int k = 0; k < 4; ++k)
    for (size_t i = 0; i < nomi.size(); ++i) w.Int(static_cast<int32_t>(10 * k + i));
  return w.Dati();
}

TEST(Accelerogramma, ImmagineDelFileACampi) {
  const cAccelerogramma a = Esempio("sisma");
  const std::vector<uint8_t> b = Immagine(a);
  // A sample takes 32 bytes, but its time and its components lie apart: with three samples the
  // times fill bytes 156 to 179 and the triples 180 to 251.
  ASSERT_EQ(b.size(), cAccelerogramma::DimensioneTesta + 3 * cAccelerogramma::DimensioneCampione);
  EXPECT_EQ(IntA(b, 0), 4);
  EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4), "sisma");
  // The name field spans bytes 4 to 67 and its last byte stays NUL, which limits a name to 63
  // bytes. The sample count follows at 68.
  EXPECT_EQ(b[4 + 63], 0);
  EXPECT_EQ(IntA(b, 68), 3);
  // Triple i starts at 180 + 24 * i, so 196 is z of the first sample, 204 is x of the second and
  // 244 is z of the third.
  const struct {
    size_t offset;
    double valore;
  } reali[] = {{72, 1.5},  {80, 0.02},  {88, 0.01},  {96, 0.01},  {104, 1},    {120, 3},
               {128, -1},  {144, -3},   {156, 0.0},  {164, 0.01}, {172, 0.02}, {180, 0.1},
               {196, 0.3}, {204, 1},    {228, -1},   {244, -3}};
  // Compared without tolerance, since the record must carry the doubles unchanged.
  for (const auto& c : reali) EXPECT_EQ(DoubleA(b, c.offset), c.valore) << "offset " << c.offset;
  EXPECT_EQ(IntA(b, 152), 9);

  cAccelerogramma letto;
  LettoreBinario r(b);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  // Writing the record again covers the fields not compared above, and shows that a read keeps
  // riserva.
  EXPECT_EQ(Immagine(letto), b);
}

TEST(Accelerogramma, LaCopiaAzzeraLaRiserva) {
  const cAccelerogramma a = Esempio("x");
  // Unlike a read, copy construction drops riserva and keeps the rest of what is checked here.
  const cAccelerogramma copia(a);
  EXPECT_EQ(copia.riserva, 0);
  EXPECT_EQ(copia.nome, "x");
  EXPECT_EQ(copia.Numero(), 3);
  EXPECT_EQ(copia.fattore, 1.5);
}

// Each case reads into a record that already holds data. Leggi has to find the whole input good
// before it assigns anything, or the old name or count would be lost.
TEST(Accelerogramma, RecordGuastoNonToccaNulla) {
  const std::vector<uint8_t> buono = Immagine(Esempio("sisma"));
  // Patches four bytes of a copy, so buono stays whole for the next case. Offset 68 is the sample
  // count.
  const auto con = [&](size_t offset, int32_t v) {
    std::vector<uint8_t> b = buono;
    std::memcpy(b.data() + offset, &v, 4);
    return b;
  };
  std::vector<uint8_t> barra = buono;
  // The name starts at byte 4, so this turns "sisma" into "si/ma".
  barra[6] = '/';
  // The huge count would ask for about 64 GiB at 32 bytes a sample. It must end in a false return,
  // not in a failed allocation.
  const struct {
    const char* nome;
    std::vector<uint8_t> dati;
  } casi[] = {
      {"troncato", std::vector<uint8_t>(buono.begin(), buono.end() - 1)},
      {"solo testa", std::vector<uint8_t>(buono.begin(), buono.begin() + 156)},
      {"conteggio negativo", con(68, -1)},
      {"conteggio enorme", con(68, 0x7fffffff)},
      {"nome con separatore", barra},
  };
  for (const auto& c : casi) {
    cAccelerogramma a = Esempio("prima");
    LettoreBinario r(c.dati);
    EXPECT_FALSE(a.Leggi(r)) << c.nome;
    EXPECT_EQ(a.nome, "prima") << c.nome;
    EXPECT_EQ(a.Numero(), 3) << c.nome;
  }
}

TEST(ElencoAccelerogrammi, RecordDelProgetto) {
  cElencoAccelerogrammi vuoto;
  ScrittoreBinario w0;
  ASSERT_TRUE(vuoto.Scrivi(w0));
  // An empty list is its count alone, four zero bytes, since the arrays have no elements.
  EXPECT_EQ(w0.Dati(), std::vector<uint8_t>(4, 0));

  const std::vector<uint8_t> b = RecordElenco({"ab", "c"});
  cElencoAccelerogrammi e;
  LettoreBinario r(b);
  ASSERT_TRUE(e.Leggi(r));
  EXPECT_TRUE(r.Finito());
  ASSERT_EQ(e.GetCount(), 2);
  EXPECT_EQ(e.Nome(0), "ab");
  EXPECT_EQ(e.Nome(1), "c");
  // The arrays follow the names in the order Selezionato, Id, Risultati, Riserva, which are k = 0
  // to 3 in RecordElenco.
  EXPECT_EQ(e.Selezionato(1), 1);
  EXPECT_EQ(e.Id(0), 10);
  EXPECT_EQ(e.Risultati(1), 21);
  EXPECT_EQ(e.Riserva(0), 30);

  ScrittoreBinario w;
  ASSERT_TRUE(e.Scrivi(w));
  EXPECT_EQ(w.Dati(), b);
}

TEST(ElencoAccelerogrammi, RecordGuastoLasciaLElencoComEra) {
  // Takes the vector by value and so patches a copy. In buono, offset 0 is the entry count and
  // offset 4 the length of "ab".
  const auto con = [](std::vector<uint8_t> b, size_t offset, int32_t v) {
    std::memcpy(b.data() + offset, &v, 4);
    return b;
  };
  const std::vector<uint8_t> buono = RecordElenco({"ab", "c"});
  // A length of 1000 is under the limit of 1023, so only a check against the bytes left can refuse
  // it. A count of 0x40000000 times four bytes is 2^32, which wraps to 0 in 32 bits. The name with
  // a NUL is built with its length, because the constructor from a plain literal would stop at
  // "a".
  const struct {
    const char* nome;
    std::vector<uint8_t> dati;
    bool ok;
  } casi[] = {
      {"nome di 1023 byte", RecordElenco({std::string(1023, 'n')}), true},
      {"nome di 1024 byte", RecordElenco({std::string(1024, 'n')}), false},
      {"lunghezza negativa", con(buono, 4, -5), false},
      {"lunghezza oltre il file", con(buono, 4, 1000), false},
      {"conteggio negativo", con(buono, 0, -1), false},
      {"conteggio enorme", con(buono, 0, 0x40000000), false},
      {"array troncati", std::vector<uint8_t>(buono.begin(), buono.end() - 4), false},
      {"nome con barra", RecordElenco({"..\\x"}), false},
      {"nome con NUL", RecordElenco({std::string("a\0b", 3)}), false},
  };
  for (const auto& c : casi) {
    cElencoAccelerogrammi e;
    // A good read comes first, so that a refused one has an entry to lose.
    const std::vector<uint8_t> vecchio = RecordElenco({"vecchio"});
    LettoreBinario r0(vecchio);
    ASSERT_TRUE(e.Leggi(r0));
    LettoreBinario r(c.dati);
    EXPECT_EQ(e.Leggi(r), c.ok) << c.nome;
    if (!c.ok) {
      ASSERT_EQ(e.GetCount(), 1) << c.nome;
      EXPECT_EQ(e.Nome(0), "vecchio") << c.nome;
    }
  }
}

TEST(ElencoAccelerogrammi, NonScriveNomiCheNonRileggerebbe) {
  cElencoAccelerogrammi e;
  // 1023 bytes is the longest name the list reads, and it must be able to write it back.
  const std::vector<uint8_t> b = RecordElenco({std::string(1023, 'n')});
  LettoreBinario r(b);
  ASSERT_TRUE(e.Leggi(r));
  ScrittoreBinario w;
  EXPECT_TRUE(e.Scrivi(w));

  // Names the .acc file cannot hold are refused before anything is added.
  CartellaTemporanea dir;
  e.SetCartella(dir.Percorso());
  // The first name is too long for the list as well, the second only for the .acc, whose limit is
  // 63. The others are an empty name and one with a separator.
  for (const std::string& nome : {std::string(1024, 'n'), std::string(64, 'n'), std::string(), std::string("a/b")}) {
    cAccelerogramma a;
    a.nome = nome;
    std::string errore;
    EXPECT_EQ(e.Aggiungi(a, &errore), -1) << nome.size();
    EXPECT_FALSE(errore.empty());
    // A new record has id -1, and a refused add must not give it another.
    EXPECT_EQ(a.id, -1);
    EXPECT_EQ(e.GetCount(), 1);
  }
  EXPECT_TRUE(fs::is_empty(dir.Percorso()));
}

TEST(ElencoAccelerogrammi, ScritturaFallitaNonAggiunge) {
  CartellaTemporanea dir;
  cElencoAccelerogrammi e;
  // The subfolder is not created, so writing the .acc fails after the name has been accepted.
  e.SetCartella(dir / "manca");
  cAccelerogramma a = Esempio("uno");
  std::string errore;
  EXPECT_EQ(e.Aggiungi(a, &errore), -1);
  EXPECT_FALSE(errore.empty());
  EXPECT_EQ(e.GetCount(), 0);
  // The record keeps the id it came with, not the one it would have had in the list.
  EXPECT_EQ(a.id, 4);
}

// The open project is dir / "p.vlm" for the scope.
class ProgettoInCartella {
public:
  // The initialiser saves the old path before the body replaces it. The destructor puts it back
  // even when a failed ASSERT leaves the test early.
  explicit ProgettoInCartella(const CartellaTemporanea& dir) : prima_(StatusFile.percorsoFile) {
    StatusFile.percorsoFile = dir / "p.vlm";
  }
  ~ProgettoInCartella() { StatusFile.percorsoFile = prima_; }

private:
  fs::path prima_;
};

TEST(ElencoAccelerogrammi, AggiungiEliminaEFile) {
  CartellaTemporanea dir;
  ProgettoInCartella progetto(dir);
  cElencoAccelerogrammi e;
  e.SetCartella(dir.Percorso());
  cAccelerogramma a = Esempio("primo"), b = Esempio("secondo"), c = Esempio("terzo");
  std::string errore;
  EXPECT_EQ(e.Aggiungi(a, &errore), 0);
  EXPECT_EQ(e.Aggiungi(b), 1);
  EXPECT_TRUE(errore.empty()) << errore;
  // The id 4 set by Esempio is replaced: the list numbers its records from 1.
  EXPECT_EQ(a.id, 1);
  EXPECT_EQ(b.id, 2);
  // A new entry starts selected and without results.
  EXPECT_EQ(e.Selezionato(1), 1);
  EXPECT_EQ(e.Risultati(1), 0);
  ASSERT_TRUE(fs::exists(dir / "secondo.acc"));

  auto letto = e.Carica(1);
  ASSERT_TRUE(letto);
  EXPECT_EQ(letto->id, 2);
  EXPECT_EQ(letto->Numero(), 3);
  // An index below 0 or past the last entry gives an empty result.
  EXPECT_FALSE(e.Carica(-1));
  EXPECT_FALSE(e.Carica(2));

  // Deleting an entry keeps its .acc, which other projects of the folder
  // may list, and only discards its results: they stay until a save of the
  // project deletes them, and then only its own, not those of other
  // projects kept in the same folder.
  const char* suoi[] = {"p_0000_Disp_A0002.din", "p_0003_Soll_A0002.din", "p_0012_All_A0002.din"};
  // Each name misses by one part: another id, an id that only ends in 0002, no project prefix,
  // another project, a project whose own name starts with "p_", and one that starts with "pp".
  const char* altrui[] = {"p_0000_Disp_A0001.din", "p_0000_Disp_A10002.din", "note_A0002.din",
                          "altro_0000_Disp_A0002.din", "p_altro_0003_Soll_A0002.din", "pp_0012_All_A0002.din"};
  for (const char* f : suoi) ScriviTesto(dir / f, "x");
  for (const char* f : altrui) ScriviTesto(dir / f, "x");
  // Elimina returns how many entries are left, not the index removed.
  EXPECT_EQ(e.Elimina(1), 1);
  EXPECT_TRUE(fs::exists(dir / "secondo.acc"));
  for (const char* f : suoi) EXPECT_TRUE(fs::exists(dir / f)) << f;
  // A new entry never finds the results that wait: it takes another id.
  EXPECT_EQ(e.Aggiungi(c), 1);
  EXPECT_EQ(c.id, 3);
  e.EliminaRisultatiScartati(dir / "p.vlm");
  for (const char* f : suoi) EXPECT_FALSE(fs::exists(dir / f)) << f;
  for (const char* f : altrui) EXPECT_TRUE(fs::exists(dir / f)) << f;
  // With nothing left of it, the largest id is free for the next one.
  EXPECT_EQ(e.Elimina(1), 1);
  // The entry removed had id 3. Once nothing of it waits, the largest id left is 1 and the next
  // record gets 2.
  e.EliminaRisultatiScartati(dir / "p.vlm");
  cAccelerogramma d = Esempio("quarto");
  EXPECT_EQ(e.Aggiungi(d), 1);
  EXPECT_EQ(d.id, 2);
  cAccelerogramma doppione = Esempio("quarto");
  // A name already in the list is refused.
  EXPECT_EQ(e.Aggiungi(doppione), -1);

  // An index out of range removes nothing and returns the unchanged count, here "primo" and
  // "quarto".
  EXPECT_EQ(e.Elimina(5), 2);
  EXPECT_EQ(e.Elimina(0), 1);
  EXPECT_EQ(e.Elimina(0), 0);
  EXPECT_EQ(e.GetCount(), 0);
  EXPECT_FALSE(e.Carica(0));
}

TEST(ElencoAccelerogrammi, NomeDaIdCercaOltreIFileMancanti) {
  CartellaTemporanea dir;
  cElencoAccelerogrammi e;
  e.SetCartella(dir.Percorso());
  cAccelerogramma a = Esempio("uno"), b = Esempio("due");
  e.Aggiungi(a);
  e.Aggiungi(b);
  // The list still has the entry for id 1, yet the search below no longer finds it: ids are looked
  // up through the .acc files.
  fs::remove(dir / "uno.acc");

  // Starts at -1 so that the 0 expected below must have been written by the call.
  int manca = -1;
  EXPECT_EQ(e.NomeDaId(2, &manca), "due");
  // The missing file does not count when the id is found in another one.
  EXPECT_EQ(manca, 0);
  EXPECT_EQ(e.NomeDaId(1, &manca), "");
  EXPECT_EQ(manca, 1);
  EXPECT_EQ(e.NomeDaId(7, &manca), "");
  // No entry has id 7, but the answer is the same as for id 1: with a file missing, the caller
  // cannot tell whether that file held the id.
  EXPECT_EQ(manca, 1);
}

TEST(ElencoAccelerogrammi, EliminaRisultatiNonSelezionati) {
  CartellaTemporanea dir;
  ProgettoInCartella progetto(dir);
  cElencoAccelerogrammi e;
  e.SetCartella(dir.Percorso());
  for (const char* n : {"a", "b", "c"}) {
    cAccelerogramma x = Esempio(n);
    e.Aggiungi(x);
  }
  for (int i = 0; i < 3; ++i) {
    e.Risultati(i) = 1;
    // The padding is fixed at three zeros, which gives the four-digit id only for ids up to 9;
    // here they are 1 to 3.
    ScriviTesto(dir / ("p_0001_Disp_A000" + std::to_string(e.Id(i)) + ".din"), "x");
  }
  e.Selezionato(1) = 0;
  // Clears the results flag of the deselected entry, id 2, and leaves its file on disk until a
  // save.
  e.EliminaRisultatiNonSelezionati();
  EXPECT_EQ(e.Risultati(0), 1);
  EXPECT_EQ(e.Risultati(1), 0);
  EXPECT_EQ(e.Risultati(2), 1);
  EXPECT_TRUE(fs::exists(dir / "p_0001_Disp_A0002.din"));
  // A new project forgets what the list discarded; a save deletes it.
  cElencoAccelerogrammi copia = e;
  copia.DimenticaRisultatiScartati();
  copia.EliminaRisultatiScartati(dir / "p.vlm");
  EXPECT_TRUE(fs::exists(dir / "p_0001_Disp_A0002.din"));
  e.EliminaRisultatiScartati(dir / "p.vlm");
  EXPECT_TRUE(fs::exists(dir / "p_0001_Disp_A0001.din"));
  EXPECT_FALSE(fs::exists(dir / "p_0001_Disp_A0002.din"));
  EXPECT_TRUE(fs::exists(dir / "p_0001_Disp_A0003.din"));
}

TEST(ElencoAccelerogrammi, NomiDelleCopie) {
  CartellaTemporanea dir;
  cElencoAccelerogrammi e;
  e.SetCartella(dir.Percorso());
  for (const char* n : {"sisma", "sisma_2", "sisma_4"}) {
    cAccelerogramma x = Esempio(n);
    ASSERT_GE(e.Aggiungi(x), 0);
  }
  // Suffixes are tried from 2 and the first free one wins: _2 is taken and _3 is not, even though
  // _4 is.
  EXPECT_EQ(e.NomeCopia("sisma"), "sisma_3");
  // The whole name is the base, so an existing suffix is extended, not counted up.
  EXPECT_EQ(e.NomeCopia("sisma_2"), "sisma_2_2");
  // Nor the name of another record of the folder.
  ScriviTesto(dir / "sisma_3.acc", "di un altro progetto");
  EXPECT_EQ(e.NomeCopia("sisma"), "sisma_5");
  const std::string lungo(63, 'x');
  // The base is cut to leave room for the suffix: 61 + 2 = 63 bytes, the longest name an .acc
  // holds.
  EXPECT_EQ(e.NomeCopia(lungo), std::string(61, 'x') + "_2");
  EXPECT_EQ(e.Indice("sisma_4"), 2);
  EXPECT_EQ(e.Indice("altro"), -1);
}

// A file of the folder under the name of an accelerogram being added may be
// another project's: adding asks first whenever it would change a byte of it
// (id, factor, samples, anything), and finds nothing to ask, nor writes,
// when the file holds exactly what would be written.
TEST(ElencoAccelerogrammi, FileDiAltroRecordAppenaCambiaUnByte) {
  // The list holds one entry, so the record added gets id 2.
  cAccelerogramma scritto = Esempio("sisma");
  scritto.id = 2;
  // The lambdas hold scritto by reference and change copies of it, so each file differs from the
  // expected bytes in one respect.
  const struct Caso {
    const char* nome;
    std::function<std::vector<uint8_t>()> file;  // nullptr: no file
    bool altro;
  } casi[] = {
      {"nessun file", nullptr, false},
      {"gli stessi byte", [&] { return Immagine(scritto); }, false},
      {"un altro id",
       [&] {
         cAccelerogramma a = scritto;
         a.id = 1;
         return Immagine(a);
       },
       true},
      {"un altro fattore",
       [&] {
         cAccelerogramma a = scritto;
         a.fattore = 2;
         return Immagine(a);
       },
       true},
      {"un altro campione",
       [&] {
         cAccelerogramma a = scritto;
         a.campioni[1].y = 2.5;
         return Immagine(a);
       },
       true},
      {"un byte in coda",
       [&] {
         std::vector<uint8_t> b = Immagine(scritto);
         b.push_back(0);
         return b;
       },
       true},
      {"nessun accelerogramma", [] { return std::vector<uint8_t>{'x'}; }, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    CartellaTemporanea dir;
    cElencoAccelerogrammi e;
    e.SetCartella(dir.Percorso());
    cAccelerogramma primo = Esempio("primo");
    // Takes index 0 and id 1, which leaves id 2 for the record under test.
    ASSERT_EQ(e.Aggiungi(primo), 0);
    const fs::path file = dir / "sisma.acc";
    const auto ieri = fs::file_time_type::clock::now() - std::chrono::hours(24);
    if (c.file) {
      ScriviTuttoIlFile(file, c.file());
      // Dated back a day so that a rewrite would show as a newer time, which equal bytes alone
      // could not reveal.
      fs::last_write_time(file, ieri);
    }
    cAccelerogramma a = Esempio("sisma");
    EXPECT_EQ(e.FileDiAltroRecord(a), c.altro);
    // Asking must not number the record; only adding does.
    EXPECT_EQ(a.id, 4);
    // Adding, once asked or with nothing to ask, leaves the record's bytes;
    // a file that holds them already is not written again.
    ASSERT_EQ(e.Aggiungi(a), 1);
    EXPECT_EQ(LeggiTuttoIlFile(file), Immagine(scritto));
    if (c.file && !c.altro) {
      EXPECT_EQ(fs::last_write_time(file), ieri);
    }
  }
}

TEST(Accelerogramma, ImportaTesto) {
  CartellaTemporanea dir;
  // cm/s², header lines (one starts as "inf" would), evenly spaced times.
  ScriviTesto(dir / "El.Centro.txt",
              "Informazioni: El Centro\nt ax ay az\n0.00 981.0 -10 0\n0.01 -200 20 5\n0.02 0 0 -50\n");
  cAccelerogramma a;
  std::string errore;
  // Found in the project's folder, not the process's current one.
  ASSERT_TRUE(ImportaAccelerogramma(a, "El.Centro.txt", 7, dir.Percorso(), &errore)) << errore;
  // The name stops at the first dot, not at the extension.
  EXPECT_EQ(a.nome, "El");
  EXPECT_EQ(a.id, 7);
  ASSERT_EQ(a.Numero(), 3);
  // Columns in cm/s² are divided by 100: 981 becomes 9.81.
  EXPECT_DOUBLE_EQ(a.campioni[0].x, 9.81);
  EXPECT_DOUBLE_EQ(a.campioni[1].y, 0.2);
  // Exact equality holds because the double for 0.02 is twice the one for 0.01, so both steps come
  // out the same.
  EXPECT_EQ(a.dtMin, 0.01);
  EXPECT_EQ(a.dtMax, 0.01);
  EXPECT_DOUBLE_EQ(a.durata, 0.02);
  // Set after the import: Estremi and Intensita must apply the factor when called, so x goes from
  // 9.81 to 19.62 and from -2 to -4.
  a.fattore = 2.0;
  cPoint3D mx, mn;
  a.Estremi(mx, mn);
  EXPECT_DOUBLE_EQ(mx.x, 19.62);
  EXPECT_DOUBLE_EQ(mn.x, -4.0);
  EXPECT_DOUBLE_EQ(mx.z, 0.1);
  EXPECT_DOUBLE_EQ(mn.z, -1.0);

  // By hand, x with factor 2: samples 19.62, -4, 0; dt 0.01.
  // S = (16 + 0.5 * 384.9444) * 0.01 + (0 + 0.5 * 16) * 0.01 = 2.164722
  EXPECT_NEAR(a.Intensita().x, 2.164722 / 0.1601219497242504, 1e-9);
  // z with factor 2: 0, 0.1, -1 -> (0.01 + 0) * 0.01 + (1 + 0.005) * 0.01 = 0.01015
  EXPECT_NEAR(a.Intensita().z, 0.01015 / 0.1601219497242504, 1e-12);

  // Every decimal form that "%lf" reads.
  ScriviTesto(dir / "uno.txt", "0.5 +1.e2 .5E1 -2e-0\n");
  cAccelerogramma b;
  ASSERT_TRUE(ImportaAccelerogramma(b, dir / "uno.txt", -1, "", &errore)) << errore;
  EXPECT_DOUBLE_EQ(b.campioni[0].x, 1.0);
  EXPECT_DOUBLE_EQ(b.campioni[0].y, 0.05);
  EXPECT_DOUBLE_EQ(b.campioni[0].z, -0.02);
  // A single sample has no time step, so duration and intensity are 0, not NaN.
  EXPECT_EQ(b.durata, 0.0);
  EXPECT_EQ(b.Intensita().x, 0.0);
  EXPECT_EQ(b.Intensita().z, 0.0);
}

TEST(Accelerogramma, ImportaTestoGuasto) {
  CartellaTemporanea dir;
  // A double ends near 1.8e308. From -1e308 to 1e308 in one step is 2e308 and overflows; through 0
  // each step is finite and only the duration overflows. In the last case the length 20 counts the
  // embedded NUL, where a plain literal would end.
  const struct {
    const char* nome;
    std::string testo;
    const char* motivo;  // the start of the reason, after the file's name
  } casi[] = {
      {"vuoto", "", "Il file non contiene campioni"},
      {"solo intestazione", "tempo ax ay az\n", "Il file non contiene campioni"},
      {"riga parziale", "0 1 2 3\n0.01 1 2\n", "Riga 2: servono"},
      {"tempo che torna indietro", "0 1 2 3\n0.02 1 2 3\n0.01 1 2 3\n", "Riga 3: il tempo non cresce"},
      {"tempo ripetuto", "0 1 2 3\n0 1 2 3\n", "Riga 2: il tempo non cresce"},
      {"infinito", "0 1 2 3\n0.01 inf 2 3\n", "Riga 2: numero non decimale"},
      {"nan", "0 1 2 3\n0.01 1 -nan 3\n", "Riga 2: numero non decimale"},
      {"esadecimale", "0 1 2 3\n0x1p-4 1 2 3\n", "Riga 2: numero non decimale"},
      {"esadecimale in coda", "0 1 2 0x10\n", "Riga 1: numero non decimale"},
      {"oltre un double", "0 1 2 3\n0.01 1e999 2 3\n", "Riga 2: valore non valido"},
      {"passo infinito", "-1e308 0 0 0\n1e308 0 0 0\n", "Riga 2: il passo temporale non è un numero finito"},
      {"durata infinita", "-1e308 0 0 0\n0 0 0 0\n1e308 0 0 0\n", "Riga 3: la durata non è un numero finito"},
      {"intensità infinita", "0 1e308 0 0\n0.01 1e308 0 0\n", "Riga 2: l'intensità non è un numero finito"},
      // Finite at factor 1, past a double at 100, the largest the window takes.
      {"intensità infinita al fattore massimo", "0 0 0 0\n0.01 0 1e155 0\n0.02 0 0 0\n",
       "Riga 2: l'intensità non è un numero finito con il fattore correttivo 100"},
      // At 100: (1e154)² + 0.5 (1e154)² = 1.5e308 per second, finite over
      // 0.01 s, not once divided by that duration.
      {"intensità per secondo infinita", "0 1e154 0 0\n0.01 1e154 0 0\n",
       "L'intensità rapportata alla durata non è un numero finito"},
      {"NUL", std::string("0 1 2 3\n0.01 1\0 2 3\n", 20), "Riga 2: carattere non valido"},
  };
  for (const auto& c : casi) {
    ScriviTesto(dir / "x.txt", c.testo);
    cAccelerogramma a;
    a.nome = "prima";
    std::string errore;
    EXPECT_FALSE(ImportaAccelerogramma(a, dir / "x.txt", 1, "", &errore)) << c.nome;
    // rfind from position 0 matches only at the start, so the message must begin with the file's
    // name and the reason.
    EXPECT_EQ(errore.rfind(std::string("x.txt: ") + c.motivo, 0), 0u) << c.nome << ": " << errore;
    // A refused text leaves the target's name and samples alone.
    EXPECT_EQ(a.nome, "prima") << c.nome;
    EXPECT_EQ(a.Numero(), 0) << c.nome;
  }
  std::string errore;
  cAccelerogramma a;
  EXPECT_FALSE(ImportaAccelerogramma(a, dir / "manca.txt", 1, "", &errore));
  EXPECT_FALSE(errore.empty());
  {
    std::ofstream grande(dir / "grande.txt", std::ios::binary);
    // Seeking to the limit and writing one byte makes a file one byte too large without filling
    // it. The block closes the stream before the import opens the file.
    grande.seekp(static_cast<std::streamoff>(DimensioneMassimaTestoAccelerogramma));
    grande.put('\n');
  }
  EXPECT_FALSE(ImportaAccelerogramma(a, dir / "grande.txt", 1, "", &errore));
  EXPECT_NE(errore.find("troppo grande"), std::string::npos) << errore;
  const std::string lungo(300, 'n');
  EXPECT_EQ(NomeAccelerogrammaDaFile(dir / (lungo + ".txt")), std::string(63, 'n'));
}

// An .acc file holds what no import made: a factor the window would not take,
// or samples whose intensity overflows at a factor it does take. Refused,
// naming the file; the edges of the range are read.
TEST(Accelerogramma, FileConFattoreOIntensitaFuoriMisura) {
  CartellaTemporanea dir;
  const fs::path file = dir / "sisma.acc";
  // Writing accepts these values; it is the read that refuses them. A failed ASSERT in here leaves
  // only the lambda, not the test.
  const auto scritto = [&](double fattore, double campione) {
    cAccelerogramma a = Esempio("sisma");
    a.fattore = fattore;
    a.campioni[1].y = campione;
    ASSERT_TRUE(ScriviFileAccelerogramma(file, a));
  };
  // The intensity is checked at factor 100, not at the file's own: 1e151 becomes 1e153, whose
  // square is finite, while 1e155 becomes 1e157, whose square overflows. NaN compares false with
  // both ends of the range, so it needs a test that fails unless the factor lies inside.
  const struct {
    double fattore;
    double campione;
    const char* motivo;  // empty: read
  } casi[] = {
      {0.01, 2.0, ""},
      {100.0, 1e151, ""},
      {std::nan(""), 2.0, "Fattore correttivo non compreso tra 0.01 e 100 nel file accelerogramma: "},
      {HUGE_VAL, 2.0, "Fattore correttivo non compreso tra 0.01 e 100 nel file accelerogramma: "},
      {0.0, 2.0, "Fattore correttivo non compreso tra 0.01 e 100 nel file accelerogramma: "},
      {-1.0, 2.0, "Fattore correttivo non compreso tra 0.01 e 100 nel file accelerogramma: "},
      {100.5, 2.0, "Fattore correttivo non compreso tra 0.01 e 100 nel file accelerogramma: "},
      {1.0, 1e155, "Intensità non finita al fattore correttivo 100 nel file accelerogramma: "},
      {1.0, std::nan(""), "Intensità non finita al fattore correttivo 100 nel file accelerogramma: "},
  };
  for (const auto& c : casi) {
    scritto(c.fattore, c.campione);
    cAccelerogramma a = Esempio("prima");
    std::string errore;
    const bool letto = LeggiFileAccelerogramma(file, a, &errore);
    if (*c.motivo == '\0') {
      EXPECT_TRUE(letto) << c.fattore << " " << c.campione << ": " << errore;
      EXPECT_EQ(a.fattore, c.fattore);
      continue;
    }
    EXPECT_FALSE(letto) << c.fattore << " " << c.campione;
    // The whole message is compared, with the full path, where the import gives only the file's
    // name.
    EXPECT_EQ(errore, c.motivo + file.string());
    EXPECT_EQ(a.nome, "prima");
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
