/*
 * Checks the OPZIONI_SISMA record as a byte image, as text and as input to CalcolaKh. One slot
 * table from CampiSisma feeds both the layout test and the text test, and RigheSisma adds only the
 * order of slots in the text. The coefficient test sets its fields directly.
 */
#include "model/OpzioniSisma.h"

#include <gtest/gtest.h>

#include "OpzioniTracciato.h"
#include "model/OpzioniAnalisi.h"

namespace {
namespace SPAZIO_PROVA {

using namespace tracciato;

std::vector<Campo<OPZIONI_SISMA>> CampiSisma() {
  using R = OPZIONI_SISMA;
  // No slot covers bytes 52 to 55, so VerificaTracciato expects them to be zero in the image.
  return {
      CAMPO(0, formaDiagramma, 1),    CAMPO(4, parametro4, 0),          CAMPO(8, agSuGSLU, 0.0),
      CAMPO(16, parametri16[0], 1.0), CAMPO(24, parametri16[1], 1.0),   CAMPO(32, st, 1.0),
      CAMPO(40, rapportoVerticale, 0.5), CAMPO(48, categoriaSuolo, 0),  CAMPO(56, ssSLU, 1.0),
      CAMPO(64, betamSLU, 0.2),       CAMPO(72, agSLU, 0.0),            CAMPO(80, f0SLU, 2.43),
      CAMPO(88, tcSLU, 0.37),         CAMPO(96, parametri96[0], 1.0),   CAMPO(104, parametri96[1], 0.37),
      CAMPO(112, parametri112[0], 0.0), CAMPO(120, parametri112[1], 0.0), CAMPO(128, categoriaTopografica, 0),
      CAMPO(132, parametri132[0], 0), CAMPO(136, parametri132[1], 0),   CAMPO(140, parametri132[2], 0),
      CAMPO(144, agSLE, 0.0),         CAMPO(152, f0SLE, 2.43),          CAMPO(160, tcSLE, 0.37),
      CAMPO(168, parametri168[0], 1.0), CAMPO(176, parametri168[1], 0.37), CAMPO(184, ssSLE, 1.0),
      CAMPO(192, betamSLE, 0.2),      CAMPO(200, agSuGSLE, 0.0),
  };
}

// Text order differs from byte order: 112 and 120 come after 200. Offset 140 stands last, so it is
// the number missing from the shortened text that must be refused.
const std::vector<std::vector<size_t>> RigheSisma = {
    {0, 4, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104},
    {128, 144, 152, 160, 168, 176, 184, 192, 200},
    {112, 120, 132, 136, 140},
};

TEST(OpzioniSisma, TracciatoEValoriIniziali) {
  VerificaTracciato(CampiSisma());
  OPZIONI_SISMA o;
  // These two slots must survive the initialisation, while agSLU returns to 0.
  o.parametri112[0] = 3.0;
  o.parametri132[2] = 4;
  o.agSLU = 2.5;
  InizializzaOpzioniSisma(o);
  EXPECT_EQ(o.parametri112[0], 3.0);
  EXPECT_EQ(o.parametri132[2], 4);
  EXPECT_EQ(o.agSLU, 0.0);
}

TEST(OpzioniSisma, TestoTreRighe) { VerificaTesto(CampiSisma(), RigheSisma, LeggiOpzioniSismaTesto); }

TEST(OpzioniSisma, CoefficienteSismicoOrizzontale) {
  OPZIONI_SISMA o;
  o.agSuGSLU = 20.0;
  o.betamSLU = 0.3;
  o.st = 1.2;
  o.ssSLU = 1.5;
  o.agSuGSLE = 8.0;
  o.betamSLE = 0.25;
  o.ssSLE = 1.1;
  OPZIONI_ANALISI a;
  a.coeffIntensitaSismica = 9.0;
  // st enters both products: slu is 10.8 and sle is 2.64, distinct from each other and from 9.0,
  // so a wrong branch shows.
  const double slu = 20.0 * 0.3 * 1.2 * 1.5;
  const double sle = 8.0 * 0.25 * 1.2 * 1.1;
  const struct {
    int normativa;
    int tipo;
    double atteso;
  } casi[] = {
      // The D.M. 1996 codes take the intensity coefficient for every kind.
      {0, 0, 9.0}, {1, 0, 9.0}, {1, 7, 9.0}, {1, 4, 9.0}, {1, -1, 9.0},
      {4, 1, slu}, {4, 2, slu}, {4, 3, slu}, {4, 8, slu}, {4, 9, slu}, {2, 2, slu},
      {4, 4, sle}, {4, 5, sle}, {3, 6, sle},
      {4, 0, 0.0}, {4, 7, 0.0}, {4, -1, 0.0}, {4, 10, 0.0},
  };
  // EXPECT_DOUBLE_EQ tolerates rounding from a different order of the factors.
  for (const auto& c : casi)
    EXPECT_DOUBLE_EQ(CalcolaKh(o, c.tipo, c.normativa, a), c.atteso) << "code " << c.normativa << " kind " << c.tipo;
}

}  // namespace SPAZIO_PROVA
}  // namespace
