/*
 * Checks how reinforcement layers are generated from parameters, edited one cell at a time and how
 * a pair of spacing limits is put in order. The tests work on global state, TerraArmata and
 * DatiProgetto, over a project that the fixture opens anew for each test. Generation replaces the
 * layer list from a parameter struct, while the editing tests first build known layers with
 * Livelli and then read the result back from TerraArmata.
 */
#include "app/GeometriaRinforzi.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Progetto.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

class GeometriaRinforzi : public ::testing::Test {
protected:
  // The generation parameters are global, so values left by one test would otherwise reach the
  // next.
  void SetUp() override { ParametriGenerazioneRinforzi = {}; }
  // Layers at these levels over the new project's block (3 m wide, 4 m high).
  void Livelli(std::initializer_list<double> y) {
    // Clearing first lets a test call this once per case and start each time from the same layers,
    // whatever the previous edit did.
    TerraArmata.rinforzi.clear();
    for (double v : y) {
      cRinforzo r;
      r.y = v;
      r.inizio = PointR(0, v);
      r.Lrv = 0.3;
      r.Lro = 1.0;
      TerraArmata.rinforzi.push_back(r);
    }
    // Runs after the whole list is filled, so the computation sees all the layers together.
    TerraArmata.CalcolaRinforzi(-1);
  }
  ProgettoAperto progetto;
};

// The block's layers by the generation rules: from the first depth down by the
// spacings to the upstream foundation point (excluded), across the block
// unless a length is defined under the length mode "Definita ".
TEST_F(GeometriaRinforzi, GenerazioneSulBlocco) {
  struct Caso {
    const char* nome;
    int modoLunghezza;
    int definita;
    double profondita, passo;
    int numero;
    double primo, ultimo, L;
    // Flag expected after the call, which may change its argument: with length mode 0 a request of
    // 1 comes back as 0.
    int definitaDopo;
  } casi[] = {
      {"passo costante", 0, 0, 0.4, 0.4, 9, -0.4, -3.6, 3.0, 0},
      {"lunghezza definita ignorata", 0, 1, 0.4, 0.4, 9, -0.4, -3.6, 3.0, 0},
      {"lunghezza definita", 1, 1, 0.4, 0.4, 9, -0.4, -3.6, 1.0, 1},
      {"primo a 0.5, passo 1", 0, 0, 0.5, 1.0, 4, -0.5, -3.5, 3.0, 0},
  };
  for (const Caso& c : casi) {
    DatiProgetto.lunghezzaRinforzi = c.modoLunghezza;
    PARAMETRI_GENERAZIONE_RINFORZI p;
    p.lunghezzaDefinita = c.definita;
    p.profonditaIniziale = c.profondita;
    p.passoIniziale = p.passoFinale = c.passo;
    p.tipologia = 0;
    EXPECT_EQ(GeneraRinforziDaParametri(p), nullptr) << c.nome;
    // Stops the test on a wrong count, so front() and back() are not called on an empty list.
    ASSERT_EQ(TerraArmata.NumeroRinforzi(), c.numero) << c.nome;
    EXPECT_EQ(DatiProgetto.numeroRinforzi, c.numero) << c.nome;
    EXPECT_NEAR(TerraArmata.rinforzi.front().y, c.primo, 1e-9) << c.nome;
    EXPECT_NEAR(TerraArmata.rinforzi.back().y, c.ultimo, 1e-9) << c.nome;
    for (const cRinforzo& r : TerraArmata.rinforzi) {
      EXPECT_NEAR(r.L, c.L, 1e-9) << c.nome;
      EXPECT_EQ(r.Lro, 1.2) << c.nome;
      EXPECT_EQ(r.fpo, 0.9) << c.nome;
    }
    EXPECT_EQ(p.lunghezzaDefinita, c.definitaDopo) << c.nome;
    EXPECT_EQ(TerraArmata.RinforziOrdinati(), 1) << c.nome;
  }
}

TEST_F(GeometriaRinforzi, PassiNulliRifiutati) {
  Livelli({-1.0, -2.0});
  PARAMETRI_GENERAZIONE_RINFORZI p;
  p.passoIniziale = 0;
  // A null pointer means success and a text means refusal.
  EXPECT_EQ(std::string(GeneraRinforziDaParametri(p)), "Passo iniziale nullo!!");
  p.passoIniziale = 0.4;
  p.passoFinale = 0;
  EXPECT_EQ(std::string(GeneraRinforziDaParametri(p)), "Passo finale nullo!!");
  // The two earlier layers survive both refusals, so the spacings are checked before the list is
  // replaced.
  EXPECT_EQ(TerraArmata.NumeroRinforzi(), 2);
}

// A level below the foundation or within 1 mm of another layer is undone.
TEST_F(GeometriaRinforzi, ModificaDiUnaCella) {
  struct Caso {
    const char* nome;
    int colonna;
    double valore;
    bool fdsDaDiagramma;
    double y, fds, Lro;
  } casi[] = {
      {"quota libera", COL_RINF_Y, -1.5, false, -1.5, 0.9, 1.0},
      {"quota di un altro", COL_RINF_Y, -2.0, false, -1.0, 0.9, 1.0},
      {"quota a meno di un millimetro", COL_RINF_Y, -2.0005, false, -1.0, 0.9, 1.0},
      {"sotto la fondazione", COL_RINF_Y, -4.5, false, -1.0, 0.9, 1.0},
      {"fds", COL_RINF_FDS, 0.7, false, -1.0, 0.7, 1.0},
      {"fds dal diagramma", COL_RINF_FDS, 0.7, true, -1.0, 0.9, 1.0},
      {"Lro", COL_RINF_LRO, 0.5, false, -1.0, 0.9, 0.5},
  };
  for (const Caso& c : casi) {
    Livelli({-1.0, -2.0});
    DatiProgetto.coefficienteFds = c.fdsDaDiagramma;
    ModificaRinforzo(0, c.colonna, c.valore);
    EXPECT_NEAR(TerraArmata.rinforzi[0].y, c.y, 1e-9) << c.nome;
    EXPECT_EQ(TerraArmata.rinforzi[0].fds, c.fds) << c.nome;
    EXPECT_EQ(TerraArmata.rinforzi[0].Lro, c.Lro) << c.nome;
  }
  // Two layers exist, so index 2 is one past the last.
  EXPECT_FALSE(ModificaRinforzo(2, COL_RINF_Y, -1.0));
  EXPECT_FALSE(ModificaRinforzo(0, 1, -1.0));
}

TEST_F(GeometriaRinforzi, PassiOrdinati) {
  OPZIONI_RINFORZI o;
  o.passoMinimo = 0.5;
  o.passoMassimo = 0.3;
  OrdinaPassi(o);
  EXPECT_EQ(o.passoMinimo, 0.3);
  EXPECT_EQ(o.passoMassimo, 0.5);
  // A second call on ordered values must not swap them back.
  OrdinaPassi(o);
  EXPECT_EQ(o.passoMinimo, 0.3);
}

}  // namespace SPAZIO_PROVA
}  // namespace
