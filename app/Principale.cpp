/*
 * Holds the main window's global values and turns project codes into display text. The caption is
 * built from the current path and suffix at each call, so it must be asked for again after either
 * changes. The lookups answer an empty string for a value outside their tables, which callers can
 * test.
 */
#include "app/Principale.h"

#include <algorithm>
#include <array>
#include <iterator>

std::string SuffissoTitolo;
std::filesystem::path NomeFileProgetto;
int DatiModificati = 0;
int AboutMostrato = 0;

std::string TitoloFinestra() {
  if (NomeFileProgetto.empty()) return TitoloProgramma + SuffissoTitolo;
  // The explicit std::string is needed here, since two C strings cannot be joined with +.
  return std::string(TitoloProgramma) + " - [ " + NomeFileProgetto.string() + " ]" + SuffissoTitolo;
}

std::string TestoNormativa(int normativa) {
  static constexpr std::array<const char*, 5> testi{
      "DM 88 + DM 96 Tensioni Amm.", "DM 88 + DM 96 Stati Limite", "NORME TECNICHE 2008 - AP 1",
      "NORME TECNICHE 2008 - AP 2", "NORME TECNICHE 2018"};
  // The range test must come before the indexing: 4 gives the last text, while 5 and -1 give an
  // empty string.
  if (normativa < 0 || normativa >= static_cast<int>(testi.size())) return {};
  return testi[normativa];
}

std::string TestoTipologia(int tipoStruttura) {
  static constexpr std::array<const char*, 3> testi{"Spinta", "Impatto colate", "Impatto massi"};
  if (tipoStruttura < 0 || tipoStruttura >= static_cast<int>(testi.size())) return {};
  return testi[tipoStruttura];
}

std::string EtichettaVersione(int32_t versione) {
  struct Rilascio {
    int32_t data;
    const char* etichetta;
  };
  // The build dates of every release the program knows, with its label.
  static constexpr Rilascio rilasci[] = {
      {20141028, "12.01a"}, {20141216, "12.01a"}, {20151126, "12.01a"}, {20151204, "12.01a"},
      {20151207, "12.01a"}, {20151216, "12.01a"}, {20151222, "12.01a"}, {20151228, "12.01a"},
      {20160601, "12.01a"}, {20160830, "12.01b"}, {20170214, "12.01b"}, {20170418, "12.10a"},
      {20170421, "12.10a"}, {20170515, "12.10a"}, {20170711, "12.10a"}, {20170822, "12.10a"},
      {20180125, "12.10b"}, {20180330, "14.01a"}, {20180601, "14.01a"}, {20190123, "14.01 B"},
      {20190131, "14.01 B"}};
  // Only an exact match counts; a date between two releases does not take the label of the earlier
  // one.
  const auto it = std::find_if(std::begin(rilasci), std::end(rilasci),
                               [versione](const Rilascio& r) { return r.data == versione; });
  return it == std::end(rilasci) ? std::string() : it->etichetta;
}
