// Cutting a body into blocks and the properties of the interfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "displacement/GeneraBlocchi.h"
#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "tests/displacement/MeccanismiCampione.h"

namespace {
namespace SPAZIO_PROVA {

cPoligono Poligono(std::initializer_list<PointR> vertici) {
  cPoligono p;
  for (const PointR& v : vertici) p.AggiungiVertice(v, 0);
  return p;
}

class BlocchiTest : public ::testing::Test {
protected:
  ProgettoAperto progetto;

  void SetUp() override { TerraArmata.rinforzi.clear(); }
  void TearDown() override {
    GeometriaCorrente.reset();
    OpzioniModello = OPZIONI_MODELLO{};
  }

  // The body as the current geometry with the slip surface from inizio to
  // fine counter-clockwise, one material, its support lines.
  void Geometria(const cPoligono& corpo, PointR inizio, PointR fine) {
    GeometriaCorrente = std::make_unique<cGeometria>(corpo, inizio, fine);
    GeometriaCorrente->AggiungiMateriale(materiale);
    int f = 0;
    cSegmento primo;
    GeometriaCorrente->GeneraLineeVincolo(-1, &f, &primo);
  }

  cMateriale materiale;
  cModello m;
};

TEST_F(BlocchiTest, RettangoloInDueColonneETreRighe) {
  Geometria(Poligono({{0, 0}, {4, 0}, {4, 3}, {0, 3}}), {0, 0}, {4, 0});
  GeneraBlocchiInterfacce(&m, 2, 3, 0, 0, 0, nullptr);
  ProprietaInterfacce(&m);
  ASSERT_EQ(m.nBlocchi(), 6);
  EXPECT_EQ(m.nPunti(), 12);
  ASSERT_EQ(m.nInterfacce(), 17);
  int tipi[3] = {};
  for (const cSeam& s : m.interfacce) ++tipi[s.tipo];
  EXPECT_EQ(tipi[1], 7);
  EXPECT_EQ(tipi[2], 2);  // the bottom edge is the slip surface
  EXPECT_EQ(tipi[0], 8);
  double area = 0.0;
  for (const cBlock& b : m.blocchi) {
    area += b.area;
    EXPECT_DOUBLE_EQ(b.area, 2.0);
    EXPECT_DOUBLE_EQ(b.peso, 2.0 * materiale.peso);
    for (int e : b.interfacce) EXPECT_TRUE(e >= 0 && e < m.nInterfacce());
  }
  EXPECT_DOUBLE_EQ(area, 12.0);

  const double knMin = (1 - materiale.nu) * materiale.E / ((1 - 2 * materiale.nu) * (1 + materiale.nu));
  for (const cSeam& s : m.interfacce) {
    EXPECT_EQ(s.kn0, s.kn);
    EXPECT_EQ(s.ks0, s.ks);
    switch (s.tipo) {
      case 0:
        EXPECT_EQ(s.kn, 0.0);
        EXPECT_EQ(s.spessore, 0.0);
        EXPECT_EQ(s.statoFase1, 0);
        break;
      case 1:  // two centres 1 m (rows) or 2 m (columns) apart
        EXPECT_DOUBLE_EQ(s.kn, knMin / s.spessore);
        EXPECT_TRUE(std::fabs(s.spessore - 1.0) < 1e-12 || std::fabs(s.spessore - 2.0) < 1e-12);
        EXPECT_DOUBLE_EQ(s.attrito, materiale.attrito * GRADI_IN_RADIANTI);
        break;
      case 2:  // twice the distance of the one centre, 0.5 m
        EXPECT_DOUBLE_EQ(s.spessore, 1.0);
        EXPECT_DOUBLE_EQ(s.kn, knMin / 1.0);
        EXPECT_DOUBLE_EQ(s.ks, materiale.G / 1.0);
        break;
    }
  }
}

TEST_F(BlocchiTest, TaglioOrizzontaleSopraUnRinforzo) {
  cRinforzo r;
  r.y = 1.0;
  TerraArmata.rinforzi.push_back(r);
  Geometria(Poligono({{0, 0}, {4, 0}, {4, 3}, {0, 3}}), {0, 0}, {4, 0});
  const std::vector<cPoligono> celle = TagliaGeometria(&m, 1, 3, 0, 0, nullptr);
  ASSERT_EQ(celle.size(), 3u);
  EXPECT_DOUBLE_EQ(celle[0].Massimo().y, 1.05);
  EXPECT_DOUBLE_EQ(celle[1].Massimo().y, 2.0);
}

TEST_F(BlocchiTest, ColonneSuiVerticiDellaSuperficie) {
  struct Caso {
    const char* nome;
    cPoligono corpo;
    int colonne;
    std::vector<double> x;  // left ends of the strips
  };
  const std::vector<Caso> casi = {
      // Corners 0, 1, 3, 4: the last gap narrower than a step moves to 2; three targets.
      {"vertici vicini", Poligono({{0, 0}, {1, -0.5}, {3, -0.5}, {4, 0}, {4, 2}, {0, 2}}), 2, {0, 2}},
      // Two targets on the same corner: one strip less.
      {"bersagli uguali", Poligono({{0, 0}, {0.1, -0.5}, {0.2, -0.5}, {4, 0}, {4, 2}, {0, 2}}), 3, {0, 0.2}},
  };
  for (const Caso& c : casi) {
    Geometria(c.corpo, {0, 0}, {4, 0});
    const std::vector<cPoligono> celle = TagliaGeometria(&m, c.colonne, 1, 1, 0, nullptr);
    ASSERT_EQ(celle.size(), c.x.size()) << c.nome;
    for (size_t i = 0; i < celle.size(); ++i) EXPECT_NEAR(celle[i].Minimo().x, c.x[i], 1e-12) << c.nome;
  }
}

// Surface vertices 0.10 and 0.20 m apart, three columns of 0.10 m: the gap
// of 0.10 is one step however the section's abscissae round, so the body is
// cut at its middle vertex and once more in the wider gap, wherever it stands.
TEST_F(BlocchiTest, ColonneUgualiDovunqueStiaLaSezione) {
  for (const double x0 : {0.0, 0.1, 1.0, 2.7, -4.3, 12.5}) {
    SCOPED_TRACE(testing::Message() << "x0 " << x0);
    const PointR inizio(x0, 0), fine(x0 + 0.3, 0);
    Geometria(Poligono({inizio, {x0 + 0.1, -0.5}, fine, {x0 + 0.3, 1.2}, {x0, 1.2}}), inizio, fine);
    const std::vector<cPoligono> celle = TagliaGeometria(&m, 3, 3, 1, 0, nullptr);
    EXPECT_EQ(celle.size(), 9u);
    if (celle.size() != 9u) continue;
    // Column by column, three rows each.
    for (size_t i = 0; i < celle.size(); ++i)
      EXPECT_NEAR(celle[i].Minimo().x, x0 + 0.1 * static_cast<double>(i / 3), 1e-9) << i;
  }
}

TEST(AdattaAiVertici, ValorePiuVicinoAOgniPosizione) {
  struct Caso {
    std::vector<double> valori;
    int conteggio;
    double passo, origine;
    std::vector<double> atteso;
  };
  const std::vector<Caso> casi = {
      {{0, 0.75, 1.25, 3}, 3, 1, 0, {0, 0.75, 1.25, 3}},  // equal distances: the first
      {{0, 2, 4}, 4, 1, 0, {0, 0, 2, 2, 4}},              // repeats kept
      {{5, 6}, 1, 10, 0, {5, 6}},
  };
  for (const Caso& c : casi) {
    std::vector<double> v = c.valori;
    EXPECT_EQ(AdattaAiVertici(v, c.conteggio, c.passo, c.origine), 1);
    EXPECT_EQ(v, c.atteso);
  }
}

TEST_F(BlocchiTest, ObliquoInStrisceParalleleAlPrimoLato) {
  const cPoligono corpo = Poligono({{0, 0}, {4, 1}, {4, 4}, {0, 3}});
  Geometria(corpo, {0, 0}, {4, 1});
  const cSegmento direzione({4, 1}, {0, 0});
  GeneraBlocchiInterfacce(&m, 1, 3, 0, 0, 0, &direzione);
  ProprietaInterfacce(&m);
  ASSERT_EQ(m.nBlocchi(), 3);
  double area = 0.0;
  for (const cBlock& b : m.blocchi) area += b.area;
  EXPECT_NEAR(area, corpo.Area(), 1e-9);
  int interne = 0;
  for (const cSeam& s : m.interfacce) {
    if (s.tipo != 1) continue;
    ++interne;
    EXPECT_NEAR(s.direzione.x * 1 - s.direzione.y * 4, 0.0, 1e-9);  // parallel to (4, 1)
  }
  EXPECT_EQ(interne, 2);
}

TEST_F(BlocchiTest, OpzioniSulleInterfacceInterne) {
  Geometria(Poligono({{0, 0}, {4, 0}, {4, 2}, {0, 2}}), {0, 0}, {4, 0});
  OpzioniModello.TrascuraTangenzialiVerticali = 1;
  m.orientamento = 0;
  m.tipo = 1;  // a horizontal double-wedge model
  GeneraBlocchiInterfacce(&m, 2, 2, 0, 0, 0, nullptr);
  ProprietaInterfacce(&m);
  for (const cSeam& s : m.interfacce) {
    if (s.tipo != 1) continue;
    const double ks = materiale.G / s.spessore;
    if (std::fabs(s.direzione.y) < TOLL_DIREZIONE_ASSE)
      EXPECT_DOUBLE_EQ(s.ks, ks * RIDUZIONE_KS_DOPPIO_CUNEO);
    else
      EXPECT_EQ(s.ks, 0.0);
  }
}

TEST_F(BlocchiTest, CelleDaiSegmentiDiGriglia) {
  Geometria(Poligono({{0, 0}, {4, 0}, {4, 3}, {0, 3}}), {0, 0}, {4, 0});
  for (double y : {1.0, 2.0, 5.0}) GeometriaCorrente->AggiungiSegmentoGriglia(cSegmento({-100, y}, {100, y}));
  GeneraBlocchiInterfacce(&m, 9, 9, 1, 0, 0, nullptr);
  ASSERT_EQ(m.nBlocchi(), 3);  // the segment above the body cuts nothing
  EXPECT_EQ(m.nInterfacce(), 10);
}

}  // namespace SPAZIO_PROVA
}  // namespace
