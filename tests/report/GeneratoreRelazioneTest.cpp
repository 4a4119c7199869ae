/*
 * Checks the RTF generator byte by byte, without a word processor. The expected prologue is
 * rebuilt here from the default styles; most tests write a fragment through Scritto, which removes
 * that prologue and leaves the fragment to compare. Other tests cover style prefixes, character
 * encoding and millimetres to twips. The last group follows the life of the file: the constructor
 * reports whether it opened, Concludi puts the new document in place, and a failed or unfinished
 * document leaves the old file untouched and no leftovers in the folder.
 */
#include "report/GeneratoreRelazione.h"

#include <filesystem>

#include "RelazioneProva.h"
#include "report/TestoRtf.h"
#include "support/LimiteFile.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// The prefixes of the 20 styles under the default styles, justified.
const char* const PREFISSI[20] = {
    "\\f2\\cf2\\qj\\fs20\\b",  "\\f3\\cf3\\qj\\fs20\\ul", "\\f4\\cf4\\qj\\fs20\\i",  "\\f5\\cf5\\qj\\fs18\\b",
    "\\f6\\cf6\\qj\\fs18\\ul", "\\f7\\cf7\\qj\\fs18\\i",  "\\f8\\cf8\\qj\\fs16\\b",  "\\f9\\cf9\\qj\\fs16\\ul",
    "\\f10\\cf10\\qj\\fs16\\i", "\\f11\\cf11\\qj\\fs16",  "\\f12\\cf12\\qj\\fs16",   "\\f13\\cf13\\qj\\fs16",
    "\\f14\\cf14\\qj\\fs16",   "\\f15\\cf15\\qj\\fs16",   "\\f16\\cf16\\qj\\fs16",   "\\f17\\cf17\\qj\\fs12",
    "\\f18\\cf18\\qj\\fs12\\b", "\\f19\\cf19\\fs12\\i",   "\\f20\\cf20\\fs12",       "\\f21\\cf21\\fs12",
};

// The whole prologue under the default styles, line feeds as stored.
std::string PrologoPredefinito(const std::string& titolo = "Relazione di calcolo") {
  // This first brace stays open through the whole prologue; the groups opened later are each
  // closed within it.
  std::string p = "{\\rtf1\\ansi\\deff5\\deflang1040{\\fonttbl{\\f1\\froman\\fcharset2\\fprq2 Symbol;}";
  // Style i uses font i + 2, because font 1 is Symbol. The same shift gives the \f and \cf numbers
  // in PREFISSI and the \s numbers below.
  for (int f = 2; f <= 21; ++f) p += "{\\f" + std::to_string(f) + "\\fdontcare\\fcharset1\\fprq2 Tahoma;}";
  const char* nero = "\\red0\\green0\\blue0;";
  const char* bianco = "\\red255\\green255\\blue255;";
  const char* azzurro = "\\red185\\green225\\blue255;";
  p += "}{\\colortbl;";
  p += nero;
  // The lone semicolon after \colortbl is entry 0 and the black before this loop is entry 1. Text
  // colours therefore take entries 2 to 21 and backgrounds 22 to 41: style 7 has text colour 9 and
  // background 29.
  for (int i = 0; i < 20; ++i) p += i == 13 ? "\\red128\\green128\\blue0;" : i == 19 ? "\\red255\\green0\\blue0;" : nero;
  for (int i = 0; i < 20; ++i) p += i == 16 || i == 17 ? azzurro : i == 19 ? "\\red200\\green200\\blue200;" : bianco;
  p += "}{\\stylesheet{\\*\\cs10 \\additive Default Paragraph Font;}";
  const char* nomi[20] = {"Titolo 01", "Titolo 02", "Titolo 03", "Titolo 04", "Titolo 05", "Titolo 06", "Titolo 07",
                          "Titolo 08", "Titolo 09", "Titolo 10", "Titolo 11", "Titolo 12", "Titolo 13", "Stile NO",
                          "Corpo del testo", "Simbologia", "Testata tabella", "Unit\xE0 di misura tabella",
                          "Corpo tabella", "Verifiche non soddisfatte"};
  // Each style is followed by the next one up to \s20, which follows itself; \s21 goes back to
  // \s20.
  const int seguenti[20] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20};
  for (int i = 0; i < 20; ++i)
    p += "{\\s" + std::to_string(i + 2) + " " + PREFISSI[i] + "\\lang1040 \\sbasedon0\\snext" +
         std::to_string(seguenti[i]) + " " + nomi[i] + ";}";
  p += "}\r\n";
  p += "{\\info{\\author Orsekon}{\\creatim\\yr1997\\mo8\\dy12\\hr18\\min21}{\\version1}{\\edmins1}{\\nofpages0}"
       "{\\nofwords0}{\\nofchars0}{\\vern49213}}\r\n";
  // The line breaks fall inside open groups. RTF readers ignore them there, but the comparison is
  // by bytes, so they must stay where they are.
  p += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134 \\deftab708\\widowctrl\\ftnbj"
       "\\aenddoc\\hyphhotz283\\formshade \\fet0\\sectd \\linex0\\headery709\\footery709\\colsx709\\endnhere "
       "{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl2\r\n";
  p += "\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang"
       "{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}{\\*\\pnseclvl5\\pndec"
       "\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\r\n";
  p += "\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1"
       "\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang"
       "{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang\r\n";
  p += std::string("{\\pntxtb (}{\\pntxta )}}\\pard\\plain") + PREFISSI[14] + "\r\n";
  p += "{\\header \\pard\\plain \\s15\\nowidctlpar\\brdrb\\brdrs\\brdrw45\\brsp20\r\n";
  p += std::string("\\tqc\\tx4819\\tqr\\tx10348 ") + PREFISSI[14] + "\\ \r\n";
  // The title is the only part of the prologue that varies. The separators around it are real tab
  // characters, not \tab.
  p += "Orsekon s.r.l. * VELMO\t" + titolo + "\t{\\field{\\*\\fldinst{  PAGE }}{\\fldrslt { 1}}}\\par }\r\n";
  return p;
}

// Builds on the shared fixture, which supplies the temporary folder, the file name and the record
// of messages shown.
class GeneratoreRelazioneTest : public RelazioneProva {
protected:
  // Runs `scrivi` on a fresh document and returns what it wrote after the prologue.
  template <typename F>
  std::string Scritto(F scrivi) {
    bool aperto = false;
    {
      GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
      // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
      EXPECT_TRUE(aperto);
      scrivi(r);
      EXPECT_TRUE(r.Concludi());
    }
    // Read only after the generator is gone. The prologue has the default title, which matches the
    // mode 0 and Italian text passed above.
    return Dopo(LeggiTesto(File()), PrologoPredefinito());
  }
};

// Without a title, the text depends on language and mode: mode 1 gives "Esportazione dati" in
// Italian but "Calculation report" in English. A title passed in wins over both.
TEST_F(GeneratoreRelazioneTest, PrologoByteperByte) {
  const struct {
    bool inglese;
    int modo;
    const char* titolo;
    const char* atteso;
  } casi[] = {
      {false, 0, nullptr, "Relazione di calcolo"},
      {false, 1, nullptr, "Esportazione dati"},
      {true, 1, nullptr, "Calculation report"},
      {false, 1, "Scheda", "Scheda"},
  };
  for (const auto& c : casi) {
    bool aperto = false;
    // Declared outside the block so that it outlives the generator, which receives its address.
    const std::string titolo = c.titolo ? c.titolo : "";
    {
      GeneratoreRelazione r(aperto, File(), "VELMO", c.inglese, c.modo, c.titolo ? &titolo : nullptr);
      ASSERT_TRUE(aperto);
      EXPECT_TRUE(r.Concludi());
    }
    EXPECT_EQ(LeggiTesto(File()), PrologoPredefinito(c.atteso)) << c.atteso;
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The styles are changed before the constructor because it builds the prefixes: the alignments are
// plain field assignments, yet they show up afterwards. \fs counts half points, so 9 points give
// \fs18 and 11 give \fs22.
TEST_F(GeneratoreRelazioneTest, PrefissiDegliStili) {
  TFont font = FontBaseRelazione();
  OpzFormato.ImpostaStile(4, font, 9, fsUnderline, 0, 0);
  OpzFormato.ImpostaStile(5, font, 11, 0, 0, 0);
  OpzFormato.ImpostaStile(6, font, 12, fsBold | fsItalic | fsUnderline | fsStrikeOut, 0, 0);
  // In a prefix 0 gives \qj, 1 \ql and 3 \qr. With 2, style 17 has no alignment word, whereas
  // ApriParagrafo(2) writes \qc.
  OpzFormato.stili[6].allineamento = 3;
  OpzFormato.stili[17].allineamento = 2;
  OpzFormato.stili[16].allineamento = 1;
  // 16769465 is 0xFFE1B9 with red in the lowest byte: red 0xB9 = 185, green 0xE1 = 225, blue 0xFF
  // = 255.
  OpzFormato.stili[7].coloreSfondo = 16769465;
  bool aperto = false;
  GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
  ASSERT_TRUE(aperto);
  EXPECT_EQ(OpzFormato.stili[4].prefisso, "\\f6\\cf6\\qj\\fs18\\ul");
  EXPECT_EQ(OpzFormato.stili[5].prefisso, "\\f7\\cf7\\qj\\fs22");
  EXPECT_EQ(OpzFormato.stili[6].prefisso, "\\f8\\cf8\\qr\\fs24\\b\\i\\ul\\strike");
  EXPECT_EQ(OpzFormato.stili[16].prefisso, "\\f18\\cf18\\ql\\fs12\\b");
  EXPECT_EQ(OpzFormato.stili[17].prefisso, "\\f19\\cf19\\fs12\\i");
  ASSERT_TRUE(r.Concludi());
  // Colour 29 is the background of style 7.
  const std::string testo = LeggiTesto(File());
  const size_t colori = testo.find("{\\colortbl;");
  ASSERT_NE(colori, std::string::npos);
  size_t p = colori;
  // The first step finds the semicolon closing entry 0, the 29th the one closing entry 28, so
  // entry 29 starts right after p. Its text is 25 characters long.
  for (int i = 0; i < 29; ++i) p = testo.find(';', p + 1);
  EXPECT_EQ(testo.substr(p + 1, 25), "\\red185\\green225\\blue255;");
}

// Level n takes style \s(n + 2) and level -1 takes \s15. Bookmarks count every heading, whatever
// its level. Only "Fine" starts a page: it is at level 0, has 1 as last argument and is not the
// first heading.
TEST_F(GeneratoreRelazioneTest, Titoli) {
  std::vector<std::string> titoli;
  const std::string scritto = Scritto([&](GeneratoreRelazione& r) {
    r.Titolo("Dati", 0, 1);
    r.Titolo("Terreni", 1, 1);
    r.Titolo("Nota", -1, 1);
    // Titolo escapes the text for the file by itself, while Titoli returns it as it was given.
    r.Titolo("Unità {x}\\y", 0, 0);
    r.Titolo("Sezione", 3, 0);
    r.Titolo("Fine", 0, 1);
    // Copied out here because the generator no longer exists once Scritto returns.
    titoli = r.Titoli();
    EXPECT_EQ(std::vector<int>(r.Livelli().begin(), r.Livelli().end()), (std::vector<int>{0, 1, -1, 0, 3, 0}));
  });
  // The document's first heading starts no page; a later one does.
  EXPECT_EQ(scritto,
            "\\par {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc1}Dati{\\*\\bkmkend _Toc1}\\par}\\par "
            "\\par {\\s3\\f3\\cf3\\qj\\fs20\\ul {\\*\\bkmkstart _Toc2}Terreni{\\*\\bkmkend _Toc2}\\par}\\par "
            "\\par {\\s15\\f15\\cf15\\qj\\fs16 {\\*\\bkmkstart _Toc3}Nota{\\*\\bkmkend _Toc3}\\par}\\par "
            "\\par {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc4}Unit\\u224\\'e0 \\{x\\}\\\\y{\\*\\bkmkend _Toc4}"
            "\\par}\\par "
            "\\par {\\s5\\f5\\cf5\\qj\\fs18\\b {\\*\\bkmkstart _Toc5}Sezione{\\*\\bkmkend _Toc5}\\par}\\par "
            "\\page {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc6}Fine{\\*\\bkmkend _Toc6}\\par}\\par ");
  EXPECT_EQ(titoli, (std::vector<std::string>{"Dati", "Terreni", "Nota", "Unità {x}\\y", "Sezione", "Fine"}));
}

// The tabulation calls open a group that ChiudiGruppo closes. TabulazioniTipo gives every stop the
// same alignment, while Tabulazioni pairs one letter with each position; with no letters it writes
// nothing, not even the brace.
TEST_F(GeneratoreRelazioneTest, ParagrafiETabulazioni) {
  const struct {
    void (*scrivi)(GeneratoreRelazione&);
    const char* atteso;
  } casi[] = {
      {[](GeneratoreRelazione& r) { r.ApriParagrafo(0); }, "{\\qj\\par\\keep"},
      {[](GeneratoreRelazione& r) { r.ApriParagrafo(1); }, "{\\ql\\par\\keep"},
      {[](GeneratoreRelazione& r) { r.ApriParagrafo(2); }, "{\\qc\\par\\keep"},
      {[](GeneratoreRelazione& r) { r.ApriParagrafo(3); }, "{\\qr\\par\\keep"},
      {[](GeneratoreRelazione& r) { r.ChiudiParagrafo(); }, "\\par}"},
      {[](GeneratoreRelazione& r) { r.TabulazioniTipo(0, {40}); }, "{\\tql\\tx2268 "},
      {[](GeneratoreRelazione& r) { r.TabulazioniTipo(1, {80, 100, 120, 140}); },
       "{\\tqc\\tx4536\\tqc\\tx5670\\tqc\\tx6804\\tqc\\tx7938 "},
      {[](GeneratoreRelazione& r) { r.TabulazioniTipo(2, {25, 0.005}); }, "{\\tqr\\tx1418\\tqr\\tx0 "},
      {[](GeneratoreRelazione& r) { r.Tabulazioni("CLR", {25, 40, 60}); }, "{\\tqc\\tx1418\\tql\\tx2268\\tqr\\tx3402 "},
      {[](GeneratoreRelazione& r) { r.Tabulazioni("", {25, 40}); }, ""},
      {[](GeneratoreRelazione& r) { r.ChiudiGruppo(); }, "\\par }\\par "},
  };
  for (const auto& c : casi) EXPECT_EQ(Scritto(c.scrivi), c.atteso) << c.atteso;
}

TEST_F(GeneratoreRelazioneTest, CaratteriOltre127ComeEscapeUnicode) {
  const struct {
    const char* testo;
    const char* atteso;
  } casi[] = {
      {"à è ì", "\\u224\\'e0 \\u232\\'e8 \\u236\\'ec"},
      {"30°, m²", "30\\u176\\'b0, m\\u178\\'b2"},
      {"€", "\\u8364\\'80"},
      {"φ ≤ γ", "\\u966? \\u8804? \\u947?"},
      {"한", "\\u-10916?"},
      {"\xF0\x9D\x9C\x91", "\\u-10187?\\u-8431?"},
      {"x\xE0y", "x\\'e0y"},
      {"{\\b grassetto}\n", "{\\b grassetto}\r\n"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(Scritto([&](GeneratoreRelazione& r) { r.Scrivi(c.testo); }), c.atteso) << c.atteso;
  EXPECT_EQ(Scritto([](GeneratoreRelazione& r) { r.ScriviF("%.2f|%s", 2.5, "è"); }), "2.50|\\u232\\'e8");
}

// Letters in the Symbol font reach the file as the Greek letters they draw:
// a word processor without that font still shows them, and finds them.
TEST_F(GeneratoreRelazioneTest, LettereSymbolComeLettereGreche) {
  std::string alfabeto;
  // The Greek letters stand in the order of the Latin keys A to Z and a to z that draw them in
  // Symbol, so C pairs with Χ and J with ϑ. Moving one letter shifts the expected text of the
  // whole alphabet case.
  CodificaRtf("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ αβχδεφγηιϕκλμνοπθρστυϖωξψζ", alfabeto);
  const struct {
    std::string testo, atteso;
  } casi[] = {
      {"{\\f1 b}{\\sub m}", "\\u946?{\\sub m}"},
      {"d{\\sub {\\f1 g}} = 1 per {\\f1 f} = 0", "d{\\sub \\u947?} = 1 per \\u966? = 0"},
      {"{\\f1 Y}{\\sub 0}, è", "\\u936?{\\sub 0}, \\u232\\'e8"},
      {"{\\f1 ABCDEFGHIJKLMNOPQRSTUVWXYZ} {\\f1 abcdefghijklmnopqrstuvwxyz}", alfabeto},
      // Not a group of letters: left to the Symbol font.
      {"{\\f1 \\'b3} {\\f1 } {\\f12 b} {\\f1 b2} {\\f1 b", "{\\f1 \\'b3} {\\f1 } {\\f12 b} {\\f1 b2} {\\f1 b"},
  };
  for (const auto& c : casi)
    EXPECT_EQ(Scritto([&](GeneratoreRelazione& r) { r.Scrivi(c.testo); }), c.atteso) << c.testo;
}

TEST_F(GeneratoreRelazioneTest, TestoDellUtenteNonAltera) {
  // \'23 is the # and takes exactly two hex digits, so the 1 after it is still read as text. The è
  // is left alone: Scrivi encodes it later.
  EXPECT_EQ(TestoRtf("Ing. {Rossi} \\Bianchi\\ #1 è"), "Ing. \\{Rossi\\} \\\\Bianchi\\\\ \\'231 è");
  EXPECT_EQ(TestoRtf(""), "");
}

TEST_F(GeneratoreRelazioneTest, FileNonCreabile) {
  fs::create_directory(cartella / "cartella.rtf");
  const std::string casi[] = {(cartella / "manca" / "rel.rtf").string(), (cartella / "cartella.rtf").string(), ""};
  for (const std::string& nome : casi) {
    messaggi.mostrati.clear();
    // Starts true, so the check below proves that the constructor clears it.
    bool aperto = true;
    GeneratoreRelazione r(aperto, nome, "VELMO", false, 0);
    EXPECT_FALSE(aperto) << nome;
    EXPECT_FALSE(r.Aperto());
    // Writing to a generator that did not open must do nothing, and Concludi must fail without a
    // second message: the count below stays at one.
    r.Titolo("Dati", 0, 1);
    EXPECT_FALSE(r.Concludi());
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << nome;
    EXPECT_EQ(messaggi.mostrati[0].testo, "File già aperto");
  }
  // The one entry is the directory created at the start, so the failed attempts left nothing
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella.Percorso()), fs::directory_iterator()), 1);
}

TEST_F(GeneratoreRelazioneTest, ScritturaFallitaSegnalataEVecchioFileConservato) {
  ScriviTesto(File(), "vecchia relazione");
  {
    // The prologue alone exceeds 1000 bytes. Opening still succeeds and the failure comes out in
    // Concludi. The old file is written before the limit starts, and the block ends it before the
    // checks.
    LimiteDimensioneFile limite(1000);
    ASSERT_TRUE(limite.Attivo());
    bool aperto = false;
    GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
    ASSERT_TRUE(aperto);
    EXPECT_FALSE(r.Concludi());
  }
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Errore durante la scrittura del file \"" + File() + "\": il documento non è stato generato.");
  EXPECT_EQ(LeggiTesto(File()), "vecchia relazione");
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella.Percorso()), fs::directory_iterator()), 1);
}

// Leaving the block without Concludi drops the new text silently: the old report survives, no
// working file remains and no message is shown.
TEST_F(GeneratoreRelazioneTest, DocumentoNonConclusoAbbandonato) {
  ScriviTesto(File(), "vecchia relazione");
  {
    bool aperto = false;
    GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
    ASSERT_TRUE(aperto);
    r.Titolo("Dati", 0, 1);
  }
  EXPECT_EQ(LeggiTesto(File()), "vecchia relazione");
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella.Percorso()), fs::directory_iterator()), 1);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST(TwipsDaMm, ArrotondaAlTwip) {
  const struct {
    double mm;
    int twips;
  } casi[] = {{25, 1418}, {40, 2268}, {5, 284}, {0.005, 0}, {0, 0}, {170, 9639}};
  // The values follow 56.7 twips a millimetre, rounded to the nearest: 5 mm is 283.5 and gives
  // 284, 170 mm gives 9639. The exact ratio 1440 / 25.4 would give 9638 for the latter.
  for (const auto& c : casi) EXPECT_EQ(TwipsDaMm(c.mm), c.twips) << c.mm;
}

}  // namespace SPAZIO_PROVA
}  // namespace
