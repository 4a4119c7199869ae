// The header and the data chapters of the report, chapter by chapter, on the
// sample project and on variants of it.
#include <cmath>
#include <filesystem>
#include <regex>
#include <utility>

#include "RelazioneProva.h"
#include "RigheTabelle.h"
#include "controls/FormatoNumeri.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/Utf8.h"
#include "report/Relazione.h"
#include "report/RelazioneComune.h"
#include "report/RelazioneDatiBlocco.h"
#include "report/RelazioneDatiCarichi.h"
#include "report/RelazioneDatiCombinazioni.h"
#include "report/RelazioneDatiNormativa.h"
#include "report/RelazioneDatiTerreno.h"
#include "report/RelazioneDichiarazioniNTC.h"
#include "report/RelazioneIntestazione.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// Counts overlapping matches too, since each search restarts one character after the last hit:
// "aa" is found twice in "aaa". Used on \trowd, which opens a table row, it counts rows.
int Conta(const std::string& testo, const std::string& parte) {
  int n = 0;
  for (size_t p = testo.find(parte); p != std::string::npos; p = testo.find(parte, p + 1)) ++n;
  return n;
}

// A body cell as a table row writes it.
std::string Cella(const char* allineamento, const std::string& testo) {
  // Cella("qr", "1.50") gives \qr 1.50\cell. Calls joined with + match neighbouring cells, so a
  // test fixes the column order as well as the values.
  return std::string("\\") + allineamento + " " + testo + "\\cell";
}

using Capitolo = void (*)(GeneratoreRelazione&);

// RTF with its Unicode escapes turned back into characters, so that the
// expected texts read as the Part's.
std::string Leggibile(const std::string& rtf) {
  static const std::regex escape(R"(\\u(-?\d+)(\\'[0-9a-f]{2}|\?))");
  std::string r;
  // Marks the first character not yet copied. Each turn copies the plain text up to the escape,
  // adds the decoded character and moves past it; the tail is copied after the loop, and with no
  // escape the tail is the whole text.
  auto inizio = rtf.cbegin();
  for (std::sregex_iterator i(rtf.begin(), rtf.end(), escape), fine; i != fine; ++i) {
    r.append(inizio, (*i)[0].first);
    // RTF writes the code as a signed 16-bit number, so values above 32767 arrive negative. The
    // cast brings them back: -3913 becomes 61623.
    AggiungiUtf8(r, static_cast<char32_t>(static_cast<uint16_t>(std::stoi((*i)[1].str()))));
    inizio = (*i)[0].second;
  }
  r.append(inizio, rtf.cend());
  return r;
}

// Gives each test a sample project without results and default report options, then puts the
// global ones back. SetUp writes a report with no chapters and keeps its text in prologo_. Scritto
// writes one with the wanted chapters, removes the common part through Dopo and decodes the rest,
// so a test can compare a chapter's exact text, or expect an empty string. The chapters read the
// globals when they run, so a test must change those before calling Scritto.
class RelazioneDatiTest : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::exchange(ProgettoCorrente, campione::Crea({.risultati = false}));
    opzioni_ = OpzioniRelazione;
    OpzioniRelazione = cRelazione{};
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    EXPECT_TRUE(r.Concludi());
    prologo_ = LeggiTesto(File());
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  // What the chapters write into a document of their own.
  std::string Scritto(std::initializer_list<Capitolo> capitoli) {
    {
      // The inner block ends the life of r before the file is read back. Each call writes to the
      // same file, so earlier text survives only in the string returned.
      bool aperto = false;
      RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
      for (Capitolo c : capitoli) c(r);
      EXPECT_TRUE(r.Concludi());
    }
    return Leggibile(Dopo(LeggiTesto(File()), prologo_));
  }
  std::string Scritto(Capitolo c) { return Scritto({c}); }


private:
  Progetto progetto_;
  cRelazione opzioni_;
  std::string prologo_;
};


// The report is a file: a point, whatever separator the user reads on screen.
TEST_F(RelazioneDatiTest, ValoriConIlPuntoDecimale) {
  // FormattaValore follows this global setting while ValoreRelazione must not. A chapter is
  // checked too, since it could call the wrong one of the two.
  ImpostaSeparatoreDecimale(',');
  EXPECT_EQ(FormattaValore(1.5, LUNG1, 2), "1,50");
  EXPECT_EQ(ValoreRelazione(1.5, LUNG1, 2), "1.50");
  EXPECT_TRUE(Contiene(Scritto(ScriviProfiloValle), "\\tab [m]\\tab 0.50\\par "));
  // The separator is in neither the project nor the options that the fixture restores, so the test
  // resets it itself.
  ImpostaSeparatoreDecimale(0);
}

TEST_F(RelazioneDatiTest, DatiGeneraliSonoIlPrimoTesto) {
  // Braces are RTF syntax and must come out as \{ and \}. The # is written as \'23, its
  // hexadecimal code; a reader takes two digits only, so \'231 still reads as #1.
  CopiaInBuffer(DatiGenerali.progettista, sizeof DatiGenerali.progettista, "Ing. {Rossi} #1");
  EXPECT_EQ(Scritto(ScriviDatiGenerali),
            "{\\tql\\tx2268 \\par Progetto:\\tab Muro di prova\\par Ditta:\\tab \\par Comune:\\tab Bolzano"
            "\\par Progettista:\\tab Ing. \\{Rossi\\} \\'231\\par Direttore dei Lavori:\\tab "
            "\\par Impresa:\\tab Impresa è\\par\\par }\\par ");
}

TEST_F(RelazioneDatiTest, NormeDiRiferimentoSecondoCodiceEStruttura) {
  const struct {
    int struttura, codice;
    bool capitolo, ntc2008, ntc2018;
  } casi[] = {
      {0, 0, true, false, false}, {0, 1, true, false, false}, {0, 2, true, true, false}, {0, 3, true, true, false},
      {0, 4, true, false, true},  {1, 4, false, false, false}, {2, 3, true, true, false},
  };
  // Codes 0 and 1 list the older norms alone, 2 and 3 add the 2008 standards, and 4 adds the 2018
  // ones. Structure 1 has no chapter even with code 4.
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << "struttura " << c.struttura << " codice " << c.codice);
    DatiProgetto.tipoStruttura = c.struttura;
    DatiProgetto.normativa = c.codice;
    const std::string t = Scritto(ScriviNormeRiferimento);
    EXPECT_EQ(Contiene(t, "Normative di riferimento"), c.capitolo);
    EXPECT_EQ(Contiene(t, "\\par - Circolare Ministero LL.PP. 10 Aprile 1997 N. 65/AA.GG."), c.capitolo);
    EXPECT_EQ(Contiene(t, "la stabilità dei pendii naturali"), c.capitolo);
    EXPECT_EQ(Contiene(t, "\\par Norme Tecniche per le Costruzioni 2008 (D.M. 14 Gennaio 2008)"
                          "\\par - Circolare 617 del 02/02/2009"),
              c.ntc2008);
    EXPECT_EQ(Contiene(t, "\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018)\\par"), c.ntc2018);
  }
}

TEST_F(RelazioneDatiTest, NormativaSecondoCodice) {
  // Texts that belong to one code are listed as absent under another, so a table printed for the
  // wrong code is caught. For structures 1 and 2 the chapter must be exactly empty.
  const struct {
    int struttura, codice;
    std::vector<std::string> presenti, assenti;
    int righeNS;
  } casi[] = {
      {0, 0,
       {"\\par Verifiche alle Tensioni ammissibili\\par {\\ul Spinte e verifiche secondo} : \\par \\tab - D.M. "
        "11/03/1988\\par \\tab - D.M. 16/01/1996\\par ",
        "{\\tqr\\tx7938 \\par\\par {\\b Verifiche esterne - Coefficienti di sicurezza richiesti}\\par"
        "\\par Coefficiente di sicurezza a ribaltamento\\tab 1.50\\par Coefficiente di sicurezza a scorrimento\\tab "
        "1.30\\par Coefficiente di sicurezza a carico ultimo\\tab 2.00\\par Coefficiente di sicurezza stabilità "
        "globale\\tab 1.30\\par }\\par ",
        "\\par Coefficiente di sicurezza allo sfilamento del rinforzo\\tab 3.00",
        "\\par Coefficiente di sicurezza alla stabilità locale sismica\\tab 1.30\\par }\\par \\par "},
       {"Simbologia", "EQU", "γ"},
       0},
      {0, 1,
       {"\\par Verifiche agli Stati Limite", "Simbologia adottata{\\f17\\cf17\\qj\\fs12\\par γ{\\sub Gsfav}",
        "\\par {\\i \\tab Carichi \\tab Effetto}\\par \\tab Permanenti \\tab Favorevole \\tab γ{\\sub Gfav} "
        "\\tab 1.00\\par \\tab Permanenti \\tab Sfavorevole \\tab γ{\\sub Gsfav} \\tab 1.40\\par \\tab "
        "Variabili \\tab\\tab γ{\\sub Qfav} \\tab 1.50\\par }"},
       {"EQU", "R1"},
       0},
      {0, 3,
       {"{\\ul Spinte e verifiche secondo}:\\tab N.T.C. 2008\\par \\par Simbologia adottata",
        "\\par \\tab Variabili TF\\tab Sfavorevole\\tab γ{\\sub Qsfav} \\tab 1.62 \\tab 1.35 \\tab 1.15",
        "{\\b Coefficienti di partecipazione combinazioni sismiche}",
        "\\par Peso dell'unità di volume \\tab γ{\\sub γ} \\tab \\tab 1.00 \\tab 1.00 \\par }",
        "\\par \\tab R1 \\tab R2 \\tab R3\\par Capacità portante della fondazione \\tab 1.00 \\tab 1.00 \\tab 1.40",
        "\\par Stabilità globale \\tab \\tab 1.10\\par }"},
       {"Tensioni ammissibili", "Verifiche esterne - Coefficienti di sicurezza richiesti"},
       2},
      {0, 4, {"{\\ul Spinte e verifiche secondo}:\\tab N.T.C. 2018"}, {"N.T.C. 2008"}, 2},
      {1, 4, {}, {"Normativa"}, 0},
      {2, 3, {}, {"Normativa"}, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << "struttura " << c.struttura << " codice " << c.codice);
    DatiProgetto.tipoStruttura = c.struttura;
    DatiProgetto.normativa = c.codice;
    ImpostaCoeffStatici(CoeffStatici, c.codice);
    // Set after ImpostaCoeffStatici, which loads the values of the code. 1.625 is exact in binary,
    // so it is a true tie at two decimals, and the expected text fixes that it prints as 1.62, not
    // 1.63.
    CoeffStatici[CoeffNormativa::QtfSfavEQU] = 1.625;
    const std::string t = Scritto(ScriviDatiNormativa);
    if (c.struttura != 0) { EXPECT_EQ(t, ""); }
    for (const std::string& p : c.presenti) EXPECT_TRUE(Contiene(t, p)) << p << "\n" << t;
    for (const std::string& a : c.assenti) EXPECT_FALSE(Contiene(t, a)) << a;
    // Counting catches a row that is repeated or lost, where a plain search would be content with
    // one.
    EXPECT_EQ(Conta(t, "Permanenti NS"), c.righeNS);
  }
}

TEST_F(RelazioneDatiTest, TerreniNelleUnitaDelProgetto) {
  // Unit weights in kN/mc: 1800 kg / 101.97 = 17.6523 (two decimals of the
  // internal unit, two more for a factor near 100); cohesion in kg/cmq as stored.
  const std::string t = Scritto(ScriviTerreni);
  EXPECT_TRUE(Contiene(t, "γ\\tab Peso di volume del terreno espresso in [kN/mc]"));
  EXPECT_TRUE(Contiene(t, Cella("ql", "Ghiaia") + Cella("qr", "17.6523") + Cella("qr", "19.6136") +
                              Cella("qr", "38.000") + Cella("qr", "20.000") + Cella("qr", "0.125") +
                              Cella("qr", "0.000")))
      << t;
  EXPECT_TRUE(Contiene(t, "Caratteristiche di deformabilità"));
  EXPECT_TRUE(Contiene(t, "Vs\\tab Velocità onde di taglio, espressa in [m/s]"));
  // Two tables of five rows make 10: header, units and three soils in each. For the debris flow
  // below the deformability table goes and 5 rows remain.
  EXPECT_EQ(Conta(t, "\\trowd"), 2 * (2 + 3));

  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  const std::string colata = Scritto(ScriviTerreni);
  EXPECT_FALSE(Contiene(colata, "deformabilit"));
  EXPECT_EQ(Conta(colata, "\\trowd"), 2 + 3);
}

TEST_F(RelazioneDatiTest, StratigrafiaEProfili) {
  EXPECT_TRUE(Contiene(Scritto(ScriviStratigrafia),
                       Cella("qr", "2") + Cella("qr", "2.00") + Cella("qr", "0.000") + Cella("ql", "Ghiaia")));
  // Points are laid out four to a row and the last row is filled to its end. With 5 points the
  // second row holds point 5, then the numbers 6, 7 and 8 with -- for their coordinates; with 4
  // the row is full and no empty one follows.
  const struct {
    int punti, righe;
    const char* ultima;
  } casi[] = {
      {1, 1, "\\qr 1\\cell\\qr 0.00\\cell\\qr 0.50\\cell\\qr 2\\cell\\qr --\\cell\\qr --\\cell\\qr 3\\cell"},
      {4, 1, "\\qr 4\\cell\\qr 3.00\\cell\\qr 3.50\\cell}\\row"},
      {5, 2, "\\qr 5\\cell\\qr 4.00\\cell\\qr 4.50\\cell\\qr 6\\cell\\qr --\\cell\\qr --\\cell\\qr 7\\cell\\qr --"
             "\\cell\\qr --\\cell\\qr 8\\cell\\qr --\\cell\\qr --\\cell}\\row"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.punti);
    // Emptied at each turn because Aggiungi appends. Points are numbered from one, so i = 4 prints
    // as 5, 4.00, 4.50.
    ProfiloMonte.Svuota();
    for (int i = 0; i < c.punti; ++i) ProfiloMonte.Aggiungi(i, i + 0.5);
    const std::string t = Scritto(ScriviProfiloTerreno);
    // The 2 stands for the header and units of the uphill table. The downhill profile adds no row,
    // being written as tabbed lines.
    EXPECT_EQ(Conta(t, "\\trowd"), 2 + c.righe);
    EXPECT_TRUE(Contiene(t, c.ultima)) << t;
    EXPECT_TRUE(Contiene(t, "{\\tqc\\tx4536\\tqr\\tx5670 Quota terreno rispetto al piano di posa\\tab [m]\\tab "
                            "0.50\\par Inclinazione terreno a valle\\tab [°]\\tab 10.000\\par }\\par "));
  }
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  // Three chapters share one document, and the foundation soil is its first heading, hence the
  // bookmark _Toc1.
  const std::string colata = Scritto({ScriviStratigrafia, ScriviProfiloTerreno, ScriviDatiColata});
  EXPECT_TRUE(Contiene(colata, "Terreno fondazione{\\*\\bkmkend _Toc1}\\par}\\par \\par Terreno 1 \\par"));
  // The brace right after the words belongs to the end of the heading's bookmark. It tells this
  // heading from "Profilo terreno a valle", which must be present.
  EXPECT_FALSE(Contiene(colata, "Profilo terreno{"));
  EXPECT_TRUE(Contiene(colata, "Profilo terreno a valle"));
  EXPECT_TRUE(Contiene(colata, "{\\tql\\tx3119 \\par Altezza\\tab 2.50 [m]\\par Numero colate intermedie\\tab 4"
                               "\\par Peso di volume fluido\\tab 19.6136 [kN/mc]"));
  EXPECT_TRUE(Contiene(colata, "\\par Velocità\\tab 1.00 [m/s]\\par }\\par "));
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_MASSI;
  EXPECT_EQ(Scritto(ScriviDatiColata), "");
}

// A chapter with nothing to list and no table for it says so under its
// heading, and a record that names a soil or a type the project lacks prints
// "--": never a read past an array.
TEST_F(RelazioneDatiTest, CapitoloSenzaDatiLoDice) {
  const struct {
    const char* caso;
    void (*prepara)();
    Capitolo capitolo;
    const char* titolo;
    const char* frase;
  } casi[] = {
      {"nessun terreno", [] { Terreni.clear(); }, ScriviTerreni, "Caratteristiche fisico meccaniche",
       "Nessun terreno definito."},
      {"nessuno strato", [] { Strati.clear(); }, ScriviStratigrafia, "Stratigrafia terreno spingente",
       "Nessuno strato di terreno definito."},
      {"colata senza strati",
       [] {
         Strati.clear();
         DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
       },
       ScriviStratigrafia, "Terreno fondazione", "Nessuno strato di terreno definito."},
      {"blocco senza riempimento", [] { TerraArmata.strati.clear(); }, ScriviGeometriaTerraArmata,
       "Geometria terra armata", "Nessuno strato di riempimento definito."},
      {"terreno dello strato mancante",
       [] {
         Strati[0].terreno = 99;
         DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
       },
       ScriviStratigrafia, "Terreno fondazione", "\\par -- \\par"},
      {"terreno del riempimento mancante", [] { TerraArmata.strati[0].terreno = -1; }, ScriviGeometriaTerraArmata,
       "Geometria terra armata", "Materiale di riempimento della terra armata: {\\b --}"},
      {"tipologia mancante", [] { TerraArmata.rinforzi[0].tipologia = 7; }, ScriviRinforzi, "Descrizione rinforzi",
       "\\qr -0.25\\cell\\ql --\\cell"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    // Each case damages a project of its own. The checks that follow are EXPECT, not ASSERT, so
    // even after a failure the turn reaches the line that puts the fixture's project back.
    Progetto salvato = std::exchange(ProgettoCorrente, campione::Crea({.risultati = false}));
    c.prepara();
    const std::string t = Scritto(c.capitolo);
    EXPECT_TRUE(Contiene(t, c.titolo));
    EXPECT_TRUE(Contiene(t, c.frase)) << t;
    ProgettoCorrente = std::move(salvato);
  }
  // Missing data is told in the report alone: no case may show the user a message.
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// An empty list whose chapter gives a table prints the table's header and
// units rows and no sentence; a combination chapter with nothing ticked is
// its heading and legend alone.
TEST_F(RelazioneDatiTest, ListaVuotaSenzaFrase) {
  const struct {
    const char* caso;
    void (*prepara)();
    Capitolo capitolo;
    const char* legenda;
    size_t righe;  // header and units
  } casi[] = {
      {"profilo vuoto", [] { ProfiloMonte.Svuota(); }, ScriviProfiloTerreno, "Indice punto", 2},
      {"falda vuota", [] { ProfiloFalda.Svuota(); }, ScriviProfiloFalda, "Indice punto", 2},
      {"blocco vuoto", [] { TerraArmata.Svuota(); }, ScriviGeometriaTerraArmata, "Indice punto", 2},
      {"nessun rinforzo", [] { TerraArmata.rinforzi.clear(); }, ScriviRinforzi, "Indice rinforzo", 2},
      {"nessuna tipologia usata", [] { TerraArmata.rinforzi.clear(); }, ScriviTipologieRinforzo,
       "Identificativo del rinforzo", 2},
      {"nessuna combinazione spuntata",
       [] {
         OpzioniRelazione.SelCombinazioni.Svuota();
         // Selecting nothing takes an explicit 0 for each combination. An emptied list would be
         // filled with 1 by ScriviCombinazioni, and all of them would be printed.
         for (size_t i = 0; i < CombinazioniCalcolo.size(); ++i) OpzioniRelazione.SelCombinazioni.Aggiungi(0);
       },
       ScriviCombinazioni, "Coefficiente di partecipazione della condizione", 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    Progetto salvato = std::exchange(ProgettoCorrente, campione::Crea({.risultati = false}));
    c.prepara();
    const std::string t = Scritto(c.capitolo);
    EXPECT_TRUE(Contiene(t, c.legenda));
    EXPECT_EQ(Righe(t).size(), c.righe) << t;
    for (const char* frase : {"Nessun punto definito.", "Nessun rinforzo definito.", "Nessuna combinazione selezionata."})
      EXPECT_FALSE(Contiene(t, frase)) << frase;
    ProgettoCorrente = std::move(salvato);
  }
}

TEST_F(RelazioneDatiTest, TipologieUsateEDiagrammi) {
  // The third type has no reinforcement that uses it, so its name must stay out of both chapters.
  // The count in DatiProgetto is raised by hand, as it is kept apart from the vector.
  TipologieRinforzo.resize(3);
  CopiaInBuffer(TipologieRinforzo[2].nome, sizeof TipologieRinforzo[2].nome, "Inutile");
  DatiProgetto.numeroTipologie = 3;
  EXPECT_EQ(TipologiaUsata(0), 1);
  EXPECT_EQ(TipologiaUsata(1), 1);
  EXPECT_EQ(TipologiaUsata(2), 0);
  const struct {
    int fds, fpo;
    int scorrimento, sfilamento;
    const char* colonne;
  } casi[] = {
      {0, 0, 0, 0, "\\qr 0.90\\cell\\qr 0.90\\cell}\\row"},
      {0, 1, 0, 2, "\\qr 0.90\\cell\\qr --\\cell}\\row"},
      {1, 1, 2, 2, "\\qr --\\cell\\qr --\\cell}\\row"},
  };
  // For sliding (fds) and pull-out (fpo), 0 means a fixed coefficient and 1 the diagram of the
  // type. With 0 and 1, the reinforcement row reads 0.90 and --, and the pull-out diagram appears
  // twice, once for each type in use.
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.fds << c.fpo);
    DatiProgetto.coefficienteFds = c.fds;
    DatiProgetto.coefficienteFpo = c.fpo;
    const std::string t = Scritto({ScriviTipologieRinforzo, ScriviRinforzi});
    EXPECT_FALSE(Contiene(t, "Inutile"));
    // A bookmark end follows a heading, so this counts the type's heading and not its name in the
    // tables. The heading comes once, even when both diagrams are written under it.
    EXPECT_EQ(Conta(t, "Geogriglia 2{\\*\\bkmkend"), c.fds || c.fpo ? 1 : 0);
    EXPECT_EQ(Conta(t, "Diagramma attrito scorrimento"), c.scorrimento);
    EXPECT_EQ(Conta(t, "Diagramma attrito sfilamento"), c.sfilamento);
    EXPECT_TRUE(Contiene(t, c.colonne)) << t;
    EXPECT_EQ(Contiene(t, "Fds definito: {\\b Da diagramma tipologia rinforzo}"), c.fds != 0);
    EXPECT_EQ(Contiene(t, "Fpo definito: {\\b Da diagramma tipologia rinforzo}"), c.fpo != 0);
  }
  // The pull-out diagram of type 2: a pressure, a coefficient, numbers centred.
  EXPECT_TRUE(Contiene(Scritto(ScriviTipologieRinforzo), "\\qc 1\\cell\\qr 0.50\\cell\\qr 0.75\\cell\\qc 2\\cell"));
}

TEST_F(RelazioneDatiTest, CondizioniDiCarico) {
  const std::string t = Scritto(ScriviCondizioniCarico);
  EXPECT_TRUE(Contiene(t, " {\\ul Condizione n° 1 - Condizione 1  *  VARIABILE - (Condizione 1)}\\par "
                          "\\par \\keepn {\\i Carichi distribuiti}\\par "));
  // 500 kg/m and 1000 kg in kN: 4.9034 and 9.8068.
  EXPECT_TRUE(Contiene(t, Cella("qr", "1.00") + Cella("qr", "6.00") + Cella("qr", "4.9034") + Cella("qr", "4.9034")));
  EXPECT_TRUE(Contiene(t, Cella("qr", "2.00") + Cella("qr", "0.0000") + Cella("qr", "9.8068")));
  EXPECT_TRUE(Contiene(t, Cella("qr", "1") + Cella("ql", "Condizione 1") + Cella("qr", "0.70")));
  EXPECT_TRUE(Contiene(t, "Coefficienti di combinazione"));

  // Both changes are made before one report: a permanent condition under allowable stresses leaves
  // no combination coefficient to print, neither beside the condition nor in a table.
  Condizioni[2].tipo = 0;
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  const std::string permanente = Scritto(ScriviCondizioniCarico);
  EXPECT_FALSE(Contiene(permanente, "Coeff. di combinazione"));
  EXPECT_FALSE(Contiene(permanente, "Coefficienti di combinazione"));
  EXPECT_TRUE(Contiene(permanente, "PERMANENTE - (Condizione 1)"));

  // The list and its separate count are cleared together. Without loads the chapter writes
  // nothing, not even its heading, unlike those that print a sentence.
  Carichi.clear();
  DatiProgetto.numeroCarichi = 0;
  EXPECT_EQ(Scritto(ScriviCondizioniCarico), "");
}

TEST_F(RelazioneDatiTest, DatiSisma) {
  const struct {
    const char* caso;
    int codice;
    // Codes 0 and 1 look at the intensity: 0.5 gives a static analysis, 7 prints as a coefficient.
    // Codes 3 and 4 look at agSuG, so 7 with a zero agSuG is still static. A latitude of 1.0
    // counts as no site, while 46.5 prints the site block.
    double intensita, agSuG, latitudine;
    std::vector<std::string> presenti, assenti;
  } casi[] = {
      {"intensità sotto l'unità", 0, 0.5, 0, 0, {"\\par {\\b Analisi in condizioni statiche}"}, {"Coeff."}},
      {"intensità 7", 1, 7, 0, 0, {"\\par Coeff. di intensità sismica orizzontale\\tab 7.00\\tab [%]"}, {"statiche"}},
      // Read from a file, never typed: no real project holds them.
      {"intensità non numerica", 0, std::nan(""), 0, 0, {"orizzontale\\tab N.D.\\tab [%]"}, {"statiche", "nan"}},
      {"intensità enorme", 1, 1e300, 0, 0, {"orizzontale\\tab N.D.\\tab [%]"}, {"statiche", "0000"}},
      {"intensità infinita", 0, -HUGE_VAL, 0, 0, {"orizzontale\\tab N.D.\\tab [%]"}, {"statiche", "inf"}},
      {"N.T.C. statica", 4, 7, 0, 46.5, {"Analisi in condizioni statiche"}, {"Latitudine", "\\trowd"}},
      {"N.T.C. senza sito",
       4,
       0,
       20,
       1.0,
       {"Accelerazione al suolo", "\\qc A\\cell", "\\qc T1\\cell\\qr 1.00\\cell\\qr 1.00\\cell",
        "Intensità sismica Verticale/Orizzontale\\tab 0.50\\par Forma diagramma incremento sismico\\tab {\\b Stessa "
        "forma diagramma statico}\\par "},
       {"Identificazione del sito", "Tipo di opera"}},
      {"N.T.C. con sito",
       3,
       0,
       20,
       46.5,
       {"\\par Latitudine\\tab 46.500000\\par Longitudine\\tab 11.250000\\par Comune\\tab Bolzano",
        "\\par Punti di interpolazione del reticolo\\tab 10 - 12 - 13 \\par ",
        "\\par Tipo di costruzione \\tab Opera ordinaria\\par Vita nominale\\tab 100 anni\\par Classe d'uso \\tab II "
        "- Normali affollamenti e industrie non pericolose\\par Vita di riferimento\\tab 50 anni\\par \\trowd"},
       {}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    DatiProgetto.normativa = c.codice;
    // Values that cannot be printed must give N.D. and not the static sentence. A plain comparison
    // with 1 would not treat them alike: NaN compares false, while minus infinity is below 1.
    OpzioniAnalisi.coeffIntensitaSismica = c.intensita;
    OpzioniSisma.agSuGSLU = c.agSuG;
    ParSisma.Latitudine = c.latitudine;
    ParSisma.Longitudine = 11.25;
    ParSisma.IDPunti[0] = 10;
    // A point with -1 is skipped together with its separator, so the four values print as 10 - 12
    // - 13.
    ParSisma.IDPunti[1] = -1;
    ParSisma.IDPunti[2] = 12;
    ParSisma.IDPunti[3] = 13;
    const std::string t = Scritto(ScriviDatiSisma);
    EXPECT_TRUE(Contiene(t, "Dati parametri sisma"));
    for (const std::string& p : c.presenti) EXPECT_TRUE(Contiene(t, p)) << p << "\n" << t;
    for (const std::string& a : c.assenti) EXPECT_FALSE(Contiene(t, a)) << a;
  }
  // Class III as the site wizard describes it.
  ParSisma.ClasseUso = 2;
  EXPECT_TRUE(Contiene(Scritto(ScriviDatiSisma),
                       "Classe d'uso \\tab III - Affollamenti significativi e industrie pericolose\\par "));
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  EXPECT_EQ(Scritto(ScriviDatiSisma), "");
}

TEST_F(RelazioneDatiTest, OpzioniDiCalcolo) {
  OpzioniAnalisi.formaSuperficie = 4;
  EXPECT_TRUE(Contiene(Scritto(ScriviOpzioniCalcolo),
                       "Le verifiche di capacità portante sono state eseguite con il metodo di VESIC.\\par Le "
                       "verifiche di stabilità globale e di compound sono state eseguite con il metodo di BISHOP."
                       "\\par Per le verifiche interne sono stati analizzati i meccanismi: \\par - rottura planare"
                       "\\par - rottura doppio cuneo\\par - rottura superficie curvilinea (Spirale logaritmica)"
                       "\\par "));
  OpzioniAnalisi.meccanismoPlanare = OpzioniAnalisi.meccanismoDoppioCuneo = OpzioniAnalisi.meccanismoRotazionale = 0;
  const std::string t = Scritto(ScriviOpzioniCalcolo);
  const std::string fine = "i meccanismi: \\par ";
  // Only the end of the text is compared: a mechanism still listed after the colon would fail
  // here.
  EXPECT_EQ(t.substr(t.size() - fine.size()), fine);
}

// The selection list is made one entry per current combination before it is
// walked: a short or emptied list selects the combinations it lacks, a long
// one loses its extra entries.
TEST_F(RelazioneDatiTest, CombinazioniScelte) {
  ProgettoCorrente = campione::Crea({.combinazioni = 3, .risultati = false});
  const struct {
    std::vector<int> selezione;
    std::vector<int> attese;
  } casi[] = {
      {{}, {1, 1, 1}},
      {{0}, {0, 1, 1}},
      {{1, 0, 1, 0, 0}, {1, 0, 1}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : casi) {
    OpzioniRelazione.SelCombinazioni.Svuota();
    for (int s : c.selezione) OpzioniRelazione.SelCombinazioni.Aggiungi(s);
    const std::string t = Scritto(ScriviCombinazioni);
    std::vector<int> scritte, lista;
    // The closing brace ends the underlined title, so "n° 1" cannot match a longer number such as
    // 10. The bool is stored as 0 or 1, ready to compare with the expected selection.
    for (int i = 1; i <= 3; ++i) scritte.push_back(Contiene(t, "Combinazione n° " + std::to_string(i) + "}"));
    // Reads the global list after the chapter has run: {0} must have become {0, 1, 1} in the
    // options themselves, not only on paper.
    for (int s : OpzioniRelazione.SelCombinazioni) lista.push_back(s);
    EXPECT_EQ(scritte, c.attese);
    EXPECT_EQ(lista, c.attese);
    EXPECT_TRUE(Contiene(t, "Descrizione combinazioni di carico"));
  }
}

TEST_F(RelazioneDatiTest, CombinazioniSecondoCodice) {
  const std::string t = Scritto(ScriviCombinazioni);
  EXPECT_TRUE(Contiene(t, "\\par γ\\tab Coefficiente di partecipazione della condizione\\par Ψ\\tab "
                          "Coefficiente di combinazione della condizione} "));
  EXPECT_TRUE(Contiene(t, "{\\ul Combinazione n° 1} - SLU (Approccio 2)\\par \\par "));
  // Condition 1 is variable and unfavourable: γ Qsfav of A1 static, 1.50.
  EXPECT_TRUE(Contiene(t, Cella("ql", "Condizione 1") + Cella("qr", "1.50") + Cella("qr", "1.50") +
                              Cella("ql", "Sfavorevole")))
      << t;
  // Only the code changes between the two texts. The legend now has C alone, and the row end
  // straight after 1.50 shows that no Ψ or effect cell follows.
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  const std::string ta = Scritto(ScriviCombinazioni);
  EXPECT_TRUE(Contiene(ta, "\\par C\\tab Coefficiente di partecipazione della condizione} "));
  EXPECT_FALSE(Contiene(ta, "Effetto"));
  EXPECT_TRUE(Contiene(ta, Cella("ql", "Condizione 1") + Cella("qr", "1.50") + "}\\row"));
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  EXPECT_EQ(Scritto(ScriviCombinazioni), "");
}

TEST_F(RelazioneDatiTest, DichiarazioniNTC) {
  const struct {
    int struttura, codice;
    const char* titolo;
    const char* decreto;
  } casi[] = {
      {0, 0, nullptr, nullptr},
      {0, 1, nullptr, nullptr},
      {1, 4, nullptr, nullptr},
      {0, 3, "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)", "capitolo 7 del DM 14/01/2008."},
      {2, 4, "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)", "capitolo 7 del DM 17/01/2018."},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(testing::Message() << c.struttura << " " << c.codice);
    DatiProgetto.tipoStruttura = c.struttura;
    DatiProgetto.normativa = c.codice;
    const std::string t = Scritto(ScriviDichiarazioniNTC);
    // A null title marks a case where the chapter writes nothing. Leaving the turn here also keeps
    // the null pointers from being turned into std::string arguments.
    if (!c.titolo) {
      EXPECT_EQ(t, "");
      continue;
    }
    // After other chapters, as in a report, the chapter starts a page.
    EXPECT_TRUE(Contiene(Scritto({ScriviOpzioniCalcolo, ScriviDichiarazioniNTC}), "\\par \\page {"));
    EXPECT_TRUE(Contiene(t, c.titolo));
    EXPECT_TRUE(Contiene(t, c.decreto));
    // The sample names no designer, so a blank is left before the comma here and between the
    // brackets of the signature.
    EXPECT_TRUE(Contiene(t, "\\par Il sottoscritto , in qualità di calcolatore"));
    EXPECT_TRUE(Contiene(t, "\\par\\tab Il progettista\\par\\tab (  )\\par\\par\\tab " + std::string(37, '_')));
    EXPECT_TRUE(Contiene(t, "\\par\\tab Luogo e data\\par\\par\\tab " + std::string(24, '_') + "\\par }"));
  }
}

// The driver calls the chapters in their order under their conditions.
TEST_F(RelazioneDatiTest, CapitoliNellOrdine) {
  OpzioniRelazione.CapMetodi = 0;
  // The sample has no results, so the list ends with the combinations. The pull-out diagram is
  // there twice, once under each of the two reinforcement types.
  const std::vector<std::string> spinta = {
      "Normative di riferimento", "Dati", "Normativa", "Descrizione terreni", "Caratteristiche fisico meccaniche",
      "Caratteristiche di deformabilità", "Stratigrafia terreno spingente", "Profilo terreno",
      "Profilo terreno a monte", "Profilo terreno a valle", "Profilo falda", "Caratteristiche rinforzi", "rinforzo 1",
      "Diagramma attrito sfilamento", "Geogriglia 2", "Diagramma attrito sfilamento", "Geometria terra armata",
      "Descrizione rinforzi della Terra armata", "Condizioni di carico", "Coeff. di combinazione",
      "Dati parametri sisma", "Opzioni di calcolo", "Descrizione combinazioni di carico"};
  EXPECT_EQ(Titoli(), spinta);
  EXPECT_TRUE(Contiene(LeggiTesto(File()), "\\par Progetto:\\tab Muro di prova"));

  // With this flag off the driver skips the chapter altogether, whereas ScriviProfiloFalda called
  // on an empty profile still prints a table header.
  DatiProgetto.faldaPresente = 0;
  OpzioniRelazione.CapDatiGenerali = OpzioniRelazione.CapNormative = OpzioniRelazione.CapCombinazioni = 0;
  std::vector<std::string> senza = spinta;
  std::erase(senza, "Normative di riferimento");
  std::erase(senza, "Profilo falda");
  std::erase(senza, "Descrizione combinazioni di carico");
  EXPECT_EQ(Titoli(), senza);
  EXPECT_FALSE(Contiene(LeggiTesto(File()), "Progetto:"));

  ProgettoCorrente = campione::Crea({.risultati = false, .tipoStruttura = STRUTTURA_IMPATTO_COLATE});
  OpzioniRelazione = cRelazione{};
  OpzioniRelazione.CapMetodi = 0;
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, File());
  // Against the wall's list, the norms, the deformability table, the uphill profile, the seismic
  // data and the combinations are gone, "Terreno fondazione" takes the place of the stratigraphy,
  // and "Dati colata" is added.
  EXPECT_EQ(Titoli(), (std::vector<std::string>{"Dati", "Descrizione terreni", "Caratteristiche fisico meccaniche",
                                                 "Terreno fondazione", "Profilo terreno a valle", "Profilo falda",
                                                 "Dati colata", "Caratteristiche rinforzi", "rinforzo 1",
                                                 "Diagramma attrito sfilamento", "Geogriglia 2",
                                                 "Diagramma attrito sfilamento", "Geometria terra armata",
                                                 "Descrizione rinforzi della Terra armata", "Condizioni di carico",
                                                 "Coeff. di combinazione", "Opzioni di calcolo"}));
}

TEST_F(RelazioneDatiTest, DichiarazioniUltimeSoloConRisultati) {
  OpzioniRelazione.CapMetodi = OpzioniRelazione.CapVerificheEsterne = OpzioniRelazione.CapVerificheRinforzi =
      OpzioniRelazione.CapVerificheComposte = 0;
  OpzioniRelazione.CapModelloStatico = OpzioniRelazione.CapModelloModale = OpzioniRelazione.CapModelloDinamico = 0;
  EXPECT_FALSE(Contiene(Titoli().back(), "Dichiarazioni"));
  // Only the flag is raised; there are no results behind it, which is why the result chapters were
  // switched off above. The declarations then become the last heading, until CapNTC removes them.
  DatiProgetto.risultatiPresenti = 1;
  EXPECT_EQ(Titoli().back(), "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)");
  OpzioniRelazione.CapNTC = 0;
  EXPECT_FALSE(Contiene(Titoli().back(), "Dichiarazioni"));
}

}  // namespace SPAZIO_PROVA
}  // namespace
