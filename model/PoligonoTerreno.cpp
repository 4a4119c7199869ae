#include "model/PoligonoTerreno.h"

#include <cmath>

#include "geometry/Segmento.h"
#include "model/Progetto.h"

namespace {

constexpr double GRADI = 0.017453292519943295;

void Aggiungi(cPoligono& p, const PointR& v) {
  if (!p.Vuoto() && PuntiCoincidenti(p.UltimoVertice(), v)) return;
  p.AggiungiVertice(v, 1);
}

}  // namespace

cPoligono PoligonoTerrenoAnalisi(const Progetto& p) {
  cPoligono poligono;
  const LPointR& profilo = p.profiloMonte;
  const int n = profilo.Numero();
  if (n == 0) return poligono;

  const PointR ultimo = *profilo[n - 1];
  const PointR penultimo = n > 1 ? *profilo[n - 2] : PointR();
  const PointR d = (ultimo - penultimo).Versore();
  Aggiungi(poligono, ultimo + d * DISTANZA_TERRENO_LONTANO);
  for (int i = n - 1; i >= 0; --i) Aggiungi(poligono, *profilo[i]);

  const cTerraArmata& blocco = p.terraArmata;
  const PointR piede = blocco.puntoRiferimento;
  const double i = p.dati.inclinazioneValle * GRADI;
  if (!blocco.contorno.Vuoto()) {
    cPoligono copia = blocco.contorno;
    const cSegmento s(piede, DISTANZA_TERRENO_LONTANO, i);
    std::vector<PointR> incroci;
    if (copia.IntersezioniSegmento(s.A, s.B, &incroci) > 0) {
      PointR primo = incroci.front();
      for (const PointR& q : incroci)
        if (q.x < primo.x) primo = q;
      copia.InserisciPuntoSuLato(primo);
      for (int k = 0; k < copia.NumeroVertici(); ++k) {
        Aggiungi(poligono, *copia[k]);
        if (PuntiCoincidenti(*copia[k], primo)) break;
      }
    }
  }
  const PointR lontano = piede - PointR(std::cos(i), std::sin(i)) * DISTANZA_TERRENO_LONTANO;
  Aggiungi(poligono, lontano);
  const PointR sotto = lontano - PointR(0.0, DISTANZA_TERRENO_LONTANO);
  Aggiungi(poligono, sotto);
  Aggiungi(poligono, {poligono.PrimoVertice().x, sotto.y});
  return poligono;
}
