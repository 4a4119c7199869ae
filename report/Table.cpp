/*
 * Turns row texts into RTF table rows. Each row passes through ScriviRiga, which writes the row
 * definition from DefinizioneRiga and then the cells gathered in `riga_`; the definition opens a
 * brace that the cell text closes, so the two belong together. Definitions are cached per kind of
 * row, and a change to columns, widths or letters has to go through Invalida. Definisci comes
 * before SetLarghezze and before the rows, because it resets the widths and a table without
 * columns refuses rows.
 */
#include "report/Table.h"

#include <algorithm>

#include "geometry/Numerica.h"
#include "platform/Messaggi.h"
#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"
#include "report/TestoRtf.h"

namespace {

// The width shared out among the columns by default, in mm.
constexpr int LARGHEZZA_TABELLA_MM = 170;
// Borders 38 twips wide in colour 41 (the background of style 19): the
// row's top, left, bottom, right, inner horizontal and vertical, then a cell's.
#define BORDO "\\brdrs\\brdrw38\\brdrcf41"
constexpr const char* BORDI_RIGA = "\\trbrdrt" BORDO "\\trbrdrl" BORDO "\\trbrdrb" BORDO "\\trbrdrr" BORDO
                                   "\\trbrdrh" BORDO "\\trbrdrv" BORDO;
constexpr const char* BORDI_CELLA = "\\clbrdrt" BORDO "\\clbrdrl" BORDO "\\clbrdrb" BORDO "\\clbrdrr" BORDO;
#undef BORDO

struct AspettoRiga {
  bool ripetuta;  // repeated on every page and kept with the next row
  int colore;     // shading: the background colour of `stile`
  int stile;      // report style of the cells
};

std::string ParolaOrizzontale(char lettera) {
  switch (lettera) {
    case 'C': return "\\qc";
    case 'J': return "\\qj";
    case 'L': return "\\ql";
    case 'R': return "\\qr";
    default: return {};
  }
}

// An index past the end gives a zero character, which the alignment switches turn into an empty
// control word. It happens when a null string keeps the letters of a narrower table: with three
// letters kept and five columns, columns 3 and 4 get no alignment word.
char Lettera(const std::string& s, int i) { return i >= 0 && i < static_cast<int>(s.size()) ? s[static_cast<size_t>(i)] : '\0'; }

// Copies the letters, then checks their count: a wrong string stays stored.
bool CopiaAllineamenti(std::string& dove, const char* letter, int colonne, const char* messaggio) {
  if (!letter) return true;
  dove = letter;
  if (static_cast<int>(dove.size()) == colonne) return true;
  Messaggio(messaggio);
  return false;
}

}  // namespace

// Body and vertical letters cover the largest column count, so a first Definisci with null for
// them still finds a letter for each column.
TABLE::TABLE() : corpo_(MassimoColonne, 'L'), verticale_(MassimoColonne, 'T') {}

// The alignment strings stay, which is what lets a later Definisci pass null and reuse them.
void TABLE::Svuota() {
  larghezze_.clear();
  colonne_ = 0;
  Invalida();
}

void TABLE::Definisci(int colonne, const char* testata, const char* corpo, const char* verticale) {
  // Done before the checks because a refused string is stored all the same, and the vertical
  // letters are part of the cached definitions.
  Invalida();
  if (colonne < 1 || colonne > MassimoColonne) {
    Messaggio("Numero di colonne non valido!");
    return;
  }
  if (!CopiaAllineamenti(testata_, testata, colonne, "Allineamenti orizontali testata non validi!") ||
      !CopiaAllineamenti(corpo_, corpo, colonne, "Allineamenti orizontali non validi!") ||
      !CopiaAllineamenti(verticale_, verticale, colonne, "Allineamenti verticali non validi!"))
    return;
  Svuota();
  colonne_ = colonne;
  // The division is whole: three columns get 56 mm each, 168 in all, not 170.
  larghezze_.assign(static_cast<size_t>(colonne), TwipsDaMm(LARGHEZZA_TABELLA_MM / colonne));
}

void TABLE::SetLarghezze(std::initializer_list<double> mm) {
  size_t i = 0;
  for (double l : mm) {
    // Extra widths are dropped; before Definisci the vector is empty, so nothing is set.
    if (i >= larghezze_.size()) break;
    larghezze_[i++] = TwipsDaMm(l);
  }
  Invalida();
}

std::string TABLE::AllineamentoTestata(int colonna) const { return ParolaOrizzontale(Lettera(testata_, colonna)); }

std::string TABLE::AllineamentoCorpo(int colonna) const { return ParolaOrizzontale(Lettera(corpo_, colonna)); }

std::string TABLE::AllineamentoVerticale(int colonna) const {
  switch (Lettera(verticale_, colonna)) {
    case 'T': return "\\clvertalt";
    case 'C': return "\\clvertalc";
    case 'B': return "\\clvertalb";
    default: return {};
  }
}

std::string TABLE::AllineamentoRiga() const {
  switch (allineamentoRiga) {
    case -1: return "\\trql";
    case 0: return "\\trqc";
    case 1: return "\\trqr";
    default: return {};
  }
}

// The public layout fields and the style's prefix can change without a call to Invalida, so they
// are compared on each call; widths and letters are not compared and rely on `valida`. The
// reference returned points into the cache, and its text changes at the next rebuild.
const std::string& TABLE::DefinizioneRiga(Riga tipo) {
  static constexpr AspettoRiga ASPETTO[] = {{true, 38, 16}, {true, 39, 17}, {false, 40, 18}};
  const AspettoRiga& a = ASPETTO[static_cast<int>(tipo)];
  const std::string& prefisso = OpzFormato.stili[static_cast<size_t>(a.stile)].prefisso;
  Definizione& d = definizioni_[static_cast<int>(tipo)];
  if (d.valida && d.allineamentoRiga == allineamentoRiga && d.bordoSinistro == bordoSinistro &&
      d.rientroSinistro == rientroSinistro && d.rientroDestro == rientroDestro && d.prefisso == prefisso)
    return d.testo;

  const std::string colore = std::to_string(a.colore);
  std::string& t = d.testo;
  t.clear();
  t.reserve(static_cast<size_t>(colonne_) * 200 + 400);
  t += "\\trowd\\trgaph0" + AllineamentoRiga() + "\\trleft" + std::to_string(bordoSinistro);
  if (a.ripetuta) t += "\\trhdr";
  t += BORDI_RIGA;
  t += "\\trcbpat" + colore;
  int destra = 0;
  for (int i = 0; i < colonne_; ++i) {
    // \cellx takes the right edge of the cell, not its width, so the widths add up: 30, 20 and 20
    // mm give edges at 30, 50 and 70 mm, in twips.
    destra += larghezze_[static_cast<size_t>(i)];
    t += AllineamentoVerticale(i);
    t += BORDI_CELLA;
    t += "\\clcbpat" + colore + "\\cltxlrtb\\clcbpatraw" + colore + "\\cellx" + std::to_string(destra);
  }
  t += "\\pard";
  // A header never stays alone at the foot of a page, away from its rows.
  if (a.ripetuta) t += "\\keepn";
  // The style number written is two above the index in `stili`: 18, 19 and 20 for 16, 17 and 18.
  // The brace opened here is closed by ScriviRiga.
  t += "\\li" + std::to_string(rientroSinistro) + "\\ri" + std::to_string(rientroDestro) +
       "\\intbl\\adjustright{\\s" + std::to_string(a.stile + 2) + prefisso;
  d.valida = true;
  d.allineamentoRiga = allineamentoRiga;
  d.bordoSinistro = bordoSinistro;
  d.rientroSinistro = rientroSinistro;
  d.rientroDestro = rientroDestro;
  d.prefisso = prefisso;
  return t;
}

void TABLE::Invalida() {
  for (Definizione& d : definizioni_) d.valida = false;
}

// `celle(i, riga)` appends the text of cell i.
template <class Celle>
void TABLE::ScriviRiga(GeneratoreRelazione& r, size_t numero, const Celle& celle, Riga tipo) {
  if (colonne_ == 0 || numero != static_cast<size_t>(colonne_)) {
    Messaggio("Numero dati diverso dal numero di colonne!");
    return;
  }
  r.Scrivi(DefinizioneRiga(tipo));
  riga_.clear();
  const std::string& allineamenti = tipo == Riga::Corpo ? corpo_ : testata_;
  for (int i = 0; i < colonne_; ++i) {
    riga_ += ParolaOrizzontale(Lettera(allineamenti, i));
    // The space ends the control word before it; without it \qc and the text Nome would be read as
    // one word, \qcNome.
    riga_ += ' ';
    celle(i, riga_);
    riga_ += "\\cell";
  }
  riga_ += "}\\row";
  r.Scrivi(riga_);
}

// The cells of a row text, as `DividiStringa` gives them: a piece before every
// separator, then the rest when it is not empty.
void TABLE::ScriviRigaTesto(GeneratoreRelazione& r, std::string_view testo, Riga tipo) {
  // "A#B" and "A#B#" both count two cells, "A##" two with the second empty, and an empty text
  // none.
  size_t numero = static_cast<size_t>(std::count(testo.begin(), testo.end(), SEPARATORE_CELLE));
  if (!testo.empty() && testo.back() != SEPARATORE_CELLE) ++numero;
  size_t inizio = 0;
  ScriviRiga(
      r, numero,
      [&](int, std::string& riga) {
        // Relies on ScriviRiga asking for each cell once and in order, since `inizio` carries over
        // between calls. After the last piece it may lie past the end, where substr would throw;
        // the count checked beforehand rules out that extra call.
        const size_t fine = std::min(testo.find(SEPARATORE_CELLE, inizio), testo.size());
        riga.append(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
      },
      tipo);
}

void TABLE::ScriviRigaTestata(GeneratoreRelazione& r, const std::vector<std::string>& celle) {
  ScriviRiga(r, celle.size(), [&](int i, std::string& riga) { riga += celle[static_cast<size_t>(i)]; }, Riga::Testata);
}

void TABLE::ScriviRigaUnita(GeneratoreRelazione& r, const std::vector<std::string>& celle) {
  ScriviRiga(r, celle.size(), [&](int i, std::string& riga) { riga += celle[static_cast<size_t>(i)]; }, Riga::Unita);
}

void TABLE::ScriviRigaCorpo(GeneratoreRelazione& r, const std::vector<std::string>& celle) {
  ScriviRiga(r, celle.size(), [&](int i, std::string& riga) { riga += celle[static_cast<size_t>(i)]; }, Riga::Corpo);
}

void TABLE::RigaTestata(GeneratoreRelazione& r, std::string_view testo) { ScriviRigaTesto(r, testo, Riga::Testata); }

void TABLE::RigaUnita(GeneratoreRelazione& r, std::string_view testo) { ScriviRigaTesto(r, testo, Riga::Unita); }

void TABLE::RigaCorpo(GeneratoreRelazione& r, std::string_view testo) { ScriviRigaTesto(r, testo, Riga::Corpo); }

void TABLE::Chiudi(GeneratoreRelazione& r) {
  // \pard drops the table's paragraph settings, and the empty paragraph separates it from what
  // follows. Rows are then refused until Definisci is called again.
  r.Scrivi("\\pard\\par ");
  Svuota();
}
