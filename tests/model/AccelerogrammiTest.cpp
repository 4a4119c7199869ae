#include "model/Accelerogrammi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "model/Accelerogramma.h"
#include "platform/FlussoBinario.h"
#include "support/CartellaTemporanea.h"
#include "support/Byte.h"

namespace fs = std::filesystem;

namespace {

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

std::vector<uint8_t> Immagine(const cAccelerogramma& a) {
  ScrittoreBinario w;
  a.Scrivi(w);
  return w.Dati();
}

// A list record built by hand: names, then the four arrays.
std::vector<uint8_t> RecordElenco(const std::vector<std::string>& nomi) {
  ScrittoreBinario w;
  w.Int(static_cast<int32_t>(nomi.size()));
  for (const std::string& n : nomi) {
    w.Int(static_cast<int32_t>(n.size()));
    w.Bytes(n.data(), n.size());
  }
  for (int k = 0; k < 4; ++k)
    for (size_t i = 0; i < nomi.size(); ++i) w.Int(static_cast<int32_t>(10 * k + i));
  return w.Dati();
}

}  // namespace

TEST(Accelerogramma, ImmagineDelFileACampi) {
  const cAccelerogramma a = Esempio("sisma");
  const std::vector<uint8_t> b = Immagine(a);
  ASSERT_EQ(b.size(), cAccelerogramma::DimensioneTesta + 3 * cAccelerogramma::DimensioneCampione);
  EXPECT_EQ(IntA(b, 0), 4);
  EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4), "sisma");
  EXPECT_EQ(b[4 + 63], 0);
  EXPECT_EQ(IntA(b, 68), 3);
  const struct {
    size_t offset;
    double valore;
  } reali[] = {{72, 1.5},  {80, 0.02},  {88, 0.01},  {96, 0.01},  {104, 1},    {120, 3},
               {128, -1},  {144, -3},   {156, 0.0},  {164, 0.01}, {172, 0.02}, {180, 0.1},
               {196, 0.3}, {204, 1},    {228, -1},   {244, -3}};
  for (const auto& c : reali) EXPECT_EQ(DoubleA(b, c.offset), c.valore) << "offset " << c.offset;
  EXPECT_EQ(IntA(b, 152), 9);

  cAccelerogramma letto;
  LettoreBinario r(b);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(Immagine(letto), b);
}

TEST(Accelerogramma, LaCopiaAzzeraLaRiserva) {
  const cAccelerogramma a = Esempio("x");
  const cAccelerogramma copia(a);
  EXPECT_EQ(copia.riserva, 0);
  EXPECT_EQ(copia.nome, "x");
  EXPECT_EQ(copia.Numero(), 3);
  EXPECT_EQ(copia.fattore, 1.5);
}

TEST(Accelerogramma, RecordGuastoNonToccaNulla) {
  const std::vector<uint8_t> buono = Immagine(Esempio("sisma"));
  const auto con = [&](size_t offset, int32_t v) {
    std::vector<uint8_t> b = buono;
    std::memcpy(b.data() + offset, &v, 4);
    return b;
  };
  std::vector<uint8_t> barra = buono;
  barra[6] = '/';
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
  EXPECT_EQ(w0.Dati(), std::vector<uint8_t>(4, 0));

  const std::vector<uint8_t> b = RecordElenco({"ab", "c"});
  cElencoAccelerogrammi e;
  LettoreBinario r(b);
  ASSERT_TRUE(e.Leggi(r));
  EXPECT_TRUE(r.Finito());
  ASSERT_EQ(e.GetCount(), 2);
  EXPECT_EQ(e.Nome(0), "ab");
  EXPECT_EQ(e.Nome(1), "c");
  EXPECT_EQ(e.Selezionato(1), 1);
  EXPECT_EQ(e.Id(0), 10);
  EXPECT_EQ(e.Risultati(1), 21);
  EXPECT_EQ(e.Riserva(0), 30);

  ScrittoreBinario w;
  ASSERT_TRUE(e.Scrivi(w));
  EXPECT_EQ(w.Dati(), b);
}

TEST(ElencoAccelerogrammi, RecordGuastoLasciaLElencoComEra) {
  const auto con = [](std::vector<uint8_t> b, size_t offset, int32_t v) {
    std::memcpy(b.data() + offset, &v, 4);
    return b;
  };
  const std::vector<uint8_t> buono = RecordElenco({"ab", "c"});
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
  const std::vector<uint8_t> b = RecordElenco({std::string(1023, 'n')});
  LettoreBinario r(b);
  ASSERT_TRUE(e.Leggi(r));
  ScrittoreBinario w;
  EXPECT_TRUE(e.Scrivi(w));

  cAccelerogramma a;
  a.nome = std::string(1024, 'n');
  e.Aggiungi(a);  // no folder: the file write fails, the entry stays
  ScrittoreBinario w2;
  EXPECT_FALSE(e.Scrivi(w2));
  EXPECT_EQ(w2.Dimensione(), 0u);
}

TEST(ElencoAccelerogrammi, AggiungiEliminaEFile) {
  CartellaTemporanea dir;
  cElencoAccelerogrammi e;
  e.SetCartella(dir.Percorso());
  cAccelerogramma a = Esempio("primo"), b = Esempio("secondo"), c = Esempio("terzo");
  std::string errore;
  EXPECT_EQ(e.Aggiungi(a, &errore), 0);
  EXPECT_EQ(e.Aggiungi(b), 1);
  EXPECT_TRUE(errore.empty()) << errore;
  EXPECT_EQ(a.id, 1);
  EXPECT_EQ(b.id, 2);
  EXPECT_EQ(e.Selezionato(1), 1);
  EXPECT_EQ(e.Risultati(1), 0);
  ASSERT_TRUE(fs::exists(dir / "secondo.acc"));

  auto letto = e.Carica(1);
  ASSERT_TRUE(letto);
  EXPECT_EQ(letto->id, 2);
  EXPECT_EQ(letto->Numero(), 3);
  EXPECT_FALSE(e.Carica(-1));
  EXPECT_FALSE(e.Carica(2));

  // Deleting the largest id frees it for the next accelerogram.
  e.Risultati(1) = 1;
  ScriviTesto(dir / "dinamica2.din", "x");
  EXPECT_EQ(e.Elimina(1), 1);
  EXPECT_FALSE(fs::exists(dir / "secondo.acc"));
  EXPECT_FALSE(fs::exists(dir / "dinamica2.din"));
  EXPECT_EQ(e.Aggiungi(c), 1);
  EXPECT_EQ(c.id, 2);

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
  fs::remove(dir / "uno.acc");

  int manca = -1;
  EXPECT_EQ(e.NomeDaId(2, &manca), "due");
  EXPECT_EQ(manca, 0);
  EXPECT_EQ(e.NomeDaId(1, &manca), "");
  EXPECT_EQ(manca, 1);
  EXPECT_EQ(e.NomeDaId(7, &manca), "");
  EXPECT_EQ(manca, 1);
}

TEST(ElencoAccelerogrammi, EliminaRisultatiNonSelezionati) {
  CartellaTemporanea dir;
  cElencoAccelerogrammi e;
  e.SetCartella(dir.Percorso());
  for (const char* n : {"a", "b", "c"}) {
    cAccelerogramma x = Esempio(n);
    e.Aggiungi(x);
  }
  for (int i = 0; i < 3; ++i) {
    e.Risultati(i) = 1;
    ScriviTesto(dir / ("dinamica" + std::to_string(e.Id(i)) + ".din"), "x");
  }
  e.Selezionato(1) = 0;
  e.EliminaRisultatiNonSelezionati();
  EXPECT_EQ(e.Risultati(0), 1);
  EXPECT_EQ(e.Risultati(1), 0);
  EXPECT_EQ(e.Risultati(2), 1);
  EXPECT_TRUE(fs::exists(dir / "dinamica1.din"));
  EXPECT_FALSE(fs::exists(dir / "dinamica2.din"));
  EXPECT_TRUE(fs::exists(dir / "dinamica3.din"));
}
