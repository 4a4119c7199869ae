// The model's queries, kinematics and numbering on worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "displacement/GestioneModelli.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

using namespace campione_modello;

class ModelloTest : public ::testing::Test {
protected:
  void SetUp() override {
    GeometriaCorrente = Geometria();
    m = Modello();
  }
  void TearDown() override { LiberaModelloCorrente(); }
  std::unique_ptr<cModello> m;
};

// Two blocks joined by a connection element to node 0, which is joined to node 1.
std::unique_ptr<cModello> Catena() {
  auto m = std::make_unique<cModello>();
  m->punti = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {0, 1}};
  m->blocchi.resize(2);
  m->nodi.resize(2);
  for (auto& b : m->blocchi) b.owner = m.get();
  for (auto& n : m->nodi) n.owner = m.get();
  const int e0[2] = {1, 0}, e1[2] = {0, 1};
  m->AggiungiElemento(cElementoTrave(m.get(), cSegmento({2, 0.5}, {3, 0.5}), -1, e0, 1));
  m->AggiungiElemento(cElementoTrave(m.get(), cSegmento({3, 0.5}, {4, 0.5}), -1, e1, 0));
  return m;
}

// A block over the first three points of t, its properties worked out with
// the default material (unit weight 1800).
cBlock Triangolo(cModello& t) {
  cBlock b;
  b.owner = &t;
  b.Alloca(3);
  b.vertici = {0, 1, 2};
  cMateriale mat;
  b.CalcolaProprieta(&mat, 0);
  return b;
}

TEST_F(ModelloTest, Descrizioni) {
  m->combinazione = 0;
  EXPECT_EQ(m->Descrizione(), "DoppioCuneo_C1_I0");
  m->tipo = 2;
  m->superficie = 3;
  EXPECT_EQ(m->Descrizione(), "Cuneo_C1_I4");
  m->tipo = 0;
  OpzioniAnalisi.formaSuperficie = 4;
  EXPECT_EQ(m->Descrizione(), "Spirale_C1_I4");
  OpzioniAnalisi.formaSuperficie = 1;
  EXPECT_EQ(m->Descrizione(), "Circolare_C1_I4");
  m->tipo = 9;
  EXPECT_EQ(m->Descrizione(), "_C1_I4");
}

TEST_F(ModelloTest, ProprietaECinematicaDelBlocco) {
  cModello t;
  t.punti = {{0, 0}, {2, 0}, {0, 2}};
  cBlock b = Triangolo(t);
  EXPECT_DOUBLE_EQ(b.area, 2.0);
  EXPECT_DOUBLE_EQ(b.posizione.x, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(b.posizione.y, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(b.peso, 3600.0);
  EXPECT_EQ(b.TipoNodo(), 1);
  EXPECT_EQ(cPunto().TipoNodo(), 0);
  EXPECT_TRUE(b.Contiene(1.0, 0.0, 0, 1.0));  // on an edge
  EXPECT_FALSE(b.Contiene(2.0, 2.0, 0, 1.0));

  b.posizione = {1, 1};
  *b.spostamenti[0] = 0.01;
  *b.spostamenti[2] = 0.001;
  const PointR d = b.SpostamentoPunto(1, 3);
  EXPECT_NEAR(d.x, 0.008, 1e-15);
  EXPECT_NEAR(d.y, 0.0, 1e-15);
  // The strains move the point only with six degrees of freedom per block.
  *b.spostamenti[3] = 0.1;
  EXPECT_NEAR(b.SpostamentoPunto(3, 1).x, 0.01, 1e-15);
  t.gdlBlocco = 6;
  EXPECT_NEAR(b.SpostamentoPunto(3, 1).x, 0.01 + 0.2, 1e-15);

  cBlock vuoto;
  EXPECT_EQ(vuoto.SpostamentoMassimo(), PointR(0, 0));
  EXPECT_EQ(vuoto.Contiene(0, 0, 0, 1), 0);

  b.AggiungiForza(3, 1, 10, -5, 2, 1);
  EXPECT_EQ(b.carico.x, 10.0);
  EXPECT_EQ(b.carico.z, 2.0 - 10.0 * 0.0 + -5.0 * 2.0);
  EXPECT_EQ(b.carico2.z, 0.0);
}

// The polar moment about the block's own centroid, 2·(b h³/36) = 8/9 for the
// triangle with legs 2, and times the unit weight 1800 the rotational inertia
// 1600, wherever the triangle lies.
TEST_F(ModelloTest, MomentoPolareDelBloccoRispettoAlBaricentro) {
  for (const PointR o : {PointR(0, 0), PointR(1000, -500)}) {
    SCOPED_TRACE(testing::Message() << o.x << ", " << o.y);
    cModello t;
    t.punti = {o, o + PointR(2, 0), o + PointR(0, 2)};
    const cBlock b = Triangolo(t);
    EXPECT_NEAR(b.posizione.x, o.x + 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(b.posizione.y, o.y + 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(b.momentoPolare, 8.0 / 9.0, 1e-9);
    EXPECT_NEAR(b.inerziaRotazionale, 1600.0, 1e-6);
  }
}

TEST_F(ModelloTest, CopieETipiBaseTengonoOgniCampo) {
  const cBlock& b = m->blocchi[1];
  cBlock copia;
  copia = b;
  for (const auto* p : {&copia.carico2})
    EXPECT_EQ(p->z, 6.0);
  EXPECT_EQ(copia.vettore3.Dimensione(), 2);
  EXPECT_EQ(copia.indiceMateriale, b.indiceMateriale);
  EXPECT_EQ(copia.interfacce, b.interfacce);
  const cSeam& s = m->interfacce[1];
  cSeam cs;
  cs = s;
  EXPECT_EQ(cs.statoFase1, s.statoFase1);
  EXPECT_EQ(cs.spessore, 2.0);
  EXPECT_EQ(cs.liste1.Numero(), 1);
  cElementoTrave ce;
  ce = m->elementi[0];
  EXPECT_EQ(*ce.forze[3], 120.0);
  // Deleted through its base, a block frees its arrays and outlines.
  std::unique_ptr<cPunto> base = std::make_unique<cBlock>(b);
  EXPECT_EQ(base->TipoNodo(), 1);
  base.reset();
}

TEST_F(ModelloTest, Ricerche) {
  EXPECT_EQ(m->TrovaNodo({5, 1}, 0.0), -1);
  EXPECT_EQ(m->TrovaNodo({5.1, 1}, 0.5), 0);
  EXPECT_EQ(m->TrovaNodo({5.6, 1}, 0.5), 1);
  EXPECT_EQ(m->TrovaElemento({5.5, 1.2}), 1);
  EXPECT_EQ(m->TrovaElemento({9, 1}), -1);  // projects onto no element
  EXPECT_EQ(m->TrovaBlocco(3, 1, 0, 1), 1);
  EXPECT_EQ(m->TrovaBlocco(9, 9, 0, 1), -1);
  EXPECT_EQ(m->TrovaInterfaccia({2.1, 1}), 1);
  EXPECT_EQ(m->TrovaMolla(&m->nodi[1]), 1);
  EXPECT_EQ(m->TrovaMolla(&m->blocchi[0]), -1);
  EXPECT_EQ(m->Blocco(-1), nullptr);
  EXPECT_EQ(m->ElementiRinforzo(0).Numero(), 2);
  EXPECT_EQ(m->ElementiRinforzo(1).Numero(), 0);
  double somma = 0;
  const Lista<int> connessioni = m->ElementiConnessioneRisultante(&somma);
  ASSERT_EQ(connessioni.Numero(), 1);
  EXPECT_EQ(somma, 120.0);
  EXPECT_EQ(m->InterfacceAttive().Numero(), 2);
  EXPECT_EQ(m->SforzoMassimoTravi(), 250.0);
  EXPECT_EQ(m->AnalisiPresenti(), 2);

  cModello vuoto;
  EXPECT_EQ(vuoto.TrovaNodo({0, 0}, 1), -1);
  EXPECT_EQ(vuoto.SpostamentoMassimo(), PointR(0, 0));
  EXPECT_EQ(vuoto.SforzoMassimoTravi(), 0.0);
}

TEST_F(ModelloTest, InterfacciaAggiuntaDueVolte) {
  cModello t;
  t.punti = {{0, 0}, {0, 3}};
  cSeam a(0, 1), b(1, 0);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(t.AggiungiInterfaccia(a, 3), 0);
  EXPECT_EQ(t.AggiungiInterfaccia(b, 5), 0);
  ASSERT_EQ(t.nInterfacce(), 1);
  EXPECT_EQ(t.interfacce[0].blocchi[0], 3);
  EXPECT_EQ(t.interfacce[0].blocchi[1], 5);
  EXPECT_EQ(t.interfacce[0].direzione, PointR(0, 1));
  EXPECT_EQ(t.interfacce[0].normale, PointR(1, 0));
  EXPECT_EQ(t.interfacce[0].Blocco(1), nullptr);  // no block 5 in this model
}

TEST_F(ModelloTest, MollaSommata) {
  m->SommaMolla(0, 500.0, 5.0);
  EXPECT_EQ(m->molle[0].rigidezza, 1500.0);
  EXPECT_EQ(m->molle[0].rigidezza0, 1500.0);
  EXPECT_EQ(m->molle[0].limite, 55.0);
  cModello vuoto;
  vuoto.SommaMolla(0, 1, 1);  // no springs: nothing
}

TEST_F(ModelloTest, NumerazioneDelleIncognite) {
  auto c = Catena();
  c->NumeraIncognite();
  const cPunto* ordine[] = {&c->blocchi[0], &c->blocchi[1], &c->nodi[0], &c->nodi[1]};
  for (int e = 0; e < 4; ++e)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ordine[e]->gdl[k], 3 * e + k) << e << " " << k;
  EXPECT_EQ(c->nGdlLiberi, 12);

  c->ImpostaVincoli(0, 0, 1);
  c->NumeraIncognite();
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(ordine[e]->gdl[0], 2 * e);
    EXPECT_EQ(ordine[e]->gdl[1], 2 * e + 1);
    EXPECT_EQ(ordine[e]->gdl[2], 8 + e);
  }
  EXPECT_EQ(c->nGdlLiberi, 8);

  // With six degrees per block only the three indices kept are numbered.
  c->gdlBlocco = 6;
  c->NumeraIncognite();
  EXPECT_EQ(c->nGdlLiberi, 8);
}

TEST_F(ModelloTest, SpostamentiApplicati) {
  auto c = Catena();
  c->NumeraIncognite();
  c->blocchi[1].posizione = {2, 1.5};
  *c->blocchi[0].spostamenti[0] = 0.5;
  c->ApplicaSpostamenti(Vettore());
  EXPECT_EQ(*c->blocchi[0].spostamenti[0], 0.5);  // empty vector: blocks unchanged

  Vettore u(12);
  *u[4] = 0.02;   // block 1, v
  *u[5] = 0.001;  // block 1, rotation
  *u[6] = 0.3;    // node 0, u
  c->ApplicaSpostamenti(u);
  EXPECT_EQ(*c->blocchi[1].spostamenti[1], 0.02);
  const cElementoTrave& e = c->elementi[0];
  // End 0 on block 1, whose centroid lies 1 m above it.
  EXPECT_NEAR(*e.spostamentiEstremi[0], 0.001, 1e-15);
  EXPECT_NEAR(*e.spostamentiEstremi[1], 0.02, 1e-15);
  EXPECT_EQ(*e.spostamentiEstremi[3], 0.3);
  EXPECT_EQ(e.PuntoEstremo(2), nullptr);

  // Indices beyond the vector give zero.
  Vettore corto(5);
  *corto[4] = 0.7;
  c->ApplicaSpostamenti(corto);
  EXPECT_EQ(*c->elementi[0].spostamentiEstremi[1], 0.7);
  EXPECT_EQ(*c->elementi[0].spostamentiEstremi[3], 0.0);

  // Six degrees per block: the strains keep their values, no index past three is read.
  c->gdlBlocco = 6;
  *c->blocchi[0].spostamenti[4] = 0.9;
  c->ApplicaSpostamenti(u);
  EXPECT_EQ(*c->blocchi[0].spostamenti[4], 0.9);
}

TEST_F(ModelloTest, ScalaDelleTensioni) {
  // Widths 2 and 2; the largest end stress 20.
  EXPECT_DOUBLE_EQ(m->ScalaTensioni(0), 2.0 / 20.0);
  EXPECT_DOUBLE_EQ(m->ScalaTensioni(1), 2.0 / 4.0);
  cModello vuoto;
  EXPECT_EQ(vuoto.ScalaTensioni(0), 1.0e10);
}

TEST_F(ModelloTest, EsitoStatico) {
  EXPECT_EQ(m->EsitoStatico(), 0);  // two phases, the seismic one not converged
  m->risultati->convergenza[1] = 1;
  EXPECT_EQ(m->EsitoStatico(), 1);
  m->statica = 0;
  EXPECT_EQ(m->EsitoStatico(), 0);
}

TEST(DescrizioneRighe, EtichetteDellElenco) {
  SuperficiComposte.assign(4, cSuperficieScorrimento{});
  SuperficiComposte[1].tipo = SUPERFICIE_CERCHIO;
  SuperficiComposte[2].tipo = SUPERFICIE_SPIRALE;
  GestioneModelli g;
  const TPOINT3D chiavi[] = {{1, 0, 2}, {2, -1, -1}, {0, 1, 0}, {0, 2, 4}, {0, 3, 0}, {0, 9, 0}};
  for (const TPOINT3D& k : chiavi) g.AggiungiModello(k.x, k.y, k.z);
  const char* attese[] = {"Doppio cuneo_C3_I1", "Planare(cuneo)", "Circolare_C1_I2",
                          "Spirale_C5_I3",      "_C1_I4",         "_C1_I10"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(g.DescriviModello(r), attese[r]) << r;
  EXPECT_EQ(g.DescriviModello(6), "");
  SuperficiComposte.clear();
}

}  // namespace SPAZIO_PROVA
}  // namespace
