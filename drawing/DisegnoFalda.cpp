#include "drawing/DisegnoFalda.h"

#include "drawing/DisegnoSezione.h"
#include "geometry/Poligono.h"
#include "model/Progetto.h"

VistaContorno CalcolaVistaFalda(double scala) {
  // Only the box of these points matters: their order makes no outline.
  cPoligono punti;
  if (!ProfiloMonte.Vuota())
    for (const PointR& p : LineaTerreno()) punti.AggiungiVertice(p, 0);
  for (int i = 0; i < TerraArmata.contorno.NumeroVertici(); ++i) punti.AggiungiVertice(*TerraArmata.contorno[i], 0);
  for (const PointR& p : ProfiloFalda) punti.AggiungiVertice(p, 0);
  return CalcolaVistaContorno(punti, scala);
}
