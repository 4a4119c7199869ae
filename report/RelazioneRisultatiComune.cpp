/*
 * Holds the helpers shared by the result chapters: legends with units, cells marked as failing,
 * and the choice of combinations to report. The selection functions all take their upper bound
 * from NumeroCombinazioni, so none indexes past the list of combinations.
 */
#include "report/RelazioneRisultatiComune.h"

#include <algorithm>

#include "model/Combinazione.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "platform/LocaleC.h"
#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"
#include "report/RelazioneComune.h"

namespace relazione_risultati {

namespace {

constexpr int STILE_NON_SODDISFATTE = 19;

const std::string& Prefisso(int stile) { return OpzFormato.stili[static_cast<size_t>(stile)].prefisso; }

}  // namespace

// Only the first %s of a line is replaced, by the unit's text. A line without one is written as it
// stands, so a lone per cent sign such as [%] needs no doubling.
void Legenda(GeneratoreRelazione& r, std::string_view intestazione, std::initializer_list<RigaLegenda> righe) {
  ApriSimbologia(r, intestazione);
  for (const RigaLegenda& riga : righe) {
    const std::string_view testo = riga.testo;
    const size_t segnaposto = testo.find("%s");
    if (segnaposto == std::string_view::npos) {
      r.Scrivi(testo);
      continue;
    }
    std::string t(testo.substr(0, segnaposto));
    t += UnitaRelazione(riga.unita);
    t += testo.substr(segnaposto + 2);
    r.Scrivi(t);
  }
  ChiudiSimbologia(r);
}

std::string Confrontato(double valore, bool fallito) {
  return FormatoC("{%s %.3f}", fallito ? Prefisso(STILE_NON_SODDISFATTE).c_str() : " ", valore);
}

// The test is strict and uses the unrounded value: 1.300 against 1.300 passes, while 1.2996 prints
// as 1.300 and is still marked as failing.
std::string Confrontato(double valore, double richiesto) { return Confrontato(valore, valore < richiesto); }

// The braces keep the failing style inside this cell.
std::string Segnato(const std::string& cella, bool fallito) {
  return fallito ? "{" + Prefisso(STILE_NON_SODDISFATTE) + " " + cella + "}" : cella;
}

// The stored count may differ from the list's length: 12 with a list of 10 gives 10, and a
// negative count gives 0.
int NumeroCombinazioni() {
  return std::clamp(static_cast<int>(DatiProgetto.numeroCombinazioni), 0, static_cast<int>(CombinazioniCalcolo.size()));
}

bool PassaFiltro(int i, Filtro filtro) {
  if (i < 0 || i >= NumeroCombinazioni()) return false;
  const cCOMBINAZIONE& c = CombinazioniCalcolo[static_cast<size_t>(i)];
  switch (filtro) {
    case Filtro::Verifiche: return CombinazionePerVerifiche(c, DatiProgetto.normativa) != 0;
    case Filtro::Ribaltamento: return CombinazionePerRibaltamento(c, DatiProgetto.normativa) != 0;
    case Filtro::Stabilita: return CombinazionePerStabilita(c, DatiProgetto.normativa) != 0;
    case Filtro::Tutte: break;
  }
  return true;
}

std::vector<int> CombinazioniRiportate(Filtro filtro) {
  std::vector<int> v;
  for (int i = 0; i < NumeroCombinazioni(); ++i)
    if (CombinazioneSelezionata(i) && PassaFiltro(i, filtro)) v.push_back(i);
  return v;
}

// An index outside the range counts as not seismic and gets the ordinary factor.
double FsCompostaRichiesto(int i) {
  const bool sismica = i >= 0 && i < NumeroCombinazioni() && CombinazioniCalcolo[static_cast<size_t>(i)].sismica;
  return sismica ? OpzioniAnalisi.fsCompostaSismica : OpzioniAnalisi.fsComposta;
}

}  // namespace relazione_risultati
