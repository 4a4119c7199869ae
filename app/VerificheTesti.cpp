/*
 * Supplies the result windows with their shared texts and with the rules for moving between
 * combinations. Formatting joins values to unit labels, and the panel text depends on the
 * structure type. Stepping follows the design code: a plain cycle for the D.M. codes, a filtered
 * walk through CombinazioneSuccessiva for the others. The data is read from the project globals on
 * each call.
 */
#include "app/VerificheTesti.h"

#include <cmath>

#include "controls/FormatoNumeri.h"
#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"

std::string ValoreConUnita(double valore, TipoUnita tipo, int ndec) {
  return FormattaValore(valore, tipo, ndec) + " " + EtichettaUnita(tipo);
}

bool SottoRichiesto(double fs, double richiesto) { return fs < richiesto; }

double QuotaPassoColata(int n) {
  // Testing the count also avoids a division by zero. A height of 6 over 3 flows gives steps of 2,
  // so step 2 lies at 4.
  const double passo =
      DatiColata.numeroColate > 0 ? DatiColata.altezza / DatiColata.numeroColate : DatiColata.altezza;
  return passo * n;
}

std::string TestoPassoColata(int n) {
  return "Step " + std::to_string(n) + " - h= " + FormattaValore(QuotaPassoColata(n), LUNG1, 2) + " " +
         NomeUnita(LUNG1);
}

std::string PannelloCombinazioneVerifiche(int combinazione, bool lungo) {
  if (combinazione < 0 || combinazione >= static_cast<int>(CombinazioniCalcolo.size())) return {};
  const int n = combinazione + 1;
  // For impact structures the combination index doubles as the step number, counted from 1.
  if (DatiProgetto.tipoStruttura != STRUTTURA_SPINTA) return TestoPassoColata(n);
  if (combinazione >= static_cast<int>(CombinazioniCalcolo.size())) return std::to_string(n);
  const cCOMBINAZIONE& c = CombinazioniCalcolo[static_cast<size_t>(combinazione)];
  const int normativa = DatiProgetto.normativa;
  return std::to_string(n) + " - " +
         (lungo ? NomeCombinazione(c, normativa, DatiProgetto.tipoStruttura)
                : SiglaCombinazione(c, 0, normativa, DatiProgetto.tipoStruttura));
}

namespace {

// Relies on the numeric order of the codes: every value up to this one is treated as a D.M. code.
bool NormativaDM() { return DatiProgetto.normativa <= NORMATIVA_DM88_SL; }

// The combinations the stepping may reach: the design combinations counted
// and present.
int NumeroCombinazioni() {
  const int n = static_cast<int>(CombinazioniCalcolo.size());
  const int presenti = static_cast<int>(CombinazioniCalcolo.size());
  return n < presenti ? n : presenti;
}

std::span<const cCOMBINAZIONE> Combinazioni() {
  const int n = NumeroCombinazioni();
  // A view, not a copy: it must not outlive a change of CombinazioniCalcolo.
  return std::span<const cCOMBINAZIONE>(CombinazioniCalcolo).first(static_cast<size_t>(n > 0 ? n : 0));
}

}  // namespace

int PrimaCombinazioneVerifiche() {
  if (NumeroCombinazioni() <= 0) return -1;
  if (NormativaDM()) return 0;
  // Starting from -1 makes index 0 the first candidate.
  return CombinazioneSuccessiva(-1, 1, Combinazioni());
}

int CombinazioneVerificheVicina(int combinazione, int direzione) {
  const int n = NumeroCombinazioni();
  if (n <= 0) return -1;
  if (NormativaDM()) return IndiceCiclico(combinazione, direzione, n);
  // From nowhere the walk starts at the ends, as from -1.
  if (combinazione < 0 || combinazione >= n) combinazione = direzione > 0 ? -1 : n;
  const int j = CombinazioneSuccessiva(combinazione, direzione > 0 ? 1 : -1, Combinazioni());
  // The walk gives up when it meets its start: the only combination to show stays.
  if (j < 0 && combinazione >= 0 && combinazione < n) {
    // An EQU or STAB combination is not kept as the fallback, so the caller gets -1.
    const int tipo = CombinazioniCalcolo[static_cast<size_t>(combinazione)].tipo;
    if (tipo != COMBINAZIONE_EQU && tipo != COMBINAZIONE_STAB) return combinazione;
  }
  return j;
}

int IndiceCiclico(int indice, int direzione, int n) {
  if (n <= 0) return -1;
  // An index outside the range enters at the near end: the first item going forward, the last
  // going back.
  if (indice < 0 || indice >= n) return direzione > 0 ? 0 : n - 1;
  if (direzione > 0) return indice + 1 < n ? indice + 1 : 0;
  return indice > 0 ? indice - 1 : n - 1;
}

std::optional<int> IndiceScelto(const std::string& testo, int n) {
  int valore = 0;
  if (!LeggiIntero(testo, &valore) || n <= 0) return std::nullopt;
  // Widened before subtracting, so the smallest int cannot overflow. With n = 5, "0" gives index 0
  // and "9" gives 4.
  const long long indice = static_cast<long long>(valore) - 1;
  if (indice < 0) return 0;
  if (indice > n - 1) return n - 1;
  return static_cast<int>(indice);
}

std::string MessaggioIndiceNonValido(const std::string& testo) {
  return "'" + testo + "' non è un valore intero valido";
}
