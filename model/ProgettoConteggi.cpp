/*
 * Keeps the project's counts equal to the sizes of its arrays. The counts are worked out on a copy
 * of the record, which leaves the project untouched until a caller stores it back. The condition
 * routines align first, so that their range checks use true sizes, then edit the array and align
 * again.
 */
#include "model/ProgettoConteggi.h"

#include <algorithm>

namespace {

int32_t Conto(size_t n) { return static_cast<int32_t>(n); }

}  // namespace

DATI_PROGETTO DatiAllineati(const Progetto& p) {
  DATI_PROGETTO d = p.dati;
  d.numeroTipologie = Conto(p.tipologie.size());
  d.numeroRinforzi = p.terraArmata.NumeroRinforzi();
  d.numeroTerreni = Conto(p.terreni.size());
  d.numeroStrati = Conto(p.strati.size());
  d.numeroCarichi = Conto(p.carichi.size());
  // The array also holds spare records, so its size only caps the count: with 5 records, 7 becomes
  // 5 and 3 stays 3.
  d.numeroCondizioni = std::clamp(d.numeroCondizioni, 0, Conto(p.condizioni.size()));
  d.numeroCombinazioniBase = Conto(p.combinazioniBase.size());
  d.numeroCombinazioni = Conto(p.combinazioniCalcolo.size());
  d.numeroErrori = Conto(p.risultati.errori.size());
  return d;
}

void AllineaConteggi(Progetto& p) {
  p.dati = DatiAllineati(p);
  p.capacitaCondizioni = Conto(p.condizioni.size());
}

void ImpostaNumeroCondizioni(Progetto& p, int n) {
  p.dati.numeroCondizioni = n;
  AllineaConteggi(p);
}

void AggiungiCondizione(Progetto& p, const CondizioneCarico& c) {
  InserisciCondizione(p, p.dati.numeroCondizioni, c);
}

bool InserisciCondizione(Progetto& p, int posizione, const CondizioneCarico& c) {
  AllineaConteggi(p);
  if (posizione < 0 || posizione > p.dati.numeroCondizioni) return false;
  if (p.dati.numeroCondizioni == p.capacitaCondizioni) AmpliaCondizioni(p);
  p.condizioni.insert(p.condizioni.begin() + posizione, c);
  // With 2 counted of 5, the insertion makes 6 records and this leaves 3 counted of 5. The growth
  // above ensures that the last one is spare.
  p.condizioni.pop_back();  // a spare one: the room stays
  ++p.dati.numeroCondizioni;
  AllineaConteggi(p);
  return true;
}

bool EliminaCondizione(Progetto& p, int posizione) {
  AllineaConteggi(p);
  if (posizione < 0 || posizione >= p.dati.numeroCondizioni) return false;
  p.condizioni.erase(p.condizioni.begin() + posizione);
  p.condizioni.push_back(CondizioneCarico{});  // the room stays
  --p.dati.numeroCondizioni;
  AllineaConteggi(p);
  return true;
}
