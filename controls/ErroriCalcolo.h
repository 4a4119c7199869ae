#pragma once
// Coded analysis errors: the records the checks leave with the results, the
// two stores that hold them, and the text and colour of each line of the error
// window. The texts come from the message table (controls/MessaggiVerifica.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/Lista.h"
#include "platform/CanvasTipi.h"

class ScrittoreBinario;
class LettoreBinario;

// Shown for a code the message table does not hold.
inline constexpr const char* TESTO_ERRORE_SCONOSCIUTO = "Errore sconosciuto";
// Longest formatted text of an error record, in bytes.
constexpr size_t MAX_TESTO_ERRORE = 511;
constexpr int32_t ARGOMENTO_ASSENTE = -1;

// One coded error as the project file stores it: 7 little-endian int32.
struct ERRORE_CALCOLO {
  static constexpr size_t DIMENSIONE = 28;  // fixed by the project file

  int32_t Codice = 0;     // 1100..1189 select a text of the table
  int32_t Tipo = 0;       // 2 or 3: shown in red
  int32_t Riservato = 0;  // kept, never used
  int32_t Argomenti[4] = {ARGOMENTO_ASSENTE, ARGOMENTO_ASSENTE, ARGOMENTO_ASSENTE, ARGOMENTO_ASSENTE};

  void Scrivi(ScrittoreBinario& w) const;
  // False on a short stream; the record then stays as it was.
  bool Leggi(LettoreBinario& r);
};

// Richer error entry: the elements and load combinations concerned (0-based).
struct cErrore {
  int Codice = 0;  // 0: none
  int Tipo = 0;    // 2, 3 red; 4 blue; 5 maroon; other black
  int Riservato = 0;
  Lista<int> Elementi;
  Lista<int> Combinazioni;
};

// The errors of the analysis results in use, as read from the project file;
// empty when the project holds none. They belong to the open project
// (`ErroriCalcolo`, model/ProgettoRisultati.h), which links them here at
// start-up; a program without a project has an empty list of its own.
std::vector<ERRORE_CALCOLO>& ErroriAttivi();
// Links the list read above (null: the list of this folder).
void CollegaErroriAttivi(std::vector<ERRORE_CALCOLO>* errori);
inline int NumErroriCalcolo() { return static_cast<int>(ErroriAttivi().size()); }

// The richer list, shown instead of the errors above when `MostraElencoErrori` is set.
extern Lista<cErrore> ElencoErrori;
extern int MostraElencoErrori;

// Empties both stores.
void SvuotaErrori();

// Text of an error record and, when `colore` is given, the colour of its line.
// The table's text is a printf-style format. When every argument is absent it
// is shown unchanged; otherwise its %d (and %i) conversions receive the record's
// arguments in order, as many as the format asks (the record always holds four;
// the absent ones read -1). Any other conversion stays as written: the text is
// never handed to printf. At most MAX_TESTO_ERRORE bytes.
// A code outside the table reads TESTO_ERRORE_SCONOSCIUTO in black. Red for
// types 2 and 3, black otherwise.
std::string TestoErrore(const ERRORE_CALCOLO& e, TColor* colore = nullptr);

// Text of a richer entry: the table's text unformatted, then the 1-based
// element numbers and the 1-based combination numbers. Code 0 reads "---".
// Types 2 and 3 red, 4 blue, 5 maroon, others black.
std::string TestoErrore(const cErrore& e, TColor* colore = nullptr);

// `formato` with its %d/%i conversions filled in order from the n `argomenti`;
// "%%" reads "%"; a conversion beyond the n arguments, or of another kind, stays as written.
std::string FormattaTestoErrore(const std::string& formato, const int32_t* argomenti, int n);

// The rows of the error window: the richer list when it is asked for and not
// empty, else the records.
int RigheErrori();
// Text and colour of row `riga` (1-based) of the error window; false when the
// row lies beyond the store in use (it may have been emptied since the rows
// were counted).
bool RigaErrori(int riga, std::string* testo, TColor* colore);
// The help context of "Help" in the error window: `contestoHelp` unless it is
// -1, else the code of the error on `riga` (1-based; 0 when there is none).
int ContestoHelpErrori(int riga, int contestoHelp);
