/*
 * Formats values and writes the small RTF blocks that the chapters have in common, and keeps the
 * list of combinations chosen for the report. The legend is two nested groups: ApriSimbologia
 * opens the tab group and then the style group, and ChiudiSimbologia closes them in reverse order,
 * so the two calls must be paired.
 */
#include "report/RelazioneComune.h"

#include "model/ProgettoCarichi.h"
#include "model/ProgettoRelazione.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"

namespace {

constexpr int STILE_SIMBOLOGIA = 15;
constexpr double TAB_SIMBOLOGIA_MM = 25;

}  // namespace

std::string ValoreRelazione(double valore, TipoUnita tipo, int decimali) {
  LocaleC c;
  return FormattaValore(valore, tipo, decimali);
}

std::string UnitaRelazione(TipoUnita tipo) { return EtichettaUnita(tipo); }

void ApriSimbologia(GeneratoreRelazione& r, std::string_view titolo) {
  r.Scrivi(titolo);
  r.TabulazioniTipo(0, {TAB_SIMBOLOGIA_MM});
  ApriGruppoSimbologia(r);
}

void ApriGruppoSimbologia(GeneratoreRelazione& r) { r.Scrivi("{" + OpzFormato.stili[STILE_SIMBOLOGIA].prefisso); }

void ChiudiSimbologia(GeneratoreRelazione& r) {
  r.Scrivi("} ");
  r.ChiudiGruppo();
}

void ScriviSimbologia(GeneratoreRelazione& r, const std::vector<std::string>& righe, std::string_view titolo) {
  ApriSimbologia(r, titolo);
  for (const std::string& riga : righe) {
    r.Scrivi("\\par ");
    r.Scrivi(riga);
  }
  ChiudiSimbologia(r);
}

void ScriviNessunDato(GeneratoreRelazione& r, std::string_view frase) {
  r.Scrivi("\\par ");
  r.Scrivi(frase);
  r.Scrivi("\\par ");
}

void AdattaSelezioneCombinazioni() {
  Lista<int>& s = OpzioniRelazione.SelCombinazioni;
  const int n = static_cast<int>(CombinazioniCalcolo.size());
  // The old count is taken before resizing, because the entries past it are the new ones: going
  // from 3 to 5 combinations sets entries 3 and 4 to 1 and leaves the first three as the user
  // chose them.
  const int prima = s.Numero();
  s.Ridimensiona(n);
  for (int i = prima; i < n; ++i) *s[i] = 1;
}

bool CombinazioneSelezionata(int i) {
  const Lista<int>& s = OpzioniRelazione.SelCombinazioni;
  return i >= s.Numero() || *s[i] != 0;
}
