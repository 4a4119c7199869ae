/*
 * Covers the life of a soil in the project: creation, editing, the checks on confirmation, the
 * derived moduli, the displayed values and deletion. Strata and the block's fill refer to soils by
 * 0-based index, so deletion must refuse a soil in use and renumber the references above the
 * removed one. Most tests start from the same small project or from a default soil and change just
 * what the case needs.
 */
#include "model/ModificaTerreni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "model/Progetto.h"
#include "controls/Unita.h"
#include "platform/TipoMsg.h"

namespace {
namespace SPAZIO_PROVA {

// Three soils; stratum 0 on soil 0, stratum 1 on soil 2; the block's fill on soil 0.
Progetto TreTerreni() {
  Progetto p = ProgettoNuovo(Progetto{});
  p.terreni.resize(3);
  p.strati.resize(2);
  p.strati[0].terreno = 0;
  p.strati[1].terreno = 2;
  p.terraArmata.strati.resize(1);
  p.terraArmata.strati[0].terreno = 0;
  // These counts repeat the vector sizes and have to move with them; the deletion test checks that
  // numeroTerreni drops together with the vector.
  p.dati.numeroTerreni = 3;
  p.dati.numeroStrati = 2;
  return p;
}

TEST(ModificaTerreni, InUsoDaStratiEStratiDelBlocco) {
  Progetto p = TreTerreni();
  EXPECT_TRUE(TerrenoInUso(p, 0));
  EXPECT_FALSE(TerrenoInUso(p, 1));
  EXPECT_TRUE(TerrenoInUso(p, 2));
  // Swaps the two users, so that soil 2 is now referred to by the block's fill and by no stratum.
  p.strati[1].terreno = 0;
  p.terraArmata.strati[0].terreno = 2;
  EXPECT_TRUE(TerrenoInUso(p, 2));  // by the fill alone
}

TEST(ModificaTerreni, NuovoTerrenoNomeEColore) {
  Progetto p = TreTerreni();
  p.terreni.resize(2);
  p.terreni[1].colore = 0x00B9FF;
  TERRENO t = NuovoTerreno(p);
  EXPECT_STREQ(t.nome, "Terreno 3");
  // The new colour is the last soil's value minus 100: 0x00B9FF is 47615, so 47515 is expected.
  EXPECT_EQ(t.colore, 0x00B9FF - 100);
  EXPECT_EQ(t.fi, TERRENO().fi);
  // A colour darker than the offset stays black, never a negative value.
  p.terreni[1].colore = 40;
  EXPECT_EQ(NuovoTerreno(p).colore, 0);
  // With no soil to start from, the number is 1 and the colour is the default one, without the
  // offset.
  p.terreni.clear();
  t = NuovoTerreno(p);
  EXPECT_STREQ(t.nome, "Terreno 1");
  EXPECT_EQ(t.colore, TERRENO().colore);
}

// Soil 2 of 3 deleted: the stratum on soil 3 keeps its soil, now number 2.
TEST(ModificaTerreni, EliminaRinumeraIRiferimentiSuccessivi) {
  Progetto p = TreTerreni();
  std::strcpy(p.terreni[2].nome, "argilla");
  p.terraArmata.strati[0].terreno = 2;
  p.strati[1].terreno = 0;
  p.strati[0].terreno = 2;
  ASSERT_TRUE(EliminaTerreno(p, 1));
  ASSERT_EQ(p.terreni.size(), 2u);
  EXPECT_EQ(p.dati.numeroTerreni, 2);
  // Index 2 was above the deleted 1 and becomes 1; index 0 was below it and stays. A reference
  // left at 2 would point past the end of the two remaining soils.
  EXPECT_EQ(p.strati[0].terreno, 1);
  EXPECT_EQ(p.strati[1].terreno, 0);
  EXPECT_EQ(p.terraArmata.strati[0].terreno, 1);
  EXPECT_STREQ(p.terreni[1].nome, "argilla");
}

TEST(ModificaTerreni, EliminaRifiutata) {
  struct Caso {
    const char* nome;
    std::function<void(Progetto&)> prepara;
    int k;
  } casi[] = {
      {"in uso da uno strato", [](Progetto&) {}, 2},
      {"in uso dal blocco", [](Progetto&) {}, 0},
      {"fuori", [](Progetto&) {}, 3},
      {"negativo", [](Progetto&) {}, -1},
      {"unico", [](Progetto& p) {
         // Strata are cleared as well, so the refusal can only come from this being the last soil.
         p.terreni.resize(1);
         p.strati.clear();
         p.terraArmata.strati.clear();
       }, 0},
  };
  for (const Caso& c : casi) {
    Progetto p = TreTerreni();
    c.prepara(p);
    // Taken after prepara, which may itself shrink the list.
    const size_t n = p.terreni.size();
    EXPECT_FALSE(EliminaTerreno(p, c.k)) << c.nome;
    EXPECT_EQ(p.terreni.size(), n) << c.nome;
  }
}

TEST(ModificaTerreni, BitsDiModifica) {
  struct Caso {
    const char* nome;
    std::function<void(TERRENO&)> cambia;
    bool inUso;
    // In these cases fi and coesione give 15 on a soil in use, while the other changes that count,
    // or fi on an unused soil, give MSG_DATACNG alone. A change of fillatura gives no bits.
    int bits;
    // Expected to be true when E, G or vs changes, even on an unused soil, as the Vs case shows.
    bool modelli;
  } casi[] = {
      {"nulla", [](TERRENO&) {}, true, 0, false},
      {"solo fillatura", [](TERRENO& t) { t.fillatura = 3; }, true, 0, false},
      {"fi, in uso", [](TERRENO& t) { t.fi = 25; }, true, 15, false},
      {"fi, libero", [](TERRENO& t) { t.fi = 25; }, false, MSG_DATACNG, false},
      {"nome", [](TERRENO& t) { std::strcpy(t.nome, "sabbia"); }, true, MSG_DATACNG, false},
      {"colore", [](TERRENO& t) { t.colore = 255; }, true, MSG_DATACNG, false},
      {"E", [](TERRENO& t) { t.moduloE = 100; }, true, MSG_DATACNG, true},
      {"Vs", [](TERRENO& t) { t.vs = 100; }, false, MSG_DATACNG, true},
      // Both kinds together: the results go too, not only the models.
      {"E e fi, in uso", [](TERRENO& t) { t.moduloE = 100; t.fi = 25; }, true, 15, true},
      {"G e c, in uso", [](TERRENO& t) { t.moduloG = 100; t.coesione = 0.1; }, true, 15, true},
  };
  for (const Caso& c : casi) {
    const TERRENO prima;
    TERRENO dopo = prima;
    c.cambia(dopo);
    // Starts at the opposite of the expected value, so a function that never writes the flag fails
    // the test.
    bool modelli = !c.modelli;
    EXPECT_EQ(BitsModificaTerreno(prima, dopo, c.inUso, &modelli), c.bits) << c.nome;
    EXPECT_EQ(modelli, c.modelli) << c.nome;
  }
}

TEST(ModificaTerreni, ControlloAllaConferma) {
  const std::string saturo = "Attenzione!! Il peso di volume saturo \u00E8 minore del peso di volume!";
  const std::string nulli = "Attenzione!! Angolo di attrito e coesione nulli!";
  const std::string senzaNome = "Attenzione!! Manca la descrizione del terreno!";
  struct Caso {
    double peso, saturo, fi, delta, c, ca;
    std::string messaggio;
    // Values left in the soil after the check. In the fifth case delta 25 exceeds fi 20 and
    // adhesion 0.2 exceeds cohesion 0.1, so both go to 0 with no message; the equal weights 1800
    // and 1800 are accepted.
    double deltaDopo, caDopo;
    const char* nome = "Sabbia";
  } casi[] = {
      {1800, 2000, 30, 20, 0, 0, "", 20, 0},
      {1800, 2000, 0, 0, 0.1, 0.05, "", 0, 0.05},
      {1800, 2000, 0, 0, 0, 0, nulli, 0, 0},
      {2000, 1800, 30, 20, 0, 0, saturo, 20, 0},
      {1800, 1800, 20, 25, 0.1, 0.2, "", 0, 0},  // above their limits: to 0
      {1800, 2000, 30, 20, 0, 0, senzaNome, 20, 0, ""},
      {1800, 2000, 30, 20, 0, 0, senzaNome, 20, 0, "   "},
      {2000, 1800, 30, 20, 0, 0, senzaNome, 20, 0, ""},  // the name first
  };
  for (const Caso& c : casi) {
    TERRENO t;
    std::strcpy(t.nome, c.nome);
    t.peso = c.peso;
    t.pesoSaturo = c.saturo;
    t.fi = c.fi;
    t.delta = c.delta;
    t.coesione = c.c;
    t.adesione = c.ca;
    // The check also corrects the soil, so it has to run before delta and adesione are compared.
    EXPECT_EQ(ControllaTerreno(t), c.messaggio) << c.fi << " " << c.c;
    EXPECT_EQ(t.delta, c.deltaDopo);
    EXPECT_EQ(t.adesione, c.caDopo);
  }
}

TEST(ModificaTerreni, ModuliDerivati) {
  TERRENO t;
  t.peso = 1962;  // γ/9.81 = 200
  t.poisson = 0.25;
  t.moduloE = 250;
  DerivaDaModuloE(t);
  // G = E / (2 (1 + poisson)) = 250 / 2.5 = 100.
  EXPECT_DOUBLE_EQ(t.moduloG, 100);
  EXPECT_NEAR(t.vs, std::sqrt(100 * 10000 / 200.0), 1e-9);
  t.moduloG = 50;
  DerivaDaModuloG(t);
  EXPECT_DOUBLE_EQ(t.moduloE, 125);
  // vs is the root of G * 10000 / (peso / 9.81), here 50 * 10000 / 200 = 2500, whose root is 50.
  EXPECT_NEAR(t.vs, 50, 1e-9);
  t.vs = 100;
  DerivaDaVelocita(t);
  // The same relation inverted: 200 * 100 * 100 / 10000 = 200, and then E = 200 * 2.5 = 500.
  EXPECT_NEAR(t.moduloG, 200, 1e-9);
  EXPECT_NEAR(t.moduloE, 500, 1e-9);
  // Without a unit weight the velocity is not computed (it would be infinite).
  t.peso = 0;
  t.vs = 7;
  DerivaDaModuloE(t);
  EXPECT_EQ(t.vs, 7);
}

TEST(ModificaTerreni, ValoriMostrati) {
  // UnitaCorrenti is global and decides the labels, so it is saved here and put back at the end.
  // The checks in between are EXPECT, which do not leave the test early and skip the restore.
  UNITA_MISURA prima = UnitaCorrenti;
  UnitaCorrenti = UNITA_MISURA{};
  TERRENO t;
  t.peso = 1800;
  t.pesoSaturo = 2000.4;
  t.fi = 30;
  t.coesione = 0.25;
  const ValoriTerreno v = ValoriMostrati(t, true);
  EXPECT_EQ(v.g, "1800 " + EtichettaUnita(PESO));
  // Weights are shown without decimals, so 2000.4 is rounded to 2000.
  EXPECT_EQ(v.gs, "2000 " + EtichettaUnita(PESO));
  EXPECT_EQ(v.fi, "30.00 [\u00B0]");
  EXPECT_EQ(v.c, "0.25 " + EtichettaUnita(PRESS1));
  EXPECT_EQ(ValoriMostrati(t, false).g, "1800");
  UnitaCorrenti = prima;
}

}  // namespace SPAZIO_PROVA
}  // namespace
