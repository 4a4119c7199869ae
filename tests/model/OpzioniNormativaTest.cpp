/*
 * Holds one table of factors, a row for each byte offset and a column for each group of codes, and
 * checks the defaults, the binary reading and the text reading of the record. Older images are
 * shorter, so reading fills the leading factors and must leave the rest at the values already set.
 * That is why the tests load a set of defaults before they read, and why the order of those two
 * steps matters.
 */
#include "model/OpzioniNormativa.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OpzioniTracciato.h"
#include "model/FileProgetto.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// NaN is not equal even to itself, so a user of the table has to detect it with std::isnan before
// comparing.
constexpr double X = NAN;  // left as it was

// The published defaults by byte offset: static code 4, static 0-3, seismic code 4, seismic 0-3.
const struct {
  size_t offset;
  double valori[4];
} Tabella[] = {
    {0, {1.0, 0.9, 1.0, 1.0}},     {8, {1.0, 1.0, 1.0, 1.0}},     {16, {1.0, 1.0, 1.0, 1.0}},
    {24, {1.3, 1.1, 1.0, 1.0}},    {32, {1.3, 1.3, 1.0, 1.0}},    {40, {1.0, 1.0, 1.0, 1.0}},
    {48, {0.0, 0.0, 0.0, 0.0}},    {56, {0.0, 0.0, 0.0, 0.0}},    {64, {0.0, 0.0, 0.0, 0.0}},
    {72, {1.5, 1.5, 1.0, 1.0}},    {80, {1.5, 1.5, 1.0, 1.0}},    {88, {1.3, 1.3, 1.0, 1.0}},
    {96, {1.0, 1.0, 1.0, 1.0}},    {104, {1.25, 1.25, 1.0, 1.25}}, {112, {1.0, 1.0, 1.0, 1.0}},
    {120, {1.25, 1.25, 1.0, 1.25}}, {128, {1.0, 1.0, 1.0, 1.0}},   {136, {1.4, 1.4, 1.0, 1.4}},
    {144, {1.0, 1.0, 1.0, 1.0}},   {152, {1.0, 1.0, 1.0, 1.0}},   {160, {1.0, 1.0, 1.0, 1.0}},
    {168, {1.6, 1.6, 1.0, 1.6}},   {176, {1.4, 1.4, 1.4, 1.4}},   {184, {1.0, 1.0, 1.0, 1.0}},
    {192, {1.5, 1.5, 1.5, 1.5}},   {200, {1.0, 1.0, 1.0, 1.0}},   {208, {1.0, 1.0, 1.0, 1.0}},
    {216, {1.0, 1.0, 1.0, 1.0}},   {224, {1.0, 1.0, 1.0, 1.0}},   {232, {1.0, 1.0, 1.0, 1.0}},
    {240, {1.0, 1.0, 1.0, 1.0}},   {248, {1.0, 1.0, 1.0, 1.0}},   {256, {1.4, 1.4, 1.2, 1.4}},
    {264, {1.1, 1.1, 1.0, 1.1}},   {272, {1.4, 1.4, 1.2, 1.4}},   {280, {1.1, 1.1, 1.2, 1.1}},
    {288, {1.15, 1.0, 1.0, 1.0}},  {296, {0.8, 0.0, X, X}},       {304, {1.5, 1.5, 1.0, 1.0}},
    {312, {0.0, 0.0, 0.0, 0.0}},   {320, {1.35, 1.35, 1.0, 1.0}}, {328, {0.8, 0.0, X, X}},
    {336, {1.3, 1.3, 1.0, 1.0}},   {344, {0.0, 0.0, 0.0, 0.0}},   {352, {1.15, 1.15, 1.0, 1.0}},
    {360, {1.5, 1.5, 1.0, 1.0}},   {368, {0.8, 0.0, 0.0, 0.0}},   {376, {0.0, 0.0, 0.0, 0.0}},
    {384, {1.35, 1.35, 1.0, 1.0}},
};

// Turns one column into field descriptions. It suits only the static columns, 0 and 1, since the
// seismic ones hold X, which no stored value can equal. The index is captured by value because the
// lambda outlives the loop step.
std::vector<Campo<CoeffNormativa>> CampiCoeff(int colonna) {
  std::vector<Campo<CoeffNormativa>> campi;
  for (const auto& riga : Tabella) {
    const size_t i = riga.offset / 8;
    campi.push_back({riga.offset, Tipo::Double, riga.valori[colonna],
                     [i](const CoeffNormativa& c) { return c.f[i]; }});
  }
  return campi;
}

TEST(CoeffNormativa, TracciatoEValoriIniziali) {
  // 49 doubles make the 392 bytes of the full image.
  ASSERT_EQ(std::size(Tabella), 49u);
  // A new record is the static set of code 0.
  VerificaTracciato(CampiCoeff(1));
  // The names are the byte positions / 8.
  EXPECT_EQ(CoeffNormativa::G2favA1 * 8, 296);
  // 280 / 8 is index 35; the row below, 384 / 8 = 48, is the last of the 49 factors.
  EXPECT_EQ(CoeffNormativa::R2Stabilita * 8, 280);
  EXPECT_EQ(CoeffNormativa::QtfSfavEQU * 8, 384);
  EXPECT_EQ(CoeffNormativa::QfavDM96 * 8, 200);
}

TEST(CoeffNormativa, PredefinitiPerNormativa) {
  const struct {
    const char* nome;
    bool sismici;
    int normativa;
    int colonna;
  } casi[] = {
      {"statici NTC 2018", false, 4, 0}, {"statici NTC 2008", false, 2, 1}, {"statici DM 96", false, 0, 1},
      {"sismici NTC 2018", true, 4, 2},  {"sismici NTC 2008", true, 3, 3},  {"sismici DM 96", true, 1, 3},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    CoeffNormativa k;
    // Marker values unlike any default. The static sets must overwrite both, with 0.8 or 0.0, and
    // the seismic sets must leave both as they are.
    k.f[CoeffNormativa::G2favA1] = 0.55;  // what a file or the dialog left there
    k.f[CoeffNormativa::G2favA2] = 0.66;
    if (c.sismici)
      ImpostaCoeffSismici(k, c.normativa);
    else
      ImpostaCoeffStatici(k, c.normativa);
    for (const auto& riga : Tabella) {
      double atteso = riga.valori[c.colonna];
      // Only the rows at 296 and 328 hold X, so anything but 296 here is the second marker.
      if (std::isnan(atteso)) atteso = riga.offset == 296 ? 0.55 : 0.66;
      EXPECT_EQ(k.f[riga.offset / 8], atteso) << "offset " << riga.offset;
    }
  }
}

TEST(CoeffNormativa, LetturaDelleImmaginiPiuCorte) {
  ScrittoreBinario w;
  CoeffNormativa sorgente;
  // From 10 to 58, far from every default in the table, so a factor read from the image cannot be
  // mistaken for one left alone.
  for (int i = 0; i < CoeffNormativa::NumeroFattori; ++i) sorgente.f[i] = 10.0 + i;
  sorgente.Scrivi(w);
  // These lengths hold 37, 45 and 49 factors. After the shortest one, factor 37 must still be the
  // 0.8 set by ImpostaCoeffStatici.
  for (size_t byte : {296u, 360u, 392u}) {
    SCOPED_TRACE(byte);
    CoeffNormativa c;
    ImpostaCoeffStatici(c, 4);
    const CoeffNormativa prima = c;
    LettoreBinario r(w.Dati().data(), byte);
    ASSERT_TRUE(c.Leggi(r, byte));
    EXPECT_TRUE(r.Finito());
    for (int i = 0; i < CoeffNormativa::NumeroFattori; ++i)
      EXPECT_EQ(c.f[i], static_cast<size_t>(i) * 8 < byte ? sorgente.f[i] : prima.f[i]) << i;
  }
  // By the file's date, as the project reader takes them.
  struct Caso {
    // Each limit is tried on both sides: a version one below it still has the shorter image, and
    // the version equal to it already has the longer one.
    int32_t versione;
    size_t byte;
  } casi[] = {{DataCoefficienti360 - 1, 296},
              {DataCoefficienti360, 360},
              {DataCoefficienti392 - 1, 360},
              {DataCoefficienti392, 392}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.versione);
    CoeffNormativa perByte, perData;
    // Both records start from the same set, otherwise the factors that a short image does not
    // carry would differ for no reason of the reader's.
    ImpostaCoeffStatici(perByte, 4);
    ImpostaCoeffStatici(perData, 4);
    LettoreBinario a(w.Dati().data(), k.byte), b(w.Dati().data(), k.byte);
    ASSERT_TRUE(perByte.Leggi(a, k.byte));
    ASSERT_TRUE(perData.LeggiVersione(b, k.versione));
    EXPECT_TRUE(b.Finito());
    EXPECT_TRUE(perData == perByte);
    // Equality with the source is possible only for the full 392 bytes; with less, the tail still
    // holds defaults.
    EXPECT_EQ(perData == sorgente, k.byte == CoeffNormativa::Dimensione);
  }
}

TEST(CoeffNormativa, TestoInDueParti) {
  std::string riga1, riga2;
  // The first line carries factors 0 to 25 and the second 26 to 36, so the last 12 of the 49 are
  // not in the text. Seventeen digits bring each double back exactly.
  for (int i = 0; i < 26; ++i) riga1 += FormatoC("%.17g ", 0.5 + i);
  for (int i = 26; i < 37; ++i) riga2 += FormatoC("%.17g ", 0.5 + i);
  riga1 += "\n";
  riga2 += "\n";
  const struct {
    const char* nome;
    std::string testo;
    int parte;
    // The range is half open: ultimo is the first factor not read. Part 2 reads from where the
    // stream stands, so its text begins with the second line.
    int primo, ultimo;  // factors read
  } casi[] = {
      {"parte 0", riga1 + riga2, 0, 0, 37},
      {"parte 1", riga1 + riga2, 1, 0, 26},
      {"parte 2", riga2, 2, 26, 37},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    CoeffNormativa k;
    const CoeffNormativa prima = k;
    FileTesto f(c.testo);
    ASSERT_TRUE(LeggiCoeffNormativaTesto(k, f, c.parte));
    for (int i = 0; i < CoeffNormativa::NumeroFattori; ++i)
      EXPECT_EQ(k.f[i], i >= c.primo && i < c.ultimo ? 0.5 + i : prima.f[i]) << i;
  }
  CoeffNormativa k;
  // The first line is complete and the second is cut, so 26 good factors are read before the
  // failure; none of them may reach the record.
  FileTesto corto(riga1 + riga2.substr(0, riga2.size() / 2));
  EXPECT_FALSE(LeggiCoeffNormativaTesto(k, corto, 0));
  EXPECT_EQ(Immagine(k), Immagine(CoeffNormativa{}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
