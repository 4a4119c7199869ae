#include "model/SuperficiCritiche.h"

#include <vector>

#include "model/Progetto.h"

namespace {

// Starting bounds of the searches.
constexpr double LIMITE_FS = 1e10;
constexpr double LIMITE_FS_COMPOSTE = 1000.0;

const std::vector<cSuperficieScorrimento>& Superfici(const Progetto& p, int globali) {
  return globali ? p.risultati.globali : p.risultati.composte;
}

// The value of a per-slot array for the combination, or null.
const double* Valore(const cSuperficieScorrimento& s, const std::vector<double>& v, int combinazione) {
  const int slot = s.IndiceCombinazione(combinazione);
  return slot >= 0 && slot < static_cast<int>(v.size()) ? &v[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace

int SuperficieFsMinimo(const Progetto& p, int globali, int combinazione) {
  if (combinazione == -1) return 0;
  const std::vector<cSuperficieScorrimento>& v = Superfici(p, globali);
  int migliore = -1;
  double limite = LIMITE_FS;
  for (size_t i = 0; i < v.size(); ++i) {
    const double* fs = Valore(v[i], v[i].fs, combinazione);
    if (fs && *fs < limite) {
      limite = *fs;
      migliore = static_cast<int>(i);
    }
  }
  return migliore;
}

int SuperficieSforzoMassimo(const Progetto& p, int globali, int combinazione) {
  if (combinazione == -1) return 0;
  const std::vector<cSuperficieScorrimento>& v = Superfici(p, globali);
  int migliore = -1;
  double limite = -LIMITE_FS;
  for (size_t i = 0; i < v.size(); ++i) {
    const double* forza = Valore(v[i], v[i].rrinfReq, combinazione);
    if (forza && *forza > limite) {
      limite = *forza;
      migliore = static_cast<int>(i);
    }
  }
  return migliore;
}

int SuperficieCompostaCritica(const Progetto& p, int* combinazione) {
  int migliore = -1;
  double limite = LIMITE_FS_COMPOSTE;
  const int normativa = p.dati.normativa;
  for (size_t c = 0; c < p.combinazioniCalcolo.size(); ++c) {
    const cCOMBINAZIONE& k = p.combinazioniCalcolo[c];
    if (normativa >= NORMATIVA_NTC08_A1 && (CombinazioneEsercizio(k) || CombinazionePerRibaltamento(k, normativa) ||
                                            CombinazionePerStabilita(k, normativa)))
      continue;
    for (size_t i = 0; i < p.risultati.composte.size(); ++i) {
      const cSuperficieScorrimento& s = p.risultati.composte[i];
      const double* fs = Valore(s, s.fs, static_cast<int>(c));
      if (fs && *fs < limite) {
        limite = *fs;
        migliore = static_cast<int>(i);
        if (combinazione) *combinazione = static_cast<int>(c);
      }
    }
  }
  return migliore;
}
