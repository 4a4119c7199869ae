/*
 * Pins the binary form of the model options to fixed offsets and checks the defaults, the round
 * trip, the refusal of a short image and the automatic block counts. Reading and writing return 1
 * on success; a failed read returns 0 and leaves the record alone.
 */
#include "model/OpzioniModello.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/FlussoBinario.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

std::vector<uint8_t> Immagine(const OPZIONI_MODELLO& o) {
  ScrittoreBinario w;
  EXPECT_EQ(ScriviOpzioniModello(&o, w), 1);
  return w.Dati();
}

TEST(OpzioniModello, ImmagineDeiValoriPredefiniti) {
  OPZIONI_MODELLO o;
  // The reset does not touch this field: 77 must still be found at offset 180, while the two
  // values set below are replaced.
  o.Riservato180 = 77;
  o.NumeroPassiCarico = 3;
  o.BlocchiPrincipale = 2;
  InizializzaOpzioniModello(&o);
  const std::vector<uint8_t> b = Immagine(o);
  ASSERT_EQ(b.size(), OPZIONI_MODELLO::Dimensione);

  const struct {
    size_t offset;
    int32_t valore;
  } interi[] = {{0, 3},    {4, 0},    {8, 0},    {12, 0},   {80, 100}, {84, 1},   {88, 0},   {92, 0},
                {96, 0},   {100, 0},  {104, 0},  {108, 1},  {112, 0},  {116, 0},  {136, 4},  {140, 0},
                {144, 1},  {148, 1},  {160, 10}, {164, 1},  {168, 0},  {172, 0},  {176, 0},  {180, 77}};
  for (const auto& c : interi) EXPECT_EQ(IntA(b, c.offset), c.valore) << "offset " << c.offset;

  const struct {
    size_t offset;
    double valore;
  } reali[] = {{16, 20.0}, {24, 0.0001}, {32, 0.001}, {40, 0.05}, {48, 0.01}, {56, 0.0},
               {64, 0.0},  {72, 0.0},    {120, 40.0}, {128, 0.001}, {152, 8.0}};
  for (const auto& c : reali) EXPECT_EQ(DoubleA(b, c.offset), c.valore) << "offset " << c.offset;
}

TEST(OpzioniModello, RiletturaIdenticaByteAByte) {
  std::vector<uint8_t> originale(OPZIONI_MODELLO::Dimensione);
  // Multiplying by 7 gives no repeated value within 256 bytes, so swapped or skipped fields show.
  // Comparing bytes also avoids trouble with patterns that happen to form a NaN.
  for (size_t i = 0; i < originale.size(); ++i) originale[i] = static_cast<uint8_t>(i * 7 + 1);
  OPZIONI_MODELLO o;
  LettoreBinario r(originale);
  ASSERT_EQ(LeggiOpzioniModello(&o, r), 1);
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(Immagine(o), originale);
}

TEST(OpzioniModello, LetturaCortaNonToccaIlRecord) {
  OPZIONI_MODELLO o;
  o.PassoTempo = 0.02;
  std::vector<uint8_t> b = Immagine(OPZIONI_MODELLO{});
  b.pop_back();
  LettoreBinario r(b);
  EXPECT_EQ(LeggiOpzioniModello(&o, r), 0);
  EXPECT_EQ(o.PassoTempo, 0.02);
  EXPECT_EQ(o.Solutore0, 3);
}

TEST(OpzioniModello, BlocchiAutomatici) {
  const struct {
    // With generation 0 the main count follows the reinforcements, held between 2 and 30: 0 gives
    // 2 and 45 gives 30. In the cases with 1 and 2 it is 10.
    int generazione, rinforzi, principale;
  } casi[] = {{0, 6, 6}, {0, 0, 2}, {0, 45, 30}, {1, 6, 10}, {2, 3, 10}};
  for (const auto& c : casi) {
    OPZIONI_MODELLO o;
    o.GenerazioneBlocchi = c.generazione;
    o.BlocchiSecondaria = 7;
    ImpostaBlocchiAutomatici(o, c.rinforzi);
    EXPECT_EQ(o.BlocchiPrincipale, c.principale) << c.generazione << " " << c.rinforzi;
    EXPECT_EQ(o.BlocchiSecondaria, 1);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
