/*
 * Covers the text and layout helpers around the main window: its title, panel texts and version
 * label, the recent files list and the background bands. The functions are called directly and
 * their results compared, with no window created. The title depends on globals, which its test
 * sets by hand.
 */
#include <gtest/gtest.h>

#include "app/FileRecenti.h"
#include "app/Principale.h"
#include "app/Sfondo.h"

namespace {
namespace SPAZIO_PROVA {

TEST(Principale, TitoloConESenzaFile) {
  // The suffix is a global, so it is saved here and put back at the end for the tests that follow.
  const std::string suffisso = SuffissoTitolo;
  SuffissoTitolo = " (32-bit)";
  NomeFileProgetto.clear();
  EXPECT_EQ(TitoloFinestra(), "Orsekon * Velmo 14.0 (32-bit)");
  NomeFileProgetto = "/lavori/Muro/Muro.vlm";
  EXPECT_EQ(TitoloFinestra(), "Orsekon * Velmo 14.0 - [ /lavori/Muro/Muro.vlm ] (32-bit)");
  NomeFileProgetto.clear();
  SuffissoTitolo = suffisso;
}

TEST(Principale, TestiDeiPanel) {
  EXPECT_EQ(TestoNormativa(0), "DM 88 + DM 96 Tensioni Amm.");
  EXPECT_EQ(TestoNormativa(4), "NORME TECNICHE 2018");
  EXPECT_EQ(TestoTipologia(1), "Impatto colate");
  // A value with no text leaves the panel as it is.
  for (int v : {-1, 5}) EXPECT_EQ(TestoNormativa(v), "") << v;
  for (int v : {-1, 3}) EXPECT_EQ(TestoTipologia(v), "") << v;
}

TEST(Principale, EtichettaVersione) {
  // The number reads as year, month and day. Different dates can share a label, as 20141028 and
  // 20160601 do, and a date without one gives empty text: 20190124 has none although 20190131
  // does.
  const std::pair<int, const char*> casi[] = {
      {20190131, "14.01 B"}, {20141028, "12.01a"}, {20160601, "12.01a"}, {20160830, "12.01b"},
      {20170418, "12.10a"},  {20180125, "12.10b"}, {20180601, "14.01a"}, {20190124, ""},
      {0, ""},
  };
  for (const auto& [data, etichetta] : casi) EXPECT_EQ(EtichettaVersione(data), etichetta) << data;
  EXPECT_EQ(EtichettaVersione(), "14.01 B");
}

TEST(FileRecenti, PiuRecenteInCimaSenzaDoppioniAlMassimoCinque) {
  ElencoFileRecenti r;
  for (const char* p : {"a", "b", "c"}) r.Aggiungi(p);
  EXPECT_EQ(r.Voci(), (std::vector<std::string>{"c", "b", "a"}));
  r.Aggiungi("a");  // the same file again: moved up, not repeated
  EXPECT_EQ(r.Voci(), (std::vector<std::string>{"a", "c", "b"}));
  r.Aggiungi("A");  // paths compare case-sensitively
  // The list is A, a, c, b before this loop. Adding d fills the fifth place, and adding e pushes
  // out b, the oldest.
  for (const char* p : {"d", "e"}) r.Aggiungi(p);
  EXPECT_EQ(r.Voci(), (std::vector<std::string>{"e", "d", "A", "a", "c"}));
  EXPECT_EQ(r.Trova("b"), -1);
  EXPECT_EQ(r.Trova("a"), 3);
  r.Aggiungi("c");  // full list, listed path: nothing drops
  EXPECT_EQ(r.Voci(), (std::vector<std::string>{"c", "e", "d", "A", "a"}));
}

TEST(Sfondo, Bande) {
  // Five bands over 1003 pixels: 200 each, the last 3 pixels outside every band.
  const auto v = DividiAreaClient(0, 5, 1003, 300);
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0], (Banda{0, 0, 200, 300}));
  EXPECT_EQ(v[4], (Banda{800, 0, 1000, 300}));
  // Direction 1 stacks the bands by height: 481 / 2 gives 240, so the second runs from 240 to 480
  // and the last pixel row is left over.
  const auto h = DividiAreaClient(1, 2, 640, 481);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[1], (Banda{0, 240, 640, 480}));
  // A count of zero gives one band over the whole area, which also keeps the count from being used
  // as a divisor.
  EXPECT_EQ(DividiAreaClient(0, 0, 100, 50), (std::vector<Banda>{{0, 0, 100, 50}}));
}

TEST(Sfondo, RecordPerTipologia) {
  // Addresses are compared, so the function must return the shared record itself and not an equal
  // copy. Types 1 and 2 share one record.
  EXPECT_EQ(&SfondoPerTipologia(0), &SfondoSpinta);
  EXPECT_EQ(&SfondoPerTipologia(1), &SfondoImpatti);
  EXPECT_EQ(&SfondoPerTipologia(2), &SfondoImpatti);
  EXPECT_EQ(SfondoSpinta.Colore1, RGB(0, 255, 200));
  EXPECT_EQ(SfondoImpatti.Direzione, 1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
