/*
 * Covers a single combination: its binary and text forms, the editing of its items, its names, the
 * partial factors chosen for its kind and the checks it serves. Esempio is the sample shared by
 * the reading and writing tests, and Binario turns a combination into bytes so that two can be
 * compared by their written image. Both readers must leave the target as it was when they refuse
 * their input.
 */
#include "model/Combinazione.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"
#include "platform/FlussoBinario.h"
#include "model/Carichi.h"
#include "model/OpzioniNormativa.h"

namespace {
namespace SPAZIO_PROVA {

using tracciato::Decodifica;
using tracciato::FileTesto;
using tracciato::Tipo;

// The principal condition 2 is a condition index, the one held by the second item, and not a
// position among the items. Index 2 is also the highest used, so three defined conditions are the
// fewest with which this sample can be read.
cCOMBINAZIONE Esempio() {
  cCOMBINAZIONE c;
  c.tipo = 3;
  c.principale = 2;
  c.sismica = 1;
  c.segnoVerticale = -1.0;
  c.AggiungiCondizione(0, 1.0);
  c.AggiungiCondizione(2, 0.7);
  c.voci[1].favorevole = 1;
  return c;
}

std::vector<uint8_t> Binario(const cCOMBINAZIONE& c) {
  ScrittoreBinario w;
  c.Scrivi(w);
  return w.Dati();
}

TEST(Combinazione, ValoriIniziali) {
  const cCOMBINAZIONE c;
  EXPECT_EQ(c.NumeroCondizioni(), 0);
  EXPECT_EQ(c.sismica, 0);
  EXPECT_EQ(c.segnoVerticale, 1.0);
  EXPECT_EQ(c.tipo, 0);
  EXPECT_EQ(c.principale, -1);
}

TEST(Combinazione, FormaBinaria) {
  const std::vector<uint8_t> vuota = Binario(cCOMBINAZIONE{});
  EXPECT_EQ(vuota.size(), 24u);

  const cCOMBINAZIONE c = Esempio();
  const std::vector<uint8_t> img = Binario(c);
  ASSERT_EQ(img.size(), 24u + 2 * 16);
  // The header takes 24 bytes: count, kind, principal condition and seismic flag as 4-byte
  // integers, then the vertical sign as a double at 16. All the condition and flag pairs follow,
  // then all the factors, so the factors start at 24 + 8 x count, here 40. The total is 24 + 16 x
  // 2 = 56 bytes.
  const struct {
    size_t off;
    Tipo tipo;
    double valore;
  } campi[] = {
      {0, Tipo::Int, 2},   {4, Tipo::Int, 3},    {8, Tipo::Int, 2},     {12, Tipo::Int, 1},
      {16, Tipo::Double, -1.0},
      {24, Tipo::Int, 0},  {28, Tipo::Int, 0},   {32, Tipo::Int, 2},    {36, Tipo::Int, 1},  // items
      {40, Tipo::Double, 1.0}, {48, Tipo::Double, 0.7},                                       // factors
  };
  for (const auto& k : campi) EXPECT_EQ(Decodifica(img, k.off, k.tipo), k.valore) << "offset " << k.off;

  cCOMBINAZIONE l;
  LettoreBinario r(img);
  ASSERT_TRUE(l.Leggi(r, 3));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(l, c);
  EXPECT_EQ(Binario(l), img);

  // Reading an image without items into a filled combination must drop the old items, not keep
  // them beside the new header.
  cCOMBINAZIONE z = Esempio();
  LettoreBinario rv(vuota);
  ASSERT_TRUE(z.Leggi(rv));
  EXPECT_EQ(z.NumeroCondizioni(), 0);
  EXPECT_TRUE(z.voci.empty());
}

TEST(Combinazione, FormaBinariaCorrottaRifiutata) {
  const std::vector<uint8_t> buona = Binario(Esempio());
  // Overwrites one integer of a good image: offset 0 is the item count, offset 32 the condition
  // index of the second item.
  auto conInt = [&](size_t off, int32_t v) {
    std::vector<uint8_t> b = buona;
    std::memcpy(&b[off], &v, 4);
    return b;
  };
  // A count of 3 needs 24 + 48 = 72 bytes where 56 are present. The huge count times 16 does not
  // fit in 32 bits, so a size worked out in that width would overflow. The intact image is refused
  // when only two conditions exist, because its second item refers to index 2.
  const struct {
    const char* nome;
    std::vector<uint8_t> dati;
    int numeroCondizioni;
  } casi[] = {
      {"conteggio negativo", conInt(0, -1), 3},
      {"conteggio oltre i byte presenti", conInt(0, 3), 3},
      {"conteggio enorme", conInt(0, 0x7FFFFFFF), 3},
      {"condizione inesistente", buona, 2},
      {"condizione negativa", conInt(32, -1), 3},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cCOMBINAZIONE k;
    LettoreBinario r(c.dati);
    EXPECT_FALSE(k.Leggi(r, c.numeroCondizioni));
    EXPECT_EQ(k, cCOMBINAZIONE{});
  }
  // Each truncation from 0 to 55 bytes is tried, so the cut falls in the header, in the pairs and
  // in the factors.
  for (size_t n = 0; n < buona.size(); ++n) {
    cCOMBINAZIONE k = Esempio();
    // The image holds kind 3, as the sample does. Without a different kind here, a reader that
    // stored the header before failing would go unnoticed.
    k.tipo = 9;
    const cCOMBINAZIONE prima = k;
    LettoreBinario r(buona.data(), n);
    EXPECT_FALSE(k.Leggi(r)) << n << " bytes";
    EXPECT_EQ(k, prima);
  }
}

TEST(Combinazione, FormaTesto) {
  {
    // The header line holds count, kind, principal condition, seismic flag and vertical sign; each
    // item line holds condition, flag and factor. The long decimal reads back as the same double
    // as 0.7, which the byte comparison below needs.
    FileTesto f("2 3 2 1 -1\n0 0 1\n2 1 0.69999999999999996\n0 4 -1 0 1.0\n");
    cCOMBINAZIONE c, d;
    ASSERT_TRUE(c.LeggiTesto(f, 3));
    EXPECT_EQ(Binario(c), Binario(Esempio()));
    ASSERT_TRUE(d.LeggiTesto(f, 3));  // the next combination starts on the next line
    EXPECT_EQ(d.tipo, 4);
    EXPECT_EQ(d.NumeroCondizioni(), 0);
  }
  const struct {
    const char* nome;
    const char* testo;
  } casi[] = {
      {"voci mancanti", "3 2 -1 0 1.0\n0 0 1\n1 0 1\n"},
      {"conteggio negativo", "-1 2 -1 0 1.0\n"},
      {"condizione oltre quelle definite", "1 2 -1 0 1.0\n3 0 1\n"},
      {"numero malformato", "1 2 -1 0 1.0\n0 x 1\n"},
      {"testata corta", "1 2 -1\n"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // The target starts filled, so a failure on the second item line must not leave the header or
    // the first item behind.
    cCOMBINAZIONE k = Esempio();
    FileTesto f(c.testo);
    EXPECT_FALSE(k.LeggiTesto(f, 3));
    EXPECT_EQ(k, Esempio());
  }
}

TEST(Combinazione, AggiuntaERimozioneDiCondizioni) {
  cCOMBINAZIONE c;
  c.AggiungiCondizione(0, 1.0);
  c.AggiungiCondizione(1, 1.0);
  c.AggiungiCondizione(4, 0.6);
  EXPECT_EQ(c.voci[2], (VoceCombinazione{4, 0, 0.6}));
  EXPECT_FALSE(c.RimuoviCondizione(3));
  EXPECT_FALSE(c.RimuoviCondizione(-1));
  EXPECT_TRUE(c.RimuoviCondizione(1));
  ASSERT_EQ(c.NumeroCondizioni(), 2);
  EXPECT_EQ(c.voci[1].condizione, 4);
  // Alloca discards the present items: all three are default ones afterwards, not the two kept
  // plus a blank.
  c.Alloca(3);
  EXPECT_EQ(c.voci, std::vector<VoceCombinazione>(3));
}

TEST(Combinazione, Nomi) {
  // The trailing blank of P is part of the expected text, and N has none.
  const std::string S = " - Sismica", P = " - Sisma Vert. positivo ", N = " - Sisma Vert. negativo";
  // The vertical suffix needs a seismic combination and a code from 2 up; under code 1 only the
  // seismic suffix is left. A sign of 0.0 counts as negative. The unknown kind 10 still gets the
  // seismic suffix, while a nonzero structure value empties every text. The short form asked for
  // with 1 carries no suffix.
  const struct {
    int tipo, sismica;
    double segno;
    int normativa, struttura;
    std::string nome, sigla, siglaNuda;
  } casi[] = {
      {0, 0, 1.0, 0, 0, "Tensioni ammissibili", "TAMM", "TAMM"},
      {1, 1, -1.0, 4, 0, "SLU (Approccio 2)" + S + N, "A1-M1" + S + N, "A1-M1"},
      {1, 1, -1.0, 1, 0, "SLU (Approccio 2)" + S, "A1-M1" + S, "A1-M1"},
      {2, 1, 1.0, 2, 0, "SLU (Caso A1-M1)" + S + P, "A1-M1" + S + P, "A1-M1"},
      {3, 0, 1.0, 4, 0, "SLU (Caso A2-M2)", "A2-M2", "A2-M2"},
      {4, 1, 0.0, 3, 0, "SLE (Quasi Permanente)" + S + N, "SLEQ" + S + N, "SLEQ"},
      {5, 0, 1.0, 4, 0, "SLE (Frequente)", "SLEF", "SLEF"},
      {6, 0, 1.0, 4, 0, "SLE (Rara)", "SLER", "SLER"},
      {7, 0, 1.0, 1, 0, "SLU", "SLU-DM96", "SLU-DM96"},
      {8, 0, 1.0, 4, 0, "EQU", "EQU", "EQU"},
      {9, 0, 1.0, 4, 0, "STAB", "STAB", "STAB"},
      {10, 1, 1.0, 0, 0, S, S, ""},
      {-1, 0, 1.0, 4, 0, "", "", ""},
      {2, 1, 1.0, 4, 1, "", "", ""},
      {2, 0, 1.0, 0, 2, "", "", ""},
  };
  for (const auto& c : casi) {
    cCOMBINAZIONE k;
    k.tipo = c.tipo;
    k.sismica = c.sismica;
    k.segnoVerticale = c.segno;
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(NomeCombinazione(k, c.normativa, c.struttura), c.nome);
    EXPECT_EQ(SiglaCombinazione(k, 0, c.normativa, c.struttura), c.sigla);
    EXPECT_EQ(SiglaCombinazione(k, 1, c.normativa, c.struttura), c.siglaNuda);
  }
}

TEST(Combinazione, CoefficientiParzialiPerTipo) {
  // Every factor of the set is 100 + its byte position / 8, so a result names its position.
  CoeffNormativa statici, sismici;
  // The two sets use separate hundreds, so a result also tells which set it was read from.
  for (int i = 0; i < CoeffNormativa::NumeroFattori; ++i) {
    statici.f[i] = 100 + i;
    sismici.f[i] = 200 + i;
  }
  const double U = -1;  // 1.0 expected
  // Kind 1 starts with byte position 8, that is factor 1 of the set: 101 is expected for a static
  // combination and 201 for a seismic one. Kinds 0, 4, 5, 6 and the unknown 11 use no factor from
  // either set.
  const struct {
    int tipo;
    double posizioni[8];  // byte positions, or U
  } casi[] = {
      {0, {U, U, U, U, U, U, U, U}},
      {4, {U, U, U, U, U, U, U, U}},
      {5, {U, U, U, U, U, U, U, U}},
      {6, {U, U, U, U, U, U, U, U}},
      {1, {8, 296, 32, 304, 56, 80, 312, 320}},
      {2, {8, 296, 32, 304, 56, 80, 312, 320}},
      {3, {16, 328, 40, 336, 64, 88, 344, 352}},
      {7, {184, 184, 176, 176, 200, 192, 200, 192}},
      {8, {0, U, 24, U, 48, 72, U, U}},
      {9, {16, 16, 40, 40, 64, 88, 64, 88}},
      {11, {U, U, U, U, U, U, U, U}},
  };
  for (const auto& c : casi)
    for (int sismica : {0, 1}) {
      cCOMBINAZIONE k;
      k.tipo = c.tipo;
      k.sismica = sismica;
      const FattoriParziali f = CoefficientiParziali(k, statici, sismici);
      for (int i = 0; i < 8; ++i) {
        const double atteso = c.posizioni[i] == U ? 1.0 : (sismica ? 200 : 100) + c.posizioni[i] / 8;
        EXPECT_EQ(f[static_cast<size_t>(i)], atteso) << "kind " << c.tipo << " seismic " << sismica << " factor " << i;
      }
    }
}

TEST(Combinazione, CoefficienteDiUnaCondizione) {
  // The values equal position plus one. For the permanent types 0 and 1 the unfavourable factor
  // lies two places after the favourable one, for the variable types 2 and 3 it is the next one:
  // type 1 gives 2 or 4, type 2 gives 5 or 6.
  const FattoriParziali f = {1, 2, 3, 4, 5, 6, 7, 8};  // G1 fav, G2 fav, G1 sfav, G2 sfav, Q, Q, Qtf, Qtf
  const struct {
    int tipo, favorevole;
    double atteso;
  } casi[] = {
      {0, 1, 1}, {0, 0, 3}, {1, 1, 2}, {1, 0, 4}, {2, 1, 5}, {2, 0, 6}, {3, 1, 7}, {3, 0, 8},
      {4, 0, 1.0}, {-1, 1, 1.0},
  };
  for (const auto& c : casi) {
    CondizioneCarico k;
    k.tipo = c.tipo;
    EXPECT_EQ(CoefficienteParziale(k, c.favorevole, f), c.atteso) << "type " << c.tipo << " fav " << c.favorevole;
  }
}

TEST(Combinazione, VerificheServite) {
  // Under codes 0 and 1 the listed kinds serve all three checks. From code 2 on they are divided:
  // kind 8 for overturning, kind 9 for stability, the others for the remaining checks. Being a
  // serviceability combination depends on the kind alone, 4 to 6.
  const struct {
    int tipo, normativa;
    int esercizio, ribaltamento, verifiche, stabilita;
  } casi[] = {
      {8, 0, 0, 1, 1, 1}, {9, 1, 0, 1, 1, 1}, {0, 1, 0, 1, 1, 1}, {4, 1, 1, 1, 1, 1},
      {8, 2, 0, 1, 0, 0}, {9, 4, 0, 0, 0, 1}, {2, 4, 0, 0, 1, 0}, {5, 3, 1, 0, 1, 0},
      {6, 4, 1, 0, 1, 0}, {7, 4, 0, 0, 1, 0},
  };
  for (const auto& c : casi) {
    cCOMBINAZIONE k;
    k.tipo = c.tipo;
    SCOPED_TRACE("kind " + std::to_string(c.tipo) + " code " + std::to_string(c.normativa));
    EXPECT_EQ(CombinazioneEsercizio(k), c.esercizio);
    EXPECT_EQ(CombinazionePerRibaltamento(k, c.normativa), c.ribaltamento);
    EXPECT_EQ(CombinazionePerVerifiche(k, c.normativa), c.verifiche);
    EXPECT_EQ(CombinazionePerStabilita(k, c.normativa), c.stabilita);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
