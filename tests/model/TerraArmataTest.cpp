/*
 * Exercises the geometry of a reinforced block: its outline, the four indices that mark the ends
 * of the top and foundation lines, its fill layers and its equality. Three sample blocks feed the
 * editing tests: the default rectangle, the same with a vertex added on facing and back, and one
 * whose top line starts elsewhere than at vertex 0. Outline and indices are compared together
 * there, because inserting or deleting a vertex renumbers those after it and the marks must
 * follow. Layers are then turned into polygons and boundaries and matched to soils.
 */
#include "model/TerraArmata.h"

#include <gtest/gtest.h>

#include <functional>

#include "geometry/Terreno.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

cTerraArmata Predefinita() {
  cTerraArmata b;
  b.ImpostaPredefinita();
  return b;
}

// The default block with vertices added on the facing (-3, -2) and on the back (0, -2):
// (0, 0), (-3, 0), (-3, -2), (-3, -4), (0, -4), (0, -2).
cTerraArmata SeiPunti() {
  cTerraArmata b = Predefinita();
  // The back is split first: its edge starts at vertex 3 and its new vertex goes to the end.
  // Splitting the facing first would move that edge to index 4.
  b.InserisciPunto(3);
  b.InserisciPunto(1);
  return b;
}

// An outline whose top line does not start at vertex 0, as an imported file may hold it:
// toe, heel, back (0, -2), top corner at the back, top of the facing, facing (-3, -2).
cTerraArmata SommitaNonInZero() {
  cTerraArmata b;
  for (PointR p : {PointR(-3, -4), PointR(0, -4), PointR(0, -2), PointR(0, 0), PointR(-3, 0), PointR(-3, -2)})
    b.contorno.AggiungiVertice(p, 1);
  // Adding vertices straight to the outline leaves the marks at -1, so they are set by hand: the
  // foundation from toe to heel, the top from back to facing, as in the default block.
  b.iFondazione1 = 0;
  b.iFondazione2 = 1;
  b.iSommita1 = 3;
  b.iSommita2 = 4;
  b.AggiungiStrato();
  return b;
}

std::vector<PointR> Vertici(const cTerraArmata& b) {
  std::vector<PointR> v;
  for (int i = 0; i < b.NumeroPunti(); ++i) v.push_back(b.Punto(i));
  return v;
}

std::vector<PointR> Punti(const cPolilinea& p) {
  std::vector<PointR> v;
  for (int i = 0; i < p.NumeroPunti(); ++i) v.push_back(*p[i]);
  return v;
}

// Order of the index lists expected below: both ends of the top line, upstream first, then both
// ends of the foundation, downstream first.
std::vector<int> Indici(const cTerraArmata& b) { return {b.iSommita1, b.iSommita2, b.iFondazione1, b.iFondazione2}; }

TEST(TerraArmata, VuotaEPredefinita) {
  cTerraArmata b;
  EXPECT_EQ(b.NumeroPunti(), 0);
  EXPECT_EQ(Indici(b), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(b.NumeroStrati(), 0);
  EXPECT_EQ(b.NumeroRinforzi(), 0);
  EXPECT_TRUE(b.ContornoLibero().Vuota());
  EXPECT_TRUE(b.LatoMonte().Vuota());

  b = Predefinita();
  EXPECT_EQ(Vertici(b), (std::vector<PointR>{{0, 0}, {-3, 0}, {-3, -4}, {0, -4}}));
  EXPECT_GT(b.contorno.Area(), 0.0);
  EXPECT_EQ(Indici(b), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(b.puntoRiferimento, PointR(-3, -4));
  ASSERT_EQ(b.NumeroStrati(), 1);
  EXPECT_EQ(b.strati[0].terreno, 0);
  EXPECT_EQ(b.strati[0].altezza, 4.0);
  EXPECT_EQ(b.strati[0].Fds, 0.9);
  EXPECT_EQ(b.strati[0].Fpo, 0.9);
  EXPECT_EQ(b.NumeroRinforzi(), 0);
  EXPECT_EQ(b.PuntoSommitaValle(), PointR(-3, 0));
  EXPECT_EQ(b.PuntoBaseValle(), PointR(-3, -4));
  EXPECT_EQ(b.PuntoBaseMonte(), PointR(0, -4));
  // -1 asks for the height of the whole block, from 0 to -4; a layer index gives that layer's
  // depth under the top, 1.5 for y = -1.5.
  EXPECT_EQ(b.Altezza(-1), 4.0);
  b.rinforzi.resize(1);
  b.rinforzi[0].y = -1.5;
  EXPECT_EQ(b.Altezza(0), 1.5);

  b.Svuota();
  EXPECT_EQ(b.NumeroPunti() + b.NumeroStrati() + b.NumeroRinforzi(), 0);
  EXPECT_EQ(Indici(b), (std::vector<int>{-1, -1, -1, -1}));
}

TEST(TerraArmata, InserisciPunto) {
  // i names the edge from vertex i to the next, and the new vertex goes halfway along it.
  // Foundation and top refuse with a message, an index past the outline silently. On the facing
  // the new vertex is number 2, so the foundation marks 2, 3 become 3, 4; on the back it comes
  // last and no mark moves.
  const struct {
    const char* nome;
    int i;
    int risultato;
    const char* messaggio;
    std::vector<PointR> vertici;
    std::vector<int> indici;
  } casi[] = {
      {"sulla fondazione", 2, 0, "Non è possibile spezzare la linea di fondazione",
       {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}}, {0, 1, 2, 3}},
      {"sulla sommità", 0, 0, "Non è possibile spezzare la linea sommitale",
       {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}}, {0, 1, 2, 3}},
      {"sulla facciata", 1, 1, nullptr, {{0, 0}, {-3, 0}, {-3, -2}, {-3, -4}, {0, -4}}, {0, 1, 3, 4}},
      {"sul retro", 3, 1, nullptr, {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}, {0, -2}}, {0, 1, 2, 3}},
      {"fuori dal contorno", 4, 0, nullptr, {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}}, {0, 1, 2, 3}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    MessaggiRegistrati m;
    cTerraArmata b = Predefinita();
    EXPECT_EQ(b.InserisciPunto(c.i), c.risultato);
    EXPECT_EQ(Vertici(b), c.vertici);
    EXPECT_EQ(Indici(b), c.indici);
    ASSERT_EQ(m.mostrati.size(), c.messaggio ? 1u : 0u);
    if (c.messaggio) {
      EXPECT_EQ(m.mostrati[0].testo, c.messaggio);
    }
  }
  // Before a top line that does not start at vertex 0 the top indices move on too.
  cTerraArmata b = SommitaNonInZero();
  ASSERT_EQ(b.InserisciPunto(1), 1);
  EXPECT_EQ(Indici(b), (std::vector<int>{4, 5, 0, 1}));
  EXPECT_EQ(b.Punto(b.iSommita1), PointR(0, 0));
}

TEST(TerraArmata, EliminaPunto) {
  // A four-vertex outline refuses silently; with more vertices a marked corner refuses with a
  // message. Deleting vertex 2 of the six-point block moves the foundation marks back from 3, 4 to
  // 2, 3; deleting its last vertex moves none.
  const struct {
    const char* nome;
    std::function<cTerraArmata()> blocco;
    int i;
    int risultato;
    bool messaggio;
    std::vector<PointR> vertici;
    std::vector<int> indici;
  } casi[] = {
      {"quattro punti", Predefinita, 1, 0, false, {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}}, {0, 1, 2, 3}},
      {"quattro punti, punto a monte", Predefinita, 3, 0, false,
       {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}}, {0, 1, 2, 3}},
      {"punto base", SeiPunti, 3, 0, true, {{0, 0}, {-3, 0}, {-3, -2}, {-3, -4}, {0, -4}, {0, -2}}, {0, 1, 3, 4}},
      {"sommità", SeiPunti, 0, 0, true, {{0, 0}, {-3, 0}, {-3, -2}, {-3, -4}, {0, -4}, {0, -2}}, {0, 1, 3, 4}},
      {"sulla facciata", SeiPunti, 2, 1, false, {{0, 0}, {-3, 0}, {-3, -4}, {0, -4}, {0, -2}}, {0, 1, 2, 3}},
      {"sul retro", SeiPunti, 5, 1, false, {{0, 0}, {-3, 0}, {-3, -2}, {-3, -4}, {0, -4}}, {0, 1, 3, 4}},
      // The top line past the deleted vertex keeps pointing at the top corners.
      {"sommità non in zero", SommitaNonInZero, 2, 1, false, {{-3, -4}, {0, -4}, {0, 0}, {-3, 0}, {-3, -2}},
       {2, 3, 0, 1}},
      {"sommità non in zero, dopo la sommità", SommitaNonInZero, 5, 1, false,
       {{-3, -4}, {0, -4}, {0, -2}, {0, 0}, {-3, 0}}, {3, 4, 0, 1}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    MessaggiRegistrati m;
    cTerraArmata b = c.blocco();
    EXPECT_EQ(b.EliminaPunto(c.i), c.risultato);
    EXPECT_EQ(Vertici(b), c.vertici);
    EXPECT_EQ(Indici(b), c.indici);
    ASSERT_EQ(m.mostrati.size(), c.messaggio ? 1u : 0u);
    if (c.messaggio) {
      EXPECT_EQ(m.mostrati[0].testo, "Non è possibile eliminare i punti base");
    }
  }
  cTerraArmata b = SeiPunti();
  b.EliminaPunto(2);
  b.EliminaPunto(4);
  EXPECT_TRUE(b == Predefinita());
}

TEST(TerraArmata, SpostaPunto) {
  // The test writes the new position into the outline first, then SpostaPunto judges it. Result 1
  // accepts, possibly after correcting the point; result 0 refuses but leaves the point where it
  // was put, so a caller that wants the old position must restore it.
  const struct {
    const char* nome;
    std::function<cTerraArmata()> blocco;
    int i;
    PointR verso;
    int risultato;
    PointR dopo;
  } casi[] = {
      {"sommità della facciata riportata a quota 0", Predefinita, 1, {-2.5, 0.7}, 1, {-2.5, 0}},
      {"angolo a monte non sotto la sommità", Predefinita, 0, {0.5, 0}, 0, {0.5, 0}},
      {"angolo a monte a mezzo centimetro", Predefinita, 0, {0.5, -0.004}, 0, {0.5, -0.004}},
      {"angolo a monte più in basso", Predefinita, 0, {0.5, -0.006}, 1, {0.5, -0.006}},
      {"facciata a strapiombo verso valle", SeiPunti, 2, {-3.5, -2}, 1, {-3, -2}},
      {"facciata verso monte oltre la sommità", SeiPunti, 2, {-2, -2}, 1, {-3, -2}},
      {"piede verso valle", Predefinita, 2, {-3.5, -4}, 1, {-3.5, -4}},
      {"piede sotto il punto a monte", Predefinita, 2, {-3, -4.5}, 1, {-3, -4}},
      {"punto a monte della fondazione più in basso", Predefinita, 3, {0, -4.5}, 1, {0, -4.5}},
      {"punto a monte sopra la sommità", Predefinita, 3, {0, 0.5}, 0, {0, 0.5}},
      {"retro sotto la fondazione", SeiPunti, 5, {0.5, -4.5}, 1, {0.5, -4}},
      {"retro sopra l'angolo a monte", SeiPunti, 5, {0.5, -0.01}, 1, {0.5, -0.01}},
      {"contorno che si interseca", SeiPunti, 5, {-4, -2}, 0, {-4, -2}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    cTerraArmata b = c.blocco();
    *b.contorno[c.i] = c.verso;
    // The facing of the six-point block is vertical, top and foot both at x = -3, so its middle
    // vertex comes back to -3 from either side. The foot may not go below the upstream foundation
    // point, which itself may move down.
    EXPECT_EQ(b.SpostaPunto(c.i), c.risultato);
    EXPECT_EQ(b.Punto(c.i), c.dopo);
  }
  // A vertex of the back may not rise above the top corner.
  cTerraArmata b = SeiPunti();
  *b.contorno[0] = {0.0, -1.0};
  // Lowering the top corner to -1 first gives the back vertex a lower ceiling: put at y = -0.5, it
  // is brought down to -1 and keeps x = 0.5.
  ASSERT_EQ(b.SpostaPunto(0), 1);
  *b.contorno[5] = {0.5, -0.5};
  ASSERT_EQ(b.SpostaPunto(5), 1);
  EXPECT_EQ(b.Punto(5), PointR(0.5, -1.0));
}

TEST(TerraArmata, ContornoLiberoELatoMonte) {
  const cTerraArmata p = Predefinita();
  // The free outline runs against the vertex order, from the toe up the facing, over the top and
  // down the back. The upstream side runs the other way along the back, from the foundation up.
  EXPECT_EQ(Punti(p.ContornoLibero()), (std::vector<PointR>{{-3, -4}, {-3, 0}, {0, 0}, {0, -4}}));
  EXPECT_EQ(Punti(p.LatoMonte()), (std::vector<PointR>{{0, -4}, {0, 0}}));
  const cTerraArmata s = SeiPunti();
  EXPECT_EQ(Punti(s.ContornoLibero()),
            (std::vector<PointR>{{-3, -4}, {-3, -2}, {-3, 0}, {0, 0}, {0, -2}, {0, -4}}));
  EXPECT_EQ(Punti(s.LatoMonte()), (std::vector<PointR>{{0, -4}, {0, -2}, {0, 0}}));
}

TEST(TerraArmata, PoligoniStrati) {
  cTerraArmata b = Predefinita();
  std::vector<cPoligono> p = b.PoligoniStrati();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(p[0] == b.contorno);
  // Building the polygons writes to the block: the last layer's altezza was 4.0 before the call.
  // Code that compares or saves the block afterwards sees the new value.
  EXPECT_EQ(b.strati[0].altezza, 5.0);

  // Two layers: the last reaches down to the level of the upstream foundation point.
  b.strati[0].altezza = 1.5;
  StratoRiempimento s;
  s.terreno = 1;
  b.AggiungiStrato(&s);
  p = b.PoligoniStrati();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(b.strati[1].altezza, 4.0);
  // The block is 3 m wide: 3 x 1.5 = 4.5 and 3 x 2.5 = 7.5, together the 12 of the outline.
  EXPECT_DOUBLE_EQ(p[0].Area(), 4.5);
  EXPECT_DOUBLE_EQ(p[1].Area(), 7.5);
  EXPECT_DOUBLE_EQ(p[0].Minimo().y, -1.5);
  EXPECT_DOUBLE_EQ(p[1].Massimo().y, -1.5);

  cTerraArmata senzaStrati = Predefinita();
  senzaStrati.strati.clear();
  EXPECT_TRUE(senzaStrati.PoligoniStrati().empty());
  EXPECT_TRUE(cTerraArmata().PoligoniStrati().empty());
}

TEST(TerraArmata, StratiAnalisi) {
  cTerraArmata b = Predefinita();
  b.strati.clear();
  for (auto [t, h] : {std::pair{0, 1.5}, std::pair{1, 2.5}, std::pair{2, 1.0}}) {
    StratoRiempimento s;
    s.terreno = t;
    s.altezza = h;
    b.AggiungiStrato(&s);
  }
  // altezza adds up from the top here: 1.5, then 1.5 + 2.5 = 4, then 4 + 1 = 5. The seven initial
  // elements must shrink to the number of layers.
  std::vector<ConfineStrato> c(7);
  ASSERT_EQ(b.StratiAnalisi(c), 3);
  ASSERT_EQ(c.size(), 3u);
  // Inside the block the boundary spans it; at or below its bottom a 2 m run from the facing.
  const PointR attesi[][2] = {{{-3, -1.5}, {0, -1.5}}, {{-3, -4}, {-1, -4}}, {{-3, -5}, {-1, -5}}};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(c[k].terreno, static_cast<int>(k));
    EXPECT_NEAR(c[k].P1.x, attesi[k][0].x, 1e-12);
    EXPECT_NEAR(c[k].P1.y, attesi[k][0].y, 1e-12);
    EXPECT_NEAR(c[k].P2.x, attesi[k][1].x, 1e-12);
    EXPECT_NEAR(c[k].P2.y, attesi[k][1].y, 1e-12);
  }
  EXPECT_EQ(cTerraArmata().StratiAnalisi(c), 0);
  EXPECT_TRUE(c.empty());
}

TEST(TerraArmata, Terreni) {
  cTerraArmata b = Predefinita();
  StratoRiempimento s;
  s.terreno = 1;
  b.AggiungiStrato(&s);
  s.terreno = 5;
  b.AggiungiStrato(&s);
  const TERRENO terreni[2];
  EXPECT_EQ(b.TerrenoStrato(0, terreni), &terreni[0]);
  EXPECT_EQ(b.TerrenoStrato(1, terreni), &terreni[1]);
  EXPECT_EQ(b.TerrenoStrato(2, terreni), nullptr);  // soil 5 of 2
  EXPECT_EQ(b.TerrenoStrato(3, terreni), nullptr);
  EXPECT_EQ(cTerraArmata().TerrenoStrato(0, terreni), nullptr);
  EXPECT_EQ(b.TerrenoUsato(1), 1);
  // The layers alone decide: soil 5 counts as used although the array above has two soils.
  EXPECT_EQ(b.TerrenoUsato(5), 1);
  EXPECT_EQ(b.TerrenoUsato(2), 0);
}

TEST(TerraArmata, Uguaglianza) {
  auto conRinforzo = [] {
    cTerraArmata b = Predefinita();
    b.rinforzi.resize(1);
    b.rinforzi[0].y = -1.0;
    return b;
  };
  // The first three cases change fields that the comparison ignores; the others must break
  // equality. The blocks carry one reinforcement so that there is one to alter or remove.
  const struct {
    const char* nome;
    std::function<void(cTerraArmata&)> cambia;
    bool uguali;
  } casi[] = {
      {"Fds di uno strato", [](auto& b) { b.strati[0].Fds = 0.5; }, true},
      {"Fpo di uno strato", [](auto& b) { b.strati[0].Fpo = 0.5; }, true},
      {"indice1 di un rinforzo", [](auto& b) { b.rinforzi[0].indice1 = 3; }, true},
      {"altezza di uno strato", [](auto& b) { b.strati[0].altezza = 3.0; }, false},
      {"terreno di uno strato", [](auto& b) { b.strati[0].terreno = 1; }, false},
      {"uno strato in più", [](auto& b) { b.AggiungiStrato(); }, false},
      {"quota di un rinforzo", [](auto& b) { b.rinforzi[0].y = -2.0; }, false},
      {"un rinforzo in meno", [](auto& b) { b.SvuotaRinforzi(); }, false},
      {"punto di riferimento", [](auto& b) { b.puntoRiferimento.y = -3.5; }, false},
      {"indice", [](auto& b) { b.iFondazione2 = 0; }, false},
      {"contorno", [](auto& b) { b.contorno[3]->x = 0.5; }, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const cTerraArmata a = conRinforzo();
    cTerraArmata b = a;
    c.cambia(b);
    EXPECT_EQ(a == b, c.uguali);
    // Altering the copy must not reach the original, not even through the outline, whose vertices
    // are changed by way of a pointer.
    EXPECT_TRUE(a == conRinforzo());
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
