/*
 * Writes the debris-flow impact table and the summary of safety factors. The summary runs up to
 * three sections, switched by the report options, and each one reads stored results by index and
 * sends its factors through Confrontato, which marks those below the requirement. External factors
 * are held against 1, internal ones against the requirements in the options, and compound ones
 * against a value that depends on the combination. Where a factor is missing or does not apply,
 * the summary keeps the row and shows "--", whereas the impact table stops at the first level
 * without a record.
 */
#include "report/RelazioneRisultatiSintesi.h"

#include <string>

#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/Risultati.h"
#include "model/RinforzoVerifiche.h"
#include "model/TerraArmata.h"
#include "model/TipologiaRinforzo.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/Relazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneRisultatiComune.h"
#include "report/Table.h"

using namespace relazione_risultati;

namespace {

// The requirement of the external safety factors of the summary and of the impact checks.
constexpr double FS_ESTERNO_RICHIESTO = 1.0;

// Lists the combinations of the widest filter, then decides cell by cell which checks concern each
// of them. A combination that is outside the Verifiche filter but passes Stabilita therefore shows
// "--" for sliding and bearing and a value for global stability.
void SintesiEsterne(GeneratoreRelazione& r) {
  r.Titolo("Verifiche esterne", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par IC\\tab Indice della combinazione"},
           {"\\par FS{\\sub Rib}\\tab Fattore di sicurezza a ribaltamento"},
           {"\\par FS{\\sub Scor}\\tab Fattore di sicurezza a scorrimento"},
           {"\\par FS{\\sub Qlim}\\tab Fattore di sicurezza a carico limite"},
           {"\\par FS{\\sub Stab}\\tab Fattore di sicurezza a stabilità globale"}});
  TABLE t;
  t.Definisci(5, "CCCCC", "CRRRR", nullptr);
  t.SetLarghezze({15, 15, 15, 15, 15});
  t.RigaTestata(r, "IC#FS{\\sub Scor}#FS{\\sub Qlim}#FS{\\sub Rib}#FS{\\sub Stab}");
  for (int i : CombinazioniRiportate(Filtro::Tutte)) {
    std::string scorrimento = NON_APPLICABILE, caricoLimite = NON_APPLICABILE, ribaltamento = NON_APPLICABILE,
                stabilita = NON_APPLICABILE;
    // Without a stored record the four cells keep "--" and the row is still written, so the table
    // shows that the combination exists.
    if (const RisultatiVerificheEsterne* v = Elemento(VerificheEsterne, i)) {
      if (PassaFiltro(i, Filtro::Verifiche)) {
        // Strictly below 1 fails: 0.98 is put in the failure style, while 1.00 passes.
        scorrimento = Confrontato(v->fsScorrimento, FS_ESTERNO_RICHIESTO);
        caricoLimite = Confrontato(v->fsCaricoLimite, FS_ESTERNO_RICHIESTO);
      }
      if (PassaFiltro(i, Filtro::Ribaltamento)) ribaltamento = Confrontato(v->fsRibaltamento, FS_ESTERNO_RICHIESTO);
      if (PassaFiltro(i, Filtro::Stabilita)) stabilita = Confrontato(v->fsGlobale, FS_ESTERNO_RICHIESTO);
    }
    t.RigaCorpo(r, FormatoC("%d#%s#%s#%s#%s", i + 1, scorrimento.c_str(), caricoLimite.c_str(), ribaltamento.c_str(),
                            stabilita.c_str()));
  }
  t.Chiudi(r);
}

void SintesiInterne(GeneratoreRelazione& r) {
  r.Titolo("Verifiche interne", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par n°\\tab Indice rinforzo"},
           {"\\par FS{\\sub Scor}\\tab Fattore di sicurezza a scorrimento"},
           {"\\par FS{\\sub Sfil}\\tab Fattore di sicurezza a sfilamento"},
           {"\\par FS{\\sub Traz}\\tab Fattore di sicurezza a trazione"},
           {"\\par FS{\\sub ScorR}\\tab Fattore di sicurezza a scorrimento del risvolto"}});
  // The rules depend on the options alone, not on a combination or reinforcement, so one copy
  // serves the whole section.
  const RegoleVerificheInterne regole = RegoleVerifiche(OpzioniAnalisi, OpzioniRinforzi);
  const int rinforzi = TerraArmata.NumeroRinforzi();
  for (int i : CombinazioniRiportate(Filtro::Verifiche)) {
    IntestazioneCombinazione(r, i, 0);
    TABLE t;
    t.Definisci(5, "CCCCC", "CRRRR", nullptr);
    t.SetLarghezze({15, 15, 15, 15, 15});
    t.RigaTestata(r, "n°#FS{\\sub Scor}#FS{\\sub Sfil}#FS{\\sub Traz}#FS{\\sub ScorR}");
    for (int j = 0; j < rinforzi; ++j) {
      // Each cell starts as "--" and is replaced under its own condition: a record for the first
      // two, a type as well for tension, the planar mechanism for the wrap-around. One missing
      // piece leaves the rest of the row intact.
      std::string celle[4] = {NON_APPLICABILE, NON_APPLICABILE, NON_APPLICABILE, NON_APPLICABILE};
      const std::vector<RisultatiRinforzo>* righe = Elemento(RisultatiRinforzi, j);
      const RisultatiRinforzo* x = righe ? Elemento(*righe, i) : nullptr;
      if (x) {
        // The mechanism argument is -1 instead of one of the MECCANISMO_ constants, as the summary
        // is not split by mechanism. The printed factor is the plain one, so it is compared with
        // the requirement itself and not with 1.
        celle[0] = Confrontato(FsScorrimentoRinforzo(*x, -1, 0, nullptr, regole), OpzioniRinforzi.fsScorrimentoDiretto);
        celle[1] = Confrontato(FsSfilamentoRinforzo(*x, -1, 0, nullptr, regole), OpzioniRinforzi.fsSfilamento);
        if (const cTipologiaRinforzo* tipo =
                Elemento(TipologieRinforzo, TerraArmata.rinforzi[static_cast<size_t>(j)].tipologia))
          celle[2] = Confrontato(FsTrazioneRinforzo(*x, *tipo, -1, 0, nullptr, regole), OpzioniRinforzi.fsTrazione);
        // The legend calls this the sliding of the wrap-around. It is shown just with the planar
        // mechanism enabled, since a value stored earlier would otherwise appear for a check that
        // is switched off.
        if (OpzioniAnalisi.meccanismoPlanare)
          celle[3] = Confrontato(x->FsRisvolto(), OpzioniRinforzi.fsScorrimentoRisvolto);
      }
      t.RigaCorpo(r, FormatoC("%d#%s#%s#%s#%s", j + 1, celle[0].c_str(), celle[1].c_str(), celle[2].c_str(),
                              celle[3].c_str()));
    }
    t.Chiudi(r);
  }
}

void SintesiComposte(GeneratoreRelazione& r) {
  r.Titolo("Verifiche composte", 2, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par IC\\tab Indice della combinazione"},
           {"\\par FS{\\sub Comp}\\tab Coefficiente di sicurezza a stabilità locale (compound)"}});
  TABLE t;
  t.Definisci(2, "CC", "CR", nullptr);
  t.SetLarghezze({15, 15});
  t.RigaTestata(r, "IC#FS{\\sub Comp}");
  for (int i : CombinazioniRiportate(Filtro::Verifiche)) {
    const RisultatiVerificheEsterne* v = Elemento(VerificheEsterne, i);
    // The requirement is asked for each combination because a seismic one has its own; the same
    // factor can thus pass in one row and fail in another.
    const std::string fs = v ? Confrontato(v->fsComposta, FsCompostaRichiesto(i)) : NON_APPLICABILE;
    t.RigaCorpo(r, FormatoC("%d#%s", i + 1, fs.c_str()));
  }
  t.Chiudi(r);
}

}  // namespace

void ScriviRisultatiImpatti(GeneratoreRelazione& r) {
  // Leaves before the title, so the caller can call this for any structure without getting an
  // empty chapter.
  if (DatiProgetto.tipoStruttura != STRUTTURA_IMPATTO_COLATE) return;
  r.Titolo("Risultati impatti", 1, SALTO);
  Legenda(r, SIMBOLOGIA,
          {{"\\par H \\tab Altezza impatto"},
           {"\\par Ex\\tab Azione orizzontale alla quota di verifica"},
           {"\\par Rx\\tab Resistenza allo scorrimento"},
           {"\\par FSs\\tab Fattore di sicurezza allo scorrimento"},
           {"\\par Mrib\\tab Momento ribaltante"},
           {"\\par Mstab\\tab Momento stabilizzante"},
           {"\\par FSr\\tab Fattore di sicurezza al ribaltamento"}});
  TABLE t;
  t.Definisci(7, "CCCCCCC", "RRRRRRR", nullptr);
  t.SetLarghezze({15, 15, 15, 15, 15, 15, 15});
  t.RigaTestata(r, "H#Ex#Rx#Fss#Mrib#Mstab#Fsr");
  t.RigaUnita(r, FormatoC("%s#%s#%s# #%s#%s# ", UnitaRelazione(LUNG1).c_str(), UnitaRelazione(FORZA1).c_str(),
                          UnitaRelazione(FORZA1).c_str(), UnitaRelazione(MOMENTO).c_str(),
                          UnitaRelazione(MOMENTO).c_str()));
  // Judges the unrounded value and then marks the finished cell: 0.996 is marked as failed even
  // where the printed text rounds to 1.00.
  const auto fattore = [](double fs) { return Segnato(ValoreRelazione(fs, UDIM, 2), fs < FS_ESTERNO_RICHIESTO); };
  const int livelli = DatiColata.numeroColate;
  // Levels count from 1 so that the last one falls at the full height: a height of 8 over 4 levels
  // gives rows at 2, 4, 6 and 8. With zero levels the loop does not run, and the division by
  // livelli is not reached.
  for (int k = 1; k <= livelli; ++k) {
    const RISULTATO_IMPATTO* x = Elemento(RisultatiImpatto, k - 1);
    // Records lie one after another in the array, so once one is missing the later ones are
    // missing too and the loop can end.
    if (!x) break;
    const double h = DatiColata.altezza * k / livelli;
    t.RigaCorpo(r, ValoreRelazione(h, LUNG1, 2) + "#" + ValoreRelazione(x->Ex, FORZA1, 2) + "#" + ValoreRelazione(x->Rx, FORZA1, 2) + "#" +
                       fattore(x->FSs) + "#" + ValoreRelazione(x->Mrib, MOMENTO, 2) + "#" +
                       ValoreRelazione(x->Mstab, MOMENTO, 2) + "#" + fattore(x->FSr));
  }
  t.Chiudi(r);
}

void ScriviSintesiSicurezza(GeneratoreRelazione& r) {
  r.Titolo("Sintesi - Fattori di sicurezza", 1, SALTO);
  const cRelazione& o = OpzioniRelazione;
  if (o.CapVerificheEsterne) SintesiEsterne(r);
  if (o.CapVerificheRinforzi) SintesiInterne(r);
  // The compound section needs both its report option and the rotational mechanism; the other two
  // depend on their option alone.
  if (o.CapVerificheComposte && OpzioniAnalisi.meccanismoRotazionale) SintesiComposte(r);
}
