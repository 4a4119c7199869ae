// The lines of a model geometry: support lines along the slip surface, loads
// of the ground profile, the earth-thrust line; and the interface stresses.
#include <gtest/gtest.h>

#include <cmath>

#include "displacement/LineeGeometria.h"
#include "geometry/Polilinea.h"
#include "model/ProgettoCarichi.h"
#include "tests/displacement/ModelloCampione.h"
#include "tests/support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

using namespace campione_modello;

TEST(LineeVincolo, DaInizioAFineLungoIlContorno) {
  // A pentagon: (0,0), (4,0), (4,2), (2,3), (0,2).
  cPoligono p;
  for (PointR v : {PointR(0, 0), PointR(4, 0), PointR(4, 2), PointR(2, 3), PointR(0, 2)}) p.AggiungiVertice(v, 0);
  struct Caso {
    PointR inizio, fine;
    size_t linee;
  };
  const Caso casi[] = {{{0, 0}, {4, 0}, 1}, {{4, 2}, {0, 0}, 3}, {{0, 2}, {4, 0}, 2},
                       // An end that is no vertex: the walk stops after one turn.
                       {{0, 0}, {1, 1}, 5}};
  for (const Caso& c : casi) {
    cGeometria g(p, c.inizio, c.fine);
    int fine = 99;
    cSegmento primo;
    const int i0 = g.GeneraLineeVincolo(-1, &fine, &primo);
    ASSERT_EQ(g.LineeVincolo.size(), c.linee) << c.inizio.x << "," << c.inizio.y;
    EXPECT_EQ(g.LineeVincolo[0].A, c.inizio);
    EXPECT_EQ(primo.A, c.inizio);
    EXPECT_EQ(g.LineeVincolo[0].vertice, i0);
    EXPECT_EQ(g.LineeVincolo[0].tipo, 0);
    EXPECT_EQ(g.LineeVincolo[0].xB, RIGIDEZZA_VINCOLO);
    EXPECT_EQ(g.LineeVincolo.back().B, c.linee < 5 ? c.fine : c.inizio);
  }
  // The line made from the last vertex runs to vertex 0.
  GeometriaCorrente = std::make_unique<cGeometria>(p, PointR(), PointR());
  const cLineaP ultima(0, 4, 0);
  EXPECT_EQ(ultima.A, PointR(0, 2));
  EXPECT_EQ(ultima.B, PointR(0, 0));
  EXPECT_EQ(ultima.vertice, 4);
  GeometriaCorrente.reset();
}

TEST(LineeCarico, CarichiDelProfiloNellaCombinazione) {
  ProgettoAperto progetto;  // conditions 0 and 1 exist
  Carichi.clear();
  CombinazioniCalcolo.assign(1, cCOMBINAZIONE{});
  cGeometria g;
  const cPolilinea profilo(std::vector<PointR>{{-10, 5}, {0, 5}, {10, 10}}.data(), 3);
  EXPECT_EQ(GeneraCarichiProfilo(&g, 0, profilo), 0);  // no loads

  auto carico = [](int condizione, int tipo, double x, double xi, double xf) {
    CaricoProfilo c;
    c.condizione = condizione;
    c.tipo = tipo;
    c.x = x;
    c.fh = 2;
    c.fv = -3;
    c.xi = xi;
    c.xf = xf;
    c.qi = 10;
    c.qf = 20;
    return c;
  };
  Carichi = {carico(0, 1, 0.0, 0, 0), carico(0, 1, 0.5, 0, 0), carico(0, 0, 0, -4, 3), carico(0, 0, 0, 0, 3),
             carico(1, 1, -1, 0, 0), carico(0, 0, 0, -6, -2)};
  EXPECT_EQ(GeneraCarichiProfilo(&g, 0, profilo), 0);  // the combination has no conditions
  CombinazioniCalcolo[0].AggiungiCondizione(0, 1.5);
  EXPECT_EQ(GeneraCarichiProfilo(&g, 0, profilo), 5);
  ASSERT_EQ(g.CarichiConcentrati.size(), 1u);  // at X = 0 taken, at 0.5 not
  EXPECT_EQ(g.CarichiConcentrati[0].punto, PointR(0, 5));
  EXPECT_EQ(g.CarichiConcentrati[0].fv, -3.0);
  ASSERT_EQ(g.LineeCarico.size(), 2u);  // starting at 0: not taken
  EXPECT_EQ(g.LineeCarico[0].A, PointR(-4, 5));
  EXPECT_EQ(g.LineeCarico[0].B, PointR(0, 0));
  EXPECT_EQ(g.LineeCarico[0].yA, -10.0);
  EXPECT_DOUBLE_EQ(g.LineeCarico[0].yB, -(10.0 + 10.0 * 4.0 / 7.0));  // the intensity at the cut
  EXPECT_EQ(g.LineeCarico[1].B, PointR(-2, 5));
  EXPECT_EQ(g.LineeCarico[1].yB, -20.0);  // ends before 0: its own end value
  Carichi.clear();
  CombinazioniCalcolo.clear();
}

TEST(LineaSpinta, DirezioneDalleStrisceSopraIlPrimoVertice) {
  cGeometria g(Rettangolo(0, 0, 4, 6), {}, {});
  const cPolilinea dorso(std::vector<PointR>{{4, -1}, {4, 10}}.data(), 2);
  // Slices 1 and 2 lie above vertex 0 (y 0), slice 3 below it.
  std::vector<StrisciaSpinta> strisce = {{9, {0, 0}}, {8, {-3, 4}}, {5, {-3, 4}}, {-1, {100, 100}}};
  const std::vector<double> p = {1, 2, 3, 4};
  ASSERT_EQ(CercaLatoSpinta(g, dorso, strisce, p), 1);
  ASSERT_EQ(g.LineeCarico.size(), 1u);
  const cLineaP& l = g.LineeCarico[0];
  EXPECT_EQ(l.A, PointR(4, 0));
  EXPECT_EQ(l.B, PointR(4, 6));
  EXPECT_DOUBLE_EQ(l.xA, 4 * 0.6);  // stopped at slice 3
  EXPECT_DOUBLE_EQ(l.yA, 4 * 0.8);
  EXPECT_DOUBLE_EQ(l.xB, 0.6);
  EXPECT_EQ(l.flag80, 0);
  EXPECT_EQ(l.flag84, 1);

  // The first slice already below: no force, no line.
  strisce[1].quota = -2;
  EXPECT_EQ(GeneraLineaSpinta(g, strisce, p, 1, 2), 0);
  // One vertex on the back only.
  const cPolilinea corto(std::vector<PointR>{{4, 5}, {4, 10}}.data(), 2);
  EXPECT_EQ(CercaLatoSpinta(g, corto, strisce, p), 0);
  EXPECT_EQ(g.LineeCarico.size(), 1u);
}

TEST(TensioniInterfaccia, RisultantiEDiagrammi) {
  cModello m;
  m.punti = {{0, 0}, {2, 0}};
  cSeam s = Interfaccia(0, 1, 1);
  s.owner = &m;
  s.CalcolaDirezioni();
  m.regolaIntegrazione = 0;
  m.nPuntiIntegrazione = 2;
  double posizione = 0;
  const PointR nt = s.RisultanteIntegrata(&posizione, nullptr);
  EXPECT_DOUBLE_EQ(nt.x, -30.0);  // weights 1, 1 on half length 1
  EXPECT_DOUBLE_EQ(nt.y, 7.0);
  EXPECT_DOUBLE_EQ(posizione, (0.5 * -10 + 1.5 * -20) / -30.0);
  m.regolaIntegrazione = 7;
  EXPECT_EQ(s.RisultanteIntegrata(&posizione, nullptr), PointR(0, 0));
  m.regolaIntegrazione = 1;
  m.nPuntiIntegrazione = INT32_MAX;  // from a damaged file
  EXPECT_EQ(s.PuntiIntegrazione().Numero(), 0);
  m.nPuntiIntegrazione = 2;

  // Diagram: (0,0), (L,0), (L,last q), the points backwards, (0, first q); counter-clockwise.
  cPoligono tang;
  const cPoligono d = s.Diagramma(&tang);
  EXPECT_EQ(d.NumeroVertici(), 6);
  EXPECT_EQ(*d[3], PointR(1.5, -20));
  EXPECT_GT(tang.Area(), 0.0);
  cSeam vuota(0, 1);
  vuota.owner = &m;
  EXPECT_EQ(vuota.Diagramma().NumeroVertici(), 0);

  // Strength cap: friction 30 degrees, no cohesion, N 100, T 80 gives T 57.735.
  m.regolaIntegrazione = 0;
  s.tensioniN.Svuota();
  s.tensioniT.Svuota();
  s.tensioniN.Aggiungi({0.5, 50});
  s.tensioniN.Aggiungi({1.5, 50});
  s.tensioniT.Aggiungi({0.5, -40});
  s.tensioniT.Aggiungi({1.5, -40});
  s.attrito = 30.0 * M_PI / 180.0;
  s.coesione = 0.0;
  s.limite1 = 1e20;
  m.limiteResistenza = 1;
  m.opzione3 = 0;
  const cPoint3D r = s.Risultante({1, 0}, 1);
  // Direction (1,0), normal (0,-1): Fx = T, Fy = -N.
  EXPECT_NEAR(r.x, -57.735, 1e-3);
  EXPECT_NEAR(r.y, -100.0, 1e-9);
  m.opzione3 = 1;
  EXPECT_NEAR(s.Risultante({1, 0}, -1).x, 80.0, 1e-9);
}

}  // namespace SPAZIO_PROVA
}  // namespace
