/*
 * Checks the seismic coefficient tables (Ss, Cc, St, betam) at ordinary values, limits and band
 * edges, then the functions that apply them to an OPZIONI_SISMA. The table tests compare lookups
 * with literal numbers. The confirmation tests start from a record that agrees with the tables,
 * spoil some fields and let ConfermaOpzioniSisma find the differences. Its questions go to a
 * MessaggiRegistrati, which hands back queued answers and keeps the texts shown, so replies must
 * be queued before the call. The last test copies a site's limit states into the options and
 * checks which fields stay untouched.
 */
#include "model/SismaCoefficienti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSisma.h"
#include "model/SismaParametri.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Here x is F0 · ag / g with ag in m/s²: 2.5 · 2.4525 / 9.81 = 0.625. Category 1 falls as 1.40 -
// 0.40x, which gives 1.15, and category 3 as 2.40 - 1.50x. The result is then held within the
// category's limits: at x = 4 category 3 would reach -3.6 and comes out at 0.9.
TEST(SismaCoefficienti, SsPerCategoria) {
  struct Caso {
    int categoria;
    double F0, ag, atteso;
  } casi[] = {
      {0, 2.5, 2.4525, 1.0},
      {1, 2.5, 2.4525, 1.15},          // x = 0.625
      {1, 0.1, 0.1, 1.2},              // held at the top
      {2, 2.5, 2.4525, 1.325},
      {2, 3.0, 9.81, 1.0},             // held at the bottom
      {3, 1.0, 0.2 * 9.81, 1.8},       // x = 0.2: 2.1 held at 1.8
      {3, 4.0, 9.81, 0.9},
      {4, 2.5, 2.4525, 1.3125},
      {-1, 2.5, 2.4525, 1.0},          // no category
      {5, 2.5, 2.4525, 1.0},
  };
  for (const Caso& c : casi) EXPECT_NEAR(CoefficienteSs(c.categoria, c.F0, c.ag), c.atteso, 1e-12) << c.categoria;
}

TEST(SismaCoefficienti, CcESt) {
  EXPECT_EQ(CoefficienteCc(0, 0.3), 1.0);
  EXPECT_NEAR(CoefficienteCc(1, 0.3), 1.10 * std::pow(0.3, -0.20), 1e-12);
  EXPECT_NEAR(CoefficienteCc(2, 0.3), 1.05 * std::pow(0.3, -0.33), 1e-12);
  EXPECT_NEAR(CoefficienteCc(3, 0.25), 2.5, 1e-12);
  EXPECT_NEAR(CoefficienteCc(4, 0.3), 1.15 * std::pow(0.3, -0.40), 1e-12);
  // Category 3 uses 1.25 · Tc^-0.5. Tc 0.25 gives Cc 2.5 and Cc · Tc = 0.625; Tc 0.36 gives 1.25 /
  // 0.6 and 0.75. The SLU pair lands in parametri96 and the SLE pair in parametri168, coefficient
  // first.
  OPZIONI_SISMA o;
  o.categoriaSuolo = 3;
  o.tcSLU = 0.25;
  o.tcSLE = 0.36;
  AggiornaCcTc(o);
  EXPECT_NEAR(o.parametri96[0], 2.5, 1e-12);
  EXPECT_NEAR(o.parametri96[1], 0.625, 1e-12);
  EXPECT_NEAR(o.parametri168[0], 1.25 / 0.6, 1e-12);
  EXPECT_NEAR(o.parametri168[1], 0.75, 1e-12);
  // Index 4 lies past the four topographic categories and falls back to 1.0, the value of index 0.
  const double st[] = {1.0, 1.2, 1.2, 1.4, 1.0};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(CoefficienteSt(c), st[c]) << c;
}

TEST(SismaCoefficienti, Betam) {
  struct Caso {
    int normativa, categoria;
    double agSuG;
    double slu, sle;
  } casi[] = {
      {2, 0, 0.3, 0.31, 0.31},
      {2, 0, 0.5, 0.32, 1.0},
      {2, 0, 0.15, 0.29, 0.29},
      {2, 0, 0.1, 0.20, 0.20},   // band edges belong to the lower band
      {2, 0, 0.2, 0.29, 0.29},
      {3, 1, 0.3, 0.31, 0.31},
      {3, 2, 0.15, 0.24, 0.24},
      {3, 4, 0.05, 0.18, 0.18},
      {2, 3, 0.6, 0.31 + 0.2 * 0.35, 1.0},
      {4, 0, 0.05, 0.38, 0.47},  // N.T.C. 2018, whatever ag
      {4, 3, 0.9, 0.38, 0.47},
      // No category (none chosen, or out of range from a file): category A's values, as Ss and Cc.
      {2, -1, 0.05, 0.20, 0.20},
      {3, 5, 0.15, 0.29, 0.29},
      {2, -1, 0.5, 0.32, 1.0},
  };
  for (const Caso& c : casi) {
    // The cases give ag as a fraction of g, but the function takes m/s². Its last argument selects
    // the SLU value when true and the SLE value when false.
    const double ag = c.agSuG * GRAVITA_SISMA;
    SCOPED_TRACE(testing::Message() << "categoria " << c.categoria << " ag/g " << c.agSuG);
    EXPECT_NEAR(CoefficienteBetam(c.normativa, c.categoria, ag, true), c.slu, 1e-12);
    EXPECT_NEAR(CoefficienteBetam(c.normativa, c.categoria, ag, false), c.sle, 1e-12);
  }
}

const char* const BETAM = "Il valore di betam \u00E8 diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?";
const char* const KH = "Il coefficiente di intensit\u00E0 sismica SLE risulta maggiore del coefficiente di intensit\u00E0 "
                       "sismica SLU.";
const char* const ST = "Il valore del coeff. topografico St \u00E8 diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?";
const char* const SSU = "Il valore del coeff. stratigrafico Ss(SLU) \u00E8 diverso dalle indicazioni presenti in "
                        "normativa.\nRicalcolarlo?";
const char* const SSE = "Il valore del coeff. stratigrafico Ss(SLE) \u00E8 diverso dalle indicazioni presenti in "
                        "normativa.\nRicalcolarlo?";

// Options that agree with the code's tables, N.T.C. 2008, category B.
OPZIONI_SISMA Coerenti() {
  OPZIONI_SISMA o;
  o.categoriaSuolo = 1;
  o.agSLU = 2.4525;
  o.f0SLU = 2.5;
  o.agSLE = 0.981;
  o.f0SLE = 2.4;
  // ag and F0 must be set before this point, since the percentages, Ss and betam are derived from
  // them. For SLU x = 0.625 gives Ss 1.15; for SLE x = 2.4 · 0.1 = 0.24 gives 1.304, held at 1.2.
  AggiornaAgPercento(o);
  o.ssSLU = CalcolaSsSLU(o);
  o.ssSLE = CalcolaSsSLE(o);
  o.betamSLU = CalcolaBetam(o, 2);
  o.betamSLE = CalcolaBetamSLE(o, 2);
  o.st = 1.0;
  return o;
}

// The questions come in the order betam, St, Ss SLU, Ss SLE. No moves on to the next one, while
// Yes ends the call with false, so four wrong fields and one Yes produce a single question. The kh
// message needs no queued answer and also returns false.
TEST(SismaCoefficienti, ConfermaChiedeInOrdine) {
  struct Caso {
    const char* nome;
    int normativa;
    void (*cambia)(OPZIONI_SISMA&);
    std::vector<int> risposte;
    std::vector<std::string> domande;
    bool chiude;
  } casi[] = {
      {"coerenti", 2, [](OPZIONI_SISMA&) {}, {}, {}, true},
      {"D.M. 1996: nessuna domanda", 1, [](OPZIONI_SISMA& o) { o.ssSLU = 9; o.st = 9; }, {}, {}, true},
      {"Ss SLU scritto a mano, No", 2, [](OPZIONI_SISMA& o) { o.ssSLU = 1.17; }, {IDNO}, {SSU}, true},
      {"Ss SLU scritto a mano, Si", 2, [](OPZIONI_SISMA& o) { o.ssSLU = 1.17; }, {IDYES}, {SSU}, false},
      {"tutto diverso, Si al primo", 2,
       [](OPZIONI_SISMA& o) { o.betamSLE = 0.5; o.st = 1.3; o.ssSLU = 1.17; o.ssSLE = 1.0; }, {IDYES}, {BETAM}, false},
      {"tutto diverso, sempre No", 2,
       [](OPZIONI_SISMA& o) { o.betamSLE = 0.3; o.st = 1.3; o.ssSLU = 1.17; o.ssSLE = 1.0; },
       {IDNO, IDNO, IDNO, IDNO}, {BETAM, ST, SSU, SSE}, true},
      {"kh SLE maggiore", 2, [](OPZIONI_SISMA& o) { o.agSuGSLE = 60; }, {}, {KH}, false},
      {"N.T.C. 2018 betam 0.38 e 0.47", 4, [](OPZIONI_SISMA&) {}, {IDNO}, {BETAM}, true},
  };
  for (const Caso& c : casi) {
    MessaggiRegistrati box;
    for (int r : c.risposte) box.Rispondi(r);
    OPZIONI_SISMA o = Coerenti();
    c.cambia(o);
    const OPZIONI_SISMA prima = o;
    EXPECT_EQ(ConfermaOpzioniSisma(o, c.normativa, OPZIONI_ANALISI{}), c.chiude) << c.nome;
    std::vector<std::string> domande;
    for (const auto& b : box.mostrati) domande.push_back(b.testo);
    EXPECT_EQ(domande, c.domande) << c.nome;
    if (c.chiude) { EXPECT_TRUE(o == prima) << c.nome; }  // No keeps what was typed
  }
}

// One record passes through all four calls, so a value recalculated by one must satisfy the next.
// Each Yes corrects its field but still returns false; the fourth call finds nothing to ask and
// returns true, which is why the count stops at three.
TEST(SismaCoefficienti, ConfermaSiRicalcola) {
  MessaggiRegistrati box;
  OPZIONI_SISMA o = Coerenti();
  o.betamSLU = 0.5;
  box.Rispondi(IDYES);
  EXPECT_FALSE(ConfermaOpzioniSisma(o, 2, OPZIONI_ANALISI{}));
  EXPECT_EQ(o.betamSLU, CalcolaBetam(o, 2));
  o.st = 1.3;
  o.categoriaTopografica = 3;
  box.Rispondi(IDYES);
  EXPECT_FALSE(ConfermaOpzioniSisma(o, 2, OPZIONI_ANALISI{}));
  EXPECT_EQ(o.st, 1.4);
  o.ssSLE = 1.0;
  box.Rispondi(IDYES);
  EXPECT_FALSE(ConfermaOpzioniSisma(o, 2, OPZIONI_ANALISI{}));
  EXPECT_EQ(o.ssSLE, CalcolaSsSLE(o));
  EXPECT_TRUE(ConfermaOpzioniSisma(o, 2, OPZIONI_ANALISI{}));
  EXPECT_EQ(box.mostrati.size(), 3u);
}

TEST(SismaCoefficienti, ImportaParametriSito) {
  // The four states hold different numbers so that a wrong pick shows: SLV feeds the SLU fields
  // and SLD the SLE ones. ag comes from the third member, in m/s², and 2.4525 / 9.81 · 100 gives
  // the 25 percent.
  cParSisma s;
  s.StatiLimite[SLO] = {30, 0.5, 0.49, 2.4, 0.25};
  s.StatiLimite[SLD] = {50, 0.6, 0.588399, 2.45, 0.27};
  s.StatiLimite[SLV] = {475, 2.5, 2.4525, 2.5, 0.33};
  s.StatiLimite[SLC] = {975, 3.0, 2.94, 2.6, 0.35};
  OPZIONI_SISMA o;
  o.categoriaSuolo = 1;
  // Marker values that must survive the import. parametri96 stays at 5 because refreshing Cc and
  // Tc is left to AggiornaCcTc.
  o.betamSLU = 0.77;
  o.parametri96[0] = 5;
  ImportaParametriSito(o, s);
  EXPECT_EQ(o.agSLU, 2.4525);
  EXPECT_EQ(o.f0SLU, 2.5);
  EXPECT_EQ(o.tcSLU, 0.33);
  EXPECT_EQ(o.agSLE, 0.588399);
  EXPECT_EQ(o.f0SLE, 2.45);
  EXPECT_EQ(o.tcSLE, 0.27);
  EXPECT_NEAR(o.agSuGSLU, 25, 1e-12);
  EXPECT_NEAR(o.agSuGSLE, 0.588399 / 9.81 * 100, 1e-12);
  EXPECT_NEAR(o.ssSLU, 1.15, 1e-12);
  EXPECT_NEAR(o.ssSLE, 1.2, 1e-12);
  EXPECT_EQ(o.betamSLU, 0.77);  // left for the "C" button and the closing check
  EXPECT_EQ(o.parametri96[0], 5);
}

}  // namespace SPAZIO_PROVA
}  // namespace
