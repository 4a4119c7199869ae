/*
 * Checks the defaults of the site record and its binary form: fixed offsets, reading back, and two
 * kinds of bad input. A ScrittoreBinario collects the bytes written by Scrivi and a LettoreBinario
 * feeds them to Leggi. The same sample site serves the writing and reading tests, so its values
 * differ from the defaults and a skipped field shows up.
 */
#include "model/SismaParametri.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/FlussoBinario.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

cParSisma SitoDiProva() {
  cParSisma s;
  s.VN = 100;
  s.ClasseUso = 2;
  s.TipoOpera = 2;
  // Consistent with the fields above: 100 years times 1.5 for class index 2.
  s.VR = 150;
  s.IDPunti[0] = 26528;
  s.IDPunti[1] = 26306;
  // A missing grid corner, so a negative ID goes through the file too.
  s.IDPunti[2] = -1;
  s.IDPunti[3] = 26527;
  s.Latitudine = 42.35;
  s.Longitudine = 13.399;
  s.PuntoPiano = {78.08, 4697.6};
  std::strcpy(s.Comune, "L'Aquila");
  std::strcpy(s.Regione, "Abruzzo");
  std::strcpy(s.Provincia, "L'Aquila");
  for (int k = 0; k < NUM_STATI_LIMITE; ++k) s.StatiLimite[k] = {30.0 + k, 1.0 + k, 2.0 + k, 3.0 + k, 4.0 + k};
  return s;
}

// Reads up to the first zero byte, so the field at that offset must contain a terminator.
std::string TestoA(const std::vector<uint8_t>& b, size_t o) { return reinterpret_cast<const char*>(b.data() + o); }

TEST(SismaParametri, ValoriIniziali) {
  const cParSisma s;
  EXPECT_EQ(s.VN, 50);
  EXPECT_EQ(s.ClasseUso, 1);
  EXPECT_EQ(s.TipoOpera, 1);
  EXPECT_EQ(s.VR, 50);
  for (int32_t id : s.IDPunti) EXPECT_EQ(id, -1);
  EXPECT_EQ(s.Latitudine, 0.0);
  EXPECT_EQ(s.PuntoPiano, PointR(0, 0));
  EXPECT_STREQ(s.Comune, "");
  EXPECT_EQ(s.StatiLimite[SLC].TR, 0.0);

  const cPuntoSismico p;
  EXPECT_EQ(p.ID, -1);
  EXPECT_EQ(p.Latitudine, -1.0);
  EXPECT_EQ(p.Longitudine, -1.0);
  EXPECT_EQ(p.Valori[8].ag, 0.0);
}

TEST(SismaParametri, Record416ByteAgliOffsetDelFile) {
  ScrittoreBinario w;
  EXPECT_TRUE(SitoDiProva().Scrivi(w));
  const auto& b = w.Dati();
  // The size is 256 bytes of header and names plus four limit states of 40 bytes each, 416 in
  // total.
  ASSERT_EQ(b.size(), static_cast<size_t>(DIMENSIONE_PAR_SISMA));
  EXPECT_EQ(IntA(b, 0), 100);
  EXPECT_EQ(IntA(b, 4), 2);
  EXPECT_EQ(IntA(b, 8), 2);
  EXPECT_EQ(IntA(b, 12), 150);
  EXPECT_EQ(IntA(b, 16), 26528);
  EXPECT_EQ(IntA(b, 24), -1);
  EXPECT_EQ(IntA(b, 28), 26527);
  EXPECT_EQ(DoubleA(b, 32), 42.35);
  EXPECT_EQ(DoubleA(b, 40), 13.399);
  EXPECT_EQ(DoubleA(b, 48), 78.08);
  EXPECT_EQ(DoubleA(b, 56), 4697.6);
  EXPECT_EQ(TestoA(b, 64), "L'Aquila");
  EXPECT_EQ(TestoA(b, 128), "Abruzzo");
  EXPECT_EQ(TestoA(b, 192), "L'Aquila");
  // Each limit state: TR, ag (g/10), ag (m/s²), F0, Tc*.
  for (int k = 0; k < NUM_STATI_LIMITE; ++k) {
    // The states follow the three 64-byte names; with 40 bytes each, state 2 starts at 256 + 80 =
    // 336.
    const size_t o = 256 + static_cast<size_t>(k) * DIMENSIONE_PARAMETRI_SISMICI;
    EXPECT_EQ(DoubleA(b, o), 30.0 + k) << k;
    EXPECT_EQ(DoubleA(b, o + 8), 1.0 + k) << k;
    EXPECT_EQ(DoubleA(b, o + 16), 2.0 + k) << k;
    EXPECT_EQ(DoubleA(b, o + 24), 3.0 + k) << k;
    EXPECT_EQ(DoubleA(b, o + 32), 4.0 + k) << k;
  }
}

TEST(SismaParametri, RiletturaUgualeAllOriginale) {
  ScrittoreBinario w;
  SitoDiProva().Scrivi(w);
  LettoreBinario r(w.Dati());
  cParSisma letto;
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  ScrittoreBinario w2;
  letto.Scrivi(w2);
  // Comparing the rewritten bytes covers each stored field at once, without needing an equality
  // operator on the record.
  EXPECT_EQ(w2.Dati(), w.Dati());
}

TEST(SismaParametri, RecordTroncatoLasciaIlSitoComEra) {
  ScrittoreBinario w;
  SitoDiProva().Scrivi(w);
  // Drops a single byte, from the last double. The earlier fields could still be read, yet Leggi
  // must fail without having changed any of them, so the site is written out and compared with a
  // default one.
  const std::vector<uint8_t> troncato(w.Dati().begin(), w.Dati().end() - 1);
  LettoreBinario r(troncato);
  cParSisma s;
  EXPECT_FALSE(s.Leggi(r));
  ScrittoreBinario atteso, ottenuto;
  cParSisma().Scrivi(atteso);
  s.Scrivi(ottenuto);
  EXPECT_EQ(ottenuto.Dati(), atteso.Dati());
}

TEST(SismaParametri, NomeSenzaTerminatoreTagliatoAlCampo) {
  ScrittoreBinario w;
  SitoDiProva().Scrivi(w);
  std::vector<uint8_t> b = w.Dati();
  // Fills the whole name field and leaves no zero byte. Reading must keep one character fewer to
  // make room for the terminator, and the next name must still start at its own offset.
  std::memset(b.data() + 64, 'x', LUNGHEZZA_NOME_SISMA);
  LettoreBinario r(b);
  cParSisma s;
  ASSERT_TRUE(s.Leggi(r));
  EXPECT_EQ(std::string(s.Comune), std::string(LUNGHEZZA_NOME_SISMA - 1, 'x'));
  EXPECT_STREQ(s.Regione, "Abruzzo");
}

}  // namespace SPAZIO_PROVA
}  // namespace
