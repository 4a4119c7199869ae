/*
 * Exercises the text a TQVLabel shows in its two uses: a caption with a unit name appended by
 * SetLabel, and a number bound through SetVar. The second test writes to the settings returned by
 * UnitaAttive(), so each test runs with its own UnitaIniziali in the fixture.
 */
#include "controls/ui/QVLabel.h"

#include <gtest/gtest.h>

#include "support/UnitaIniziali.h"
#include "support/ui/StampaQString.h"

namespace {
namespace SPAZIO_PROVA {

class QVLabel : public ::testing::Test {
  UnitaIniziali iniziali_;
};

TEST_F(QVLabel, NomeDellUnitaNellaDidascalia) {
  struct Caso {
    TipoUnita tipo;
    int plain;
    const char* atteso;
  } casi[] = {
      {LUNG1, 0, "Quota [m]"},
      {PESO, 1, "Quota kg/mc"},
      {AREA, 0, "Quota [mq]"},  // the first length unit, unlike EtichettaUnita
      {ANGOLI, 0, "Quota [\u00B0]"},
      {UDIM, 0, "Quota "},
      {RIG_ASS, 0, "Quota "},
      {AREA1, 1, "Quota "},
  };
  for (const Caso& c : casi) {
    TQVLabel l;
    l.setText("Quota ");
    l.SetVuni(c.tipo);
    l.SetLabel(c.plain);
    EXPECT_EQ(l.text(), QString::fromUtf8(c.atteso)) << c.tipo;
  }
}

TEST_F(QVLabel, ValoreLegatoInUnitaDiVisualizzazione) {
  UnitaAttive().L1 = 1;  // cm
  double v = 2.5;
  TQVLabel l;
  l.SetVar(&v, 2);
  EXPECT_EQ(l.text(), "250");
  l.SetLabel(0);  // a bound label keeps its value
  EXPECT_EQ(l.text(), "250");
  UnitaAttive().ANG = 2;
  // With ANG at 2, 45 degrees reads as 100·tan(45°) = 100.0; 95 lies past the vertical and gives a
  // word instead.
  v = 45;
  l.SetVuni(ANGOLI);
  l.SetVar(&v, 1);
  EXPECT_EQ(l.text(), "100.0");
  v = 95;
  l.SetVar(&v, 1);
  EXPECT_EQ(l.text(), "Impossibile");
}

}  // namespace SPAZIO_PROVA
}  // namespace
