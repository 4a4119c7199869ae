// The cells of the static and dynamic displacement tables over the sample
// model: two blocks, then two beam nodes.
#include "displacement/TabellaSpostamenti.h"

#include <gtest/gtest.h>

#include "geometry/Vettore.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

using Tab = TabellaSpostamenti;
using C = CellaSpostamenti;

// Block 0 moves by (0.0123, -0.004) m and turns by 0.01 rad; node 1 moves by (0.5, 0.25) m.
Vettore Spostamenti(const cModello& m) {
  Vettore u(3 * RigheSpostamenti(m));
  const cBlock& b = m.blocchi[0];
  *u[b.gdl[0]] = 0.0123;
  *u[b.gdl[1]] = -0.004;
  *u[b.gdl[2]] = 0.01;
  const cPunto& n = m.nodi[1];
  *u[n.gdl[0]] = 0.5;
  *u[n.gdl[1]] = 0.25;
  return u;
}

struct Caso {
  const char* nome;
  Tab tabella;
  int colonna, riga;
  C::Tipo tipo;
  double valore;       // INTERO, REALE
  const char* testo;   // TESTO
  TColor colore;
};

TEST(TabellaSpostamenti, CelleDelleDueTabelle) {
  UnitaIniziali unita;
  auto m = campione_modello::Modello();
  ASSERT_EQ(RigheSpostamenti(*m), 4);
  const Vettore u = Spostamenti(*m);
  const TColor B = COLORE_RIGA_BLOCCO, N = COLORE_RIGA_NODO;
  const Caso casi[] = {
      {"numero del blocco", Tab::Statica, 1, 1, C::INTERO, 1, "", B},
      {"baricentro in m, quattro spazi", Tab::Statica, 2, 1, C::TESTO, 0, "1.00    1.00", B},
      {"Ux in cm", Tab::Statica, 3, 1, C::REALE, 1.23, "", B},
      {"Uy in cm", Tab::Statica, 4, 1, C::REALE, -0.4, "", B},
      {"rotazione in gradi", Tab::Statica, 5, 1, C::TESTO, 0, "0.572958", B},
      {"i nodi contano da 1", Tab::Statica, 1, 3, C::INTERO, 1, "", N},
      {"secondo nodo", Tab::Statica, 1, 4, C::INTERO, 2, "", N},
      {"posizione del nodo", Tab::Statica, 2, 4, C::TESTO, 0, "6.00    1.00", N},
      {"Ux del nodo", Tab::Statica, 3, 4, C::REALE, 50, "", N},
      {"il nodo non ruota", Tab::Statica, 5, 4, C::TESTO, 0, "---", N},
      {"dinamica: Ux", Tab::Dinamica, 2, 1, C::REALE, 1.23, "", B},
      {"dinamica: Uy", Tab::Dinamica, 3, 4, C::REALE, 25, "", N},
      {"dinamica: rotazione", Tab::Dinamica, 4, 1, C::TESTO, 0, "0.572958", B},
      {"dinamica: nodo", Tab::Dinamica, 4, 3, C::TESTO, 0, "---", N},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    const C c = CellaTabellaSpostamenti(*m, u, k.tabella, k.colonna, k.riga);
    EXPECT_EQ(c.tipo, k.tipo);
    if (k.tipo == C::TESTO)
      EXPECT_EQ(c.testo, k.testo);
    else
      EXPECT_NEAR(c.valore, k.valore, 1e-12);
    EXPECT_EQ(c.colore, k.colore);
  }
}

// The grid shows a real cell in the LUNG2 display unit with 6 decimals at the
// centimetre's resolution: 0.0123 m reads 1.230000 cm, or 12.30000 mm.
TEST(TabellaSpostamenti, SpostamentoNellUnitaMostrata) {
  UnitaIniziali unita;
  auto m = campione_modello::Modello();
  const C c = CellaTabellaSpostamenti(*m, Spostamenti(*m), Tab::Statica, 3, 1);
  const ColonnaSpostamenti& k = *ColonnaTabellaSpostamenti(Tab::Statica, 3);
  EXPECT_EQ(FormattaValore(c.valore, k.unita, k.decimali), "1.230000");
  UnitaAttive().L2 = 2;  // mm
  EXPECT_EQ(FormattaValore(c.valore, k.unita, k.decimali), "12.30000");
}

// Past the rows nothing is read; an index past the vector, or no vector at
// all, reads "--" as the report prints it, and the rest of the row stays.
TEST(TabellaSpostamenti, RigheEIndiciFuoriDalVettore) {
  UnitaIniziali unita;
  auto m = campione_modello::Modello();
  EXPECT_EQ(CellaTabellaSpostamenti(*m, Spostamenti(*m), Tab::Statica, 1, 5).tipo, C::VUOTA);
  EXPECT_EQ(CellaTabellaSpostamenti(*m, Spostamenti(*m), Tab::Statica, 1, 0).tipo, C::VUOTA);
  EXPECT_EQ(CellaTabellaSpostamenti(*m, Spostamenti(*m), Tab::Statica, 6, 1).tipo, C::VUOTA);
  EXPECT_EQ(CellaTabellaSpostamenti(*m, Spostamenti(*m), Tab::Dinamica, 5, 1).tipo, C::VUOTA);

  const Vettore corto(1);
  EXPECT_EQ(CellaTabellaSpostamenti(*m, corto, Tab::Statica, 3, 4).testo, "--");
  EXPECT_EQ(CellaTabellaSpostamenti(*m, corto, Tab::Dinamica, 3, 4).testo, "--");

  const Vettore vuoto;
  for (int c : {3, 4, 5}) EXPECT_EQ(CellaTabellaSpostamenti(*m, vuoto, Tab::Statica, c, 1).testo, "--") << c;
  EXPECT_EQ(CellaTabellaSpostamenti(*m, vuoto, Tab::Statica, 5, 3).testo, "---");
  EXPECT_EQ(CellaTabellaSpostamenti(*m, vuoto, Tab::Statica, 2, 1).testo, "1.00    1.00");
}

}  // namespace SPAZIO_PROVA
}  // namespace
