/*
 * Picks the gradient record for a structure type and cuts the client area into equal bands for
 * painting.
 */
#include "app/Sfondo.h"

#include <algorithm>

GradienteSfondo SfondoSpinta{RGB(0, 255, 200), clWhite, 0, 1, 0};
GradienteSfondo SfondoImpatti{RGB(150, 255, 180), clWhite, 1, 1, 0};

GradienteSfondo& SfondoPerTipologia(int tipoStruttura) {
  return tipoStruttura == 0 ? SfondoSpinta : SfondoImpatti;
}

std::vector<Banda> DividiAreaClient(int direzione, int bande, int larghezza, int altezza) {
  const int n = std::max(bande, 1);
  std::vector<Banda> risultato;
  risultato.reserve(n);
  // Integer division drops the remainder: a width of 1003 in 4 bands gives 250 each, the last
  // ending at 1000.
  const int passo = (direzione == 0 ? larghezza : altezza) / n;
  for (int i = 0; i < n; ++i) {
    if (direzione == 0)
      risultato.push_back({i * passo, 0, (i + 1) * passo, altezza});
    else
      risultato.push_back({0, i * passo, larghezza, (i + 1) * passo});
  }
  return risultato;
}
