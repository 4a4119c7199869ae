#include "model/CombinazioneElenco.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "model/Carichi.h"
#include "model/OpzioniNormativa.h"

namespace {

// Factor × partial factor of an item.
double Effetto(const VoceCombinazione& v, const RegoleCombinazioni& r, const FattoriParziali& f) {
  const bool nota = v.condizione >= 0 && static_cast<size_t>(v.condizione) < r.condizioni.size();
  // An unknown condition has no type: its partial factor is 1.0, as for any type outside the four.
  const double g = nota ? CoefficienteParziale(r.condizioni[static_cast<size_t>(v.condizione)], v.favorevole, f) : 1.0;
  return v.coefficiente * g;
}

// (condition, factor × partial factor) per item, in item order.
std::vector<std::pair<int32_t, double>> Effetti(const cCOMBINAZIONE& c, const RegoleCombinazioni& r) {
  const FattoriParziali f = CoefficientiParziali(c, r.statici, r.sismici);
  std::vector<std::pair<int32_t, double>> e;
  e.reserve(c.voci.size());
  for (const auto& v : c.voci) e.emplace_back(v.condizione, Effetto(v, r, f));
  return e;
}

void Mescola(uint64_t& h, uint64_t x) { h = (h ^ x) * 0x100000001b3ULL; }

// The partial factor of every condition, unfavourable and favourable, under
// one set of partial factors: worked out again only when the set changes.
struct FattoriCondizioni {
  FattoriParziali f{};
  std::vector<double> g;  // 2 per condition: unfavourable, favourable
  bool pronti = false;

  void Per(const FattoriParziali& nuovi, const RegoleCombinazioni& r) {
    if (pronti && nuovi == f) return;
    f = nuovi;
    pronti = true;
    g.resize(2 * r.condizioni.size());
    for (size_t i = 0; i < r.condizioni.size(); ++i)
      for (const int fav : {0, 1}) g[2 * i + static_cast<size_t>(fav)] = CoefficienteParziale(r.condizioni[i], fav, f);
  }
};

// A hash of what the equality compares exactly (the items' effects as
// Effetto gives them): equal combinations hash alike, +0 and -0 included.
uint64_t Impronta(const cCOMBINAZIONE& c, const RegoleCombinazioni& r, FattoriCondizioni& fattori) {
  uint64_t h = 0xcbf29ce484222325ULL;
  Mescola(h, static_cast<uint32_t>(c.tipo));
  Mescola(h, c.sismica != 0);
  Mescola(h, c.voci.size());
  fattori.Per(CoefficientiParziali(c, r.statici, r.sismici), r);
  for (const auto& v : c.voci) {
    const bool nota = v.condizione >= 0 && static_cast<size_t>(v.condizione) < r.condizioni.size();
    const double g = nota ? fattori.g[2 * static_cast<size_t>(v.condizione) + (v.favorevole != 0)] : 1.0;
    const double effetto = v.coefficiente * g;
    Mescola(h, static_cast<uint32_t>(v.condizione));
    Mescola(h, std::bit_cast<uint64_t>(effetto == 0.0 ? 0.0 : effetto));
  }
  return h;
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
  // Combinations are compared only within a group of equal hashes of what the
  // equality compares exactly (kind, seismic or not, items and effects; the
  // vertical sign, whose rule is no equivalence, stays with the full
  // comparison). The walk and the marks are those of the pairwise search:
  // from the last combination down, each unmarked one takes the unmarked
  // earlier ones equal to it.
  const size_t n = v.size();
  std::vector<std::pair<uint64_t, int>> chiavi;
  chiavi.reserve(n);
  FattoriCondizioni fattori;
  for (size_t i = 0; i < n; ++i)
    if (!soloSLE || CombinazioneEsercizio(v[i])) chiavi.emplace_back(Impronta(v[i], regole, fattori), static_cast<int>(i));
  std::sort(chiavi.begin(), chiavi.end());
  std::vector<size_t> posto(n, 0);
  for (size_t k = 0; k < chiavi.size(); ++k) posto[static_cast<size_t>(chiavi[k].second)] = k;

  std::vector<int> doppie;
  std::vector<bool> segnata(n, false);
  for (int i = static_cast<int>(n) - 1; i >= 1; --i) {
    if (segnata[static_cast<size_t>(i)]) continue;
    segnata[static_cast<size_t>(i)] = true;
    if (soloSLE && !CombinazioneEsercizio(v[static_cast<size_t>(i)])) continue;
    const size_t k = posto[static_cast<size_t>(i)];
    for (size_t m = k; m-- > 0 && chiavi[m].first == chiavi[k].first;) {
      const int j = chiavi[m].second;
      if (segnata[static_cast<size_t>(j)]) continue;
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
