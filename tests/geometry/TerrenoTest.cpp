/*
 * Checks the soil record: its defaults, its 360-byte file image, copying and reading. The tests
 * mostly compare whole images made by Immagine, so that a field that is shifted, lost or wrongly
 * written shows up even when no line names it. The record mixes soil data with links and run-time
 * bytes, and each operation treats these differently. Writing puts zeros in place of the links but
 * keeps the run-time bytes, copying clears both, and reading clears the links alone.
 */
#include "geometry/Terreno.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "platform/FlussoBinario.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

// Returns the bytes exactly as Scrivi produces them; equality of two images stands for equality of
// everything that reaches the file.
std::vector<uint8_t> Immagine(const TERRENO& t) {
  ScrittoreBinario w;
  t.Scrivi(w);
  return w.Dati();
}

// Every field set to a value of its own, so a misplaced field shows.
TERRENO Riempito() {
  TERRENO t;
  std::strcpy(t.nome, "Argilla");
  t.peso = 1.5;
  t.pesoSaturo = 2.5;
  t.fi = 3.5;
  t.delta = 4.5;
  t.coesione = 5.5;
  t.adesione = 6.5;
  t.valore112 = 7.5;
  t.moduloE = 8.5;
  t.valore128 = 9.5;
  t.moduloG = 10.5;
  t.poisson = 11.5;
  t.vs = 12.5;
  // Consecutive array elements differ by 1, so a shift by one element is visible too.
  for (int i = 0; i < 5; ++i) t.valori160[i] = 13.5 + i;
  t.intero200 = -7;
  // Raw bytes and not text: four are copied, without a terminator.
  std::memcpy(t.riservato204, "\x01\x02\x03\x04", 4);
  t.valore208 = 18.5;
  t.valore216 = 19.5;
  t.colore = 0x123456;
  t.fillatura = 6;
  std::memcpy(t.riservato229, "\x05\x06\x07", 3);
  for (int i = 0; i < 12; ++i) t.valori232[i] = 20.5 + i;
  for (int i = 0; i < 20; ++i) t.datiEsecuzione[i] = static_cast<uint8_t>(100 + i);
  return t;
}

TEST(Terreno, ValoriPredefiniti) {
  const TERRENO t;
  EXPECT_STREQ(t.nome, "Terreno");
  EXPECT_EQ(t.peso, 1800);
  EXPECT_EQ(t.pesoSaturo, 2000);
  EXPECT_EQ(t.fi, 30);
  EXPECT_EQ(t.valore208, 0.4);
  EXPECT_EQ(t.colore, 32768);
  EXPECT_EQ(t.fillatura, 0);
  EXPECT_EQ(t.collegamento1, nullptr);
  EXPECT_EQ(t.collegamento2, nullptr);

  // Everything else is zero: compare the image with one built by hand.
  std::vector<uint8_t> atteso(TERRENO::DIMENSIONE_FILE, 0);
  // The buffer is already zero, so the seven letters are terminated and padded without further
  // work.
  std::memcpy(atteso.data(), "Terreno", 7);
  // Writes a double low byte first without going through ScrittoreBinario, so the expected image
  // is independent of the code under test.
  auto metti = [&](size_t pos, double v) {
    const auto u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) atteso[pos + i] = static_cast<uint8_t>(u >> (8 * i));
  };
  metti(64, 1800);
  metti(72, 2000);
  metti(80, 30);
  metti(208, 0.4);
  atteso[224] = 0x00;
  atteso[225] = 0x80;  // 32768
  EXPECT_EQ(Immagine(t), atteso);
}

TEST(Terreno, ImmagineDi360ByteConICampiAlPostoGiusto) {
  TERRENO t = Riempito();
  int a = 0, b = 0;
  // Real addresses are needed here: with null links, the zero bytes checked below would prove
  // nothing.
  t.collegamento1 = &a;
  t.collegamento2 = &b;
  const auto img = Immagine(t);
  ASSERT_EQ(img.size(), 360u);

  // Eight bytes, so the terminator after the seven letters is checked too.
  EXPECT_EQ(std::memcmp(img.data(), "Argilla\0", 8), 0);
  const struct {
    size_t pos;
    double valore;
  } doubles[] = {{64, 1.5},  {72, 2.5},   {80, 3.5},   {88, 4.5},   {96, 5.5},   {104, 6.5},
                 {112, 7.5}, {120, 8.5},  {128, 9.5},  {136, 10.5}, {144, 11.5}, {152, 12.5},
                 {160, 13.5}, {192, 17.5}, {208, 18.5}, {216, 19.5}, {232, 20.5}, {320, 31.5}};
  // For the arrays the first and last elements are enough to fix their place: valori160[4] is at
  // 160 + 4*8 = 192 and valori232[11] at 232 + 11*8 = 320.
  for (const auto& d : doubles) EXPECT_EQ(DoubleA(img, d.pos), d.valore) << "offset " << d.pos;
  EXPECT_EQ(IntA(img, 200), -7);
  EXPECT_EQ(std::memcmp(img.data() + 204, "\x01\x02\x03\x04", 4), 0);
  EXPECT_EQ(IntA(img, 224), 0x123456);
  EXPECT_EQ(img[228], 6);
  EXPECT_EQ(std::memcmp(img.data() + 229, "\x05\x06\x07", 3), 0);
  // The links of this run never reach the file.
  for (size_t i = 328; i < 336; ++i) EXPECT_EQ(img[i], 0) << "byte " << i;
  // The 20 run-time bytes do go to the file, at 336 to 355, followed by four zero bytes.
  EXPECT_EQ(img[336], 100);
  EXPECT_EQ(img[355], 119);
  for (size_t i = 356; i < 360; ++i) EXPECT_EQ(img[i], 0) << "byte " << i;
}

TEST(Terreno, CopiaAzzeraLaParteDiEsecuzioneELasciaIRiservati) {
  TERRENO sorgente = Riempito();
  int a = 0;
  sorgente.collegamento1 = &a;
  sorgente.collegamento2 = &a;

  TERRENO destinazione;
  // The destination gets marks of its own in the reserved bytes, different from the source's, so
  // it can be seen whose bytes are there after the assignment.
  std::memcpy(destinazione.riservato204, "\x09\x09\x09\x09", 4);
  std::memcpy(destinazione.riservato229, "\x08\x08\x08", 3);
  destinazione = sorgente;
  const TERRENO costruito(sorgente);

  // Assignment and copy construction follow the same rules, so both results go through the same
  // checks.
  for (const TERRENO* c : {static_cast<const TERRENO*>(&destinazione), &costruito}) {
    EXPECT_STREQ(c->nome, "Argilla");
    EXPECT_EQ(c->collegamento1, nullptr);
    EXPECT_EQ(c->collegamento2, nullptr);
    for (uint8_t b : c->datiEsecuzione) EXPECT_EQ(b, 0);
    EXPECT_EQ(c->intero200, -7);
    EXPECT_EQ(c->valori160[4], 17.5);
    EXPECT_EQ(c->valore216, 19.5);
    EXPECT_EQ(c->colore, 0x123456);
    EXPECT_EQ(c->fillatura, 6);
    EXPECT_EQ(c->valori232[11], 31.5);
  }
  EXPECT_EQ(std::memcmp(destinazione.riservato204, "\x09\x09\x09\x09", 4), 0);
  EXPECT_EQ(std::memcmp(destinazione.riservato229, "\x08\x08\x08", 3), 0);
  // A newly constructed copy has no earlier bytes to keep, so its reserved ones are zero, not the
  // source's.
  EXPECT_EQ(std::memcmp(costruito.riservato204, "\0\0\0\0", 4), 0);

  // Bytes 204-207, 229-231 and 336-355 aside, the images agree.
  auto img1 = Immagine(sorgente), img2 = Immagine(destinazione);
  // Blanking the ranges that are meant to differ lets one comparison cover every other byte. The
  // links need no blanking because they are written as zeros.
  for (auto* img : {&img1, &img2}) {
    std::memset(img->data() + 204, 0, 4);
    std::memset(img->data() + 229, 0, 3);
    std::memset(img->data() + 336, 0, 20);
  }
  EXPECT_EQ(img1, img2);
}

// Unlike copying, reading keeps the run-time and reserved bytes, so writing the record again gives
// the same image. Finito shows that the read consumed the whole record.
TEST(Terreno, RiletturaConservaTuttiIByte) {
  const auto img = Immagine(Riempito());
  TERRENO letto;
  LettoreBinario r(img);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(Immagine(letto), img);
}

TEST(Terreno, LetturaDaFileEstraneo) {
  // Link slots full of garbage and a name that fills its field without terminator.
  auto img = Immagine(Riempito());
  std::memset(img.data(), 'x', 64);
  // Bytes in the link slot must not become pointers, whatever the file holds there.
  std::memset(img.data() + 328, 0xAB, 8);
  TERRENO letto;
  LettoreBinario r(img);
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_EQ(letto.collegamento1, nullptr);
  EXPECT_EQ(letto.collegamento2, nullptr);
  // All 64 bytes were filled, so a length of 63 means that reading put a terminator in the last
  // one. Without it, using the name as a string would run into the next field.
  EXPECT_EQ(std::strlen(letto.nome), 63u);

  // A truncated record fails and leaves the soil as it was.
  img.resize(359);
  TERRENO intatto;
  LettoreBinario corto(img);
  EXPECT_FALSE(intatto.Leggi(corto));
  // Comparing with a fresh record covers all the written fields at once.
  EXPECT_EQ(Immagine(intatto), Immagine(TERRENO()));
}

}  // namespace SPAZIO_PROVA
}  // namespace
