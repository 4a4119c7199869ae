/*
 * Checks how calculation errors become text, colour, bytes and window rows. Errors live in two
 * global stores: ErroriAttivi holds fixed records with a code, a type and four arguments, and
 * ElencoErrori holds richer entries with lists of elements and combinations. Both take their
 * wording from the shared table TestiErrore. Since the stores and the table outlive a test, the
 * tests assign or clear a store before counting on its contents, and a table entry that is changed
 * is put back.
 */
#include "controls/ErroriCalcolo.h"

#include <gtest/gtest.h>

#include "platform/FlussoBinario.h"
#include "controls/MessaggiVerifica.h"

namespace {
namespace SPAZIO_PROVA {

// Builds a record whose unnamed arguments are -1, the value that stands for an absent argument.
ERRORE_CALCOLO Errore(int codice, int tipo, int a1 = -1, int a2 = -1, int a3 = -1, int a4 = -1) {
  ERRORE_CALCOLO e;
  e.Codice = codice;
  e.Tipo = tipo;
  e.Argomenti[0] = a1;
  e.Argomenti[1] = a2;
  e.Argomenti[2] = a3;
  e.Argomenti[3] = a4;
  return e;
}

TEST(ErroriCalcolo, TestoEColoreDelRecord) {
  struct Caso {
    const char* nome;
    ERRORE_CALCOLO e;
    const char* testo;
    TColor colore;
  };
  // Codes map to table entries from 1100 up, and a code below or beyond the table gives the
  // unknown-error text in black whatever its type. For known codes, types 2 and 3 are red while 0,
  // 1 and 4 are black.
  const Caso casi[] = {
      {"codice basso, tipo rosso", Errore(1000, 2, 5), "Errore sconosciuto", clBlack},
      {"oltre la tabella", Errore(1190, 3, 5), "Errore sconosciuto", clBlack},
      {"codice enorme", Errore(0x7FFFFFFF, 2), "Errore sconosciuto", clBlack},
      {"un argomento", Errore(1101, 2, 5), "Verifica scorrimento non soddisfatta [comb 5]", clRed},
      {"due argomenti nell'ordine", Errore(1108, 3, 3, 2),
       "Lunghezza risvolto orizzontale insufficiente per il risvolto 3 - [comb 2]", clRed},
      {"argomenti in eccesso ignorati", Errore(1101, 1, 5, -1, 7),
       "Verifica scorrimento non soddisfatta [comb 5]", clBlack},
      {"argomenti tutti assenti: testo com'è", Errore(1102, 4),
       "Verifica ribaltamento non soddisfatta [comb. %d]", clBlack},
      // The format asks two, the record names one: the second reads its stored value.
      {"formato che chiede più argomenti", Errore(1109, 2, 4),
       "Verifica a trazione non soddisfatta per il rinforzo 4 - [comb -1]", clRed},
      {"voce vuota", Errore(1150, 2, 1, 2), "", clRed},
      {"uno spazio", Errore(1100, 0), " ", clBlack},
  };
  for (const Caso& c : casi) {
    // A start value that no case expects, so a call that failed to set the colour would show.
    TColor colore = -7;
    EXPECT_EQ(TestoErrore(c.e, &colore), c.testo) << c.nome;
    EXPECT_EQ(colore, c.colore) << c.nome;
  }
}

TEST(ErroriCalcolo, FormatoMaiPassatoAPrintfSenzaControllo) {
  const int32_t args[4] = {5, -1, 7, -1};
  struct Caso {
    const char* formato;
    // How many arguments may be used, counted from the first. Within that count -1 is printed like
    // any other number, so with 3 the second conversion reads "-1".
    int n;
    const char* atteso;
  };
  const Caso casi[] = {
      {"a %d b %d c %d", 3, "a 5 b -1 c 7"},
      {"%s %n %x %d", 1, "%s %n %x 5"},  // only int conversions take arguments
      {"%d %d", 1, "5 %d"},              // no argument left: kept as written
      {"100%% %d", 1, "100% 5"},
      {"%3d|%-3d|", 2, "  5|-1 |"},
      {"fine %", 1, "fine %"},
      {"%999999999d", 1, "%999999999d"},  // no width can grow the text without bound
  };
  for (const Caso& c : casi) EXPECT_EQ(FormattaTestoErrore(c.formato, args, c.n), c.atteso) << c.formato;
}

TEST(ErroriCalcolo, TestoLimitatoA511ByteSenzaSpezzareUnaLettera) {
  // The table texts are short; an entry changed at run time shows the limit.
  std::string& voce = TestiErrore[50];
  // Code 1150 reads entry 50. The table is shared by the whole program, so the old text is kept
  // here and restored at the end.
  const std::string prima = voce;
  voce = std::string(510, 'a') + "à%d";  // "à" takes bytes 510 and 511
  // The 510 letters and the two bytes of "à" make 512, one over the limit. Cutting at 511 would
  // leave half a letter, so the whole letter goes.
  EXPECT_EQ(TestoErrore(Errore(1150, 0, 9)), std::string(510, 'a'));
  voce = std::string(505, 'a') + "%d";
  // 505 + 6 digits = 511, exactly the limit: nothing is cut.
  EXPECT_EQ(TestoErrore(Errore(1150, 0, 123456)), std::string(505, 'a') + "123456");
  voce = prima;
}

TEST(ErroriCalcolo, TestoDellaVoceRicca) {
  struct Caso {
    const char* nome;
    int codice, tipo;
    std::vector<int> elementi, combinazioni;
    std::string testo;
    TColor colore;
  };
  // For a rich entry the table text is used as it is, so its "%d" stays in the result; the numbers
  // are appended after it.
  const std::string scorr = "Verifica scorrimento non soddisfatta [comb %d]";
  // Elements and combinations are stored from 0 and shown from 1: elements {0, 2} read "1  3" and
  // combination 3 reads 4. One combination takes the singular wording, several the plural. Code 0
  // gives dashes and drops both lists. Here type 4 is blue, unlike in the fixed record.
  const Caso casi[] = {
      {"nessun codice", 0, 2, {1}, {1}, "---", clRed},
      {"una combinazione", 1101, 4, {0, 2}, {3}, scorr + "1  3  -- " + " Combinazione n° 4", clBlue},
      {"più combinazioni", 1105, 5, {}, {0, 1}, "Carico ultimo non valutabile--  Combinazioni n° 1  2  ",
       clMaroon},
      {"solo elementi", 1112, 3, {4}, {}, "Possibile cuneo spinta errato5  ", clRed},
      {"fuori tabella", 1300, 1, {0}, {}, "Errore sconosciuto1  ", clBlack},
  };
  for (const Caso& c : casi) {
    cErrore e;
    e.Codice = c.codice;
    e.Tipo = c.tipo;
    for (int x : c.elementi) e.Elementi.Aggiungi(x);
    for (int x : c.combinazioni) e.Combinazioni.Aggiungi(x);
    TColor colore = -7;
    EXPECT_EQ(TestoErrore(e, &colore), c.testo) << c.nome;
    EXPECT_EQ(colore, c.colore) << c.nome;
  }
}

TEST(ErroriCalcolo, RecordDi28ByteNelFile) {
  ScrittoreBinario w;
  Errore(1108, 2, 3, 2, -1, 1).Scrivi(w);
  ASSERT_EQ(w.Dimensione(), ERRORE_CALCOLO::DIMENSIONE);
  // Seven little-endian 32-bit integers: 1108 is 0x0454, stored as 54 04 00 00, then the type, a
  // zero field that Errore does not set, and the four arguments, with -1 as four FF bytes.
  const std::vector<uint8_t> atteso = {0x54, 0x04, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0,
                                       0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
  EXPECT_EQ(w.Dati(), atteso);

  ERRORE_CALCOLO letto;
  LettoreBinario r(w.Dati());
  ASSERT_TRUE(letto.Leggi(r));
  EXPECT_EQ(letto.Codice, 1108);
  EXPECT_EQ(letto.Argomenti[3], 1);

  // A short record leaves the destination as it was.
  const std::vector<uint8_t> corto(w.Dati().begin(), w.Dati().begin() + 27);
  LettoreBinario rc(corto);
  // Filled with values unlike those in the bytes, 1101 against 1108 and 8 against 3. Only the last
  // byte is lacking, so a reader that stored fields as it went would have overwritten both.
  ERRORE_CALCOLO intatto = Errore(1101, 0, 8);
  EXPECT_FALSE(intatto.Leggi(rc));
  EXPECT_EQ(intatto.Codice, 1101);
  EXPECT_EQ(intatto.Argomenti[0], 8);
}

TEST(ErroriCalcolo, SvuotaErroriSvuotaEntrambiIDepositi) {
  ErroriAttivi() = {Errore(1101, 2, 1), Errore(1102, 2, 1)};
  cErrore e;
  e.Codice = 1101;
  e.Elementi.Aggiungi(1);
  ElencoErrori.Aggiungi(e);
  // The count covers the two fixed records and leaves out the rich entry, which is why the other
  // store needs its own check after the clearing.
  ASSERT_EQ(NumErroriCalcolo(), 2);
  SvuotaErrori();
  EXPECT_EQ(NumErroriCalcolo(), 0);
  EXPECT_TRUE(ElencoErrori.Vuota());
}

// The window's rows and help topic come from the store in use; a row beyond
// it (the store emptied while the window is open) gives nothing and topic 0.
TEST(ErroriCalcolo, RigheEContestoHelpDellaFinestra) {
  ErroriAttivi() = {Errore(1101, 2, 5), Errore(1109, 1)};
  std::string testo;
  TColor colore = clBlack;
  EXPECT_EQ(RigheErrori(), 2);
  EXPECT_TRUE(RigaErrori(1, &testo, &colore));
  EXPECT_EQ(colore, clRed);
  EXPECT_FALSE(RigaErrori(3, &testo, &colore));
  struct Caso {
    // Rows count from 1. A context of -1 asks for the code of the row's error, so row 2 gives
    // 1109; another context, such as 77, is returned unchanged. Rows 0 and 3 lie outside the two
    // stored errors.
    int riga, contesto, atteso;
  } casi[] = {{2, -1, 1109}, {2, 77, 77}, {0, -1, 0}, {3, -1, 0}};
  for (const Caso& c : casi) EXPECT_EQ(ContestoHelpErrori(c.riga, c.contesto), c.atteso) << c.riga << " " << c.contesto;
  SvuotaErrori();
  EXPECT_EQ(RigheErrori(), 0);
  EXPECT_FALSE(RigaErrori(1, &testo, &colore));
  EXPECT_EQ(ContestoHelpErrori(1, -1), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
