/*
 * Sizes the report's selection lists to the open project and derives which dialog controls are
 * enabled. ConteggiCorrenti reads the project's lists, and its counts go to PreparaSelezioni,
 * which must run before a selection is indexed by a current item number. The other functions work
 * only on their arguments.
 */
#include "report/SelezioniRelazione.h"

#include <string>

#include "displacement/GestioneModelli.h"
#include "model/Accelerogrammi.h"
#include "model/ProgettoCarichi.h"
#include "model/Risultati.h"

namespace {

// Entries match project items by position, not identity. Growing {1, 0, 1} to 5 with nuovi = 1
// gives {1, 0, 1, 1, 1}; when n is smaller the loop does not run.
void Dimensiona(Lista<int>& l, int n, int nuovi) {
  const int prima = l.Numero();
  l.Ridimensiona(n);
  for (int i = prima; i < n; ++i) *l[i] = nuovi;
}

}  // namespace

ConteggiRelazione ConteggiCorrenti() {
  ConteggiRelazione n;
  n.combinazioni = static_cast<int>(CombinazioniCalcolo.size());
  n.cerchiEsterni = static_cast<int>(SuperficiGlobali.size());
  n.cerchiComposti = static_cast<int>(SuperficiComposte.size());
  n.modelli = ElencoModelli.Chiavi.Numero();
  // A null list pointer counts as no accelerograms.
  n.accelerogrammi = ElencoAccelerogrammi ? ElencoAccelerogrammi->GetCount() : 0;
  return n;
}

void PreparaSelezioni(cRelazione& r, const ConteggiRelazione& n, bool conModelli) {
  Dimensiona(r.SelCombinazioni, n.combinazioni, 1);
  Dimensiona(r.SelCerchiEsterni, n.cerchiEsterni, 0);
  Dimensiona(r.SelCerchiComposti, n.cerchiComposti, 0);
  // The last two lists then keep their former lengths, which may differ from the current counts.
  if (!conModelli) return;
  Dimensiona(r.SelModelli, n.modelli, 0);
  Dimensiona(r.SelAccelerogrammi, n.accelerogrammi, 0);
}

AbilitazioniRelazione CalcolaAbilitazioniRelazione(const cRelazione& r, int combinazioni, bool risultati,
                                                   int normativa) {
  AbilitazioniRelazione a;
  a.elencoCombinazioni = combinazioni > 1;
  a.opzioniEsterne = r.CapVerificheEsterne != 0;
  a.opzioniComposte = r.CapVerificheComposte != 0;
  a.capitoliRisultati = risultati;
  // Depends on the numeric order of the code constants.
  a.dichiarazioniNTC = normativa >= 2;
  a.tabelleStatiche = r.CapModelloStatico != 0;
  a.tabelleDinamiche = r.CapModelloDinamico != 0;
  return a;
}

void AzzeraCapitoliRelazione(cRelazione& r) {
  // A flag not listed here keeps its value, so a new chapter flag must be added to be cleared.
  for (int32_t* f : {&r.CapNTC, &r.CapDatiGenerali, &r.CapNormative, &r.CapMetodi, &r.CapDati,
                     &r.CapCombinazioni, &r.CapVerificheEsterne, &r.CapVerificheRinforzi,
                     &r.CapVerificheComposte, &r.CapModelloStatico, &r.CapModelloModale,
                     &r.CapModelloDinamico, &r.StatSpostBlocchi, &r.StatSpostNodi, &r.StatSforzoRinforzi,
                     &r.DinSpostBlocchi, &r.DinSpostNodi, &r.DinSforzoRinforzi})
    *f = 0;
}

bool NomeFileRelazioneAmmesso(const std::string& percorso) {
  return percorso.size() < static_cast<size_t>(cRelazione::LunghezzaNome);
}
