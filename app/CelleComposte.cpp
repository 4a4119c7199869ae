/*
 * Formats the project's global result arrays into strings, counting rows and combinations from 0
 * inside and from 1 on screen. Per-combination values pass through ValoreSlot, which turns a
 * design combination into the surface's own slot. Double-wedge and summary texts take two steps:
 * RigaDoppioCuneo or CalcolaSintesi picks the surface and combination, then a Cella function
 * formats that choice. RigaSuperficie points into the global arrays and must not outlive a change
 * to them, while StatoSintesi keeps indexes that are tested again at each read.
 */
#include "app/CelleComposte.h"

#include <algorithm>

#include "controls/Unita.h"
#include "geometry/Numerica.h"
#include "model/AnalisiGlobale.h"
#include "model/Combinazione.h"
#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "model/SuperficiCritiche.h"
#include "model/TerraArmata.h"

namespace {

std::string Valore(double v, TipoUnita tipo) { return FormattaValore(v, tipo, 2); }

// A negative index, used here for "none", is refused before the cast to unsigned; in an empty
// vector even 0 is refused.
template <class T>
bool Dentro(int i, const std::vector<T>& v) {
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

// A value of a per-slot array, when the surface has one for the combination.
bool ValoreSlot(const std::vector<double>& v, const cSuperficieScorrimento& s, int combinazione, double* out) {
  if (combinazione < 0) return false;
  // The slot, not the combination number, indexes v. When it falls outside v, *out stays unset, so
  // callers must test the result first.
  const int slot = s.IndiceCombinazione(combinazione);
  if (!Dentro(slot, v)) return false;
  *out = v[static_cast<size_t>(slot)];
  return true;
}

}  // namespace

int NumeroCombinazioniRisultati() {
  return static_cast<int>(CombinazioniCalcolo.size());
}

std::string TestoCombinazione(int c) {
  if (c < 0 || c >= NumeroCombinazioniRisultati()) return {};
  return std::to_string(c + 1) + " - " +
         SiglaCombinazione(CombinazioniCalcolo[static_cast<size_t>(c)], 0, DatiProgetto.normativa,
                           DatiProgetto.tipoStruttura);
}

// A combination out of range counts as not seismic and still gets a factor, so a caller that wants
// "none" must test the range itself, as CalcolaSommarioComposte does.
double FsCompostaRichiesto(int c) {
  const bool sismica =
      c >= 0 && c < NumeroCombinazioniRisultati() && CombinazioniCalcolo[static_cast<size_t>(c)].sismica;
  return sismica ? OpzioniAnalisi.fsCompostaSismica : OpzioniAnalisi.fsComposta;
}

CellaRisultato CellaComposta(int colonna, int riga, int combinazione) {
  CellaRisultato cella;
  if (!Dentro(riga, SuperficiComposte)) return cella;
  // The number comes before the test for an empty surface: such a row keeps its number and leaves
  // the other cells blank.
  if (colonna == 1) {
    cella.testo = std::to_string(riga + 1);
    return cella;
  }
  const cSuperficieScorrimento& s = SuperficiComposte[static_cast<size_t>(riga)];
  if (s.tipo == SUPERFICIE_VUOTA) return cella;
  switch (colonna) {
    case 2:
      // codice is a reinforcement index from 0. With 5 reinforcements, 0 to 4 read "1" to "5",
      // while -1 or 5 reads "Piede".
      cella.testo = s.codice >= 0 && s.codice < TerraArmata.NumeroRinforzi() ? std::to_string(s.codice + 1) : "Piede";
      break;
    case 3: cella.testo = Valore(s.Centro().x, LUNG1); break;
    case 4: cella.testo = Valore(s.Centro().y, LUNG1); break;
    case 5: cella.testo = Valore(s.Raggio(), LUNG1); break;
    case 6: cella.testo = Valore(s.P1.x, LUNG1); break;
    case 7: cella.testo = Valore(s.P2.x, LUNG1); break;
    case 8: {
      double fs;
      if (!ValoreSlot(s.fs, s, combinazione, &fs)) break;
      cella.testo = Valore(fs, UDIM);
      // The unrounded factor is compared: 1.298 against 1.3 is red although both read 1.30 at two
      // decimals. A factor equal to the required one is not red.
      cella.rosso = fs < FsCompostaRichiesto(combinazione);
      break;
    }
    default: break;
  }
  return cella;
}

SommarioComposte CalcolaSommarioComposte(int c) {
  SommarioComposte s;
  if (c < 0 || c >= NumeroCombinazioniRisultati()) return s;
  const double richiesto = FsCompostaRichiesto(c);
  s.richiesto = Valore(richiesto, UDIM);
  s.combinazione = TestoCombinazione(c);
  // Without a record for c the minimum stays "---" and verificato stays false, so a missing result
  // never passes.
  if (Dentro(c, VerificheEsterne)) {
    const double fs = VerificheEsterne[static_cast<size_t>(c)].fsComposta;
    s.minimoCombinazione = Valore(fs, UDIM);
    s.verificato = fs >= richiesto;
  }
  // The minimum over the combinations is the same for each valid c. Its combination is stored from
  // 0, so a stored 3 reads "(Comb. 4)".
  s.minimoAssoluto = Valore(MinimiVerifiche.fsComposta, UDIM) + " (Comb. " +
                     std::to_string(static_cast<long>(MinimiVerifiche.combinazione[7]) + 1) + ")";
  return s;
}

RigaSuperficie RigaDoppioCuneo(int modo, int riga, const Lista<TPoint>& coppie) {
  RigaSuperficie r;
  if (modo == 0) {
    if (!Dentro(riga, SuperficiDoppioCuneo)) return r;
    // Double-wedge surfaces are stored by combination, so the row serves as both numbers.
    r.combinazione = riga;
    r.indice = riga;
    r.superficie = &SuperficiDoppioCuneo[static_cast<size_t>(riga)];
    return r;
  }
  // Here the row picks a pair, not a surface: the pair (2, 14) gives combination 2 and compound
  // surface 14, which CellaDoppioCuneo shows as 3 and 15.
  if (riga < 0 || riga >= coppie.Numero()) return r;
  const TPoint& c = *coppie[riga];
  if (!Dentro(c.y, SuperficiComposte)) return r;
  r.combinazione = c.x;
  r.indice = c.y;
  r.superficie = &SuperficiComposte[static_cast<size_t>(c.y)];
  return r;
}

std::string CellaDoppioCuneo(const RigaSuperficie& r, int colonna) {
  if (!r.superficie) return {};
  const cSuperficieScorrimento& s = *r.superficie;
  if (colonna == 1) return std::to_string(r.combinazione + 1);
  if (colonna == 2) return std::to_string(r.indice + 1);
  double req, disp, fs;
  // Both forces must exist before columns 3 to 6 show anything, so the area is held back too
  // although it needs neither of them.
  if (!ValoreSlot(s.rrinfReq, s, r.combinazione, &req) || !ValoreSlot(s.rrinfDisp, s, r.combinazione, &disp))
    return colonna >= 3 && colonna <= 6 ? "--" : "";
  switch (colonna) {
    case 3: return Valore(MassaScorrimento(ProgettoCorrente, s).Area(), UDIM);
    case 4: return Valore(req, FORZA1);
    case 5: return Valore(disp, FORZA1);
    case 6: return ValoreSlot(s.fs, s, r.combinazione, &fs) ? Valore(fs, UDIM) : "--";
    default: return {};
  }
}

StatoSintesi CalcolaSintesi() {
  StatoSintesi s;
  s.superficie = SuperficieCompostaCritica(ProgettoCorrente, &s.combinazione);
  // Without a critical surface no combination may remain, whatever the call above left in it.
  if (s.superficie < 0) s.combinazione = -1;
  s.doppioCuneo = DoppioCuneoSforzoMassimo();
  s.combinazioneSforzo = TerraArmata.CombinazioneSforzoMassimo(&s.somma);
  return s;
}

std::string CellaSintesi(const StatoSintesi& s, int colonna, int riga) {
  const int attivo[3] = {OpzioniAnalisi.meccanismoRotazionale, OpzioniAnalisi.meccanismoDoppioCuneo,
                         OpzioniAnalisi.meccanismoPlanare};
  if (riga < 0 || riga > 2 || colonna < 1 || colonna > 4) return {};
  // "--" marks a mechanism switched off in the options, in its name column too; "---" below marks
  // one that is on but has no value to show.
  if (!attivo[riga]) return "--";
  switch (riga) {
    case 0: {
      const cSuperficieScorrimento* sup =
          Dentro(s.superficie, SuperficiComposte) ? &SuperficiComposte[static_cast<size_t>(s.superficie)] : nullptr;
      // With no critical surface the shape comes from the options.
      const int tipo = sup ? sup->tipo : OpzioniAnalisi.formaSuperficie;
      double f;
      switch (colonna) {
        case 1: return tipo == SUPERFICIE_SPIRALE ? "Spirale" : "Circolare";
        case 2: return sup ? std::to_string(s.superficie + 1) : "---";
        case 3: return sup ? TestoCombinazione(s.combinazione) : "---";
        default: return sup && ValoreSlot(sup->rrinfReq, *sup, s.combinazione, &f) ? Valore(f, FORZA1) : "---";
      }
    }
    case 1: {
      const cSuperficieScorrimento* sup = Dentro(s.doppioCuneo, SuperficiDoppioCuneo)
                                              ? &SuperficiDoppioCuneo[static_cast<size_t>(s.doppioCuneo)]
                                              : nullptr;
      switch (colonna) {
        case 1: return "Doppio cuneo";
        case 2: return "---";
        case 3: return sup ? TestoCombinazione(s.doppioCuneo) : "---";
        // The first slot is read directly, so only an empty array has to be ruled out.
        default: return sup && !sup->rrinfReq.empty() ? Valore(sup->rrinfReq[0], FORZA1) : "---";
      }
    }
    default: {
      // somma was filled by the same call as this combination, so it is shown only when the
      // combination exists.
      const bool c = s.combinazioneSforzo >= 0;
      switch (colonna) {
        case 1: return "Planare (cuneo)";
        case 2: return "---";
        case 3: return c ? TestoCombinazione(s.combinazioneSforzo) : "---";
        default: return c ? Valore(s.somma, FORZA1) : "---";
      }
    }
  }
}
