#pragma once
// For tests that change the program-wide unit system or the shown decimal
// separator: they start from the initial units and a point, and leave both so
// for the tests that follow.
#include "controls/FormatoNumeri.h"
#include "controls/Unita.h"

struct UnitaIniziali {
  UnitaIniziali() {
    ResetUnita(UnitaAttive());
    ImpostaSeparatoreDecimale('.');
  }
  ~UnitaIniziali() {
    ResetUnita(UnitaAttive());
    ImpostaSeparatoreDecimale(0);
  }
  UnitaIniziali(const UnitaIniziali&) = delete;
  UnitaIniziali& operator=(const UnitaIniziali&) = delete;
};
