/*
 * Writes the internal checks of the reinforcements: first a table of forces per combination, then
 * one section for each enabled mechanism. The combination list is chosen once in
 * ScriviVerificheInterne and passed down, so the sections report the same combinations. Planar
 * values come from the records per reinforcement and combination, while double-wedge and
 * rotational values come from slip surfaces, which keep their results by slot; IndiceCombinazione
 * turns a combination into that slot. The three mechanism tables share one ten-column layout,
 * built by Intestazione, RigaMeccanismo and RigaVuota, which must change together.
 */
#include "report/RelazioneRisultatiInterne.h"

#include <string>

#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/Risultati.h"
#include "model/RinforzoVerifiche.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"
#include "platform/CanvasTipi.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/Relazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;

namespace {

// "Cerchi da stampare": the critical surface through the toe of each combination.
constexpr int CERCHIO_FS_MINORE = 2;
// A factor divided by its requirement fails below this.
constexpr double RELATIVO_RICHIESTO = 1.0;

std::string Forza(double v) { return ValoreRelazione(v, QLINEARE, 2); }
std::string Lunghezza(double v) { return ValoreRelazione(v, LUNG1, 2); }

// The live count, which may exceed the stored results; the row loops run to it, so a reinforcement
// added after the analysis still gets a row, with "--" in place of results.
int Rinforzi() { return TerraArmata.NumeroRinforzi(); }

// The results are nested by reinforcement first and by combination second. Either index may be out
// of range, and both cases come back as null.
const RisultatiRinforzo* Record(int j, int i) {
  const std::vector<RisultatiRinforzo>* righe = Elemento(RisultatiRinforzi, j);
  return righe ? Elemento(*righe, i) : nullptr;
}

// Goes from the reinforcement to its type through the stored type index. Null when the
// reinforcement does not exist or when its index points outside the list of types.
const cTipologiaRinforzo* Tipologia(int j) {
  const cRinforzo* x = Elemento(TerraArmata.rinforzi, j);
  return x ? Elemento(TipologieRinforzo, x->tipologia) : nullptr;
}

// The number and nine "--" make the ten cells of Intestazione; a column added there needs one more
// here.
std::string RigaVuota(int j) { return FormatoC("%d#--#--#--#--#--#--#--#--#--", j + 1); }

// The blank cells of the unit row fall under Ir and the three safety factors, which have no unit.
void Intestazione(TABLE& t, GeneratoreRelazione& r) {
  t.Definisci(10, "CCCCCCCCCC", "RRRRRRRRRR", nullptr);
  t.SetLarghezze({10, 15, 15, 15, 15, 15, 15, 15, 15, 15});
  t.RigaTestata(r, "Ir#Sf#Rsco#FSsco#Rsfi#FSsfi#Rtra#FStra#Ll#Lf");
  const std::string q = UnitaRelazione(QLINEARE), l = UnitaRelazione(LUNG1);
  t.RigaUnita(r, FormatoC(" #%s#%s# #%s# #%s# #%s#%s", q.c_str(), q.c_str(), q.c_str(), q.c_str(), l.c_str(),
                          l.c_str()));
}

// The three factors arrive as finished text because the caller has already compared them with
// their requirements and may have put them in the failure style. Forces and lengths arrive as
// numbers and are converted to the report units here.
std::string RigaMeccanismo(int j, double sf, double rsco, const std::string& fsSco, double rsfi,
                           const std::string& fsSfi, double rtra, const std::string& fsTra, double ll, double lf) {
  return std::to_string(j + 1) + "#" + Forza(sf) + "#" + Forza(rsco) + "#" + fsSco + "#" + Forza(rsfi) + "#" + fsSfi +
         "#" + Forza(rtra) + "#" + fsTra + "#" + Lunghezza(ll) + "#" + Lunghezza(lf);
}

// Gathers three forces per reinforcement from two sources: planar and rotational from its record,
// double wedge from the surface of the combination. Each cell starts as "--" and is replaced when
// its mechanism is enabled and its result exists, so one missing source does not blank the others.
void Forze(GeneratoreRelazione& r, const std::vector<int>& combinazioni) {
  r.Titolo("Risultati rinforzi", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par Ir\\tab Indice rinforzo"},
           {"\\par Sft\\tab Sforzo nel rinforzo per meccanismo planare, espressa in %s", QLINEARE},
           {"\\par Sfdc\\tab Sforzo nel rinforzo per meccanismo doppio cuneo, espressa in %s", QLINEARE},
           {"\\par Sfr\\tab Sforzo nel rinforzo per meccanismo rotazionale, espressa in %s (sforzo che ha "
            "determinato il fattore di sicurezza minore a scorrimento)",
            QLINEARE},
           {"\\par Gli sforzi nei rinforzi possono essere nulli. In tal caso la stabilità della superficie "
            "analizzata è garantita a meno del contributo dei rinforzi."}});
  const std::string q = UnitaRelazione(QLINEARE);
  for (int i : combinazioni) {
    IntestazioneCombinazione(r, i, 0);
    TABLE t;
    t.Definisci(4, "CCCC", "RRRR", nullptr);
    t.SetLarghezze({10, 15, 15, 15});
    t.RigaTestata(r, "Ir#Sft#Sfdc#Sfr");
    t.RigaUnita(r, FormatoC(" #%s#%s#%s", q.c_str(), q.c_str(), q.c_str()));
    // A disabled mechanism is treated like a missing surface, so results left in the array by an
    // earlier analysis are not printed.
    const cSuperficieScorrimento* cuneo =
        OpzioniAnalisi.meccanismoDoppioCuneo ? Elemento(SuperficiDoppioCuneo, i) : nullptr;
    for (int j = 0; j < Rinforzi(); ++j) {
      const RisultatiRinforzo* x = Record(j, i);
      std::string planare = NON_APPLICABILE, doppio = NON_APPLICABILE, rotazionale = NON_APPLICABILE;
      if (x && OpzioniAnalisi.meccanismoPlanare) planare = Forza(x->Forza(MECCANISMO_PLANARE));
      if (x && OpzioniAnalisi.meccanismoRotazionale) rotazionale = Forza(x->Forza(MECCANISMO_ROTAZIONALE));
      // The surface is asked by slot, not by combination number, and may still have no result for
      // this reinforcement.
      if (cuneo)
        if (const RisultatoRinforzoSuperficie* s = cuneo->RisultatoRinforzo(cuneo->IndiceCombinazione(i), j))
          doppio = Forza(s->forza);
      t.RigaCorpo(r, std::to_string(j + 1) + "#" + planare + "#" + doppio + "#" + rotazionale);
    }
    t.Chiudi(r);
  }
}

// Each factor is computed twice: with 0 for the value to print and with 1 for the value divided by
// its requirement, which decides the style. A factor of 1.43 against a requirement of 1.50 gives
// 0.953, below 1, and is printed as failed; against 1.30 it gives 1.1 and passes.
void Planare(GeneratoreRelazione& r, const std::vector<int>& combinazioni) {
  r.Titolo("Meccanismo rottura planare", 3, SALTO);
  const RegoleVerificheInterne regole = RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi);
  for (int i : combinazioni) {
    IntestazioneCombinazione(r, i, 0);
    TABLE t;
    Intestazione(t, r);
    for (int j = 0; j < Rinforzi(); ++j) {
      const RisultatiRinforzo* x = Record(j, i);
      const cTipologiaRinforzo* tipo = Tipologia(j);
      // The type is needed as well as the record, because the tension factor and the Rtra cell are
      // taken from it.
      if (!x || !tipo) {
        t.RigaCorpo(r, RigaVuota(j));
        continue;
      }
      const int m = MECCANISMO_PLANARE;
      // The comparison makes the second argument a bool, which selects the overload of Confrontato
      // that takes the verdict; a double there would be read as the requirement itself.
      const std::string sco = Confrontato(FsScorrimentoRinforzo(*x, m, 0, nullptr, regole),
                                          FsScorrimentoRinforzo(*x, m, 1, nullptr, regole) < RELATIVO_RICHIESTO);
      const std::string sfi = Confrontato(FsSfilamentoRinforzo(*x, m, 0, nullptr, regole),
                                          FsSfilamentoRinforzo(*x, m, 1, nullptr, regole) < RELATIVO_RICHIESTO);
      const std::string tra = Confrontato(FsTrazioneRinforzo(*x, *tipo, m, 0, nullptr, regole),
                                          FsTrazioneRinforzo(*x, *tipo, m, 1, nullptr, regole) < RELATIVO_RICHIESTO);
      t.RigaCorpo(r, RigaMeccanismo(j, x->Forza(m), x->ResistenzaScorrimento(m), sco, x->ResistenzaSfilamento(m), sfi,
                                    tipo->LTDSP, tra, x->LunghezzaLibera(), x->LunghezzaAncorata()));
    }
    t.Chiudi(r);
  }
}

// The table of a slip surface in one slot: a reinforcement without a result there shows "--".
void TabellaSuperficie(GeneratoreRelazione& r, const cSuperficieScorrimento* s, int slot) {
  // A null surface still gives a full table, one "--" row per reinforcement, so the combination
  // heading above it is not left without content.
  TABLE t;
  Intestazione(t, r);
  for (int j = 0; j < Rinforzi(); ++j) {
    const RisultatoRinforzoSuperficie* x = s ? s->RisultatoRinforzo(slot, j) : nullptr;
    if (!x) {
      t.RigaCorpo(r, RigaVuota(j));
      continue;
    }
    // The surface result holds the free length alone; the anchored part is what remains of the
    // reinforcement: L = 6.00 with 1.75 free gives Lf = 4.25.
    const double L = TerraArmata.rinforzi[static_cast<size_t>(j)].L;
    // Unlike the planar table, the factors are compared directly with the requirements in the
    // options; a factor equal to its requirement passes.
    t.RigaCorpo(r, RigaMeccanismo(j, x->forza, x->resistenzaScorrimento,
                                  Confrontato(s->FsScorrimento(slot, j), OpzioniRinforzi.fsScorrimentoDiretto),
                                  x->resistenzaSfilamento,
                                  Confrontato(s->FsSfilamento(slot, j), OpzioniRinforzi.fsSfilamento),
                                  x->resistenzaDisponibile, Confrontato(s->FsTrazione(slot, j), OpzioniRinforzi.fsTrazione),
                                  x->lunghezzaLibera, L - x->lunghezzaLibera));
  }
  t.Chiudi(r);
}

void DoppioCuneo(GeneratoreRelazione& r, const std::vector<int>& combinazioni) {
  r.Titolo("Meccanismo rottura doppio cuneo", 3, SALTO);
  for (int i : combinazioni) {
    IntestazioneCombinazione(r, i, 0);
    // These surfaces are stored one per combination, so i picks the surface, and the slot is then
    // asked of the surface itself. The slot 0 used without a surface is never read.
    const cSuperficieScorrimento* s = Elemento(SuperficiDoppioCuneo, i);
    TabellaSuperficie(r, s, s ? s->IndiceCombinazione(i) : 0);
  }
}

// A pair holds the combination in x and the surface index in y, both from zero. Linear search, run
// once per surface and combination.
bool Coppia(const Lista<TPoint>& coppie, int i, int s) {
  for (const TPoint& p : coppie)
    if (p.x == i && p.y == s) return true;
  return false;
}

void Rotazionale(GeneratoreRelazione& r, const std::vector<int>& combinazioni) {
  Lista<TPoint> critiche;
  SuperficiCritichePiede(critiche, NumeroCombinazioni(), TerraArmata);
  // Tested before the title is written, so that no empty section appears. It applies in both
  // selection modes: without critical pairs, surfaces selected by hand are not printed either.
  if (critiche.Vuota()) return;
  r.Titolo("Meccanismo rottura rotazionale", 3, SALTO);
  const cRelazione& o = OpzioniRelazione;
  for (int i : combinazioni) {
    IntestazioneCombinazione(r, i, 0);
    for (int s = 0; s < static_cast<int>(SuperficiComposte.size()); ++s) {
      // In the critical mode a surface is printed for the combinations it is paired with;
      // otherwise the selection list decides, the same for each combination. That list may be
      // shorter than the surfaces held, and an index past its end counts as not selected.
      const bool scelta = o.ModoCerchiComposti == CERCHIO_FS_MINORE
                              ? Coppia(critiche, i, s)
                              : s < o.SelCerchiComposti.Numero() && *o.SelCerchiComposti[s] != 0;
      if (!scelta) continue;
      const cSuperficieScorrimento& x = SuperficiComposte[static_cast<size_t>(s)];
      const PointR c = x.Centro();
      r.Scrivi(FormatoC("Cerchio n° %d - Centro (", s + 1) + Lunghezza(c.x) + "; " + Lunghezza(c.y) +
               ") - Raggio " + Lunghezza(x.Raggio()) + " - Intersezione profilo valle (" + Lunghezza(x.P1.x) + "; " +
               Lunghezza(x.P1.y) + ") - Intersezione profilo monte (" + Lunghezza(x.P2.x) + "; " +
               Lunghezza(x.P2.y) + ")\\par ");
      // The same surface serves several combinations, so the slot is worked out again for each
      // one.
      TabellaSuperficie(r, &x, x.IndiceCombinazione(i));
    }
  }
}

}  // namespace

// The legend is written once, ahead of the mechanism sections, because their tables have the same
// columns. The forces table comes earlier with a legend of its own.
void ScriviVerificheInterne(GeneratoreRelazione& r) {
  const std::vector<int> combinazioni = CombinazioniRiportate(Filtro::Verifiche);
  Forze(r, combinazioni);
  r.Titolo("Meccanismi di rottura", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice del rinforzo"},
           {"\\par Sf\\tab Sforzo nel rinforzo per meccanismo planare, espressa in %s", QLINEARE},
           {"\\par Rsco\\tab Resistenza allo scorrimento, espressa in %s", QLINEARE},
           {"\\par FSsco\\tab Fattore di sicurezza allo scorrimento"},
           {"\\par Rsfi\\tab Resistenza allo sfilamento, espressa in %s", QLINEARE},
           {"\\par FSsfi\\tab Fattore di sicurezza allo sfilamento"},
           {"\\par Rtra\\tab Resistenza a trazione, espressa in %s", QLINEARE},
           {"\\par FStra\\tab Fattore di sicurezza a trazione"},
           {"\\par Ll, Lf\\tab Lunghezza libera e di fondazione, espresse in %s", LUNG1}});
  if (OpzioniAnalisi.meccanismoPlanare) Planare(r, combinazioni);
  // For a debris-flow barrier the chapter ends after the planar mechanism, whatever the options
  // say about the other two.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) return;
  if (OpzioniAnalisi.meccanismoDoppioCuneo) DoppioCuneo(r, combinazioni);
  if (OpzioniAnalisi.meccanismoRotazionale) Rotazionale(r, combinazioni);
}
