/*
 * Checks the report as a whole: which chapters the driver writes, how a combination is headed, and
 * what happens around the file on disk. The tests set the project and option globals, then either
 * write through a RelazioneVELMO or call the functions behind the "Genera" command, which take the
 * file name from OpzioniRelazione. Results are read from three places: the headings and levels
 * kept by the report object, the text of the file, and the messages recorded by the base fixture.
 * The fixture saves and restores the globals, since the code under test works directly on them.
 */
#include "report/Relazione.h"

#include <filesystem>
#include <set>

#include "RelazioneProva.h"
#include "displacement/ProgettoLavoro.h"
#include "platform/File.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/Utf8.h"
#include "support/CasaEProgetto.h"
#include "support/LimiteFile.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Each test starts from an empty project and default options, so a test sets only what it depends
// on.
class RelazioneTest : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::exchange(ProgettoCorrente, Progetto{});
    opzioni_ = OpzioniRelazione;
    OpzioniRelazione = cRelazione{};
    // GeneraRelazione takes no path and reads this option, so it is pointed into the temporary
    // folder. The name is a fixed-size character buffer, hence the copy with its size.
    CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, File());
  }
  // The derived fixture puts back its own globals first; the base then restores the styles.
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  // Those the driver writes itself (levels 0 and 1), the chapters' own left out.
  std::vector<std::string> TitoliDelDriver() {
    // A heading must pass two tests to count: its name is in this set and its level is 0 or 1. The
    // level leaves out a deeper heading of a chapter that happens to use one of these names.
    static const std::set<std::string> driver = {"Richiami teorici", "Verifiche", "Dati", "Risultati",
                                                 "Verifiche esterne", "Verifiche interne", "Verifiche composte",
                                                 "Risultati spostamenti", "Modello statico", "Modello dinamico",
                                                 "Modello analisi modale"};
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(ScriviRelazione(r));
    std::vector<std::string> t;
    // Titoli() and Livelli() run in parallel, so the same index gives a heading and its level.
    for (size_t k = 0; k < r.Titoli().size(); ++k)
      if (*r.Livelli()[static_cast<int>(k)] <= 1 && driver.contains(r.Titoli()[k])) t.push_back(r.Titoli()[k]);
    return t;
  }

private:
  Progetto progetto_;
  cRelazione opzioni_;
};

using Elenco = std::vector<std::string>;

TEST_F(RelazioneTest, CapitoliScritti) {
  const Elenco teoriaEDati = {"Richiami teorici", "Verifiche", "Dati"};
  const struct {
    const char* caso;
    int risultati;
    int esterne, interne, composte;
    int rotazionale, struttura;
    int modelli;
    Elenco attesi;
  } casi[] = {
      {"senza risultati", 0, 1, 1, 1, 1, 0, 1, teoriaEDati},
      {"con risultati", 1, 1, 1, 1, 1, 0, 0,
       {"Richiami teorici", "Verifiche", "Dati", "Risultati", "Verifiche esterne", "Verifiche interne",
        "Verifiche composte"}},
      {"nessun capitolo di risultati", 1, 0, 0, 0, 1, 0, 1,
       {"Richiami teorici", "Verifiche", "Dati", "Risultati spostamenti"}},
      {"composte senza meccanismo rotazionale", 1, 0, 0, 1, 0, 0, 0,
       {"Richiami teorici", "Verifiche", "Dati", "Risultati"}},
      {"composte per una barriera", 1, 0, 1, 1, 1, 1, 0,
       {"Richiami teorici", "Verifiche", "Dati", "Risultati", "Verifiche interne"}},
  };
  // Without results the result chapters stay out even with their options on. Displacement models
  // alone bring "Risultati spostamenti" but not "Risultati". Composite checks need the rotational
  // mechanism and a structure that is not a barrier: without the mechanism "Risultati" stands with
  // no chapter of the driver under it.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    DatiProgetto.risultatiPresenti = c.risultati;
    OpzioniAnalisi.meccanismoRotazionale = c.rotazionale;
    DatiProgetto.tipoStruttura = c.struttura;
    OpzioniRelazione.CapVerificheEsterne = c.esterne;
    OpzioniRelazione.CapVerificheRinforzi = c.interne;
    OpzioniRelazione.CapVerificheComposte = c.composte;
    // One column of the table drives the three model options together.
    OpzioniRelazione.CapModelloStatico = OpzioniRelazione.CapModelloModale = OpzioniRelazione.CapModelloDinamico =
        c.modelli;
    EXPECT_EQ(TitoliDelDriver(), c.attesi);
    const std::string testo = LeggiTesto(File());
    EXPECT_EQ(testo.substr(testo.size() - 5), "\\par}");
    // The sentence about no selected surface belongs to the displacement results, so it needs both
    // results and a model chapter. Only the third case has the two together; the first has the
    // models but no results.
    EXPECT_EQ(testo.find("Non \\u232\\'e8 stata selezionata nessuna superficie.\\par ") != std::string::npos,
              c.risultati && c.modelli);
  }
  // The options of the result chapters still hold the values of the last case, but without results
  // they add nothing. With theory, data, codes and combinations off as well, the report has no
  // headings.
  OpzioniRelazione.CapMetodi = OpzioniRelazione.CapDati = 0;
  OpzioniRelazione.CapNormative = OpzioniRelazione.CapCombinazioni = 0;
  DatiProgetto.risultatiPresenti = 0;
  EXPECT_EQ(Titoli(), Elenco{});
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The index counts from 0 and is printed from 1. The name after the dash appears only on request,
// and for a barrier the dash is kept with nothing after it.
TEST_F(RelazioneTest, IntestazioneCombinazione) {
  ProgettoCorrente.combinazioniCalcolo.resize(3);
  // Type 3 under the 2018 code is the one named "SLU (Caso A2-M2)" in the second case.
  ProgettoCorrente.combinazioniCalcolo[2].tipo = 3;
  DatiProgetto.normativa = NORMATIVA_NTC18;
  const struct {
    int indice, conNome, struttura;
    const char* atteso;
  } casi[] = {
      {0, 0, 0, "{\\ul Combinazione n\\u176\\'b0 1} \\par \\par "},
      {2, 1, 0, "{\\ul Combinazione n\\u176\\'b0 3} - SLU (Caso A2-M2)\\par \\par "},
      {2, 1, 1, "{\\ul Combinazione n\\u176\\'b0 3} - \\par \\par "},
  };
  for (const auto& c : casi) {
    DatiProgetto.tipoStruttura = c.struttura;
    std::string prologo;
    {
      // Both reports use the same file, so the prologue must be read before the second one is
      // opened and writes over it.
      bool aperto = false;
      RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
      ASSERT_TRUE(r.Concludi());
      prologo = LeggiTesto(File());
      RelazioneVELMO s(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
      IntestazioneCombinazione(s, c.indice, c.conNome);
      ASSERT_TRUE(s.Concludi());
    }
    EXPECT_EQ(Dopo(LeggiTesto(File()), prologo), c.atteso);
  }
}

TEST_F(RelazioneTest, GenerazioneRiuscitaDiceDoveEFallitaNo) {
  // The styles set by the fixture are thrown away on purpose: GeneraRelazione has to set the
  // defaults itself when there are none.
  OpzFormato = cOpzFormato{};
  EXPECT_TRUE(GeneraRelazione());
  EXPECT_TRUE(OpzFormato.StiliImpostati());
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Relazione generata nel file " + File());
  EXPECT_EQ(messaggi.mostrati[0].titolo, "VELMO 14.0");
  // rfind with position 0 can match only at the start, so this checks that the file begins with
  // the RTF signature.
  EXPECT_EQ(LeggiTesto(File()).rfind("{\\rtf1\\ansi", 0), 0u);

  messaggi.mostrati.clear();
  // The folder "manca" does not exist, so the file cannot be opened. Exactly one message is
  // expected: the failure, and not also the announcement of a finished report.
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, (cartella / "manca" / "r.rtf").string());
  EXPECT_FALSE(GeneraRelazione());
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "File già aperto");

  messaggi.mostrati.clear();
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, File());
  {
    // The limit of 2000 bytes lets the file open and makes the writing fail later. The inner scope
    // lifts it again before the folder is inspected.
    LimiteDimensioneFile limite(2000);
    ASSERT_TRUE(limite.Attivo());
    EXPECT_FALSE(GeneraRelazione());
  }
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Errore durante la scrittura del file", 0), 0u);
  // One entry means that only the report's own file is there: the failed write left no partial or
  // temporary file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella.Percorso()), fs::directory_iterator()), 1);
}

// "Genera" asks before it writes over a file, unless the file is the report
// that this project's last "Genera" wrote there and nobody replaced since.
TEST_F(RelazioneTest, SovrascritturaChiestaSalvoPerLUltimaRelazioneDelProgetto) {
  const std::string f = File();
  // Stands for another program or command replacing the file: the path stays the same but the
  // content is no longer the report last written.
  const auto sostituisci = [&] { ASSERT_TRUE(ScriviFileAtomico(f, std::vector<uint8_t>{'{', '}'})); };
  fs::remove(f);
  // With no file there is nothing to overwrite, so no question is asked.
  EXPECT_FALSE(RelazioneDaConfermare(f));
  sostituisci();  // a data sheet exported there, say
  EXPECT_TRUE(RelazioneDaConfermare(f));
  ASSERT_TRUE(ScriviFileRelazione());
  EXPECT_FALSE(RelazioneDaConfermare(f));
  const std::string accanto = (fs::path(f).parent_path() / "altro.rtf").string();
  ScriviTesto(accanto, "{}");
  // What is remembered is tied to the path: a different file in the same folder still needs the
  // question.
  EXPECT_TRUE(RelazioneDaConfermare(accanto));
  sostituisci();
  EXPECT_TRUE(RelazioneDaConfermare(f));
  // Writing again makes the file this project's own, so the question expected next can only come
  // from starting a new project.
  ASSERT_TRUE(ScriviFileRelazione());
  // The next project opened finds another project's report there.
  InizializzaLavoro();
  EXPECT_TRUE(RelazioneDaConfermare(f));
  EXPECT_EQ(DomandaSovrascritturaRelazione(f), "Il file " + f + " già esiste. Sovrascriverlo ?");
}

// The default name is relative: the report goes beside the project's file, or
// to the home folder while the project has none, never to the folder the
// program happened to start from; every message gives the whole path.
TEST_F(RelazioneTest, NomeRelativoNellaCartellaDelProgettoOCasa) {
  const fs::path casa = cartella / "casa", progetto = cartella / "Muro" / "Muro.vlm";
  // The folders are made first because the report is not written into a missing one.
  fs::create_directories(casa);
  fs::create_directories(progetto.parent_path());
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, cRelazione{}.NomeFile);
  const struct {
    fs::path progetto, atteso;
  } casi[] = {{progetto, progetto.parent_path() / "relterra.rtf"}, {fs::path(), casa / "relterra.rtf"}};
  // The first case has a project file and expects the report beside it. The second has an empty
  // project path and falls back to the home folder.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.progetto.string());
    // Home and project path are set for one pass of the loop only, and the messages are cleared so
    // that the count of two covers this case alone.
    const CasaEProgetto luogo(casa, c.progetto);
    messaggi.mostrati.clear();
    EXPECT_EQ(FileRelazione(), c.atteso.string());
    EXPECT_TRUE(GeneraRelazione());
    EXPECT_TRUE(fs::exists(c.atteso));
    AvvisaRelazioneNonAperta();
    // The first message comes from GeneraRelazione and the second from AvvisaRelazioneNonAperta;
    // both must give the resolved path, not the relative name in the options.
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Relazione generata nel file " + c.atteso.string());
    EXPECT_NE(messaggi.mostrati[1].testo.find("Il file si trova in " + c.atteso.string()), std::string::npos);
  }
  // A name chosen in full stays as chosen.
  CopiaInBuffer(OpzioniRelazione.NomeFile, sizeof OpzioniRelazione.NomeFile, File());
  EXPECT_EQ(FileRelazione(), File());
}

}  // namespace SPAZIO_PROVA
}  // namespace
