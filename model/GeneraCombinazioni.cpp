/*
 * Turns a project's load conditions into base combinations, and those into the design combinations
 * of its building code. A base run splits the conditions into lists, bounds the count, refuses a
 * total over the limit, then generates list by list and removes duplicates. A design run copies
 * the base list, appends copies for the vertical sign and the limit-state kinds, then the
 * serviceability ones, and finally drops items with a zero factor. Both work in place on the lists
 * inside Progetto. Items name their condition by index, so reordering the conditions breaks
 * combinations already made.
 */
#include "model/GeneraCombinazioni.h"

#include <algorithm>
#include <utility>

#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/Messaggi.h"

namespace {

// Past this many variable conditions 2^q is over the limit anyway.
constexpr int VARIABILI_MASSIME = 30;
// Combinations made between two reports of progress.
constexpr size_t PASSO_AVANZAMENTO = 256;

bool Permanente(const CondizioneCarico& c) { return c.tipo == 0 || c.tipo == 1; }
bool Variabile(const CondizioneCarico& c) { return c.tipo == 2 || c.tipo == 3; }

// The recorded count may disagree with the array, so it is clamped: with 5 recorded and 3 stored
// the loops stop at 3, and a negative count gives 0.
int NumeroCondizioni(const Progetto& p) {
  return std::clamp(p.dati.numeroCondizioni, 0, static_cast<int>(p.condizioni.size()));
}

const CondizioneCarico& Condizione(const Progetto& p, int i) { return p.condizioni[static_cast<size_t>(i)]; }

RegoleCombinazioni Regole(const Progetto& p) {
  return {p.dati.normativa, p.coeffStatici, p.coeffSismici, p.condizioni};
}

void EliminaUguali(ElencoCombinazioni& v, int soloSLE, Progetto& p) {
  const std::vector<int> uguali = TrovaCombinazioniUguali(v, soloSLE, Regole(p));
  std::vector<bool> via(v.size(), false);
  for (const int i : uguali) via[static_cast<size_t>(i)] = true;
  // The duplicates go in one pass; what is kept keeps its order.
  size_t tenute = 0;
  // With five combinations and positions 1 and 3 flagged, 0, 2 and 4 end up at 0, 1 and 2. The
  // test on tenute avoids moving an element onto itself.
  for (size_t i = 0; i < v.size(); ++i)
    if (!via[i]) {
      if (tenute != i) v[tenute] = std::move(v[i]);
      ++tenute;
    }
  v.resize(tenute);
  AllineaConteggi(p);
}

// The base-condition lists the options make, one per group.
std::vector<std::vector<int>> Gruppi(const Progetto& p, const OpzioniGenerazione& o) {
  const int n = NumeroCondizioni(p);
  std::vector<std::vector<int>> gruppi;
  // The single list is made even when there are no conditions, so the caller always gets a first
  // group.
  if (!o.stessoGruppo || !CondizioniConGruppo(p)) {
    gruppi.emplace_back();
    for (int i = 0; i < n; ++i) gruppi.back().push_back(i);
    return gruppi;
  }
  std::vector<int> sempre, restanti;
  for (int i = 0; i < n; ++i)
    (Condizione(p, i).gruppo == 0 || Permanente(Condizione(p, i)) ? sempre : restanti).push_back(i);
  // Only permanent conditions carry a group: every condition goes with every
  // other, as when no condition has a group.
  if (restanti.empty()) gruppi.push_back(std::move(sempre));
  // Each pass takes the group of the first condition left and leaves the others for the next. With
  // 0 permanent and 1, 2, 3 in groups 1, 2, 1, the lists are {0, 1, 3} and {0, 2}. The front item
  // is always taken, so the loop ends.
  while (!restanti.empty()) {
    std::vector<int> lista = sempre;
    const int gruppo = Condizione(p, restanti.front()).gruppo;
    std::vector<int> altri;
    for (size_t k = 0; k < restanti.size(); ++k)
      (k == 0 || Condizione(p, restanti[k]).gruppo == gruppo ? lista : altri).push_back(restanti[k]);
    restanti = std::move(altri);
    gruppi.push_back(std::move(lista));
  }
  return gruppi;
}

int Variabili(const Progetto& p, const std::vector<int>& lista) {
  return static_cast<int>(std::count_if(lista.begin(), lista.end(), [&](int i) { return Variabile(Condizione(p, i)); }));
}

// The static combinations of q variable conditions by the options' method.
long long Statiche(int q, const OpzioniGenerazione& o) {
  // The cap keeps the shift within 64 bits; 2^30 is already far over the limit, so the refusal is
  // the same. Three variable conditions give 8 combinations by method 0 and 3 by the other.
  return o.metodo == 0 ? 1LL << std::min(q, VARIABILI_MASSIME) : q;
}

// At most the combinations one group makes.
long long ContaGruppo(int q, const OpzioniGenerazione& o) { return (o.sismica ? 2 : 1) * (Statiche(q, o) + 1); }

// Shows the message itself, so callers just return. Exactly LIMITE_COMBINAZIONI still passes.
bool Oltre(long long n) {
  if (n <= LIMITE_COMBINAZIONI) return false;
  Messaggio(MessaggioTroppeCombinazioni(n));
  return true;
}

}  // namespace

std::string MessaggioCombinazioniBase(int n) { return "Generate " + std::to_string(n) + " combinazioni di base"; }

std::string MessaggioCombinazioniCalcolo(int n, int uguali) {
  std::string m = "Generate " + std::to_string(n) + " combinazioni di calcolo.";
  if (uguali > 0) m += "\nSono presenti " + std::to_string(uguali) + " combinazioni uguali.";
  return m;
}

std::string MessaggioTroppeCombinazioni(long long n) {
  // Above 10000000 only "oltre" is printed, which also covers counts that Statiche capped and that
  // are therefore not exact.
  const std::string quante = n > LIMITE_COMBINAZIONI * 1000LL ? "oltre " + std::to_string(LIMITE_COMBINAZIONI * 1000LL)
                                                               : std::to_string(n);
  return "Le combinazioni da generare (" + quante + ") superano il limite di " + std::to_string(LIMITE_COMBINAZIONI) +
         ": nessuna combinazione generata.";
}

int CondizioniConGruppo(const Progetto& p) {
  const int n = NumeroCondizioni(p);
  for (int i = 0; i < n; ++i)
    if (Condizione(p, i).gruppo > 0) return 1;
  return 0;
}

int HaCondizioniVariabili(const Progetto& p, const std::vector<int>& condizioni) {
  return Variabili(p, condizioni) > 0 ? 1 : 0;
}

int GeneraCombinazioniBase(Progetto& p, OpzioniGenerazione& o, const Avanzamento& avanzamento) {
  // The forced method is written back into the caller's options.
  if (p.dati.normativa != NORMATIVA_DM88_TA) o.metodo = 1;
  const std::vector<std::vector<int>> gruppi = Gruppi(p, o);
  long long totale = 0;
  // An upper bound: with 3 variable conditions, method 0 and a seismic combination it gives 2 * (8
  // + 1) = 18, while at most 8 + 1 + 1 = 10 are made. Checking the sum first means a refusal
  // leaves the list untouched.
  for (const std::vector<int>& g : gruppi) totale += ContaGruppo(Variabili(p, g), o);
  if (Oltre(totale)) return 0;
  // What the groups will make, for the progress: the room asked above is more.
  long long attese = 0;
  for (size_t k = 0; k < gruppi.size(); ++k) {
    const int q = Variabili(p, gruppi[k]);
    attese += Statiche(q, o) + (o.sismica ? 1 : 0) +
              (k == 0 && (o.soloPermanenti || q == 0) ? 1 : 0);
  }
  p.combinazioniBase.reserve(static_cast<size_t>(totale));
  for (size_t k = 0; k < gruppi.size(); ++k) GeneraCombinazioniGruppo(p, o, gruppi[k], k == 0, avanzamento, attese);
  // Method 0 makes the permanent-only combination once per group, so several groups repeat it. The
  // count returned is the one after this removal.
  EliminaUguali(p.combinazioniBase, 0, p);
  return static_cast<int>(p.combinazioniBase.size());
}

int RigeneraCombinazioniBase(Progetto& p, OpzioniGenerazione& o, const Avanzamento& avanzamento) {
  // Both lists are set aside because generation appends to an empty one, and they must come back
  // together if nothing is made: the design combinations belong to the old base ones.
  ElencoCombinazioni base = std::exchange(p.combinazioniBase, {});
  ElencoCombinazioni calcolo = std::exchange(p.combinazioniCalcolo, {});
  AllineaConteggi(p);
  const int n = GeneraCombinazioniBase(p, o, avanzamento);
  if (p.combinazioniBase.empty()) {
    p.combinazioniBase = std::move(base);
    p.combinazioniCalcolo = std::move(calcolo);
  }
  AllineaConteggi(p);
  return n;
}

int GeneraCombinazioniGruppo(Progetto& p, OpzioniGenerazione& o, const std::vector<int>& condizioni,
                             int primoGruppo, const Avanzamento& avanzamento, long long totale) {
  if (p.dati.normativa != NORMATIVA_DM88_TA) o.metodo = 1;
  std::vector<int> permanenti, variabili;
  for (const int i : condizioni) {
    if (Permanente(Condizione(p, i))) permanenti.push_back(i);
    if (Variabile(Condizione(p, i))) variabili.push_back(i);
  }
  const int q = static_cast<int>(variabili.size());
  ElencoCombinazioni& base = p.combinazioniBase;
  // The guard counts what the list already holds, since this function can also be called on its
  // own. It also keeps the shift below in range: 13 variable conditions without a seismic
  // combination give 8193 and pass, 14 give 16385 and do not.
  if (Oltre(static_cast<long long>(base.size()) + ContaGruppo(q, o))) return static_cast<int>(base.size());
  // Every combination starts with the permanent conditions at 1.0, with room for the variable ones.
  cCOMBINAZIONE soloPermanenti;
  for (const int i : permanenti) soloPermanenti.AggiungiCondizione(i, 1.0);
  // The reference returned holds only until the next append, which may move the list. An empty
  // callback tests false and is skipped.
  auto nuova = [&]() -> cCOMBINAZIONE& {
    cCOMBINAZIONE& c = base.emplace_back();
    c.voci.reserve(permanenti.size() + variabili.size());
    c.voci = soloPermanenti.voci;
    if (avanzamento && base.size() % PASSO_AVANZAMENTO == 0) avanzamento(static_cast<long long>(base.size()), totale);
    return c;
  };
  // By method 1 a list without variable conditions makes nothing in the loop below, so its
  // permanent loads get their combination here.
  if (primoGruppo && (o.soloPermanenti || q == 0)) nuova();
  if (o.metodo == 0) {
    const long long tutte = 1LL << q;
    for (long long c = 0; c < tutte; ++c) {
      // The bits of v choose the variable conditions, the first one taking the highest bit. For q
      // = 2, v runs 4, 3, 2, 1: none, both, the first, the second. At v = 4 the set bit lies above
      // those tested, which leaves the permanent conditions alone.
      const long long v = tutte - c;
      cCOMBINAZIONE& comb = nuova();
      for (int i = 0; i < q; ++i)
        if (v & (1LL << (q - 1 - i))) comb.AggiungiCondizione(variabili[static_cast<size_t>(i)], o.fattoreStatico);
    }
  } else {
    for (int c = 0; c < q; ++c) {
      cCOMBINAZIONE& comb = nuova();
      // Stored as a condition index, not a position in the list; ImpostaFattoriEsercizio later
      // compares it with the items' conditions.
      comb.principale = variabili[static_cast<size_t>(c)];
      for (int j = 0; j < q; ++j) {
        const int i = variabili[static_cast<size_t>(j)];
        comb.AggiungiCondizione(i, j == c ? 1.0 : Condizione(p, i).psi0);
      }
    }
  }
  if (o.sismica) {
    cCOMBINAZIONE c;
    for (const int i : condizioni) c.AggiungiCondizione(i, 1.0);
    ImpostaSismica(c, p, o);
    base.push_back(std::move(c));
  }
  AllineaConteggi(p);
  return static_cast<int>(p.combinazioniBase.size());
}

// Permanent items keep their factor. Variable ones take psi2 from NORMATIVA_NTC08_A1 on, or
// fattoreSismico under NORMATIVA_DM88_TA with method 0; otherwise they keep the factor they came
// with.
void ImpostaSismica(cCOMBINAZIONE& c, const Progetto& p, const OpzioniGenerazione& o) {
  c.sismica = 1;
  c.principale = -1;
  c.segnoVerticale = 1.0;
  const int normativa = p.dati.normativa;
  for (VoceCombinazione& v : c.voci) {
    if (v.condizione < 0 || v.condizione >= static_cast<int>(p.condizioni.size())) continue;
    const CondizioneCarico& k = Condizione(p, v.condizione);
    if (!Variabile(k)) continue;
    if (normativa >= NORMATIVA_NTC08_A1)
      v.coefficiente = k.psi2;
    else if (normativa == NORMATIVA_DM88_TA && o.metodo == 0)
      v.coefficiente = o.fattoreSismico;
  }
}

void ImpostaFavorevolePesoProprio(cCOMBINAZIONE& c) {
  // The item is found by condition index 0, not by type, so moving another condition to the front
  // would move the flag to it.
  for (VoceCombinazione& v : c.voci)
    if (v.condizione == 0) v.favorevole = 1;
}

void ScambiaCombinazioni(cCOMBINAZIONE& a, cCOMBINAZIONE& b) { std::swap(a, b); }

int GeneraCombinazioniCalcolo(Progetto& p, const OpzioniGenerazione& o) {
  const int normativa = p.dati.normativa;
  ElencoCombinazioni& calcolo = p.combinazioniCalcolo;
  const ElencoCombinazioni& base = p.combinazioniBase;
  const long long nBase = static_cast<long long>(base.size());
  const long long sismiche = std::count_if(base.begin(), base.end(), [](const cCOMBINAZIONE& c) { return c.sismica; });
  long long stima = nBase;
  if (normativa >= NORMATIVA_NTC08_A1) {
    const long long N = nBase + (o.sismica ? sismiche : 0);
    // Under NORMATIVA_NTC08_A1 with every option on, 4 base combinations of which 1 seismic give N
    // = 5 and 5 * 4 = 20; serviceability then adds 3 * 3 + 2 * 1 = 11, for 31. The seismic part is
    // counted even when sleSismica is off.
    stima = N * (1 + (normativa == NORMATIVA_NTC08_A1 && o.a2m2) + (o.equ != 0) + (o.stab != 0));
  }
  if (normativa != NORMATIVA_DM88_TA && o.sle) stima += 3 * (nBase - sismiche) + 2 * sismiche;
  // Emptied before the limit check, so a refusal leaves no design combinations from an earlier
  // run.
  Tronca(p, calcolo, 0);
  if (Oltre(stima)) return 0;
  Sostituisci(p, calcolo, base);
  if (normativa == NORMATIVA_DM88_TA) {
    for (cCOMBINAZIONE& c : calcolo) c.tipo = 0;
    return static_cast<int>(p.combinazioniCalcolo.size());
  }
  if (normativa >= NORMATIVA_NTC08_A1 && o.sismica) {
    // The size is fixed before the loop so that the appended negative copies are not visited. The
    // copy is taken by value because appending may move the list.
    const size_t n = calcolo.size();
    for (size_t i = 0; i < n; ++i)
      if (calcolo[i].sismica) {
        calcolo[i].segnoVerticale = 1.0;
        cCOMBINAZIONE negativa = calcolo[i];
        negativa.segnoVerticale = -1.0;
        Aggiungi(p, calcolo, std::move(negativa));
      }
  }
  // Taken after the sign copies and before the kinds: each kind then duplicates both signs, but
  // not the kinds appended before it.
  const size_t N = calcolo.size();
  if (normativa == NORMATIVA_DM88_SL) {
    for (cCOMBINAZIONE& c : calcolo) c.tipo = 7;
  } else {
    for (cCOMBINAZIONE& c : calcolo) c.tipo = normativa == NORMATIVA_NTC08_A1 ? 2 : 1;
    auto copie = [&](int tipo, bool favorevole) {
      for (size_t i = 0; i < N; ++i) {
        cCOMBINAZIONE copia = calcolo[i];
        copia.tipo = tipo;
        if (favorevole) ImpostaFavorevolePesoProprio(copia);
        Aggiungi(p, calcolo, std::move(copia));
      }
    };
    if (normativa == NORMATIVA_NTC08_A1 && o.a2m2) copie(3, false);
    if (o.equ) copie(COMBINAZIONE_EQU, true);
    if (o.stab) copie(COMBINAZIONE_STAB, false);
  }
  // Seismic serviceability needs both options, as either one at 0 makes the product 0.
  if (o.sle) GeneraCombinazioniEsercizio(p, static_cast<int>(calcolo.size()), o.sleSismica * o.sismica);
  ApplicaCoefficientiParziali(p);
  SpostaEsercizioInFondo(p);
  return static_cast<int>(p.combinazioniCalcolo.size());
}

int GeneraCombinazioniEsercizio(Progetto& p, int primo, int sleSismica) {
  std::vector<int> sismiche;
  GeneraCombinazioniEsercizioBase(p, primo, sismiche);
  ElencoCombinazioni& calcolo = p.combinazioniCalcolo;
  if (sleSismica) {
    const int m = p.dati.normativa <= NORMATIVA_DM88_SL ? 1 : 2;
    // These are positions in the base list used on the design list. They match because the design
    // list starts with the base combinations in their order and later steps append; inserting or
    // removing anything ahead would pick the wrong ones.
    for (const int k : sismiche) {
      if (k < 0 || k >= static_cast<int>(calcolo.size())) continue;
      cCOMBINAZIONE c = calcolo[static_cast<size_t>(k)];
      c.sismica = 1;
      c.principale = -1;
      c.tipo = 4;
      // Up to NORMATIVA_DM88_SL one copy is made with no vertical component; later codes get two,
      // with signs 1.0 and -1.0.
      c.segnoVerticale = m == 1 ? 0.0 : 1.0;
      Aggiungi(p, calcolo, c);
      if (m == 2) {
        c.segnoVerticale = -1.0;
        Aggiungi(p, calcolo, c);
      }
    }
  }
  return static_cast<int>(p.combinazioniCalcolo.size());
}

int GeneraCombinazioniEsercizioBase(Progetto& p, int primo, std::vector<int>& sismiche) {
  ElencoCombinazioni& calcolo = p.combinazioniCalcolo;
  // Cutting back to primo first lets a repeated call replace the serviceability combinations
  // instead of adding to them.
  Tronca(p, calcolo, static_cast<size_t>(std::max(primo, 0)));
  sismiche.clear();
  for (size_t k = 0; k < p.combinazioniBase.size(); ++k) {
    const cCOMBINAZIONE& b = p.combinazioniBase[k];
    if (b.sismica) {
      sismiche.push_back(static_cast<int>(k));
      continue;
    }
    for (const int tipo : {6, 5, 4}) {
      cCOMBINAZIONE c = b;
      c.tipo = tipo;
      ImpostaFattoriEsercizio(c, p.condizioni);
      Aggiungi(p, calcolo, std::move(c));
    }
  }
  // Kind 4 gives psi2 to every variable condition whichever is the principal one, so base
  // combinations differing only in that come out alike. Seismic ones are appended after this
  // check.
  EliminaUguali(calcolo, 1, p);
  return static_cast<int>(p.combinazioniCalcolo.size());
}

void ImpostaFattoriEsercizio(cCOMBINAZIONE& c, const std::vector<CondizioneCarico>& condizioni) {
  for (VoceCombinazione& v : c.voci) {
    if (v.condizione < 0 || v.condizione >= static_cast<int>(condizioni.size())) continue;
    const CondizioneCarico& k = condizioni[static_cast<size_t>(v.condizione)];
    if (!Variabile(k)) continue;
    const bool principale = v.condizione == c.principale;
    switch (c.tipo) {
      case 4:
        v.coefficiente = k.psi2;
        break;
      case 5:
        v.coefficiente = principale ? k.psi1 : k.psi2;
        break;
      case 6:
        v.coefficiente = principale ? 1.0 : k.psi0;
        break;
      default:
        break;
    }
  }
}

void ApplicaCoefficientiParziali(Progetto& p) {
  for (auto c = p.combinazioniCalcolo.rbegin(); c != p.combinazioniCalcolo.rend(); ++c) {
    const FattoriParziali f = CoefficientiParziali(*c, p.coeffStatici, p.coeffSismici);
    // Backwards, so that removing an item does not shift those still to be checked. The product
    // serves the test alone; the stored factor stays without the partial one.
    for (int i = c->NumeroCondizioni() - 1; i >= 0; --i) {
      const VoceCombinazione& v = c->voci[static_cast<size_t>(i)];
      // An item whose condition is out of range counts with 1.0, so it goes only if its own factor
      // is 0.
      const double g = v.condizione >= 0 && v.condizione < static_cast<int>(p.condizioni.size())
                           ? CoefficienteParziale(Condizione(p, v.condizione), v.favorevole, f)
                           : 1.0;
      if (v.coefficiente * g == 0.0) c->RimuoviCondizione(i);
    }
  }
}

// Swapping with the last element also reorders the serviceability combinations among themselves,
// so positions noted before this call no longer hold.
void SpostaEsercizioInFondo(Progetto& p) {
  ElencoCombinazioni& v = p.combinazioniCalcolo;
  for (size_t i = 0; i < v.size(); ++i)
    if (CombinazioneEsercizio(v[i])) ScambiaCombinazioni(v[i], v.back());
}
