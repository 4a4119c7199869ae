/*
 * Writes the load combinations chosen for the report, each with its heading and one table row per
 * load condition. ScriviCombinazioni brings the selection into line with the current combinations,
 * then picks the table by design code: the participation coefficient alone under allowable
 * stresses, otherwise partial factor, combination factor and effect.
 */
#include "report/RelazioneDatiCombinazioni.h"

#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/Relazione.h"
#include "report/RelazioneComune.h"
#include "report/Table.h"

namespace {

// The name of condition k, "--" for an index beyond the conditions.
std::string NomeCondizione(int k) {
  if (k < 0 || k >= static_cast<int>(Condizioni.size())) return "--";
  return TestoCampo(Condizioni[static_cast<size_t>(k)].nome);
}

void TabellaFattori(GeneratoreRelazione& r, const cCOMBINAZIONE& c) {
  TABLE t;
  t.Definisci(4, "CCCC", "LRRL", nullptr);
  t.SetLarghezze({40, 15, 15, 30});
  t.RigaTestata(r, "Condizione#{\\f1 g}#{\\f1 Y}#Effetto");
  // The partial factors are worked out once per combination, from both the static and the seismic
  // sets, and each row then picks its own by condition and by favourable or unfavourable effect.
  const FattoriParziali f = CoefficientiParziali(c, CoeffStatici, CoeffSismici);
  for (const VoceCombinazione& v : c.voci) {
    // An entry may refer to a condition that is not in the list. It still gets a row, with "--" as
    // its name and 1.00 as its partial factor, and Condizioni is not read out of range.
    const bool esiste = v.condizione >= 0 && v.condizione < static_cast<int>(Condizioni.size());
    const double gamma = esiste ? CoefficienteParziale(Condizioni[static_cast<size_t>(v.condizione)], v.favorevole, f)
                                : 1.0;
    t.RigaCorpo(r, FormatoC("%s#%.2f#%.2f#%s", NomeCondizione(v.condizione).c_str(), gamma, v.coefficiente,
                            v.favorevole ? "Favorevole" : "Sfavorevole"));
  }
  t.Chiudi(r);
}

void TabellaCoefficienti(GeneratoreRelazione& r, const cCOMBINAZIONE& c) {
  TABLE t;
  t.Definisci(2, "CC", "LR", nullptr);
  t.SetLarghezze({40, 15});
  t.RigaTestata(r, "Condizione#C");
  for (const VoceCombinazione& v : c.voci)
    t.RigaCorpo(r, FormatoC("%s#%.2f", NomeCondizione(v.condizione).c_str(), v.coefficiente));
  t.Chiudi(r);
}

}  // namespace

void ScriviCombinazioni(GeneratoreRelazione& r) {
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) return;
  r.Titolo("Descrizione combinazioni di carico", 1, 1);
  const bool tensioniAmmissibili = DatiProgetto.normativa == NORMATIVA_DM88_TA;
  if (tensioniAmmissibili)
    ScriviSimbologia(r, {"C\\tab Coefficiente di partecipazione della condizione"});
  else
    ScriviSimbologia(r, {"{\\f1 g}\\tab Coefficiente di partecipazione della condizione",
                         "{\\f1 Y}\\tab Coefficiente di combinazione della condizione"});
  // Done before the loop so that the selection has exactly one entry for each combination visited.
  AdattaSelezioneCombinazioni();
  for (int i = 0; i < static_cast<int>(CombinazioniCalcolo.size()); ++i) {
    if (!CombinazioneSelezionata(i)) continue;
    const cCOMBINAZIONE& c = CombinazioniCalcolo[static_cast<size_t>(i)];
    IntestazioneCombinazione(r, i, 1);
    if (tensioniAmmissibili)
      TabellaCoefficienti(r, c);
    else
      TabellaFattori(r, c);
  }
}
