/*
 * Checks the safety factors of a reinforcement against tension, direct sliding and pull-out, the
 * smallest of them, and the utilisation ratio drawn from a factor or from a slip surface. The
 * rules say which mechanisms count and which factors are required; the record supplies forces and
 * resistances, and a factor is resistance over force. Tables of cases give the expected factor
 * together with the mechanism that governs it, with 100 and -1 standing for nothing checked.
 */
#include "model/RinforzoVerifiche.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/OpzioniAnalisi.h"
#include "model/OpzioniRinforzi.h"
#include "model/TipologiaRinforzo.h"

namespace {
namespace SPAZIO_PROVA {

// Forces 1000, 500, 2000 for mechanisms 0, 1, 2; pull-out resistances 3000,
// 2000, 4000; direct-sliding resistances 1500, 1000, 5000.
RisultatiRinforzo Record() {
  // Mechanism m has its force at index m, its pull-out resistance at 10 + 2m and its
  // direct-sliding resistance at 11 + 2m.
  RisultatiRinforzo r;
  r.valori[0] = 1000.0;
  r.valori[1] = 500.0;
  r.valori[2] = 2000.0;
  r.valori[10] = 3000.0;
  r.valori[11] = 1500.0;
  r.valori[12] = 2000.0;
  r.valori[13] = 1000.0;
  r.valori[14] = 4000.0;
  r.valori[15] = 5000.0;
  return r;
}

// Against the forces of Record() this strength gives tension factors 1300/1000 = 1.3, 1300/500 =
// 2.6 and 1300/2000 = 0.65. The first equals the required factor, so its relative value is exactly
// 1.
cTipologiaRinforzo Tipologia() {
  cTipologiaRinforzo t;
  t.LTDSP = 1300.0;
  return t;
}

// The required factors of a new project: tension 1.3, direct sliding 1.5, pull-out 3.0.
RegoleVerificheInterne Regole(int planare = 1, int rotazionale = 1, int doppio = 1) {
  // A mechanism set to 0 is left out of the checks; by default all three are on.
  OPZIONI_ANALISI a;
  a.meccanismoPlanare = planare;
  a.meccanismoRotazionale = rotazionale;
  a.meccanismoDoppioCuneo = doppio;
  return RegoleVerifiche(a, OPZIONI_RINFORZI{});
}

enum Verifica { Trazione, Scorrimento, Sfilamento };

// Gives the three checks one signature so that a single table can drive them. Tension alone needs
// the type, because its resistance is LTDSP and not a value of the record.
double Fs(Verifica v, const RisultatiRinforzo& r, int m, int relativo, int* quale, const RegoleVerificheInterne& g) {
  switch (v) {
    case Trazione:
      return FsTrazioneRinforzo(r, Tipologia(), m, relativo, quale, g);
    case Scorrimento:
      return FsScorrimentoRinforzo(r, m, relativo, quale, g);
    default:
      return FsSfilamentoRinforzo(r, m, relativo, quale, g);
  }
}

TEST(VerificheRinforzo, Regole) {
  // The 2 shows that the setting is carried over as it is and not reduced to 0 or 1.
  const RegoleVerificheInterne g = Regole(1, 0, 2);
  EXPECT_EQ(g.meccanismi[MECCANISMO_PLANARE], 1);
  EXPECT_EQ(g.meccanismi[MECCANISMO_ROTAZIONALE], 0);
  EXPECT_EQ(g.meccanismi[MECCANISMO_DOPPIO_CUNEO], 2);
  EXPECT_EQ(g.fsTrazione, 1.3);
  EXPECT_EQ(g.fsScorrimento, 1.5);
  EXPECT_EQ(g.fsSfilamento, 3.0);
}

TEST(VerificheRinforzo, FattoriDiSicurezza) {
  RisultatiRinforzo debole = Record();
  debole.valori[0] = 1.0;  // not above the smallest force checked
  RisultatiRinforzo forte = Record();
  // 1300/10 = 130 lies above the 100 from which the minimum otherwise starts.
  forte.valori[0] = 10.0;  // tension factor 130
  const struct {
    const char* nome;
    Verifica v;
    RisultatiRinforzo r;
    // From 0 to 2 selects one mechanism; 3 and -1 both take the smallest factor among those
    // switched on.
    int meccanismo;
    // Nonzero divides the factor by the required one: the pull-out minimum 4000/2000 = 2 becomes
    // 2/3.
    int relativo;
    RegoleVerificheInterne g;
    // With nothing to check the result is 100, and the relative form divides that too, giving
    // 100/1.3. An active planar mechanism replaces the starting 100 by its own factor, which is
    // why 130 comes through; without it the minimum starts from 100.
    double atteso;
    int quale;
  } casi[] = {
      {"trazione planare", Trazione, Record(), 0, 0, Regole(), 1.3, 0},
      {"trazione planare relativa: 1.3 diventa 1", Trazione, Record(), 0, 1, Regole(), 1.0, 0},
      {"trazione rotazionale", Trazione, Record(), 1, 0, Regole(), 2.6, 1},
      {"trazione doppio cuneo", Trazione, Record(), 2, 0, Regole(), 0.65, 2},
      {"meccanismo spento", Trazione, Record(), 2, 0, Regole(1, 1, 0), 100.0, -1},
      {"forza non oltre 1", Trazione, debole, 0, 0, Regole(), 100.0, -1},
      {"trazione, tutti", Trazione, Record(), 3, 0, Regole(), 0.65, 2},
      {"trazione, tutti come -1", Trazione, Record(), -1, 0, Regole(), 0.65, 2},
      {"trazione, tutti, doppio cuneo spento", Trazione, Record(), 3, 0, Regole(1, 1, 0), 1.3, 0},
      {"tutti spenti", Trazione, Record(), 3, 0, Regole(0, 0, 0), 100.0, -1},
      {"tutti spenti, relativo", Trazione, Record(), 3, 1, Regole(0, 0, 0), 100.0 / 1.3, -1},
      {"planare spento: il minimo parte da 100", Trazione, Record(), 3, 0, Regole(0, 1, 0), 2.6, 1},
      {"il planare vale per sé anche oltre 100", Trazione, forte, 3, 0, Regole(1, 0, 0), 130.0, 0},
      {"scorrimento, tutti", Scorrimento, Record(), 3, 0, Regole(), 1.5, 0},
      {"scorrimento, tutti, relativo", Scorrimento, Record(), 3, 1, Regole(), 1.0, 0},
      {"scorrimento doppio cuneo", Scorrimento, Record(), 2, 0, Regole(), 2.5, 2},
      {"sfilamento, tutti", Sfilamento, Record(), 3, 0, Regole(), 2.0, 2},
      {"sfilamento, tutti, relativo", Sfilamento, Record(), 3, 1, Regole(), 2.0 / 3.0, 2},
      {"sfilamento rotazionale", Sfilamento, Record(), 1, 0, Regole(), 4.0, 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    // A value that no case expects, so a call that left it unwritten would fail, also where -1 is
    // due.
    int quale = 99;
    EXPECT_DOUBLE_EQ(Fs(c.v, c.r, c.meccanismo, c.relativo, &quale, c.g), c.atteso);
    EXPECT_EQ(quale, c.quale);
    // The caller may pass null when it does not need the mechanism; the factor must not change.
    EXPECT_DOUBLE_EQ(Fs(c.v, c.r, c.meccanismo, c.relativo, nullptr, c.g), c.atteso);
  }
}

TEST(VerificheRinforzo, FattoreMinimo) {
  // The rotational mechanism reads the slip surface: force 400, available 0,
  // pull-out 1800, direct sliding 600.
  const RisultatoRinforzoSuperficie superficie{400.0, 0.0, 0.0, 1800.0, 600.0};
  RisultatoRinforzoSuperficie debole = superficie;
  // The limit itself counts as no force: a check needs more than 1.
  debole.forza = 1.0;
  RisultatiRinforzo forte = Record();
  forte.valori[0] = 10.0;
  const struct {
    const char* nome;
    RisultatiRinforzo r;
    int meccanismo;
    int relativo;
    // The rotational mechanism takes its force from here and not from the record; with null it has
    // nothing to check and yields 100 and -1.
    const RisultatoRinforzoSuperficie* s;
    RegoleVerificheInterne g;
    // On the surface sliding gives 600/400 = 1.5 and pull-out 1800/400 = 4.5, so 1.5 governs; the
    // zero available does not bring the minimum to 0. For the relative form each check is divided
    // by its own required factor before the smallest is taken. Unlike the single checks, the 100
    // for nothing checked stays undivided, and it is also the upper limit: 130, 150 and 300 give
    // 100.
    double atteso;
    // On a tie the earlier mechanism is kept: planar and rotational both reach 1.0 in relative
    // form, and 0 is expected.
    int quale;
  } casi[] = {
      {"planare", Record(), 0, 0, &superficie, Regole(), 1.3, 0},
      {"planare relativo", Record(), 0, 1, &superficie, Regole(), 1.0, 0},
      {"rotazionale dalla superficie", Record(), 1, 0, &superficie, Regole(), 1.5, 1},
      {"rotazionale relativo", Record(), 1, 1, &superficie, Regole(), 1.0, 1},
      {"rotazionale senza superficie", Record(), 1, 0, nullptr, Regole(), 100.0, -1},
      {"rotazionale con forza non oltre 1", Record(), 1, 0, &debole, Regole(), 100.0, -1},
      {"doppio cuneo relativo", Record(), 2, 1, &superficie, Regole(), 0.5, 2},
      {"tutti", Record(), 3, 0, &superficie, Regole(), 0.65, 2},
      {"tutti relativo", Record(), 3, 1, &superficie, Regole(), 0.5, 2},
      {"tutti, doppio cuneo spento", Record(), 3, 0, &superficie, Regole(1, 1, 0), 1.3, 0},
      {"tutti, doppio cuneo spento, relativo", Record(), 3, 1, &superficie, Regole(1, 1, 0), 1.0, 0},
      {"tutti spenti", Record(), 3, 1, &superficie, Regole(0, 0, 0), 100.0, -1},
      {"mai oltre 100", forte, 0, 0, nullptr, Regole(), 100.0, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    int quale = 99;
    EXPECT_DOUBLE_EQ(FsMinimoRinforzo(c.r, Tipologia(), c.meccanismo, c.relativo, c.s, &quale, c.g), c.atteso);
    EXPECT_EQ(quale, c.quale);
  }
}

TEST(VerificheRinforzo, Utilizzo) {
  const struct {
    const char* nome;
    UtilizzoRinforzo u;
    bool disegna;
    // Utilisation is the inverse of the factor, or force over resistance: 100/200 = 0.5. A factor
    // or resistance that is zero or negligible, such as 5 against a force of 1e6, gives 1 instead
    // of a huge ratio.
    double atteso;
    // Needed because the ratio alone is ambiguous: 1.0 is sufficient for factor 1 but insufficient
    // for factor 0.
    bool insufficiente;
  } casi[] = {
      {"fattore 2", UtilizzoDaFattore(2.0), true, 0.5, false},
      {"fattore 1", UtilizzoDaFattore(1.0), true, 1.0, false},
      {"fattore 0.5", UtilizzoDaFattore(0.5), true, 2.0, true},
      {"fattore nullo", UtilizzoDaFattore(0.0), true, 1.0, true},
      {"fattore trascurabile", UtilizzoDaFattore(1e-6), true, 1.0, true},
      {"forza nulla", UtilizzoDaSuperficie({0.0, 0.0, 500.0, 0.0, 0.0}), false, 0.0, false},
      {"metà della resistenza", UtilizzoDaSuperficie({100.0, 0.0, 200.0, 0.0, 0.0}), true, 0.5, false},
      {"oltre la resistenza", UtilizzoDaSuperficie({100.0, 0.0, 50.0, 0.0, 0.0}), true, 2.0, true},
      {"resistenza nulla", UtilizzoDaSuperficie({100.0, 0.0, 0.0, 0.0, 0.0}), true, 1.0, true},
      {"resistenza trascurabile", UtilizzoDaSuperficie({1e6, 0.0, 5.0, 0.0, 0.0}), true, 1.0, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(c.u.disegna, c.disegna);
    // Guards the division: zero factors and zero resistances must not give infinity or NaN.
    EXPECT_TRUE(std::isfinite(c.u.u));
    EXPECT_DOUBLE_EQ(c.u.u, c.atteso);
    EXPECT_EQ(c.u.insufficiente, c.insufficiente);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
