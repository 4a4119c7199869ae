/*
 * Checks the functions that sort, search and clear the calculation results held in global arrays
 * such as SuperficiComposte, SuperficiDoppioCuneo and Spinte. A test fills those arrays through
 * the small builders below, calls one function and compares the returned index, list, length or
 * pointer with values worked out by hand. Surfaces and combinations are counted from 0, and a
 * search that finds nothing answers -1, 0.0, an empty list or a null pointer according to its
 * return type. The fixture clears the arrays around each test, because the functions read them
 * directly instead of taking them as arguments.
 */
#include "model/Risultati.h"

#include <gtest/gtest.h>

#include "model/Combinazione.h"
#include "model/TerraArmata.h"

namespace {
namespace SPAZIO_PROVA {

// Every test starts and ends with no results held.
class Risultati : public ::testing::Test {
protected:
  void SetUp() override { SvuotaRisultatiVerifiche(); }
  void TearDown() override { SvuotaRisultatiVerifiche(); }
};

// Vertices keep the order of the list, so a vertex index used in a test counts from 0 along the
// braces.
cPoligono Poligono(std::initializer_list<PointR> punti) {
  cPoligono p;
  for (const PointR& q : punti) p.AggiungiVertice(q, 1);
  return p;
}

// A compound surface with its code, one safety factor and one required
// force per combination, and the free length of each reinforcement per
// combination.
cSuperficieScorrimento Composta(int codice, std::vector<double> fs, std::vector<double> forze = {},
                                std::vector<std::vector<double>> liberi = {}) {
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.codice = codice;
  s.fs = std::move(fs);
  s.rrinfReq = std::move(forze);
  // Each row becomes one slot, so the slot number is the combination and the position inside it is
  // the reinforcement.
  for (const auto& riga : liberi) {
    std::vector<RisultatoRinforzoSuperficie> r;
    // The free length is the second of the five members; the others stay 0.
    for (double l : riga) r.push_back({0.0, l, 0.0, 0.0, 0.0});
    s.rinforzi.AggiungiSlot(r);
  }
  return s;
}

// Reinforcements are appended in the order given. The callers list them from top to bottom, so the
// last one is the lowest.
cTerraArmata BloccoConRinforzi(std::initializer_list<double> quote) {
  cTerraArmata b;
  b.ImpostaPredefinita();  // toe of the facing at y = -4
  for (double y : quote) {
    cRinforzo r;
    r.y = y;
    b.rinforzi.push_back(r);
  }
  return b;
}

TEST_F(Risultati, OrdinaCerchi) {
  // Forces 3, 1, 2 and factors 1.2, 1.1, 1.5 in combination 0; in
  // combination 1 the order is turned round; the fourth surface has no results.
  SuperficiComposte = {Composta(0, {1.2, 1.5}, {3.0, 1.0}), Composta(1, {1.1, 1.1}, {1.0, 3.0}),
                       Composta(2, {1.5, 1.2}, {2.0, 2.0}), cSuperficieScorrimento{}};
  // Each row of the order belongs to a combination and holds surface indices. For type 0,
  // combination 0 has forces 3, 1, 2 and gives 1, 2, 0. Surface 3 has no results and stays last
  // even when the force descends.
  const struct {
    int tipo;
    std::vector<std::vector<int>> ordine;
  } casi[] = {
      {0, {{1, 2, 0, 3}, {0, 2, 1, 3}}},  // ascending force
      {1, {{1, 0, 2, 3}, {1, 2, 0, 3}}},  // ascending safety factor
      {2, {{0, 2, 1, 3}, {1, 2, 0, 3}}},  // descending force
  };
  for (const auto& c : casi) {
    OrdinaCerchi(c.tipo, 2);
    EXPECT_EQ(OrdineCerchi, c.ordine) << c.tipo;
  }
  // Zero combinations must also drop the rows left by the previous call.
  OrdinaCerchi(0, 0);
  EXPECT_TRUE(OrdineCerchi.empty());
  SuperficiComposte.clear();
  // Without surfaces there is still one empty row per combination, so indexing by combination
  // stays valid.
  OrdinaCerchi(1, 2);
  EXPECT_EQ(OrdineCerchi, (std::vector<std::vector<int>>{{}, {}}));
}

TEST_F(Risultati, DoppioCuneoSforzoMassimo) {
  EXPECT_EQ(DoppioCuneoSforzoMassimo(), -1);
  // A force must be strictly above 0 to count, so 0 and -5 leave the answer at -1.
  SuperficiDoppioCuneo = {Composta(0, {1.0}, {0.0}), Composta(0, {1.0}, {-5.0})};
  EXPECT_EQ(DoppioCuneoSforzoMassimo(), -1);  // no force above 0
  // Surfaces 1 and 3 tie at 9 and the first wins. The entries with no forces are passed over
  // without shifting the indices.
  SuperficiDoppioCuneo = {Composta(0, {1.0}, {5.0}), Composta(0, {1.0}, {9.0}), cSuperficieScorrimento{},
                          Composta(0, {1.0}, {9.0}), Composta(0, {1.0})};
  EXPECT_EQ(DoppioCuneoSforzoMassimo(), 1);
}

// The code is the index of the reinforcement lying at the toe, or the number of reinforcements
// when the toe is below the last one. With two of them this gives 1 or 2, and with none it gives
// 0.
TEST_F(Risultati, CodiceSuperficiPiede) {
  EXPECT_EQ(CodiceSuperficiPiede(BloccoConRinforzi({-1.0, -3.5})), 2);  // the toe below the last one
  EXPECT_EQ(CodiceSuperficiPiede(BloccoConRinforzi({-1.0, -4.0})), 1);  // at its level
  EXPECT_EQ(CodiceSuperficiPiede(BloccoConRinforzi({-1.0, -3.9999})), 1);  // within a millimetre
  EXPECT_EQ(CodiceSuperficiPiede(BloccoConRinforzi({})), 0);
  // No default geometry is set here, and the answer falls back to the number of reinforcements.
  cTerraArmata vuoto;
  vuoto.rinforzi.resize(2);
  EXPECT_EQ(CodiceSuperficiPiede(vuoto), 2);
}

TEST_F(Risultati, SuperficiCritichePiede) {
  const cTerraArmata blocco = BloccoConRinforzi({-2.0});  // toe code 1
  Lista<TPoint> critiche;
  SuperficiCritichePiede(critiche, 3, blocco);
  EXPECT_TRUE(critiche.Vuota());  // no surfaces, no critical one

  // The run with the toe code is surfaces 2 to 4. Combination 0 has 1.5, 1.2, 1.2, so surface 4
  // wins the tie. Combination 1 has 0, 1000 and 2000, none of which counts as a factor, so it adds
  // no entry and the list holds two points. Each point is a combination followed by a surface.
  SuperficiComposte = {Composta(1, {0.5, 0.5, 0.5}),  // before the run at the end: not looked at
                       Composta(0, {0.9, 0.9, 0.9}), Composta(1, {1.5, 0.0, 1.1}),
                       Composta(1, {1.2, 1000.0, 1.1}), Composta(1, {1.2, 2000.0})};
  SuperficiCritichePiede(critiche, 3, blocco);
  ASSERT_EQ(critiche.Numero(), 2);
  EXPECT_EQ(*critiche[0], (TPoint{0, 4}));  // ties: the last in the array
  EXPECT_EQ(*critiche[1], (TPoint{2, 3}));  // no factor for combination 2 in the last one
}

TEST_F(Risultati, MassimaLunghezzaLibera) {
  // Free lengths [combination][reinforcement].
  SuperficiComposte = {Composta(0, {1.0, 1.0}, {0.0, 0.0}, {{1.0, 2.0}, {3.0, 0.5}}),
                       Composta(1, {1.0, 1.0}, {0.0, 0.0}, {{4.0, 0.2}, {0.1, 0.3}})};
  // The arguments are reinforcement, combination and surface, where -1 means no restriction.
  // Reinforcement 0 has 1.0 and 3.0 in the first surface, 4.0 and 0.1 in the second, hence 4.0
  // overall and 3.0 within combination 1.
  const struct {
    int r, c, s;
    double atteso;
  } composte[] = {
      {0, -1, -1, 4.0}, {0, 1, -1, 3.0}, {0, -1, 0, 3.0}, {1, 0, 1, 0.2},
      {2, -1, -1, 0.0},  // no such reinforcement
      {0, 5, -1, 0.0},   // no such combination
      {0, -1, 7, 0.0},   // no such surface
  };
  for (const auto& c : composte)
    EXPECT_EQ(MassimaLunghezzaLiberaComposte(c.r, c.c, c.s), c.atteso) << c.r << " " << c.c << " " << c.s;

  cSuperficieScorrimento senza = Composta(0, {1.0});
  senza.tipo = SUPERFICIE_DOPPIO_CUNEO;
  SuperficiDoppioCuneo = {Composta(0, {1.0}, {0.0}, {{1.5, 2.5}}), senza,
                          Composta(0, {1.0}, {0.0}, {{0.5, 3.5}})};
  // Composta marks its surfaces as circles, so the type is changed before the lookups. Here the
  // second argument is the surface: reinforcement 1 has 2.5 in surface 0 and 3.5 in surface 2,
  // while surface 1 has no reinforcements and gives 0.
  for (auto& s : SuperficiDoppioCuneo) s.tipo = SUPERFICIE_DOPPIO_CUNEO;
  EXPECT_EQ(MassimaLunghezzaLiberaDoppioCuneo(0, -1), 1.5);
  EXPECT_EQ(MassimaLunghezzaLiberaDoppioCuneo(1, -1), 3.5);
  EXPECT_EQ(MassimaLunghezzaLiberaDoppioCuneo(1, 0), 2.5);
  EXPECT_EQ(MassimaLunghezzaLiberaDoppioCuneo(1, 1), 0.0);
  EXPECT_EQ(MassimaLunghezzaLiberaDoppioCuneo(1, 9), 0.0);
}

TEST_F(Risultati, SuperficiePiuVicina) {
  std::vector<cSuperficieScorrimento> v(3);
  // Each type keeps its centre in a different member, so a search reading the wrong one would miss
  // these points.
  v[0].tipo = SUPERFICIE_CERCHIO;
  v[0].cerchio.centro = {0.0, 0.0};
  v[1].tipo = SUPERFICIE_CUNEO;
  v[1].centro = {2.0, 0.0};
  v[2].tipo = SUPERFICIE_SPIRALE;
  v[2].spirale.centro = {2.0, 0.5};
  // From (1.9, 0.1) the wedge centre is 0.14 away and the spiral centre 0.41, so the wedge wins.
  // From (1, 0) surfaces 0 and 1 are both exactly 1 away: tolerance 1 rejects them, 1.5 accepts
  // the first.
  const struct {
    PointR p;
    double tolleranza;
    int atteso;
  } casi[] = {{{0.2, 0.0}, 1.0, 0}, {{1.9, 0.1}, 1.0, 1}, {{2.0, 0.4}, 1.0, 2},
              {{1.0, 5.0}, 1.0, -1}, {{1.0, 0.0}, 1.0, -1},  // exactly at the tolerance: not closer
              {{1.0, 0.0}, 1.5, 0}};
  for (const auto& c : casi) EXPECT_EQ(SuperficiePiuVicina(v, c.p, c.tolleranza), c.atteso) << c.p.x << " " << c.p.y;
  EXPECT_EQ(SuperficiePiuVicina({}, {0.0, 0.0}, 1.0), -1);
}

TEST_F(Risultati, SuperficieFsMinimoESforzoMassimo) {
  // With no surfaces there is no critical surface, whatever the combination.
  for (int globali : {0, 1})
    for (int c : {-1, 0}) {
      EXPECT_EQ(SuperficieFsMinimo(globali, c), -1);
      EXPECT_EQ(SuperficieSforzoMassimo(globali, c), -1);
    }
  SuperficiComposte = {Composta(0, {1.5, 1.1}, {10.0, 30.0}), cSuperficieScorrimento{},
                       Composta(1, {1.2, 1.1}, {20.0, 30.0}), Composta(2, {1.2, 0.9})};
  SuperficiGlobali = {Composta(CODICE_ISOLATA, {2.0, 1.8}), Composta(CODICE_ISOLATA, {1.3, 1.9})};
  // For combination -1 both searches are expected to give surface 0, although the lowest factor
  // overall, 0.9, belongs to surface 3.
  const struct {
    int globali, c;
    int fs, forza;
  } casi[] = {
      {0, 0, 2, 2}, {0, 1, 3, 0},  // the first of equal ones
      {1, 0, 1, -1}, {1, 1, 0, -1},  // no forces
      {0, -1, 0, 0}, {0, 2, -1, -1},  // no results for combination 2
  };
  for (const auto& c : casi) {
    EXPECT_EQ(SuperficieFsMinimo(c.globali, c.c), c.fs) << c.globali << " " << c.c;
    EXPECT_EQ(SuperficieSforzoMassimo(c.globali, c.c), c.forza) << c.globali << " " << c.c;
  }
}

TEST_F(Risultati, PoligonoMeccanismo) {
  std::vector<cCOMBINAZIONE> comb(2);
  comb[1].sismica = 1;
  PointR punto(-7.0, -7.0);
  // Nothing held: no mechanism, the point untouched.
  for (int tipo : {1, 2}) EXPECT_EQ(PoligonoMeccanismo(tipo, 0, comb, &punto), nullptr);
  EXPECT_EQ(punto, PointR(-7.0, -7.0));

  CuneoCritico primo, ultimo;
  primo.cuneo = Poligono({{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}});
  ultimo.cuneo = Poligono({{0.0, 0.0}, {2.0, 0.0}, {0.0, 2.0}});
  ultimo.indiceVertice = 2;
  CuneoCritico sismico = ultimo;
  sismico.cuneo = Poligono({{0.0, 0.0}, {3.0, 0.0}, {0.0, 3.0}});
  sismico.indiceVertice = 1;
  Spinte.resize(2);
  // Two wedges per list show that the last one is taken, and its indiceVertice selects the point:
  // vertex 2 of the larger wedge is (0, 2).
  Spinte[0].cuneiStaticiFacciata = std::vector<CuneoCritico>{primo, ultimo};
  Spinte[1].cuneiStaticiFacciata = std::vector<CuneoCritico>{primo, ultimo};
  Spinte[1].cuneiSismiciFacciata = std::vector<CuneoCritico>{sismico};

  const cPoligono* p = PoligonoMeccanismo(2, 0, comb, &punto);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(*p == ultimo.cuneo);
  EXPECT_EQ(punto, PointR(0.0, 2.0));
  p = PoligonoMeccanismo(2, 1, comb, &punto);  // a seismic combination
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(*p == sismico.cuneo);
  EXPECT_EQ(punto, PointR(3.0, 0.0));

  // Spinte[1] still has static wedges, yet a seismic combination does not fall back on them.
  Spinte[1].cuneiSismiciFacciata.reset();
  Spinte[0].cuneiStaticiFacciata->back().indiceVertice = 3;  // beyond the wedge
  punto = {-7.0, -7.0};
  EXPECT_EQ(PoligonoMeccanismo(2, 1, comb, &punto), nullptr);
  EXPECT_EQ(PoligonoMeccanismo(2, 0, comb, &punto), nullptr);
  EXPECT_EQ(PoligonoMeccanismo(2, 2, comb, &punto), nullptr);
  EXPECT_EQ(PoligonoMeccanismo(2, -1, comb, &punto), nullptr);
  EXPECT_EQ(punto, PointR(-7.0, -7.0));

  SuperficiDoppioCuneo.resize(2);
  // Type 1 takes the first vertex whose ordinate is 0 within a small tolerance, so vertex 1 at
  // 0.0000005 comes before the exact (0, 0).
  SuperficiDoppioCuneo[0].poligono = Poligono({{-3.0, 2.0}, {-1.0, 0.0000005}, {0.0, 0.0}, {-3.0, 4.0}});
  SuperficiDoppioCuneo[1].poligono = Poligono({{-3.0, 2.0}, {-1.0, 1.0}, {0.0, 3.0}});  // none at ordinate 0
  p = PoligonoMeccanismo(1, 0, comb, &punto);
  // The pointer refers to the polygon inside the global array, so resizing or clearing that array
  // invalidates it.
  ASSERT_EQ(p, &SuperficiDoppioCuneo[0].poligono);
  EXPECT_EQ(punto, PointR(-1.0, 0.0000005));
  punto = {-7.0, -7.0};
  EXPECT_EQ(PoligonoMeccanismo(1, 1, comb, &punto), nullptr);
  EXPECT_EQ(PoligonoMeccanismo(0, 2, comb, &punto), nullptr);
  EXPECT_EQ(punto, PointR(-7.0, -7.0));
}

TEST_F(Risultati, Svuota) {
  RisultatiGenerali.nx = 3;
  RisultatiGenerali.nComposte = 2;
  MinimiVerifiche.fsGlobale = 1.4;
  SuperficiComposte.resize(2);
  SuperficiComposte[0].strisce.resize(3);
  Spinte.resize(1);
  Spinte[0].pressioniStatiche = {1.0};
  VerificheEsterne.resize(1);
  PoligoniSpinta.LineaPressioni = Poligono({{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}});
  PoligoniSpinta.valoriX = {1.0};
  OrdineCerchi = {{0, 1}};
  RisultatiImpatto.resize(2);
  SvuotaRisultatiVerifiche();
  EXPECT_TRUE(SuperficiComposte.empty() && Spinte.empty() && VerificheEsterne.empty() && OrdineCerchi.empty() &&
              RisultatiImpatto.empty());
  EXPECT_TRUE(PoligoniSpinta.LineaPressioni.Vuoto());
  EXPECT_TRUE(PoligoniSpinta.valoriX.empty());
  EXPECT_EQ(RisultatiGenerali.nComposte, 0);
  EXPECT_EQ(RisultatiGenerali.nx, 3);
  EXPECT_EQ(MinimiVerifiche.fsGlobale, 1.4);
  // Clearing resets nComposte but keeps nx and the minimum factors, so TearDown would leave 3 and
  // 1.4 behind for later tests.
  RisultatiGenerali = RISULTATI_GENERALI{};
  MinimiVerifiche = MINIMI_VERIFICHE{};
}

}  // namespace SPAZIO_PROVA
}  // namespace
