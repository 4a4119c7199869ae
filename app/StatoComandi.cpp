/*
 * Works out the command flags in two steps: SituazioneCorrente copies what the rules need from the
 * project globals and the displacement model, then CalcolaStatoComandi turns that snapshot into
 * flags without reading any global. A snapshot goes stale as soon as the project changes, so it
 * has to be taken again before each use.
 */
#include "app/StatoComandi.h"

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"

SituazioneProgetto SituazioneCorrente() {
  SituazioneProgetto s;
  s.tipoStruttura = DatiProgetto.tipoStruttura;
  s.risultati = DatiProgetto.risultatiPresenti != 0;
  s.risultatiModelli = ElencoModelli.RisultatiPresenti != 0;
  s.combinazioniCalcolo = static_cast<int>(CombinazioniCalcolo.size());
  s.planare = OpzioniAnalisi.meccanismoPlanare != 0;
  s.doppioCuneo = OpzioniAnalisi.meccanismoDoppioCuneo != 0;
  s.rotazionale = OpzioniAnalisi.meccanismoRotazionale != 0;
  // Without a loaded model the three analysis flags keep their false defaults, and nothing is read
  // through a null pointer.
  if (ModelloCorrente) {
    s.modelloCorrente = true;
    s.analisiStatica = ModelloCorrente->statica != 0;
    s.analisiModale = ModelloCorrente->modale != 0;
    s.analisiDinamica = ModelloCorrente->dinamica != 0;
  }
  s.modelliInElenco = ElencoModelli.ID.Numero();
  return s;
}

StatoComandi CalcolaStatoComandi(const SituazioneProgetto& s) {
  StatoComandi c;
  c.azzeraAnalisi = s.risultati;
  c.menuRisultati = s.risultati;
  c.menuRisultatiSpostamenti = s.risultatiModelli;
  c.gestioneModelli = s.tipoStruttura == 0 && s.risultati;
  c.elencoCombinazioni = s.combinazioniCalcolo != 0;
  // Type 2 passes here and only type 1 is excluded, unlike the rules that ask for type 0.
  c.verificheComposte = s.tipoStruttura != 1 && s.rotazionale;
  c.verificheRinforzi = s.planare || s.doppioCuneo || s.rotazionale;
  c.risultatiStatici = s.modelloCorrente && s.analisiStatica;
  c.risultatiDinamici = s.modelloCorrente && s.analisiDinamica;
  c.autovalori = s.modelloCorrente && s.analisiModale;
  c.azzeraModelli = s.modelliInElenco > 0;
  c.datiColata = s.tipoStruttura == 1;
  c.comandiSpinta = s.tipoStruttura == 0;
  c.verificheDoppioCuneo = s.tipoStruttura == 0 && s.doppioCuneo;
  return c;
}

VisibilitaTipologia CalcolaVisibilitaTipologia(int tipoStruttura) {
  return {tipoStruttura == 0, tipoStruttura == 0, tipoStruttura == 1};
}
