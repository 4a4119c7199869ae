/*
 * Pins down the bytes of a caption record and of the caption list in the project file. Captions
 * are written to memory, checked field by field at fixed offsets, then read back and written
 * again, so that a lost or moved field shows as a byte difference. The list is a 32-bit count
 * followed by the records, and a damaged one must be refused without touching the list it was to
 * replace.
 */
#include "model/Didascalia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/FlussoBinario.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

std::vector<uint8_t> Immagine(const DIDASCALIA& d) {
  ScrittoreBinario w;
  d.Scrivi(w);
  return w.Dati();
}

// The font, box and flag values differ from the defaults, and neighbouring fields differ from each
// other, so two swapped fields cannot go unnoticed.
DIDASCALIA Esempio(const char* testo) {
  DIDASCALIA d;
  std::strcpy(d.testo, testo);
  d.font.lfHeight = -13;
  d.font.lfWidth = 2;
  d.font.lfEscapement = 900;
  d.font.lfOrientation = 450;
  d.font.lfWeight = 700;
  d.font.lfItalic = 1;
  d.font.lfUnderline = 2;
  d.font.lfStrikeOut = 3;
  d.font.lfCharSet = 4;
  d.font.lfOutPrecision = 5;
  d.font.lfClipPrecision = 6;
  d.font.lfQuality = 7;
  d.font.lfPitchAndFamily = 8;
  std::strcpy(d.font.lfFaceName, "Arial");
  d.colore = 0x0000FF;
  d.box = TQVRect(10, 20, 110, -5);
  d.box.angolo = 45;
  d.vista = 2;
  d.visibile = 0;
  d.rotazione = 45;
  d.fase = -1;
  return d;
}

TEST(Didascalia, ImmagineACampi) {
  const std::vector<uint8_t> nuova = Immagine(DIDASCALIA{});
  ASSERT_EQ(nuova.size(), DIDASCALIA::Dimensione);
  EXPECT_EQ(IntA(nuova, 264), -1);
  EXPECT_EQ(IntA(nuova, 268), 1);
  EXPECT_EQ(IntA(nuova, 272), 0);
  EXPECT_EQ(IntA(nuova, 276), 0);
  for (size_t i = 0; i < 264; ++i) ASSERT_EQ(nuova[i], 0) << "offset " << i;

  const std::vector<uint8_t> b = Immagine(Esempio("Scala _SCALA"));
  ASSERT_EQ(b.size(), DIDASCALIA::Dimensione);
  EXPECT_STREQ(reinterpret_cast<const char*>(b.data()), "Scala _SCALA");
  // The colour 0x0000FF at 188 reads as 255. The box angle is the integer 45 at 224, and the four
  // bytes after it, at 228, are zero.
  const struct {
    size_t offset;
    int32_t valore;
  } interi[] = {{128, -13}, {132, 2},  {136, 900}, {140, 450}, {144, 700}, {188, 255},
                {224, 45},  {228, 0},  {264, 2},   {268, 0},   {272, 45},  {276, -1}};
  for (const auto& c : interi) EXPECT_EQ(IntA(b, c.offset), c.valore) << "offset " << c.offset;
  // The eight one-byte font fields, from lfItalic to lfPitchAndFamily, were given 1 to 8 in order,
  // so the value also tells the position.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(b[148 + i], i + 1) << "offset " << 148 + i;
  EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 156), "Arial");
  // The box corners are in the image twice, from 192 and again from 232, with the angle between
  // the two copies.
  const struct {
    size_t offset;
    double valore;
  } reali[] = {{192, 10}, {200, 20}, {208, 110}, {216, -5}, {232, 10}, {240, 20}, {248, 110}, {256, -5}};
  for (const auto& c : reali) EXPECT_EQ(DoubleA(b, c.offset), c.valore) << "offset " << c.offset;
}

TEST(Didascalia, RiletturaIdenticaByteAByte) {
  const std::vector<uint8_t> b = Immagine(Esempio("Comb. _COMB"));
  DIDASCALIA d;
  LettoreBinario r(b);
  ASSERT_TRUE(d.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(d.box.angolo, 45.0);
  EXPECT_STREQ(d.font.lfFaceName, "Arial");
  EXPECT_EQ(Immagine(d), b);
}

TEST(Didascalia, AngoloDelBoxInGradiInteri) {
  // The fraction is dropped toward zero, so -30.9 gives -30 and not -31. NaN and 1e12 have no
  // 32-bit value and are written as 0, while a full turn stays 360.
  const struct {
    double angolo;
    int32_t scritto;
  } casi[] = {{30.9, 30}, {-30.9, -30}, {360, 360}, {NAN, 0}, {1e12, 0}};
  for (const auto& c : casi) {
    DIDASCALIA d;
    d.box.angolo = c.angolo;
    EXPECT_EQ(IntA(Immagine(d), 224), c.scritto) << c.angolo;
  }
  // The four bytes after the angle are ignored when read and zero when written.
  std::vector<uint8_t> b = Immagine(Esempio("x"));
  b[229] = 0xAB;
  DIDASCALIA d;
  LettoreBinario r(b);
  ASSERT_TRUE(d.Leggi(r));
  EXPECT_EQ(IntA(Immagine(d), 228), 0);
}

TEST(Didascalia, ListaNelFileDiProgetto) {
  Lista<DIDASCALIA> lista;
  lista.Aggiungi(Esempio("uno"));
  lista.Aggiungi(Esempio("due"));
  ScrittoreBinario w;
  EXPECT_EQ(ScriviListaDidascalie(lista, w), 1);
  const std::vector<uint8_t> b = w.Dati();
  ASSERT_EQ(b.size(), 4 + 2 * DIDASCALIA::Dimensione);
  EXPECT_EQ(IntA(b, 0), 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4 + 280), "due");

  Lista<DIDASCALIA> letta;
  // The caption already in the list must be replaced, not added to: two are expected after the
  // read, not three.
  letta.Aggiungi(Esempio("vecchia"));
  LettoreBinario r(b);
  ASSERT_EQ(LeggiListaDidascalie(letta, r), 1);
  ASSERT_EQ(letta.Numero(), 2);
  ScrittoreBinario w2;
  ScriviListaDidascalie(letta, w2);
  EXPECT_EQ(w2.Dati(), b);

  ScrittoreBinario vuota;
  ScriviListaDidascalie(Lista<DIDASCALIA>(), vuota);
  // An empty list still writes its count, four zero bytes.
  EXPECT_EQ(vuota.Dati(), std::vector<uint8_t>(4, 0));
}

TEST(Didascalia, ListaGuastaLasciaLaListaComEra) {
  Lista<DIDASCALIA> due;
  due.Aggiungi(Esempio("uno"));
  due.Aggiungi(Esempio("due"));
  ScrittoreBinario w;
  ScriviListaDidascalie(due, w);
  const std::vector<uint8_t> buono = w.Dati();
  // Replaces only the count in front and leaves the two records as they are, so the count
  // disagrees with the data.
  const auto conConteggio = [&](int32_t n) {
    std::vector<uint8_t> b = buono;
    std::memcpy(b.data(), &n, 4);
    return b;
  };
  // The data holds two records, so a count of 3 already runs past the end. With 0x7fffffff the
  // count times the record size no longer fits in 32 bits, and a check made in that width could be
  // fooled.
  const struct {
    const char* nome;
    std::vector<uint8_t> dati;
  } casi[] = {
      {"vuoto", {}},
      {"troncato", std::vector<uint8_t>(buono.begin(), buono.end() - 1)},
      {"conteggio negativo", conConteggio(-1)},
      {"conteggio oltre il file", conConteggio(3)},
      {"conteggio enorme", conConteggio(0x7fffffff)},
  };
  for (const auto& c : casi) {
    Lista<DIDASCALIA> lista;
    lista.Aggiungi(Esempio("resta"));
    LettoreBinario r(c.dati);
    EXPECT_EQ(LeggiListaDidascalie(lista, r), 0) << c.nome;
    ASSERT_EQ(lista.Numero(), 1) << c.nome;
    EXPECT_STREQ(lista[0]->testo, "resta") << c.nome;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
