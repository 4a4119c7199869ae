#include "drawing/Impaginatore.h"

IMPAGINATORE ImpaginatoreGrafica;
double ScalaDisegno = 100.0;

void IMPAGINATORE::SvuotaDisegni() {
  disegni.clear();
  disegni.shrink_to_fit();
}

void IMPAGINATORE::Azzera() {
  didascalie.Svuota();
  SvuotaDisegni();
  numeroPagine = 0;
}
