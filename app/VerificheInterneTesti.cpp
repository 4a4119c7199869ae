/*
 * Builds the text and the red flag of each cell in the internal checks tables from the results
 * held in the project's global data. A cell request names a column, a reinforcement and a
 * combination; small lookup helpers turn these into record pointers, and a null pointer becomes an
 * empty cell. Factors are then formatted and compared with the required values in the
 * reinforcement options. Planar figures come from the per-reinforcement records, double-wedge and
 * rotational ones from the slip surfaces. Nothing is cached, so a cell reflects the data at the
 * moment of the call.
 */
#include "app/VerificheInterneTesti.h"

#include <algorithm>

#include "model/Progetto.h"
#include "model/RinforzoVerifiche.h"

namespace {

// Bounds-checked access: null for a negative or too large index. The pointer leads into the vector
// itself, so it must not be kept across a change of that vector.
template <class T>
const T* Record(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// The combination has to exist both among the design combinations and in the reinforcement's own
// row, since the two lengths are not assumed equal.
const RisultatiRinforzo* RisultatiDi(int rinforzo, int combinazione) {
  if (combinazione < 0 || combinazione >= static_cast<int>(CombinazioniCalcolo.size())) return nullptr;
  const std::vector<RisultatiRinforzo>* riga = Record(RisultatiRinforzi, rinforzo);
  return riga ? Record(*riga, combinazione) : nullptr;
}

// Two lookups: the reinforcement stores only the index of its type, and either index out of range
// gives null.
const cTipologiaRinforzo* TipologiaDi(int rinforzo) {
  const cRinforzo* r = Record(TerraArmata.rinforzi, rinforzo);
  return r ? Record(TipologieRinforzo, r->tipologia) : nullptr;
}

std::string Fattore(double fs) { return FormattaValore(fs, UDIM, 2); }

CellaVerifica FattoreControllato(double fs, double richiesto) { return {Fattore(fs), SottoRichiesto(fs, richiesto)}; }

// Values outside the three mechanisms, including the -1 that callers start from, give no mark.
const char* Marca(int meccanismo) {
  switch (meccanismo) {
    case MECCANISMO_PLANARE: return " [T]";
    case MECCANISMO_ROTAZIONALE: return " [C]";
    case MECCANISMO_DOPPIO_CUNEO: return " [D]";
    default: return "";
  }
}

CellaVerifica FattoreConMarca(double fs, int meccanismo, double richiesto) {
  return {Fattore(fs) + Marca(meccanismo), SottoRichiesto(fs, richiesto)};
}

bool Planare() { return OpzioniAnalisi.meccanismoPlanare != 0; }

// The wrap-around pull-out factor of a reinforcement.
constexpr int VALORE_FS_RISVOLTO = 17;  // offset 136 of the record
// The reinforcement's anchored length in the planar mechanism.
constexpr int VALORE_LUNGHEZZA_ANCORATA = 6;  // offset 48
// The compound surface of the rotational maximum force.
constexpr int INTERO_SUPERFICIE_ROTAZIONALE = 1;  // offset 164

// The combination of the wrap-around minimum, which the minima do not keep:
// the one whose governing wrap-around factor is the smallest (the first of
// equal ones); -1 without external-check records.
int CombinazioneMinimoRisvolto() {
  // The strict comparison keeps the earliest of equal factors: with 1.8, 1.4, 1.4 the result is
  // index 1, which Minimo shows as "(2)".
  int migliore = -1;
  // The shorter length bounds the loop, so each index is valid in both vectors.
  const int n = std::min(static_cast<int>(CombinazioniCalcolo.size()), static_cast<int>(VerificheEsterne.size()));
  for (int c = 0; c < n; ++c) {
    const double fs = VerificheEsterne[static_cast<size_t>(c)].valori120[3];
    if (migliore < 0 || fs < VerificheEsterne[static_cast<size_t>(migliore)].valori120[3]) migliore = c;
  }
  return migliore;
}

// The combination is stored from 0 and shown from 1; a negative index leaves the bracket out.
std::string Minimo(double fs, int combinazione) {
  std::string t = Fattore(fs);
  if (combinazione >= 0) t += " (" + std::to_string(combinazione + 1) + ")";
  return t;
}

// The surface and its slot of a double-wedge or rotational page.
const cSuperficieScorrimento* SuperficiePagina(int pagina, int combinazione, int superficie) {
  // The double-wedge surfaces are indexed by combination, the compound ones by surface number, so
  // `superficie` counts only on the rotational page. The combination is checked for both, because
  // callers go on to look up its slot in the surface.
  if (combinazione < 0 || combinazione >= static_cast<int>(CombinazioniCalcolo.size())) return nullptr;
  if (pagina == PAGINA_DOPPIO_CUNEO) return Record(SuperficiDoppioCuneo, combinazione);
  return Record(SuperficiComposte, superficie);
}

}  // namespace

CellaVerifica CellaSintesiRinforzo(int colonna, int rinforzo, int combinazione) {
  if (colonna == 1) return {std::to_string(rinforzo + 1)};
  const RisultatiRinforzo* r = RisultatiDi(rinforzo, combinazione);
  if (!r) return {};
  const RegoleVerificheInterne regole = RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi);
  // Receives the governing mechanism through the pointer; if it stays -1 the factor is shown
  // without a mark.
  int quale = -1;
  switch (colonna) {
    case 2: {
      // Computed in a statement of its own because the call fills `quale`: nested in the next
      // call, the order of argument evaluation would be unspecified and the mark could be read too
      // early.
      const double fs = FsScorrimentoRinforzo(*r, -1, 0, &quale, regole);
      return FattoreConMarca(fs, quale, OpzioniRinforzi.fsScorrimentoDiretto);
    }
    case 3: {
      const double fs = FsSfilamentoRinforzo(*r, -1, 0, &quale, regole);
      return FattoreConMarca(fs, quale, OpzioniRinforzi.fsSfilamento);
    }
    case 4: {
      const cTipologiaRinforzo* t = TipologiaDi(rinforzo);
      if (!t) return {};
      const double fs = FsTrazioneRinforzo(*r, *t, -1, 0, &quale, regole);
      return FattoreConMarca(fs, quale, OpzioniRinforzi.fsTrazione);
    }
    case 5:
      // The wrap-around factor is tied to the planar mechanism, so with that switched off dashes
      // replace the stored value.
      if (!Planare()) return {"---"};
      return FattoreControllato(r->valori[VALORE_FS_RISVOLTO], OpzioniRinforzi.fsScorrimentoRisvolto);
    default: return {};
  }
}

CellaVerifica CellaSintesiRiepilogo(int colonna, int riga, int combinazione) {
  const OPZIONI_RINFORZI& o = OpzioniRinforzi;
  // The order of this array is shared with valori120 and the minima below, all indexed by k;
  // column 4, for example, gives k = 2, the tension factor. Reordering one means reordering the
  // others.
  const double richiesti[4] = {o.fsScorrimentoDiretto, o.fsSfilamento, o.fsTrazione, o.fsScorrimentoRisvolto};
  if (colonna == 1) {
    static const char* const Titoli[3] = {"RICHIESTI", "CALCOLATI", "MINIMI"};
    return riga >= 1 && riga <= 3 ? CellaVerifica{Titoli[riga - 1]} : CellaVerifica{};
  }
  if (colonna < 2 || colonna > 5) return {};
  const int k = colonna - 2;  // sliding, pull-out, tension, wrap-around
  if (k == 3 && !Planare()) return {riga == 2 ? "--" : "---"};
  switch (riga) {
    case 1: return {Fattore(richiesti[k])};
    case 2: {
      if (combinazione >= static_cast<int>(CombinazioniCalcolo.size())) return {};
      const RisultatiVerificheEsterne* v = Record(VerificheEsterne, combinazione);
      if (!v) return {};
      // Entry 3 is the wrap-around factor, the same one CombinazioneMinimoRisvolto scans for its
      // minimum.
      return FattoreControllato(v->valori120[k], richiesti[k]);
    }
    case 3: {
      const MINIMI_VERIFICHE& m = MinimiVerifiche;
      const double minimi[4] = {m.fsScorrimentoRinforzi, m.fsSfilamentoRinforzi, m.fsTrazioneRinforzi,
                                m.fsSfilamentoRisvolto};
      // The combinations of the first three minima sit in slots 4 to 6: column 3 gives k = 1 and
      // reads slot 5. The wrap-around one has no slot here and is searched for on each call.
      const int indice = k < 3 ? m.combinazione[4 + k] : CombinazioneMinimoRisvolto();
      return {Minimo(minimi[k], indice), SottoRichiesto(minimi[k], richiesti[k])};
    }
    default: return {};
  }
}

CellaVerifica CellaSforziMassimi(int colonna, int rinforzo, int combinazione) {
  if (colonna == 1) return {std::to_string(rinforzo + 1)};
  const RisultatiRinforzo* r = RisultatiDi(rinforzo, combinazione);
  switch (colonna) {
    case 2:
      // Tested before the record, so that dashes mean a mechanism switched off and an empty cell
      // means missing results.
      if (!Planare()) return {"--"};
      return r ? CellaVerifica{FormattaValore(r->Forza(MECCANISMO_PLANARE), QLINEARE, 2)} : CellaVerifica{};
    case 3: {
      if (!OpzioniAnalisi.meccanismoDoppioCuneo) return {"--"};
      const cSuperficieScorrimento* s = SuperficiePagina(PAGINA_DOPPIO_CUNEO, combinazione, 0);
      // A surface keeps its results by slots of its own, so the combination index must first be
      // translated by IndiceCombinazione.
      const RisultatoRinforzoSuperficie* x = s ? s->RisultatoRinforzo(s->IndiceCombinazione(combinazione), rinforzo)
                                               : nullptr;
      return x ? CellaVerifica{FormattaValore(x->forza, QLINEARE, 2)} : CellaVerifica{};
    }
    case 4:
      if (!OpzioniAnalisi.meccanismoRotazionale) return {"--"};
      if (!r) return {};
      // The bracket holds the number, counted from 1, of the compound surface that gave the
      // maximum force.
      return {FormattaValore(r->Forza(MECCANISMO_ROTAZIONALE), QLINEARE, 2) + " [" +
              std::to_string(r->interi[INTERO_SUPERFICIE_ROTAZIONALE] + 1) + "]"};
    default: return {};
  }
}

CellaVerifica CellaMeccanismo(int pagina, int colonna, int rinforzo, int combinazione, int superficie) {
  if (colonna == 1) return {std::to_string(rinforzo + 1)};
  const OPZIONI_RINFORZI& o = OpzioniRinforzi;
  const cTipologiaRinforzo* tipologia = TipologiaDi(rinforzo);
  // This value belongs to the reinforcement type, not to a mechanism, so it is served for every
  // page and even when there are no results.
  if (colonna == 7) return tipologia ? CellaVerifica{FormattaValore(tipologia->LTDSP, QLINEARE, 2)} : CellaVerifica{};
  if (pagina == PAGINA_PLANARE) {
    const RisultatiRinforzo* r = RisultatiDi(rinforzo, combinazione);
    if (!r) return {};
    const RegoleVerificheInterne regole = RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi);
    const int m = MECCANISMO_PLANARE;
    switch (colonna) {
      case 2: return {FormattaValore(r->Forza(m), QLINEARE, 2)};
      case 3: return {FormattaValore(r->ResistenzaScorrimento(m), QLINEARE, 2)};
      case 4: return FattoreControllato(FsScorrimentoRinforzo(*r, m, 0, nullptr, regole), o.fsScorrimentoDiretto);
      case 5: return {FormattaValore(r->ResistenzaSfilamento(m), QLINEARE, 2)};
      case 6: return FattoreControllato(FsSfilamentoRinforzo(*r, m, 0, nullptr, regole), o.fsSfilamento);
      case 8:
        // Only the tension factor needs the type here; checking it inside the case keeps the other
        // columns filled when the type is not found.
        if (!tipologia) return {};
        return FattoreControllato(FsTrazioneRinforzo(*r, *tipologia, m, 0, nullptr, regole), o.fsTrazione);
      case 9: return {FormattaValore(r->LunghezzaLibera(), LUNG1, 2)};
      case 10: return {FormattaValore(r->valori[VALORE_LUNGHEZZA_ANCORATA], LUNG1, 2)};
      default: return {};
    }
  }
  const cSuperficieScorrimento* s = SuperficiePagina(pagina, combinazione, superficie);
  if (!s) return {};
  const int slot = s->IndiceCombinazione(combinazione);
  const RisultatoRinforzoSuperficie* x = s->RisultatoRinforzo(slot, rinforzo);
  if (!x) return {};
  const cRinforzo* rinforzoBlocco = Record(TerraArmata.rinforzi, rinforzo);
  switch (colonna) {
    case 2: return {FormattaValore(x->forza, QLINEARE, 2)};
    case 3: return {FormattaValore(x->resistenzaScorrimento, QLINEARE, 2)};
    case 4: return FattoreControllato(s->FsScorrimento(slot, rinforzo), o.fsScorrimentoDiretto);
    case 5: return {FormattaValore(x->resistenzaSfilamento, QLINEARE, 2)};
    case 6: return FattoreControllato(s->FsSfilamento(slot, rinforzo), o.fsSfilamento);
    case 8: return FattoreControllato(s->FsTrazione(slot, rinforzo), o.fsTrazione);
    // A negative free length is a marker, not a measure: this column and the next, which is
    // derived from it, both show dashes.
    case 9:
      if (x->lunghezzaLibera < 0) return {"---"};
      return {FormattaValore(x->lunghezzaLibera, LUNG1, 2)};
    case 10:
      if (x->lunghezzaLibera < 0) return {"---"};
      if (!rinforzoBlocco) return {};
      // The anchored part is what remains of the total length: 6.0 long with 2.5 free gives 3.5.
      return {FormattaValore(rinforzoBlocco->L - x->lunghezzaLibera, LUNG1, 2)};
    default: return {};
  }
}

std::string PannelloSuperficieComposta(int superficie) {
  const int n = static_cast<int>(SuperficiComposte.size());
  // Index 2 of five surfaces reads "3 / 5", and an empty list reads "0 / 0" whatever the index.
  // The index is not range-checked here.
  return std::to_string(n > 0 ? superficie + 1 : 0) + " / " + std::to_string(n);
}

int SuperficieCompostaVicina(int superficie, int direzione) {
  // IndiceCiclico answers -1 for an empty list; 0 is returned instead, and the cell lookups then
  // reject it as out of range.
  const int s = IndiceCiclico(superficie, direzione, static_cast<int>(SuperficiComposte.size()));
  return s < 0 ? 0 : s;
}

PagineDettagliInterne PagineVerificheInterne() {
  PagineDettagliInterne p;
  const OPZIONI_ANALISI& o = OpzioniAnalisi;
  // For debris-flow impact structures only the planar page can remain, and only if that mechanism
  // is switched on.
  const bool impatto = DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE;
  p.sforzi = !impatto;
  p.planare = o.meccanismoPlanare != 0;
  p.doppioCuneo = o.meccanismoDoppioCuneo != 0 && !impatto;
  p.rotazionale = o.meccanismoRotazionale != 0 && !impatto;
  return p;
}
