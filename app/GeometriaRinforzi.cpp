/*
 * Carries out what the reinforcement dialogs ask of the shared TerraArmata block and keeps the
 * derived data in step: a generation is followed by a realignment of the project counts, a cell
 * edit by a recomputation of the layers. Refusals return before the block is touched.
 */
#include "app/GeometriaRinforzi.h"

#include <cmath>
#include <utility>

#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"

PARAMETRI_GENERAZIONE_RINFORZI ParametriGenerazioneRinforzi;

const char* GeneraRinforziDaParametri(PARAMETRI_GENERAZIONE_RINFORZI& p) {
  if (p.passoIniziale == 0) return "Passo iniziale nullo!!";
  if (p.passoFinale == 0) return "Passo finale nullo!!";
  if (DatiProgetto.lunghezzaRinforzi != 1) p.lunghezzaDefinita = 0;
  TerraArmata.GeneraRinforzi(p.tipologia, p.lunghezzaDefinita, p.passoIniziale, p.passoFinale, p.profonditaIniziale,
                             p.lunghezza, p.Lro, p.risvoltoMassimo, p.fpo, p.fds);
  AllineaConteggi(ProgettoCorrente);
  return nullptr;
}

bool ModificaRinforzo(int indice, int colonna, double valore) {
  if (indice < 0 || indice >= TerraArmata.NumeroRinforzi()) return false;
  // The old layer is kept whole, because its level is the fallback of both checks below.
  const cRinforzo prima = TerraArmata.rinforzi[static_cast<size_t>(indice)];
  cRinforzo r = prima;
  switch (colonna) {
    case COL_RINF_Y: r.y = valore; break;
    case COL_RINF_TIPOLOGIA: r.tipologia = static_cast<int32_t>(valore); break;
    case COL_RINF_L: r.L = valore; break;
    case COL_RINF_LRV: r.Lrv = valore; break;
    case COL_RINF_LRO: r.Lro = valore; break;
    case COL_RINF_FDS:
      if (DatiProgetto.coefficienteFds) return false;
      r.fds = valore;
      break;
    case COL_RINF_FPO:
      if (DatiProgetto.coefficienteFpo) return false;
      r.fpo = valore;
      break;
    default: return false;
  }
  const int base = TerraArmata.iFondazione2;
  if (base >= 0 && base < TerraArmata.NumeroPunti() && r.y < TerraArmata.PuntoBaseMonte().y) r.y = prima.y;
  // With layers at 1.20 and 1.60, typing 1.6005 for the first leaves 0.0005 between them, so its
  // level goes back to 1.20; the call still recomputes and returns true.
  for (int k = 0; k < TerraArmata.NumeroRinforzi(); ++k)
    if (k != indice && std::fabs(TerraArmata.rinforzi[static_cast<size_t>(k)].y - r.y) < DISTANZA_MINIMA_RINFORZI)
      r.y = prima.y;
  TerraArmata.rinforzi[static_cast<size_t>(indice)] = r;
  TerraArmata.CalcolaRinforzi(-1);
  return true;
}

void OrdinaPassi(OPZIONI_RINFORZI& o) {
  if (o.passoMinimo > o.passoMassimo) std::swap(o.passoMinimo, o.passoMassimo);
}
