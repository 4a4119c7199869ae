/*
 * Edits combinations at two levels: some functions change or describe a single combination passed
 * in, the others resize, prune or compare the arrays of a project through the operations of
 * CombinazioneElenco. Those that change an array call AllineaConteggi last, so that the project's
 * counts follow the sizes. Finding equal design combinations and deleting them are separate steps:
 * the index list from the first can go to the second as long as the array has not changed in
 * between.
 */
#include "model/CombinazioniModifica.h"

#include <algorithm>
#include <functional>

#include "model/CarichiModifica.h"
#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoRelazione.h"

std::string TestoCondizioneConGruppo(const CondizioneCarico& c) {
  std::string testo = TestoCondizione(c);
  if (c.gruppo != 0) testo += " [ig " + std::to_string(c.gruppo) + "]";
  return testo;
}

std::string TestoVoceCombinazione(const cCOMBINAZIONE& c, int i, const std::vector<CondizioneCarico>& condizioni) {
  if (i < 0 || i >= c.NumeroCondizioni()) return {};
  const int k = c.voci[static_cast<size_t>(i)].condizione;
  if (k < 0 || k >= static_cast<int>(condizioni.size())) return {};
  std::string testo = TestoCondizione(condizioni[static_cast<size_t>(k)]);
  // principale holds a condition index, not a position among the items, so it is compared with k
  // and not with i.
  if (k == c.principale) testo += " [D]";
  return testo;
}

std::string CasoCombinazione(int tipo) {
  static const char* const casi[] = {"TAMM", "A1-M1", "A1-M1", "A2-M2", "SLEQ", "SLEF", "SLER", "SLU96", "EQU", "STAB"};
  if (tipo < 0 || tipo >= static_cast<int>(std::size(casi))) return {};
  return casi[tipo];
}

std::string SismaOrizzontale(const cCOMBINAZIONE& c) { return c.sismica ? "Presente" : "Assente"; }

std::string SismaVerticale(const cCOMBINAZIONE& c, int normativa) {
  if (!c.sismica || normativa < 2 || normativa > 4) return "--";
  // A sign of exactly 0 reads as positive.
  return c.segnoVerticale >= 0 ? "Verticale positivo" : "Verticale negativo";
}

bool AggiungiCondizioneCombinazione(cCOMBINAZIONE& c, int condizione, const std::vector<CondizioneCarico>& condizioni) {
  if (condizione < 0 || condizione >= static_cast<int>(condizioni.size())) return false;
  for (const VoceCombinazione& v : c.voci)
    if (v.condizione == condizione) return false;
  const CondizioneCarico& k = condizioni[static_cast<size_t>(condizione)];
  // The factor is stored by value: a later change of the condition's psi0 does not reach this
  // item.
  c.AggiungiCondizione(condizione, CondizioneVariabile(k) ? k.psi0 : 1.0);
  return true;
}

bool ImpostaSismaCombinazione(cCOMBINAZIONE& c, bool sismica) {
  const bool cambiato = (c.sismica != 0) != sismica;
  c.sismica = sismica ? 1 : 0;
  // Written even when the flag stays the same: an already seismic combination with sign -1 goes
  // back to +1 while the result is false.
  c.segnoVerticale = sismica ? 1.0 : 0.0;
  return cambiato;
}

int IndiceCircolare(int i, int passo, int n) {
  if (n <= 0) return 0;
  // A remainder takes the sign of the dividend, hence the added n: from 0 with step -1 and n = 5,
  // -1 becomes 4.
  return ((i + passo) % n + n) % n;
}

void SvuotaSelezioniCombinazioni() {
  OpzioniRelazione.SelCombinazioni.Svuota();
  OpzioniRelazione.SelCerchiEsterni.Svuota();
  OpzioniRelazione.SelCerchiComposti.Svuota();
}

int NuovaCombinazioneBase(Progetto& p) {
  RidimensionaCombinazioni(p.combinazioniBase, static_cast<int>(p.combinazioniBase.size()) + 1);
  // Taken only after the resize, which may move the whole array and leave an earlier reference
  // dangling.
  cCOMBINAZIONE& c = p.combinazioniBase.back();
  c.AggiungiCondizione(0, 1.0);
  c.AggiungiCondizione(1, 1.0);
  AllineaConteggi(p);
  return static_cast<int>(p.combinazioniBase.size()) - 1;
}

void EliminaTutteLeCombinazioni(Progetto& p) {
  RidimensionaCombinazioni(p.combinazioniBase, 0);
  RidimensionaCombinazioni(p.combinazioniCalcolo, 0);
  AllineaConteggi(p);
}

std::vector<int> CombinazioniCalcoloUguali(const Progetto& p) {
  // Without the max a negative count would become a huge size. The count must not exceed the
  // vector's size either, as the span does not check it.
  const std::span<const CondizioneCarico> condizioni(p.condizioni.data(),
                                                     static_cast<size_t>(std::max(0, p.dati.numeroCondizioni)));
  const RegoleCombinazioni regole{p.dati.normativa, p.coeffStatici, p.coeffSismici, condizioni};
  return TrovaCombinazioniUguali(p.combinazioniCalcolo, 0, regole);
}

int EliminaCombinazioniCalcolo(Progetto& p, std::vector<int> indici) {
  // Each deletion moves the later combinations down: for 1 and 3, deleting 1 first would make 3
  // name the former 4. The indices must be distinct for the same reason.
  std::sort(indici.begin(), indici.end(), std::greater<>());
  for (int i : indici) EliminaCombinazione(i, p.combinazioniCalcolo);
  AllineaConteggi(p);
  return static_cast<int>(indici.size());
}
