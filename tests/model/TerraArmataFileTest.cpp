/*
 * Checks that a reinforced block survives being written and read back, in a binary form and in a
 * text form. The binary tests share one sample block: its bytes are checked at their offsets, read
 * back, then cut short or altered so that the reader must refuse them. The text test joins
 * fragments and also covers the import variant, which lacks some lines. A refused read must leave
 * the target block as it was, which is checked by comparing its bytes before and after.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OpzioniTracciato.h"
#include "model/TerraArmata.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

// The default block with two fill layers and one reinforcement.
cTerraArmata Blocco() {
  cTerraArmata b;
  b.ImpostaPredefinita();
  b.puntoRiferimento = {-3.0, -3.25};
  b.strati[0] = {1, 1.5, 0.5, 0.75};
  b.AggiungiStrato(&b.strati[0]);
  b.strati[1].terreno = 0;
  b.strati[1].altezza = 2.5;
  cRinforzo r;
  r.tipologia = 1;
  r.y = -1.0;
  r.L = 3.0;
  r.indice1 = 4;
  r.inizio = {-3.0, -1.0};
  for (PointR p : {PointR(0, -1), PointR(-3, -1), PointR(-3, -0.5)}) r.contorno.AggiungiVertice(p, 1);
  b.rinforzi.push_back(r);
  return b;
}

// The bytes also serve as the strict comparison between blocks: operator== ignores Fds, Fpo and
// indice1, while the image holds them.
std::vector<uint8_t> Immagine(const cTerraArmata& b) {
  ScrittoreBinario w;
  b.Scrivi(w);
  return w.Dati();
}

// Bytes of a polygon of n vertices in its binary form.
constexpr size_t Poligono(size_t n) { return 4 + 16 * n + 3 * 2 + 8; }

TEST(TerraArmataFile, TracciatoBinario) {
  const cTerraArmata b = Blocco();
  const std::vector<uint8_t> img = Immagine(b);
  // Four vertices take 4 + 64 + 6 + 8 = 82 bytes, so the header starts at byte 82.
  const size_t testata = Poligono(4);
  const size_t strati = testata + cTerraArmata::DimensioneTestata;
  const size_t rinforzo = cRinforzo::DimensioneTestata + Poligono(3) + cRinforzo::DimensioneCoda;
  ASSERT_EQ(img.size(), strati + 2 * StratoRiempimento::Dimensione + rinforzo);
  EXPECT_EQ(IntA(img, 0), 4);
  EXPECT_EQ(IntA(img, testata), 2);       // nStrati
  EXPECT_EQ(IntA(img, testata + 4), 1);   // nRinforzi
  // The marked vertices follow in the order top, top, foundation, foundation; in the default block
  // they are 0, 1, 2, 3, hence the comparison with k.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(IntA(img, testata + 8 + 4 * k), k);
  EXPECT_EQ(DoubleA(img, testata + 24), -3.0);
  EXPECT_EQ(DoubleA(img, testata + 32), -3.25);
  // First fill layer: soil, four zero bytes, thickness, Fds, Fpo.
  EXPECT_EQ(IntA(img, strati), 1);
  EXPECT_EQ(IntA(img, strati + 4), 0);
  EXPECT_EQ(DoubleA(img, strati + 8), 1.5);
  EXPECT_EQ(DoubleA(img, strati + 16), 0.5);
  EXPECT_EQ(DoubleA(img, strati + 24), 0.75);
  EXPECT_EQ(DoubleA(img, strati + 32 + 8), 2.5);
  EXPECT_EQ(IntA(img, strati + 64), 1);  // the reinforcement's type
  EXPECT_EQ(DoubleA(img, strati + 64 + 4), -1.0);

  cTerraArmata l;
  l.ImpostaPredefinita();  // replaced whole
  l.AggiungiStrato();
  LettoreBinario r(img);
  // The two limits are the numbers of reinforcement types and of soils: type 1 and soils 1 and 0
  // fit within 2 and 2.
  ASSERT_TRUE(l.Leggi(r, 2, 2));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(Immagine(l), img);
  EXPECT_TRUE(l == b);
  EXPECT_EQ(l.rinforzi[0].indice1, 4);
  EXPECT_EQ(l.strati[0].Fds, 0.5);

  // The empty block.
  const std::vector<uint8_t> vuota = Immagine(cTerraArmata());
  ASSERT_EQ(vuota.size(), Poligono(0) + cTerraArmata::DimensioneTestata);
  LettoreBinario rv(vuota);
  // `l` still holds the sample block here, so the empty image must clear the outline and set the
  // indices back to -1.
  ASSERT_TRUE(l.Leggi(rv));
  EXPECT_EQ(l.NumeroPunti(), 0);
  EXPECT_EQ(l.iSommita1, -1);
}

TEST(TerraArmataFile, LetturaRifiutataLasciaIlBlocco) {
  const std::vector<uint8_t> img = Immagine(Blocco());
  cTerraArmata prima;
  prima.ImpostaPredefinita();
  const std::vector<uint8_t> immaginePrima = Immagine(prima);
  // Cuts the image at every length from zero to one byte short: wherever the cut falls, in a
  // count, a number or a polygon, the read must fail.
  for (size_t n = 0; n < img.size(); ++n) {
    cTerraArmata b = prima;
    LettoreBinario r(img.data(), n);
    EXPECT_FALSE(b.Leggi(r)) << n;
    EXPECT_EQ(Immagine(b), immaginePrima) << n;
  }

  const size_t testata = Poligono(4);
  const size_t strati = testata + cTerraArmata::DimensioneTestata;
  // A case lists integers to overwrite, as offset and value. The indices start 8 bytes into the
  // header, so 12 more is the fourth, and 4 is one past the last vertex. With nothing overwritten,
  // a limit of 1 is enough to refuse type 1.
  const struct {
    const char* nome;
    std::vector<std::pair<size_t, int>> interi;
    int numeroTipologie;
    int numeroTerreni;
  } casi[] = {
      {"indice oltre il contorno", {{testata + 8 + 12, 4}}, 2, 2},
      {"indice negativo", {{testata + 8, -1}}, 2, 2},
      {"terreno oltre quelli presenti", {{strati, 2}}, 2, 2},
      {"terreno negativo", {{strati, -1}}, 2, 2},
      {"tipologia oltre quelle presenti", {}, 1, 2},
      {"strati più di quanti ne entrino", {{testata, 1000}}, 2, 2},
      {"strati in numero negativo", {{testata, -1}}, 2, 2},
      {"rinforzi più di quanti ne entrino", {{testata + 4, 3}}, 2, 2},
      {"contorno più lungo del flusso", {{0, 1000000}}, 2, 2},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<uint8_t> b = img;
    for (auto [off, v] : c.interi) Codifica(b, off, Tipo::Int, v);
    cTerraArmata t = prima;
    LettoreBinario r(b);
    EXPECT_FALSE(t.Leggi(r, c.numeroTipologie, c.numeroTerreni));
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(Immagine(t), immaginePrima);
  }
  // An empty outline holds no marked vertex.
  std::vector<uint8_t> vuota = Immagine(cTerraArmata());
  Codifica(vuota, Poligono(0) + 8, Tipo::Int, 0);
  cTerraArmata t;
  LettoreBinario r(vuota);
  EXPECT_FALSE(t.Leggi(r));
}

TEST(TerraArmataFile, Testo) {
  const std::string contorno = "4\n0  0  -3  0  -3  -4  0  -4  \n";
  const std::string rinforzo = "0 -1 3 0.5 1 0 0 -1 -1 -3 -1\n";
  const std::string poligono = "2\n0  -1  -3  -1  \n";
  // Order of the text: outline, counts with the four indices, reference point, layers,
  // reinforcement, its two coefficients, polygon. An import has neither the reference point nor
  // the coefficients.
  const struct {
    const char* nome;
    std::string testo;
    int importa;
    bool ok;
    PointR riferimento;
    double fds;  // of the reinforcement
  } casi[] = {
      {"completo", contorno + "2 1 0 1 2 3\n-3 -3.5\n0 1.5 0.6 0.7\n1 2.5 0.5 0.4\n" + rinforzo + "0.3 0.2\n" + poligono,
       0, true, {-3, -3.5}, 0.3},
      {"importazione: attriti dal primo strato", contorno + "2 1 0 1 2 3\n0 1.5 0.6 0.7\n1 2.5 0.5 0.4\n" + rinforzo +
       poligono, 1, true, {7, 7}, 0.6},
      {"importazione senza strati", contorno + "0 1 0 1 2 3\n" + rinforzo + poligono, 1, true, {7, 7}, 0.9},
      {"indice oltre il contorno", contorno + "0 0 0 1 2 4\n-3 -3.5\n", 0, false, {}, 0},
      {"terreno negativo", contorno + "1 0 0 1 2 3\n-3 -3.5\n-1 1.5 0.6 0.7\n", 0, false, {}, 0},
      {"conteggio negativo", contorno + "-1 0 0 1 2 3\n-3 -3.5\n", 0, false, {}, 0},
      {"rinforzo mancante", contorno + "1 2 0 1 2 3\n-3 -3.5\n0 1.5 0.6 0.7\n" + rinforzo + "0.3 0.2\n" + poligono,
       0, false, {}, 0},
      {"riga degli indici corta", contorno + "1 2 0 1 2\n", 0, false, {}, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cTerraArmata b;
    b.ImpostaPredefinita();
    // No text holds (7, 7), so an import that leaves the point alone can be told from one that
    // writes it.
    b.puntoRiferimento = {7, 7};
    const std::vector<uint8_t> prima = Immagine(b);
    FileTesto f(c.testo);
    ASSERT_EQ(b.LeggiTesto(f, c.importa), c.ok);
    if (!c.ok) {
      EXPECT_EQ(Immagine(b), prima);
      continue;
    }
    EXPECT_EQ(b.NumeroPunti(), 4);
    EXPECT_EQ(b.iFondazione2, 3);
    EXPECT_EQ(b.puntoRiferimento, c.riferimento);
    ASSERT_EQ(b.NumeroRinforzi(), 1);
    EXPECT_EQ(b.rinforzi[0].L, 3.0);
    // An import takes fds from the first layer, 0.6 in the second case; without layers it is 0.9.
    EXPECT_EQ(b.rinforzi[0].fds, c.fds);
    EXPECT_EQ(b.rinforzi[0].contorno.NumeroVertici(), 2);
    if (b.NumeroStrati() > 0) {
      EXPECT_EQ(b.strati[1].terreno, 1);
      EXPECT_EQ(b.strati[1].altezza, 2.5);
      EXPECT_EQ(b.rinforzi[0].fpo, c.importa ? 0.7 : 0.2);
    }
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
