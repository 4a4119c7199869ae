/*
 * Finds which loads belong to which condition and deletes the conditions that have none. A load
 * refers to its condition by index, so each deletion must also shift the indices held by the loads
 * and the combinations. The intensity of a distributed load is computed here too.
 */
#include "model/CarichiCondizioni.h"

#include <algorithm>

#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"

std::vector<int> CarichiCondizione(const Progetto& p, int c) {
  std::vector<int> v;
  for (size_t i = 0; i < p.carichi.size(); ++i)
    if (p.carichi[i].condizione == c) v.push_back(static_cast<int>(i));
  return v;
}

int NumeroCarichiCondizione(const Progetto& p, int c) {
  return static_cast<int>(std::count_if(p.carichi.begin(), p.carichi.end(),
                                        [c](const CaricoProfilo& k) { return k.condizione == c; }));
}

int CondizioneUltimoCarico(const Progetto& p) { return p.carichi.empty() ? -1 : p.carichi.back().condizione; }

int CondizioniConCarichi(const Progetto& p, std::vector<int>* indici) {
  if (indici) indici->clear();
  int n = 0;
  // Limits the stored count to the conditions really in the list; a negative count gives an empty
  // loop.
  const int condizioni = std::clamp(p.dati.numeroCondizioni, 0, static_cast<int>(p.condizioni.size()));
  for (int c = 0; c < condizioni; ++c)
    if (NumeroCarichiCondizione(p, c) > 0) {
      ++n;
      if (indici) indici->push_back(c);
    }
  return n;
}

// Loads of `eliminata` itself keep their index, which then names the following condition, so they
// must be gone beforehand.
void RinumeraCondizioniCarichi(Progetto& p, int eliminata) {
  for (CaricoProfilo& k : p.carichi)
    if (k.condizione > eliminata) --k.condizione;
}

int EliminaCondizioniVuote(Progetto& p) {
  AllineaConteggi(p);
  int eliminate = 0;
  // Going down, a deletion shifts only conditions already examined. With five conditions and loads
  // on 4 alone, 3 goes and the loads move to 3, then 2 goes and they move to 2; the result is 2.
  for (int c = p.dati.numeroCondizioni - 1; c >= 2; --c) {
    if (NumeroCarichiCondizione(p, c) > 0) continue;
    EliminaCondizioneDaCombinazioni(c, p.combinazioniCalcolo, p.combinazioniBase);
    RinumeraCondizioniCarichi(p, c);
    EliminaCondizione(p, c);
    ++eliminate;
  }
  p.condizioni.resize(static_cast<size_t>(p.dati.numeroCondizioni));
  AllineaConteggi(p);
  return eliminate;
}

double ValoreCaricoDistribuito(const CaricoProfilo& c, double x, double m) {
  const int mm = Arrotonda(x, SCALA_MILLIMETRI);
  // Needs xi <= xf: with the ends reversed by a millimetre or more, every x falls outside and
  // gives 0.
  if (mm < Arrotonda(c.xi, SCALA_MILLIMETRI) || mm > Arrotonda(c.xf, SCALA_MILLIMETRI)) return 0.0;
  const double lunghezza = c.xf - c.xi;
  // From 10 at xi = 2 to 20 at xf = 6, x = 3 gives 12.5. A load of no length takes qi, avoiding a
  // division by zero.
  const double q = lunghezza == 0.0 ? c.qi : c.qi + (c.qf - c.qi) * (x - c.xi) / lunghezza;
  return q * m;
}
