// The eigenvalue table and the totals of the participating masses.
#include "displacement/Autovalori.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

// The expected values follow omega = sqrt(lambda) and period = 2π/omega, so lambda 4 gives 2 and
// π. Zero and negative eigenvalues both give omega 0 and the fixed period. For 1e-17 omega is
// about 3.2e-9: it is still reported, yet the period is the fixed one. The frequency is the
// reciprocal of the period in every case, the fixed one included.
TEST(Autovalori, PulsazionePeriodoFrequenza) {
  struct Caso {
    double lambda, omega, periodo;
  } const casi[] = {
      {4.0, 2.0, std::numbers::pi},
      {100.0, 10.0, 2.0 * std::numbers::pi / 10.0},
      {0.0, 0.0, PERIODO_SENZA_OMEGA},
      {-3.0, 0.0, PERIODO_SENZA_OMEGA},
      {1e-17, std::sqrt(1e-17), PERIODO_SENZA_OMEGA},  // omega below 1e-8: no period
  };
  for (const Caso& c : casi) {
    const ValoriModo v = CalcolaModo(c.lambda);
    EXPECT_DOUBLE_EQ(v.omega, c.omega) << c.lambda;
    EXPECT_DOUBLE_EQ(v.periodo, c.periodo) << c.lambda;
    EXPECT_DOUBLE_EQ(v.frequenza, 1.0 / c.periodo) << c.lambda;
  }
}

TEST(Autovalori, CelleEPartecipazioneCorta) {
  auto m = campione_modello::Modello();
  m->modale = 1;
  RISULTATI_MODELLO& r = *m->risultati;
  r.autovalori = Vettore(3);
  *r.autovalori[0] = 25.0;
  *r.autovalori[1] = -1.0;
  *r.autovalori[2] = 400.0;
  r.partecipazione.Svuota();
  r.partecipazione.Aggiungi(cPoint3D(0.4567, 0.1, 0.02));
  r.partecipazione.Aggiungi(cPoint3D(0.3, 0.5, 0.01));  // the third mode has none
  ASSERT_EQ(RigheAutovalori(*m), 3);
  using C = CellaAutovalori;
  // Columns and rows count from 1. Column 1 is the mode number, 2 to 5 hold lambda, omega, period
  // and frequency, and 6 to 8 the participations as percentages, so 0.4567 reads 45.67. Mode 3
  // keeps its eigenvalue columns but has empty participation cells, and a row or column outside
  // the table gives an empty cell too.
  struct Caso {
    int c, r;
    C::Tipo tipo;
    double valore;
  } const casi[] = {
      {1, 1, C::INTERO, 1},     {1, 3, C::INTERO, 3},
      {2, 1, C::REALE, 25},     {3, 1, C::REALE, 5},
      {4, 1, C::REALE, 2 * std::numbers::pi / 5}, {5, 1, C::REALE, 5 / (2 * std::numbers::pi)},
      {3, 2, C::REALE, 0},      {4, 2, C::REALE, 99999.9}, {5, 2, C::REALE, 1 / 99999.9},
      {6, 1, C::REALE, 45.67},  {7, 2, C::REALE, 50},      {8, 1, C::REALE, 2},
      {6, 3, C::VUOTA, 0},      {8, 3, C::VUOTA, 0},       {2, 3, C::REALE, 400},
      {2, 4, C::VUOTA, 0},      {9, 1, C::VUOTA, 0},       {0, 1, C::VUOTA, 0},
  };
  for (const Caso& k : casi) {
    const C cella = CellaTabellaAutovalori(*m, k.c, k.r);
    EXPECT_EQ(cella.tipo, k.tipo) << k.c << "," << k.r;
    EXPECT_NEAR(cella.valore, k.valore, 1e-9) << k.c << "," << k.r;
  }
  EXPECT_STREQ(ColonnaTabellaAutovalori(4)->intestazione, "T(sec)");
  EXPECT_EQ(ColonnaTabellaAutovalori(9), nullptr);

  // Without modal results, or with the results freed, there are no rows.
  m->modale = 0;
  EXPECT_EQ(RigheAutovalori(*m), 0);
  // Switched back on so that the freed results alone account for the missing rows.
  m->modale = 1;
  m->risultati.reset();
  EXPECT_EQ(RigheAutovalori(*m), 0);
  EXPECT_EQ(CellaTabellaAutovalori(*m, 2, 1).tipo, C::VUOTA);
}

TEST(Autovalori, MassePartecipanti) {
  UnitaIniziali unita;
  auto m = campione_modello::Modello();
  m->modale = 1;
  // The totals run over all the modes: the sample model's own entries supply the remaining 0.10,
  // 0.20 and 0.30, giving 45.67, 25 and 100 per cent.
  m->risultati->partecipazione.Aggiungi(cPoint3D(0.3567, 0.05, 0.7));
  const auto t = TestiMassePartecipanti(m.get());
  EXPECT_EQ(t[0], "X=  45.67 %");
  EXPECT_EQ(t[1], "Y=  25.00 %");
  EXPECT_EQ(t[2], "R=  100.00 %");
  EXPECT_EQ(TestiMassePartecipanti(nullptr)[0], "X=  0.00 %");
}

}  // namespace SPAZIO_PROVA
}  // namespace
