/*
 * Checks the RTF that TABLE writes for its rows, and which definitions and rows it refuses. A
 * table is first given its columns and alignment letters by Definisci, then optionally widths and
 * indents, and writes header, units and body rows through a GeneratoreRelazione until Chiudi
 * empties it. The tests compare that output with strings assembled here, after cutting off the
 * document's prologue. Refusals are read from the messages the fixture collects, so a test clears
 * them before provoking the next one.
 */
#include "report/Table.h"

#include <functional>

#include "RelazioneProva.h"
#include "report/OpzFormato.h"
#include "report/TestoRtf.h"

namespace {
namespace SPAZIO_PROVA {

const std::string BORDI_RIGA =
    "\\trbrdrt\\brdrs\\brdrw38\\brdrcf41\\trbrdrl\\brdrs\\brdrw38\\brdrcf41\\trbrdrb\\brdrs\\brdrw38\\brdrcf41"
    "\\trbrdrr\\brdrs\\brdrw38\\brdrcf41\\trbrdrh\\brdrs\\brdrw38\\brdrcf41\\trbrdrv\\brdrs\\brdrw38\\brdrcf41";
const std::string BORDI_CELLA =
    "\\clbrdrt\\brdrs\\brdrw38\\brdrcf41\\clbrdrl\\brdrs\\brdrw38\\brdrcf41\\clbrdrb\\brdrs\\brdrw38\\brdrcf41"
    "\\clbrdrr\\brdrs\\brdrw38\\brdrcf41";

// The last argument is the cell's right edge measured from the row's start, not its width: two
// columns of 4820 twips are given as 4820 and 9640.
std::string Cella(const char* verticale, int colore, int destra) {
  const std::string c = std::to_string(colore);
  return verticale + BORDI_CELLA + "\\clcbpat" + c + "\\cltxlrtb\\clcbpatraw" + c + "\\cellx" + std::to_string(destra);
}

class TableTest : public RelazioneProva {
protected:
  // What `scrivi` wrote after the prologue; the document's own head is left out.
  template <typename F>
  std::string Scritto(F scrivi) {
    bool aperto = false;
    std::string prologo;
    {
      // An empty report made with the same arguments supplies the prologue to cut off. It is
      // written anew at each call, so the comparison needs no fixed copy of the document's head.
      GeneratoreRelazione vuoto(aperto, File("vuoto.rtf"), "VELMO", false, 0);
      vuoto.Concludi();
      prologo = LeggiTesto(File("vuoto.rtf"));
      GeneratoreRelazione r(aperto, File(), "VELMO", false, 0);
      scrivi(r);
      EXPECT_TRUE(r.Concludi());
    }
    return Dopo(LeggiTesto(File()), prologo);
  }
};

TEST_F(TableTest, RigaCorpoDiDueColonne) {
  TABLE t;
  t.Definisci(2, nullptr, "CR", nullptr);
  const std::string scritto = Scritto([&](GeneratoreRelazione& r) { t.RigaCorpo(r, "1#2,50"); });
  EXPECT_EQ(scritto, "\\trowd\\trgaph0\\trqc\\trleft0" + BORDI_RIGA + "\\trcbpat40" + Cella("\\clvertalt", 40, 4820) +
                         Cella("\\clvertalt", 40, 9640) +
                         "\\pard\\li57\\ri57\\intbl\\adjustright{\\s20\\f20\\cf20\\fs12\\qc 1\\cell\\qr 2,50\\cell}\\row");
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Header and units rows both carry \trhdr, which repeats them on each page the table reaches, and
// \keepn, which holds them to the row below. Units take the header's letters "CJL", not the body's
// "LLL". They arrive as a vector of cells, already separated, instead of one text divided by '#'.
TEST_F(TableTest, TestataUnitaEChiusura) {
  TABLE t;
  t.Definisci(3, "CJL", "LLL", "TCB");
  t.SetLarghezze({10, 20.5});
  t.allineamentoRiga = 1;
  t.bordoSinistro = 100;
  t.rientroSinistro = 10;
  t.rientroDestro = 20;
  const std::string scritto = Scritto([&](GeneratoreRelazione& r) {
    t.RigaTestata(r, "a#b#c");
    t.ScriviRigaUnita(r, {"m", "kN", "°"});
    t.Chiudi(r);
  });
  // Right edges add up the widths: 10 mm is 567 twips, 20.5 mm is 1162, so the second edge is
  // 1729. The third column was given no width and keeps its default 3175, ending at 4904. The left
  // border of 100 does not shift these edges.
  auto celle = [](int colore) {
    return Cella("\\clvertalt", colore, 567) + Cella("\\clvertalc", colore, 1729) + Cella("\\clvertalb", colore, 4904);
  };
  EXPECT_EQ(scritto,
            "\\trowd\\trgaph0\\trqr\\trleft100\\trhdr" + BORDI_RIGA + "\\trcbpat38" + celle(38) +
                "\\pard\\keepn\\li10\\ri20\\intbl\\adjustright{\\s18\\f18\\cf18\\qj\\fs12\\b\\qc a\\cell\\qj b\\cell\\ql c\\cell}\\row"
                "\\trowd\\trgaph0\\trqr\\trleft100\\trhdr" + BORDI_RIGA + "\\trcbpat39" + celle(39) +
                "\\pard\\keepn\\li10\\ri20\\intbl\\adjustright{\\s19\\f19\\cf19\\fs12\\i\\qc m\\cell\\qj kN\\cell\\ql "
                "\\u176\\'b0\\cell}\\row"
                "\\pard\\par ");
  EXPECT_EQ(t.Colonne(), 0);
  EXPECT_TRUE(t.Larghezze().empty());
}

// The table starts out valid with two columns, so each refusal can be seen to leave the column
// count and widths as they were.
TEST_F(TableTest, DefinizioniRifiutate) {
  const struct {
    int colonne;
    const char* testata;
    const char* corpo;
    const char* verticale;
    const char* messaggio;
  } casi[] = {
      {0, nullptr, nullptr, nullptr, "Numero di colonne non valido!"},
      {33, nullptr, nullptr, nullptr, "Numero di colonne non valido!"},
      {3, "CC", nullptr, nullptr, "Allineamenti orizontali testata non validi!"},
      {3, "CCC", "LRRR", nullptr, "Allineamenti orizontali non validi!"},
      {3, nullptr, nullptr, "TT", "Allineamenti verticali non validi!"},
  };
  for (const auto& c : casi) {
    TABLE t;
    t.Definisci(2, "CC", "LR", nullptr);
    messaggi.mostrati.clear();
    t.Definisci(c.colonne, c.testata, c.corpo, c.verticale);
    ASSERT_EQ(messaggi.mostrati.size(), 1u) << c.messaggio;
    EXPECT_EQ(messaggi.mostrati[0].testo, c.messaggio);
    EXPECT_EQ(t.Colonne(), 2) << c.messaggio;
    EXPECT_EQ(t.Larghezze(), (std::vector<int>{4820, 4820})) << c.messaggio;
  }
  // A refused string stays stored.
  TABLE t;
  // The second definition fails on its four vertical letters for three columns, yet its header and
  // body letters have already replaced the old ones: "CR" would have given \qc for the first
  // header cell. The column count stays 2.
  t.Definisci(2, "CR", nullptr, nullptr);
  t.Definisci(3, "LLL", "RRR", "TTTT");
  EXPECT_EQ(t.AllineamentoTestata(0), "\\ql");
  EXPECT_EQ(t.AllineamentoCorpo(2), "\\qr");
  EXPECT_EQ(t.Colonne(), 2);
}

// The default widths fit 170 mm shared out in whole millimetres at 56.7 twips each: for 7 columns,
// 170 / 7 gives 24 mm, and 24 x 56.7 = 1360.8 rounds to 1361. Thirty-two is the most columns
// accepted.
TEST_F(TableTest, LarghezzeEAllineamenti) {
  const struct {
    int colonne;
    int larghezza;
  } casi[] = {{1, 9639}, {3, 3175}, {7, 1361}, {32, 284}};
  for (const auto& c : casi) {
    TABLE t;
    t.Definisci(c.colonne, nullptr, nullptr, nullptr);
    EXPECT_EQ(t.Larghezze(), std::vector<int>(static_cast<size_t>(c.colonne), c.larghezza)) << c.colonne;
    EXPECT_EQ(t.AllineamentoCorpo(c.colonne - 1), "\\ql");
    EXPECT_EQ(t.AllineamentoVerticale(c.colonne - 1), "\\clvertalt");
    EXPECT_EQ(t.AllineamentoTestata(0), "");
  }
  TABLE t;
  t.Definisci(3, "XCJ", "RLX", "BCZ");
  // Widths beyond the third column are ignored; 15 mm is 850.5 twips and rounds up to 851.
  t.SetLarghezze({10, 15, 15, 15, 15});
  EXPECT_EQ(t.Larghezze(), (std::vector<int>{567, 851, 851}));
  EXPECT_EQ(t.AllineamentoTestata(0), "");
  EXPECT_EQ(t.AllineamentoCorpo(2), "");
  EXPECT_EQ(t.AllineamentoVerticale(2), "");
  EXPECT_EQ(t.AllineamentoVerticale(0), "\\clvertalb");
  const struct {
    int riga;
    const char* parola;
  } righe[] = {{-1, "\\trql"}, {0, "\\trqc"}, {1, "\\trqr"}, {2, ""}};
  for (const auto& r : righe) {
    t.allineamentoRiga = r.riga;
    EXPECT_EQ(t.AllineamentoRiga(), r.parola);
  }
}

// Empty cells count at the start or in the middle of the text but not at its end: "a##b" makes
// three cells, while "a#b#" falls short of three and is refused. A refused row writes nothing and
// shows one message.
TEST_F(TableTest, RigheConAltroNumeroDiCelleRifiutate) {
  const struct {
    const char* testo;
    bool scritta;
  } casi[] = {{"a#b#", false}, {"a##b", true}, {"a#b#c#d", false}, {"#b#c", true}, {"", false}};
  for (const auto& c : casi) {
    TABLE t;
    t.Definisci(3, nullptr, "LXL", nullptr);
    messaggi.mostrati.clear();
    const std::string scritto = Scritto([&](GeneratoreRelazione& r) { t.RigaCorpo(r, c.testo); });
    EXPECT_EQ(!scritto.empty(), c.scritta) << c.testo;
    EXPECT_EQ(messaggi.mostrati.size(), c.scritta ? 0u : 1u) << c.testo;
    if (!c.scritta) {
      EXPECT_EQ(messaggi.mostrati[0].testo, "Numero dati diverso dal numero di colonne!");
    }
  }
  // An unknown letter writes the cell as a blank and the text.
  TABLE t;
  t.Definisci(3, nullptr, "LXL", nullptr);
  const std::string scritto = Scritto([&](GeneratoreRelazione& r) { t.RigaCorpo(r, "a##b"); });
  EXPECT_NE(scritto.find("\\ql a\\cell \\cell\\ql b\\cell}\\row"), std::string::npos) << scritto;
  // A table never defined, or closed, writes no row.
  messaggi.mostrati.clear();
  // With no columns defined, even an empty text is refused with a message instead of passing as a
  // row of zero cells.
  TABLE vuota;
  EXPECT_EQ(Scritto([&](GeneratoreRelazione& r) { vuota.RigaCorpo(r, ""); }), "");
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
}

TEST_F(TableTest, TestoDellUtenteNonSpostaLeCelle) {
  TABLE t;
  t.Definisci(2, nullptr, "LL", nullptr);
  // TestoRtf must run before the separator is added: it turns the '#' inside the text into \'23,
  // leaving only the one before x to divide cells. Unescaped, the row would have three cells for
  // two columns. The escape takes exactly two hex digits, so the 2 after it remains text.
  const std::string nome = "{Rossi} #2 \\ Bianchi";
  const std::string scritto = Scritto([&](GeneratoreRelazione& r) { t.RigaCorpo(r, TestoRtf(nome) + "#x"); });
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_NE(scritto.find("\\ql \\{Rossi\\} \\'232 \\\\ Bianchi\\cell\\ql x\\cell}\\row"), std::string::npos) << scritto;
}

// A row's definition is built once per table: whatever changes between two
// rows (the table's layout or the style of its rows) still shows in the
// second, as a table defined afresh writes it.
TEST_F(TableTest, LaDefinizioneSegueICambiamentiTraLeRighe) {
  // Each entry alters one thing a row's definition depends on. SetLarghezze({30}) moves only the
  // first width, to 1701 twips, so the second right edge becomes 1701 + 4820 = 6521. The last
  // entry leaves the table alone and changes style 18, the header row's, through the shared
  // OpzFormato.
  const std::function<void(TABLE&)> cambi[] = {
      [](TABLE& t) { t.allineamentoRiga = -1; },
      [](TABLE& t) { t.bordoSinistro = 50; },
      [](TABLE& t) { t.rientroSinistro = 5; },
      [](TABLE& t) { t.rientroDestro = 7; },
      [](TABLE& t) { t.SetLarghezze({30}); },
      [](TABLE& t) { t.Definisci(2, nullptr, "RL", "BC"); },
      [](TABLE&) { OpzFormato.stili[18].prefisso += "\\b"; },
  };
  int caso = 0;
  for (const auto& cambia : cambi) {
    // One table writes both a body and a header row before the change, so both kinds of definition
    // have been built by then and a stale one would show in the later rows.
    const std::string ottenuto = Scritto([&](GeneratoreRelazione& r) {
      TABLE t;
      t.Definisci(2, "CC", "CR", nullptr);
      t.RigaCorpo(r, "1#2");
      t.RigaTestata(r, "a#b");
      cambia(t);
      t.RigaCorpo(r, "3#4");
      t.RigaTestata(r, "c#d");
    });
    // Here the later rows come from a second table that has written nothing before the change, so
    // it has no earlier definition to reuse.
    const std::string atteso = Scritto([&](GeneratoreRelazione& r) {
      TABLE prima;
      prima.Definisci(2, "CC", "CR", nullptr);
      prima.RigaCorpo(r, "1#2");
      prima.RigaTestata(r, "a#b");
      TABLE dopo;
      dopo.Definisci(2, "CC", "CR", nullptr);
      cambia(dopo);
      dopo.RigaCorpo(r, "3#4");
      dopo.RigaTestata(r, "c#d");
    });
    EXPECT_EQ(ottenuto, atteso) << "cambiamento " << caso++;
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
