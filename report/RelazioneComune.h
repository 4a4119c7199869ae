#pragma once
// What the chapters of the report share, so that every chapter prints alike:
// values in the project's display units, the legend block, the line that
// stands for a list with nothing in it, the text of a fixed text field, and
// the design combinations chosen for the report. The heading of one design
// combination is `IntestazioneCombinazione` (report/Relazione.h).
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Unita.h"
#include "report/TestoRtf.h"

class GeneratoreRelazione;

// An internal value in the display unit of `tipo`, with `decimali` decimals
// adjusted to the unit as `FormattaValore` does (metres with 2 decimals are
// centimetres with 0), and always a point: the report is written in the C
// locale, whatever the user reads on screen.
std::string ValoreRelazione(double valore, TipoUnita tipo, int decimali);
// The bracketed display unit of `tipo` ("[m]"); empty for plain numbers.
std::string UnitaRelazione(TipoUnita tipo);

// A fixed text field of a record (NUL-terminated or full) as RTF text: the
// user's text with its braces, backslashes and '#' made safe.
template <size_t N>
std::string TestoCampo(const char (&campo)[N]) {
  return TestoRtf(std::string_view(campo, strnlen(campo, N)));
}

// The legend block of the data chapters: `titolo` ("Simbologia adottata"), a
// tab group with one left stop at 25 mm and a group in the style
// "Simbologia". The chapter then writes its lines, each "\par symbol\tab
// text", and closes the block.
void ApriSimbologia(GeneratoreRelazione& r, std::string_view titolo = "Simbologia adottata");
void ChiudiSimbologia(GeneratoreRelazione& r);
// The whole block with these lines ("symbol\tab text", each written after
// "\par ").
void ScriviSimbologia(GeneratoreRelazione& r, const std::vector<std::string>& righe,
                      std::string_view titolo = "Simbologia adottata");
// The group in the style "Simbologia" alone ("{" and the style's words); the
// chapter closes it with "} ".
void ApriGruppoSimbologia(GeneratoreRelazione& r);

// Written under a heading whose list or table would be empty: one Italian
// sentence in a paragraph of its own ("Nessun terreno definito.").
void ScriviNessunDato(GeneratoreRelazione& r, std::string_view frase);

// `SelCombinazioni` of the report options made one entry per current design
// combination: entries beyond the count go, combinations without an entry
// (new ones, or all of them after the combinations were regenerated and the
// list emptied) are selected.
void AdattaSelezioneCombinazioni();
// Design combination i is to be reported: its entry is not 0, or it has none.
bool CombinazioneSelezionata(int i);
