/*
 * Writes an RTF document as one forward stream. The constructor opens a replacement file, builds
 * the style prefixes and then writes the prologue, in that order because the stylesheet and the
 * page header read the prefixes. All output ends in Emetti, which converts line ends, counts bytes
 * and remembers a failed write; Scrivi comes before it for text that may need escapes. Concludi
 * then commits the file or gives it up according to that remembered error.
 */
#include "report/GeneratoreRelazione.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "geometry/DisegnoFont.h"
#include "platform/LocaleC.h"
#include "geometry/Numerica.h"
#include "platform/File.h"
#include "platform/Messaggi.h"
#include "platform/Windows1252.h"
#include "report/OpzFormato.h"
#include "report/TestoRtf.h"

namespace fs = std::filesystem;

namespace {

// Fixed by the document's layout: twips per millimetre as the report has
// always converted them.
constexpr double TWIPS_PER_MM = 56.7;
// Titolo falls back on this style for a level outside 0..12, so level -1 lands here.
constexpr int STILE_NO = 13;
constexpr int STILE_CORPO = 14;
// The last style whose prefix carries an alignment word; table cells take
// theirs from the table.
constexpr int ULTIMO_STILE_ALLINEATO = 16;

const char* ParolaAllineamento(int allineamento) {
  switch (allineamento) {
    case 0: return "\\qj";
    case 1: return "\\ql";
    case 2: return "\\qc";
    case 3: return "\\qr";
    default: return "";
  }
}

// A letter other than C or R counts as left, so an unknown one still gives a valid stop.
const char* ParolaTabulazione(char lettera) {
  switch (lettera) {
    case 'C': return "\\tqc\\tx";
    case 'R': return "\\tqr\\tx";
    default: return "\\tql\\tx";
  }
}

// A style's RTF number follows the two numbers the document reserves.
int NumeroStileRtf(int stile) { return stile + 2; }

// The next style a word processor takes after a paragraph of style i.
int StileSeguente(int stile) { return stile < 18 ? NumeroStileRtf(stile) + 1 : 20; }

std::string Colore(TColor c) { return FormatoC("\\red%d\\green%d\\blue%d;", RossoDi(c), VerdeDi(c), BluDi(c)); }

// Page set-up, section defaults and the nine numbering levels, as three lines.
constexpr const char* IMPAGINAZIONE[] = {
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708\\widowctrl\\ftnbj"
    "\\aenddoc\\hyphhotz283\\formshade \\fet0\\sectd \\linex0\\headery709\\footery709\\colsx709\\endnhere "
    "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl2\n",
    "\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang"
    "{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}{\\*\\pnseclvl5\\pndec"
    "\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\n",
    "\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1"
    "\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang"
    "{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang\n",
};

constexpr const char* INFORMAZIONI =
    "{\\info{\\author Orsekon}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}{\\version1}{\\edmins1}{\\nofpages0}"
    "{\\nofwords0}{\\nofchars0}{\\vern49213}}\n";

// No byte above 127: the text goes to the file as it is. Eight bytes at a time,
// as the rows of a long table come by the megabyte.
bool SoloAscii(std::string_view testo) {
  const char* p = testo.data();
  size_t n = testo.size();
  // Bytes are ORed together, so one high bit anywhere survives to the single test at the end. The
  // è of UTF-8, C3 A8, sets it twice. Leftover bytes fall in the lowest byte, which the mask
  // covers too.
  uint64_t alti = 0;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    // Copied rather than read through a cast pointer, as the text may start at an unaligned
    // address.
    std::memcpy(&w, p, 8);
    alti |= w;
  }
  for (; n > 0; ++p, --n) alti |= static_cast<unsigned char>(*p);
  return (alti & 0x8080808080808080ull) == 0;
}

// A path that does not exist passes, and a missing folder is left for Apri to refuse. An existing
// file is tested here because the document is first written beside it, so opening that one would
// not show that the old file is read-only.
bool DestinazioneScrivibile(const fs::path& p) {
  if (p.empty()) return false;
  std::error_code ec;
  if (!fs::exists(p, ec)) return true;
  return !fs::is_directory(p, ec) && ::access(p.c_str(), W_OK) == 0;
}

}  // namespace

// 10 mm gives 10 * 56.7 = 567 twips.
int TwipsDaMm(double mm) { return Arrotonda(mm * TWIPS_PER_MM, 1.0); }

GeneratoreRelazione::GeneratoreRelazione(bool& aperto, const std::string& nomeFile, const std::string& programma,
                                         bool inglese, int modo, const std::string* titolo)
    : nomeFile_(nomeFile), inglese_(inglese) {
  aperto = true;
  // Kept in a local until it has opened: on failure uscita_ and file_ stay null, Emetti then drops
  // whatever it is given and Concludi returns false.
  auto uscita = std::make_unique<FileSostitutivo>(nomeFile);
  if (!DestinazioneScrivibile(nomeFile) || !uscita->Apri()) {
    Messaggio(MESSAGGIO_FILE_APERTO);
    aperto = false;
    return;
  }
  uscita_ = std::move(uscita);
  file_ = uscita_->File();
  // Reports run to tens of megabytes: fewer, larger writes (each one also
  // updates the file's times on disk).
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
  PreparaStili();
  std::string testoTitolo = titolo ? *titolo
                            : inglese_ ? "Calculation report"
                            : modo != 0 ? "Esportazione dati"
                                        : "Relazione di calcolo";
  ScriviIntestazione(programma, testoTitolo);
  // Marks where the prologue ends; Titolo compares against it to know whether the body is still
  // empty.
  inizioCorpo_ = emessi_;
}

// Defined here, where FileSostitutivo is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
GeneratoreRelazione::~GeneratoreRelazione() = default;

void GeneratoreRelazione::Emetti(std::string_view byte) {
  if (!file_) return;
  size_t inizio = 0;
  // Each piece between line feeds is written as it stands, followed by CR LF. For "a\nb" four
  // bytes are written, while emessi_ grows by three: it counts the bytes received, which is enough
  // for comparing positions. A failed write sets the flag and the loop goes on, so callers need no
  // check after each call.
  for (size_t p = byte.find('\n'); p != std::string_view::npos; p = byte.find('\n', inizio)) {
    const size_t n = p - inizio;
    if (std::fwrite(byte.data() + inizio, 1, n, file_) != n || std::fwrite("\r\n", 1, 2, file_) != 2)
      erroreScrittura_ = true;
    inizio = p + 1;
  }
  const size_t n = byte.size() - inizio;
  if (n && std::fwrite(byte.data() + inizio, 1, n, file_) != n) erroreScrittura_ = true;
  emessi_ += byte.size();
}

void GeneratoreRelazione::Scrivi(std::string_view rtf) {
  // Plain ASCII without a Symbol group needs no encoding and skips the copy. The group must be
  // looked for as well, since its letters are ASCII yet have to become Greek escapes.
  if (SoloAscii(rtf) && rtf.find(GRUPPO_SYMBOL) == std::string_view::npos) return Emetti(rtf);
  // A member rather than a local, so its capacity is reused from one call to the next.
  codificato_.clear();
  CodificaRtf(rtf, codificato_);
  Emetti(codificato_);
}

void GeneratoreRelazione::ScriviF(const char* formato, ...) {
  va_list argomenti;
  va_start(argomenti, formato);
  const std::string testo = FormatoCV(formato, argomenti);
  va_end(argomenti);
  Scrivi(testo);
}

// Must run before anything that writes a style. With the default styles and alignment 0, style 0
// becomes \f2\cf2\qj\fs20\b: number 0 + 2, justified, 10 points, bold.
void GeneratoreRelazione::PreparaStili() {
  for (int i = 0; i < cOpzFormato::NumeroStili; ++i) {
    StileRelazione& s = OpzFormato.stili[static_cast<size_t>(i)];
    const auto font = FontDaLogFont(&s.font, s.coloreTesto);
    const int n = NumeroStileRtf(i);
    s.prefisso = FormatoC("\\f%d\\cf%d", n, n);
    if (i <= ULTIMO_STILE_ALLINEATO) s.prefisso += ParolaAllineamento(s.allineamento);
    // RTF counts font sizes in half points, so 8 points are written as \fs16.
    s.prefisso += FormatoC("\\fs%d", 2 * font->Size());
    if (font->Style & fsBold) s.prefisso += "\\b";
    if (font->Style & fsItalic) s.prefisso += "\\i";
    if (font->Style & fsUnderline) s.prefisso += "\\ul";
    if (font->Style & fsStrikeOut) s.prefisso += "\\strike";
  }
}

void GeneratoreRelazione::ScriviTabellaFont() {
  // Symbol takes number 1, which leaves 2 onwards for the styles, in step with NumeroStileRtf.
  Emetti("{\\fonttbl{\\f1\\froman\\fcharset2\\fprq2 Symbol;}");
  for (int i = 0; i < cOpzFormato::NumeroStili; ++i) {
    const LOGFONT& lf = OpzFormato.stili[static_cast<size_t>(i)].font;
    // The length is bounded because a face name filling the whole array has no terminator.
    const std::string nome(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    Scrivi(FormatoC("{\\f%d\\fdontcare\\fcharset%d\\fprq%d %s;}", NumeroStileRtf(i), lf.lfCharSet,
                    lf.lfPitchAndFamily, TestoRtf(nome).c_str()));
  }
  Emetti("}");
}

void GeneratoreRelazione::ScriviTabellaColori() {
  // The bare semicolon is entry 0, the automatic colour, and black is entry 1. All text colours
  // come next, then all backgrounds; the two loops must stay separate, or the background of style
  // 16 would no longer be colour 38.
  std::string t = "{\\colortbl;" + Colore(clBlack);
  for (const StileRelazione& s : OpzFormato.stili) t += Colore(s.coloreTesto);
  for (const StileRelazione& s : OpzFormato.stili) t += Colore(s.coloreSfondo);
  Emetti(t + "}");
}

// Style 0 is written as \s2 with \snext3; from style 17 on the next one is 20, the table body row.
// Emetti is used because the names are already single code page bytes, which Scrivi would take for
// UTF-8.
void GeneratoreRelazione::ScriviStili() {
  std::string t = "{\\stylesheet{\\*\\cs10 \\additive Default Paragraph Font;}";
  // The names go as the code page's own bytes, as the document has always carried them.
  for (int i = 0; i < cOpzFormato::NumeroStili; ++i)
    t += FormatoC("{\\s%d %s\\lang1040 \\sbasedon0\\snext%d %s;}", NumeroStileRtf(i),
                  OpzFormato.stili[static_cast<size_t>(i)].prefisso.c_str(), StileSeguente(i),
                  Windows1252DaUtf8(NomeStile(i)).c_str());
  Emetti(t + "}\n");
}

void GeneratoreRelazione::ScriviIntestazione(const std::string& programma, const std::string& titolo) {
  const std::string& corpo = OpzFormato.stili[STILE_CORPO].prefisso;
  // This brace stays open for the whole document: whoever writes the body must close it before
  // Concludi.
  Emetti("{\\rtf1\\ansi\\deff5\\deflang1040");
  ScriviTabellaFont();
  ScriviTabellaColori();
  ScriviStili();
  Emetti(INFORMAZIONI);
  for (const char* riga : IMPAGINAZIONE) Emetti(riga);
  // Closes the ninth numbering level, which the last line of IMPAGINAZIONE leaves open. Neither
  // can change without the other.
  Emetti("{\\pntxtb (}{\\pntxta )}}\\pard\\plain" + corpo + "\n");
  Emetti("{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\n");
  Emetti("\\tqc\\tx4819\\tqr\\tx10348 " + corpo + "\\ \n");
  // The two tab characters move to the stops set just above: the title is centred at 4819 twips,
  // half of the 9638 between the margins, and the page number goes to the right stop.
  Scrivi("Orsekon s.r.l. * " + TestoRtf(programma) + "\t" + TestoRtf(titolo) + "\t");
  Emetti("{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\n");
}

void GeneratoreRelazione::Titolo(std::string_view testo, int livello, int salto) {
  // Added before the number is read, so that the first heading is _Toc1.
  livelli_.Aggiungi(livello);
  const int numero = livelli_.Numero();
  // A document that opens with its heading has no empty page before it.
  const bool pagina = livello == 0 && salto && emessi_ > inizioCorpo_;
  Emetti(pagina ? "\\page " : "\\par ");
  const int stile = livello >= 0 && livello < STILE_NO ? IndiceStile(livello) : STILE_NO;
  const std::string run =
      FormatoC("\\s%d%s", NumeroStileRtf(stile), OpzFormato.stili[static_cast<size_t>(stile)].prefisso.c_str());
  // The text is escaped first, so a brace or backslash in a heading cannot upset the group; the
  // bookmark encloses just the text.
  Scrivi(FormatoC("{%s {\\*\\bkmkstart _Toc%d}%s%s{\\*\\bkmkend _Toc%d}\\par}\\par ", run.c_str(), numero,
                  TestoRtf(testo).c_str(), "", numero));
  // Kept unescaped, in step with livelli_: entry i of both describes the same heading.
  titoli_.emplace_back(testo);
}

// The brace opened here confines the alignment to the paragraph, so each call needs its
// ChiudiParagrafo.
void GeneratoreRelazione::ApriParagrafo(int allineamento) {
  Emetti(std::string("{") + ParolaAllineamento(allineamento) + "\\par\\keep");
}

void GeneratoreRelazione::ChiudiParagrafo() { Emetti("\\par}"); }

void GeneratoreRelazione::Tabulazioni(std::string_view lettere, std::initializer_list<double> posizioni) {
  if (lettere.empty()) return;
  std::string t = "{";
  size_t i = 0;
  for (double mm : posizioni) {
    // When positions outnumber letters the last letter serves the rest: "CL" with three stops
    // gives centre, left, left.
    t += ParolaTabulazione(lettere[std::min(i++, lettere.size() - 1)]);
    t += std::to_string(TwipsDaMm(mm));
  }
  // The space ends the last control word; without it a digit at the start of the text would join
  // the stop's position.
  Emetti(t + " ");
}

void GeneratoreRelazione::TabulazioniTipo(int tipo, std::initializer_list<double> posizioni) {
  const char lettera = tipo == 1 ? 'C' : tipo == 2 ? 'R' : 'L';
  // At least one letter is passed even without positions, so that a group is opened for
  // ChiudiGruppo to close.
  Tabulazioni(std::string(posizioni.size() ? posizioni.size() : 1, lettera), posizioni);
}

void GeneratoreRelazione::ChiudiGruppo() { Emetti("\\par }\\par "); }

bool GeneratoreRelazione::Concludi() {
  if (!uscita_) return false;
  // From here on Aperto is false and further output is dropped. As uscita_ is emptied too, a
  // second call returns false without a message.
  file_ = nullptr;
  const auto uscita = std::move(uscita_);
  if (!uscita->Conferma(!erroreScrittura_)) {
    Messaggio("Errore durante la scrittura del file \"" + nomeFile_ + "\": il documento non è stato generato.");
    return false;
  }
  return true;
}
