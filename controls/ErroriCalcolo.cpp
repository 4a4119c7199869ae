/*
 * Keeps the coded errors of the analysis and turns them into the lines of the error window. The
 * plain records live in a list reached through a pointer, which a project may redirect to its own,
 * while the richer entries live in a global list. Both kinds take their text from the message
 * table by code. Records fill the table's format with their arguments, and richer entries append
 * element and combination numbers to it.
 */
#include "controls/ErroriCalcolo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Utf8.h"
#include "platform/FlussoBinario.h"
#include "controls/MessaggiVerifica.h"

namespace {
std::vector<ERRORE_CALCOLO> erroriSenzaProgetto;
// Never null: it starts on the local list, and linking null brings it back there. A linked list
// must outlive its use here, since only its address is kept.
std::vector<ERRORE_CALCOLO>* erroriAttivi = &erroriSenzaProgetto;
}  // namespace

std::vector<ERRORE_CALCOLO>& ErroriAttivi() { return *erroriAttivi; }

void CollegaErroriAttivi(std::vector<ERRORE_CALCOLO>* errori) {
  erroriAttivi = errori ? errori : &erroriSenzaProgetto;
}

Lista<cErrore> ElencoErrori;
int MostraElencoErrori = 0;

void ERRORE_CALCOLO::Scrivi(ScrittoreBinario& w) const {
  w.Int(Codice);
  w.Int(Tipo);
  w.Int(Riservato);
  for (int32_t a : Argomenti) w.Int(a);
}

bool ERRORE_CALCOLO::Leggi(LettoreBinario& r) {
  ERRORE_CALCOLO letto;
  letto.Codice = r.Int();
  letto.Tipo = r.Int();
  letto.Riservato = r.Int();
  for (int32_t& a : letto.Argomenti) a = r.Int();
  // One check after all seven reads is enough, because the values sit in a temporary until the
  // stream proves good.
  if (!r.Ok()) return false;
  *this = letto;
  return true;
}

void SvuotaErrori() {
  for (cErrore& e : ElencoErrori) {
    e.Elementi.Svuota();
    e.Combinazioni.Svuota();
  }
  ElencoErrori.Svuota();
  // This empties whichever list is linked, so with a project linked its own records go.
  ErroriAttivi().clear();
  ErroriAttivi().shrink_to_fit();
}

// Scans the format once and takes the next argument at each accepted conversion. "rinforzo %d -
// [comb %d]" with {3, 7} gives "rinforzo 3 - [comb 7]"; with n = 1 the second %d stays as text.
std::string FormattaTestoErrore(const std::string& formato, const int32_t* argomenti, int n) {
  std::string out;
  int usati = 0;
  size_t i = 0;
  while (i < formato.size()) {
    const char c = formato[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < formato.size() && formato[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    // A conversion that takes an int: flags, width, precision, then d or i.
    size_t j = i + 1;
    while (j < formato.size() && formato[j] != '\0' && std::strchr("-+ 0#", formato[j])) ++j;
    // Width, point and precision are counted together: "%10.3d" has four characters and is
    // formatted, "%100.20d" has six and is copied as written.
    const size_t inizioNumeri = j;
    while (j < formato.size() && formato[j] >= '0' && formato[j] <= '9') ++j;
    if (j < formato.size() && formato[j] == '.') {
      ++j;
      while (j < formato.size() && formato[j] >= '0' && formato[j] <= '9') ++j;
    }
    const bool intera = j < formato.size() && (formato[j] == 'd' || formato[j] == 'i');
    // Longer widths and precisions are copied as written: they would only pad,
    // and the buffer below cuts any padding that is left.
    const bool misuraRagionevole = j - inizioNumeri <= 5;
    // Only the percent sign is copied here; the characters after it then pass through the loop as
    // ordinary text, and no argument is used up.
    if (!intera || !misuraRagionevole || usati >= n) {
      out += c;  // not ours to interpret: copied as written
      ++i;
      continue;
    }
    // The piece handed to snprintf holds only flags, digits and a point, closed by a 'd', so it
    // asks for exactly one int, also when the format said %i.
    const std::string conversione = formato.substr(i, j - i) + 'd';
    char buf[128];
    const int k = std::snprintf(buf, sizeof buf, conversione.c_str(), static_cast<int>(argomenti[usati++]));
    // snprintf returns the length it wanted, not what it wrote: "%200d" returns 200 while the
    // buffer holds 127 characters and the NUL.
    if (k > 0) out.append(buf, std::min(static_cast<size_t>(k), sizeof buf - 1));
    i = j + 1;
  }
  return out;
}

std::string TestoErrore(const ERRORE_CALCOLO& e, TColor* colore) {
  const std::string* voce = VoceTestiErrore(e.Codice);
  if (!voce) {
    if (colore) *colore = clBlack;
    return TESTO_ERRORE_SCONOSCIUTO;
  }
  if (colore) *colore = (e.Tipo == 2 || e.Tipo == 3) ? clRed : clBlack;
  bool conArgomenti = false;
  for (int32_t a : e.Argomenti) conArgomenti |= a != ARGOMENTO_ASSENTE;
  // One argument other than -1 is enough to format the text. When all are absent the text skips
  // the formatter, so a "%%" in it would stay doubled.
  std::string testo = conArgomenti ? FormattaTestoErrore(*voce, e.Argomenti, 4) : *voce;
  testo.resize(LunghezzaUtf8(testo, MAX_TESTO_ERRORE));
  return testo;
}

std::string TestoErrore(const cErrore& e, TColor* colore) {
  // The colour is set before the test on code 0, so the "---" line also follows the entry's type.
  if (colore) {
    switch (e.Tipo) {
      case 2:
      case 3: *colore = clRed; break;
      case 4: *colore = clBlue; break;
      case 5: *colore = clMaroon; break;
      default: *colore = clBlack; break;
    }
  }
  if (e.Codice == 0) return "---";
  const std::string* voce = VoceTestiErrore(e.Codice);
  std::string testo = voce ? *voce : TESTO_ERRORE_SCONOSCIUTO;
  // Indices are stored from 0 and shown from 1: elements 0 and 4 read "1  5  ", trailing blanks
  // included.
  for (int el : e.Elementi) testo += std::to_string(el + 1) + "  ";
  if (e.Combinazioni.Numero() == 1) {
    testo += "-- ";
    testo += " Combinazione n° " + std::to_string(*e.Combinazioni[0] + 1);
  } else if (e.Combinazioni.Numero() > 1) {
    testo += "-- ";
    testo += " Combinazioni n° ";
    for (int c : e.Combinazioni) testo += std::to_string(c + 1) + "  ";
  }
  return testo;
}

namespace {

// The richer list is shown only when asked for and not empty; else the records.
bool MostraLista() { return MostraElencoErrori && !ElencoErrori.Vuota(); }

}  // namespace

int RigheErrori() { return MostraElencoErrori ? ElencoErrori.Numero() : NumErroriCalcolo(); }

bool RigaErrori(int riga, std::string* testo, TColor* colore) {
  // Row 1 is index 0, so row 0 gives -1 and is refused. On a refusal neither `testo` nor `colore`
  // is written.
  const int i = riga - 1;
  if (MostraLista()) {
    if (i < 0 || i >= ElencoErrori.Numero()) return false;
    *testo = TestoErrore(*ElencoErrori[i], colore);
    return true;
  }
  if (i < 0 || i >= NumErroriCalcolo()) return false;
  *testo = TestoErrore(ErroriAttivi()[static_cast<size_t>(i)], colore);
  return true;
}

int ContestoHelpErrori(int riga, int contestoHelp) {
  if (contestoHelp != -1) return contestoHelp;
  const int i = riga - 1;
  if (!ErroriAttivi().empty()) return i >= 0 && i < NumErroriCalcolo() ? ErroriAttivi()[static_cast<size_t>(i)].Codice : 0;
  if (!ElencoErrori.Vuota()) return i >= 0 && i < ElencoErrori.Numero() ? ElencoErrori[i]->Codice : 0;
  return 0;
}
