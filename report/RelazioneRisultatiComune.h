#pragma once
// What the result chapters of the report share beyond report/RelazioneComune.h:
// the symbol legend written at once, the cell of a safety factor compared
// with its requirement, the design combinations that a chapter reports and
// safe reads of the stored results.
//
// The results are read as the project file brought them; the live counts
// (combinations, reinforcements) may have changed since. Every read here is
// bounded by the array it reads, so a count that outgrew its results reads as
// "no result", never past an array.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Unita.h"

class GeneratoreRelazione;

namespace relazione_risultati {

// Headings of the result chapters never break the page (levels 1 to 3).
inline constexpr int SALTO = 1;
// Radians to degrees as the result tables turn them.
inline constexpr double GRADI = 57.29577951308232;
// A cell that does not apply.
inline constexpr const char* NON_APPLICABILE = "--";

// The legend block (ApriSimbologia) with its lines, each "\par symbol\tab
// text"; a "%s" in a line takes the bracketed label of the unit kind given
// beside it.
struct RigaLegenda {
  const char* testo;
  TipoUnita unita = UDIM;  // used only when the text holds "%s"
};
void Legenda(GeneratoreRelazione& r, std::string_view intestazione, std::initializer_list<RigaLegenda> righe);
inline constexpr const char* SIMBOLOGIA = "Simbologia adottata";
inline constexpr const char* SIMBOLOGIA_CONVENZIONI = "Simbologia e convenzioni di segno adottate";

// "{prefix %.3f}": in the style "Verifiche non soddisfatte" when `valore` is
// strictly below `richiesto`, after a single blank otherwise (an equal value
// or one that cannot be compared is satisfied).
std::string Confrontato(double valore, double richiesto);
// The same with the style chosen by the caller.
std::string Confrontato(double valore, bool fallito);
// A cell already written, put in the style "Verifiche non soddisfatte" when
// `fallito`, left as it is otherwise.
std::string Segnato(const std::string& cella, bool fallito);

enum class Filtro { Tutte, Verifiche, Ribaltamento, Stabilita };
// The design combinations that exist (the live count, bounded by the records
// of the combinations).
int NumeroCombinazioni();
bool PassaFiltro(int i, Filtro filtro);
// The chosen combinations that pass the filter, in order.
std::vector<int> CombinazioniRiportate(Filtro filtro);
// The required compound safety factor: the seismic one for a seismic combination.
double FsCompostaRichiesto(int i);

// The element i of an array; null when there is none.
template <class T>
const T* Elemento(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
template <class T>
T* Elemento(std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace relazione_risultati
