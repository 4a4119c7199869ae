/*
 * Checks adding, deleting and editing reinforcement types in the open project. Layers and the
 * design option refer to a type by its position in the list, so a deletion has to keep those
 * indices and the stored count in step, or be refused. Further tests cover the message bits an
 * edit calls for, the allowed strength derived from the safety factors, and the points added to
 * the force diagram.
 */
#include "app/TipologieRinforzi.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/Progetto.h"
#include "platform/TipoMsg.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

class TipologieRinforzi : public ::testing::Test {
protected:
  // Three types; layers of the second and third type.
  void Tre() {
    AggiungiTipologia(NuovaTipologia());
    AggiungiTipologia(NuovaTipologia());
    // An opened project already has one type, so two additions make three. The layers are replaced
    // so that type 0 is left unused while 1 and 2 are in use.
    TerraArmata.rinforzi.clear();
    for (int t : {1, 2, 2}) {
      cRinforzo r;
      r.tipologia = t;
      TerraArmata.rinforzi.push_back(r);
    }
  }
  std::vector<int> Indici() const {
    std::vector<int> v;
    for (const cRinforzo& r : TerraArmata.rinforzi) v.push_back(r.tipologia);
    return v;
  }

  ProgettoAperto progetto;
};

TEST_F(TipologieRinforzi, NuovaTipologiaNumerata) {
  ASSERT_EQ(TipologieRinforzo.size(), 1u);
  AggiungiTipologia(NuovaTipologia());
  EXPECT_EQ(DatiProgetto.numeroTipologie, 2);
  // Building a type does not add it: its number is the list size plus one, here 3, and the list
  // still ends at "Rinforzo 2".
  const cTipologiaRinforzo t = NuovaTipologia();
  EXPECT_STREQ(t.nome, "Rinforzo 3");
  EXPECT_TRUE(t == cTipologiaRinforzo());  // the defaults otherwise
  EXPECT_STREQ(TipologieRinforzo[1].nome, "Rinforzo 2");
}

// Deleting a type moves the later indices back: those of the layers and the
// design type of the options, which never points past the list.
TEST_F(TipologieRinforzi, EliminaSpostaGliIndici) {
  // Deleting type 0 turns the layer indices 1, 2, 2 into 0, 1, 1 and the design type 2 into 1. A
  // refused deletion leaves indices, option and counts untouched. If the design type itself is
  // deleted at position 0, the index stays 0 and now means the type that followed it.
  struct Caso {
    const char* nome;
    int elimina;
    int tipoProgetto;
    EsitoEliminaTipologia esito;
    std::vector<int> indici;
    int tipoProgettoDopo;
    size_t tipologie;
  } casi[] = {
      {"la prima, non usata", 0, 2, TIPOLOGIA_ELIMINATA, {0, 1, 1}, 1, 2},
      {"in uso", 1, 2, TIPOLOGIA_IN_USO, {1, 2, 2}, 2, 3},
      {"fuori dall'elenco", 3, 2, TIPOLOGIA_NON_ELIMINATA, {1, 2, 2}, 2, 3},
      {"quella del progetto", 0, 0, TIPOLOGIA_ELIMINATA, {0, 1, 1}, 0, 2},
  };
  for (const Caso& c : casi) {
    // A new project for each case, since the previous case may have removed a type and Tre only
    // adds to what is there.
    ProgettoAperto nuovo;
    Tre();
    OpzioniRinforzi.tipologia = c.tipoProgetto;
    EXPECT_EQ(EliminaTipologia(c.elimina), c.esito) << c.nome;
    EXPECT_EQ(Indici(), c.indici) << c.nome;
    EXPECT_EQ(OpzioniRinforzi.tipologia, c.tipoProgettoDopo) << c.nome;
    EXPECT_EQ(TipologieRinforzo.size(), c.tipologie) << c.nome;
    EXPECT_EQ(DatiProgetto.numeroTipologie, static_cast<int>(c.tipologie)) << c.nome;
  }
}

// The design type is the last one, which no layer uses: after deleting it the
// index stays inside the list.
TEST_F(TipologieRinforzi, IlTipoDiProgettoNonPuntaOltreLElenco) {
  Tre();
  // Type 2 has two layers in the sample and its deletion would be refused, so the layers go first.
  TerraArmata.rinforzi.clear();
  OpzioniRinforzi.tipologia = 2;
  EXPECT_EQ(EliminaTipologia(2), TIPOLOGIA_ELIMINATA);
  EXPECT_EQ(OpzioniRinforzi.tipologia, 1);
  EXPECT_EQ(EliminaTipologia(1), TIPOLOGIA_ELIMINATA);
  EXPECT_EQ(OpzioniRinforzi.tipologia, 0);
  EXPECT_EQ(EliminaTipologia(0), TIPOLOGIA_NON_ELIMINATA);  // the last one stays
  EXPECT_EQ(TipologieRinforzo.size(), 1u);
}

TEST_F(TipologieRinforzi, BitsDiUnaModifica) {
  const cTipologiaRinforzo prima;
  // Each copy differs from prima in the way its name suggests, so a case isolates one kind of
  // edit.
  cTipologiaRinforzo nome = prima, colore = prima, ltds = prima, entrambi = prima, punto = prima, ricalcolo = prima,
                     fattore = prima;
  std::strcpy(nome.nome, "Geogriglia");
  colore.colore = 0x00FF00;
  ltds.LTDS += 100;
  std::strcpy(entrambi.nome, "Geogriglia");
  entrambi.LTDS += 100;
  // The edit goes through a pointer into the diagram. A copy must therefore own its points, or
  // prima would change too and the case would find no difference.
  punto.diagrammaForzaDeformazione[1]->y += 1;
  // The default allowed strength is stored rounded (3076.92); the editor
  // recomputes it when it opens.
  std::strcpy(ricalcolo.nome, "Geogriglia");
  ricalcolo.LTDSP = ResistenzaAmmissibile(ricalcolo);
  ASSERT_NE(ricalcolo.LTDSP, prima.LTDSP);
  fattore.FSChimico = 1.1;
  // Here the strength changes because one of its inputs did, unlike in ricalcolo, where only
  // rounding differs. This edit must discard the results of a type in use.
  fattore.LTDSP = ResistenzaAmmissibile(fattore);
  // The full set also clears the analyses. It is expected when the type is in use and the edit
  // affects the calculation; a name, a colour or an unused type just marks the data as changed.
  const int tutti = MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM;
  struct Caso {
    const char* nome;
    const cTipologiaRinforzo* dopo;
    bool inUso;
    int bits;
  } casi[] = {
      {"nulla", &prima, true, 0},          {"nome, in uso", &nome, true, MSG_DATACNG},
      {"colore", &colore, true, MSG_DATACNG}, {"LTDS, in uso", &ltds, true, tutti},
      {"LTDS, non in uso", &ltds, false, MSG_DATACNG}, {"nome e LTDS", &entrambi, true, tutti},
      {"un punto del diagramma", &punto, true, tutti},
      {"nome, resistenza ricalcolata", &ricalcolo, true, MSG_DATACNG},
      {"un fattore, in uso", &fattore, true, tutti},
  };
  for (const Caso& c : casi) EXPECT_EQ(BitsModificaTipologia(prima, *c.dopo, c.inUso), c.bits) << c.nome;
}

TEST_F(TipologieRinforzi, ResistenzaAmmissibileENome) {
  cTipologiaRinforzo t;
  t.LTDS = 4000;
  t.FSGiunzione = 1.0, t.FSChimico = 1.1, t.FSBiologico = 1.0, t.FSAmbientali = 1.2;
  // 1.0 * 1.1 * 1.0 * 1.2 = 1.32, so a strength of 4000 is reduced to about 3030.3. The products
  // are not exact in binary, hence the tolerances.
  EXPECT_NEAR(ProdottoFattoriSicurezza(t), 1.32, 1e-12);
  EXPECT_NEAR(ResistenzaAmmissibile(t), 4000 / 1.32, 1e-9);
  t.FSChimico = 0;
  EXPECT_EQ(ResistenzaAmmissibile(t), 0.0);  // never an infinite strength
  t.LTDS = 1234.567;
  EXPECT_EQ(NomeDaLTDS(t), "rinforzo LTDS=1234.57");
}

TEST_F(TipologieRinforzi, AggiungiPuntoDiagramma) {
  LPointR d;
  // An empty diagram starts at the origin. With points present, the new one goes beyond the last
  // on both axes, here from (10, 4000) to (10.2, 5000).
  AggiungiPuntoDiagramma(d);
  ASSERT_EQ(d.Numero(), 1);
  EXPECT_EQ(*d[0], PointR(0, 0));
  d.Aggiungi(10, 4000);
  AggiungiPuntoDiagramma(d);
  ASSERT_EQ(d.Numero(), 3);
  EXPECT_NEAR(d[2]->x, 10.2, 1e-12);
  EXPECT_EQ(d[2]->y, 5000.0);
}

TEST_F(TipologieRinforzi, TipologiaInUso) {
  Tre();
  EXPECT_EQ(TipologiaInUso(0), 0);
  // Two layers use type 2 and the answer is still 1: the result is a flag, not a number of layers.
  EXPECT_EQ(TipologiaInUso(2), 1);
  EXPECT_EQ(TipologiaInUso(5), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
