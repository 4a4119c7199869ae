#include "model/CombinazioneElenco.h"

#include <algorithm>

#include "model/Carichi.h"
#include "model/OpzioniNormativa.h"

namespace {

// (condition, factor × partial factor) per item, in item order.
std::vector<std::pair<int32_t, double>> Effetti(const cCOMBINAZIONE& c, const RegoleCombinazioni& r) {
  const FattoriParziali f = CoefficientiParziali(c, r.statici, r.sismici);
  std::vector<std::pair<int32_t, double>> e;
  e.reserve(c.voci.size());
  for (const auto& v : c.voci) {
    const bool nota = v.condizione >= 0 && static_cast<size_t>(v.condizione) < r.condizioni.size();
    // An unknown condition has no type: its partial factor is 1.0, as for any type outside the four.
    const double g = nota ? CoefficienteParziale(r.condizioni[static_cast<size_t>(v.condizione)], v.favorevole, f) : 1.0;
    e.emplace_back(v.condizione, v.coefficiente * g);
  }
  return e;
}

bool Dentro(int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; }

}  // namespace

int EliminaCombinazione(int indice, ElencoCombinazioni& v) {
  if (v.empty()) return 0;
  const int n = static_cast<int>(v.size());
  if (!Dentro(indice, v.size())) return std::clamp(indice, 0, n - 1);
  v.erase(v.begin() + indice);
  if (v.empty()) v.shrink_to_fit();
  return indice < n - 1 ? indice : indice - 1;
}

void RidimensionaCombinazioni(ElencoCombinazioni& v, int nuovo) {
  if (nuovo <= 0) {
    v.clear();
    v.shrink_to_fit();
    return;
  }
  cCOMBINAZIONE vuota;
  vuota.segnoVerticale = 0.0;
  v.resize(static_cast<size_t>(nuovo), vuota);
}

int CombinazioniUguali(std::span<const cCOMBINAZIONE> v, int a, int b, const RegoleCombinazioni& regole) {
  if (!Dentro(a, v.size()) || !Dentro(b, v.size())) return 0;
  const cCOMBINAZIONE& ca = v[static_cast<size_t>(a)];
  const cCOMBINAZIONE& cb = v[static_cast<size_t>(b)];
  if (ca.tipo != cb.tipo) return 0;
  if ((ca.sismica != 0) != (cb.sismica != 0)) return 0;
  if (ca.sismica && regole.normativa >= 2 && ca.segnoVerticale + cb.segnoVerticale == 0.0) return 0;
  if (ca.NumeroCondizioni() != cb.NumeroCondizioni()) return 0;
  return Effetti(ca, regole) == Effetti(cb, regole) ? 1 : 0;
}

std::vector<int> TrovaCombinazioniUguali(std::span<const cCOMBINAZIONE> v, int soloSLE,
                                         const RegoleCombinazioni& regole) {
  std::vector<int> doppie;
  std::vector<bool> segnata(v.size(), false);
  for (int i = static_cast<int>(v.size()) - 1; i >= 1; --i) {
    if (segnata[static_cast<size_t>(i)]) continue;
    segnata[static_cast<size_t>(i)] = true;
    if (soloSLE && !CombinazioneEsercizio(v[static_cast<size_t>(i)])) continue;
    for (int j = i - 1; j >= 0; --j) {
      if (segnata[static_cast<size_t>(j)]) continue;
      if (soloSLE && !CombinazioneEsercizio(v[static_cast<size_t>(j)])) continue;
      if (CombinazioniUguali(v, i, j, regole)) {
        doppie.push_back(j);
        segnata[static_cast<size_t>(j)] = true;
      }
    }
  }
  return doppie;
}

void EliminaCondizioneDaCombinazioni(int condizione, ElencoCombinazioni& calcolo, ElencoCombinazioni& base) {
  for (ElencoCombinazioni* elenco : {&calcolo, &base}) {
    for (cCOMBINAZIONE& c : *elenco) {
      std::erase_if(c.voci, [condizione](const VoceCombinazione& v) { return v.condizione == condizione; });
      for (auto& v : c.voci)
        if (v.condizione > condizione) --v.condizione;
      if (c.principale == condizione)
        c.principale = -1;
      else if (c.principale > condizione)
        --c.principale;
    }
  }
}

int CombinazioneSuccessiva(int indice, int direzione, std::span<const cCOMBINAZIONE> calcolo) {
  const int n = static_cast<int>(calcolo.size());
  if (n == 0) return -1;
  const int passo = direzione == 1 ? 1 : -1;
  // At most n steps, so a start outside the array cannot loop for ever.
  int j = indice;
  for (int k = 0; k < n; ++k) {
    j = ((j + passo) % n + n) % n;
    if (j == indice) return -1;
    const int tipo = calcolo[static_cast<size_t>(j)].tipo;
    if (tipo != COMBINAZIONE_EQU && tipo != COMBINAZIONE_STAB) return j;
  }
  return -1;
}

int TrovaCombinazione(int tipo, int sle, int sismica, std::span<const cCOMBINAZIONE> calcolo) {
  for (size_t i = 0; i < calcolo.size(); ++i) {
    const cCOMBINAZIONE& c = calcolo[i];
    const bool sismicaOk = sismica == -1 || c.sismica == sismica;
    const bool tipoOk = (sle && CombinazioneEsercizio(c)) || c.tipo == tipo;
    if (tipoOk && sismicaOk) return static_cast<int>(i);
  }
  return -1;
}
