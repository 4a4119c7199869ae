#pragma once
// The largest generation within the limit: 13 variable conditions after
// `permanenti` permanent ones give 8,192 base combinations (and the one of
// permanents only) under code 0, each holding every permanent condition.
#include <vector>

#include "model/Combinazione.h"
#include "model/GeneraCombinazioni.h"
#include "model/Progetto.h"

namespace combinazioni_molte {

inline constexpr int Variabili = 13;

inline Progetto Crea(int permanenti) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.normativa = 0;  // the combinatorial method
  p.condizioni.assign(static_cast<size_t>(permanenti + Variabili), CondizioneCarico{});
  for (size_t i = static_cast<size_t>(permanenti); i < p.condizioni.size(); ++i) {
    p.condizioni[i].tipo = 2;
    p.condizioni[i].psi0 = 0.7;
  }
  p.dati.numeroCondizioni = static_cast<int>(p.condizioni.size());
  return p;
}

inline OpzioniGenerazione Opzioni() {
  OpzioniGenerazione o;
  o.sismica = 0;
  o.soloPermanenti = 1;
  return o;
}

// The anchor: the same 8,193 item lists (`base`, every permanent condition
// at 1.0, then the variable ones of each subset) allocated and filled with
// nothing else. What the machine asks just to hold them: with hundreds of
// permanent conditions this is tens of megabytes touched for the first time.
inline void Liste(const std::vector<VoceCombinazione>& base, std::vector<std::vector<VoceCombinazione>>& liste) {
  const int permanenti = static_cast<int>(base.size());
  liste.clear();
  liste.reserve((1u << Variabili) + 1);
  liste.emplace_back(base);
  for (long long c = 0; c < (1LL << Variabili); ++c) {
    const long long v = (1LL << Variabili) - c;
    auto& l = liste.emplace_back();
    l.reserve(static_cast<size_t>(permanenti + Variabili));
    l = base;
    for (int i = 0; i < Variabili; ++i)
      if (v & (1LL << (Variabili - 1 - i))) l.push_back({permanenti + i, 0, 1.0});
  }
}

inline std::vector<VoceCombinazione> Permanenti(int permanenti) {
  std::vector<VoceCombinazione> base;
  for (int i = 0; i < permanenti; ++i) base.push_back({i, 0, 1.0});
  return base;
}

}  // namespace combinazioni_molte
