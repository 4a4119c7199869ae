// The theory chapters: which of them a project gets, and what chooses their
// paragraphs and formulas (building code, seismic coefficient, methods).
#include "report/RelazioneTeoria.h"

#include <utility>

#include "RelazioneProva.h"
#include "SchedaProva.h"
#include "displacement/GestioneModelli.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/Relazione.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

using Capitolo = void (*)(GeneratoreRelazione&);

// These tests replace three globals, the current project, the report options and the list of
// models, so the old project and options are kept here and put back. The project has no results,
// which keeps the result chapters out of the headings.
class RelazioneTeoriaTest : public RelazioneProva {
protected:
  // The base SetUp has to come first because it sets the styles the writer uses. The exchange
  // installs the sample project and saves the previous one in a single step.
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::exchange(ProgettoCorrente, campione::Crea({.risultati = false}));
    opzioni_ = OpzioniRelazione;
    OpzioniRelazione = cRelazione{};
    // With the general, code, data and combination chapters off, the headings of a whole report
    // are those of the theory alone and can be compared as a complete list.
    OpzioniRelazione.CapDatiGenerali = OpzioniRelazione.CapNormative = OpzioniRelazione.CapDati =
        OpzioniRelazione.CapCombinazioni = 0;
    ElencoModelli.Azzera();
  }
  // The list of models is emptied here as well as in SetUp, so a key added by a test does not
  // reach the next one. The base TearDown runs last, in the reverse order of SetUp.
  void TearDown() override {
    ElencoModelli.Azzera();
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  std::string Scritto(Capitolo c) {
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    c(r);
    EXPECT_TRUE(r.Concludi());
    const std::string tutto = LeggiTesto(File());
    // The prologue is cut at its first "\par }" followed by a line end; the 8 added is the length
    // of that mark. What is left starts with the chapter's first byte, so tests can compare how it
    // begins and ends.
    return tutto.substr(tutto.find("\\par }\r\n") + 8);
  }


private:
  Progetto progetto_;
  cRelazione opzioni_;
};

TEST_F(RelazioneTeoriaTest, CapitoliSecondoStrutturaEModelli) {
  using V = std::vector<std::string>;
  const V verifiche = {"Verifiche", "Verifica a ribaltamento", "Verifica a scorrimento", "Verifica al carico limite"};
  const struct {
    int struttura;
    bool modello;
    V attesi;
  } casi[] = {
      {STRUTTURA_SPINTA, false,
       {"Richiami teorici", "Calcolo della spinta sulla parete", "Metodo di Culmann", "Spinta in presenza di sisma",
        "Verifiche", "Verifica a ribaltamento", "Verifica a scorrimento", "Verifica al carico limite",
        "Verifica alla stabilità globale", "Verifiche interne", "Verifiche composte"}},
      {STRUTTURA_IMPATTO_COLATE, true,
       {"Richiami teorici", "Modello di calcolo impatto colate", "Verifiche", "Verifica a ribaltamento",
        "Verifica a scorrimento", "Verifica al carico limite", "Verifiche interne"}},
      {STRUTTURA_IMPATTO_MASSI, true,
       {"Richiami teorici", "Calcolo della spinta sulla parete", "Metodo di Culmann", "Spinta in presenza di sisma",
        "Verifiche", "Verifica a ribaltamento", "Verifica a scorrimento", "Verifica al carico limite",
        "Verifica alla stabilità globale", "Verifiche interne", "Verifiche composte",
        "Modello a blocchi per analisi agli spostamenti"}},
  };
  // The seismic coefficient of 7.0 under the 1988 code brings the seismic section wherever the
  // thrust chapter is written. The debris flow barrier gets the impact model in place of the
  // thrust, and has no global or composite stability.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.struttura);
    DatiProgetto.tipoStruttura = c.struttura;
    DatiProgetto.normativa = NORMATIVA_DM88_TA;
    OpzioniAnalisi.coeffIntensitaSismica = 7.0;
    ElencoModelli.Azzera();
    // A listed model brings the chapter even with no model chapter selected.
    OpzioniRelazione.CapModelloStatico = OpzioniRelazione.CapModelloModale = OpzioniRelazione.CapModelloDinamico = 0;
    // One key is enough to make the list of models non-empty. The debris flow case has one too,
    // yet its expected headings lack the block model, so the structure type counts as well as the
    // list.
    if (c.modello) ElencoModelli.Chiavi.Aggiungi(TPOINT3D{0, 0, 0});
    // The vectors are compared whole, so an extra, missing or displaced heading fails the case.
    EXPECT_EQ(Titoli(), c.attesi);
  }
}

TEST_F(RelazioneTeoriaTest, SpintaSismicaSecondoCodiceECoefficiente) {
  const struct {
    int codice;
    double intensita;  // codes 0 and 1
    double agSuG;      // codes above 1
    bool sisma;
    std::vector<const char*> presenti, assenti;
  } casi[] = {
      {NORMATIVA_DM88_SL, 7.0, 0.0, true,
       {"\\u952? = arctg(C)", "a 2/3 dell'altezza", "F{\\sub i} = C \\u183\\'b7 W", "forze d'inerzia orizzontali date"},
       {"Valori caratteristici", "e verticali", "bassa permeabilit"}},
      {NORMATIVA_DM88_TA, 0.0, 20.0, false, {"Metodo di Culmann"}, {"Spinta in presenza di sisma"}},
      {NORMATIVA_NTC08_A2, 7.0, 0.0, false, {"tramite le NTC 2008 \\u232\\'e8 necessario", "{\\b A2-M2}"},
       {"Spinta in presenza di sisma"}},
      {NORMATIVA_NTC18, 0.0, 20.0, true,
       {"tramite le NTC 2018 \\u232\\'e8 necessario", "orizzontali e verticali date",
        "Terreno a bassa permeabilit\\u224\\'e0:", "a met\\u224\\'e0 altezza", "F{\\sub iV} = \\u177\\'b1 k{\\sub v}"},
       {"arctg(C)"}},
  };
  // Each code must look only at its own parameter. The second case has agSuG at 20 but a
  // coefficient of 0, the third the reverse, and neither may write the seismic section. Reading
  // the wrong field would turn both results round.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.codice);
    DatiProgetto.normativa = c.codice;
    OpzioniAnalisi.coeffIntensitaSismica = c.intensita;
    OpzioniSisma.agSuGSLU = c.agSuG;
    const std::string s = Scritto(ScriviTeoriaSpinta);
    EXPECT_EQ(Contiene(s, "Spinta in presenza di sisma"), c.sisma);
    for (const char* p : c.presenti) EXPECT_TRUE(Contiene(s, p)) << p;
    for (const char* p : c.assenti) EXPECT_FALSE(Contiene(s, p)) << p;
    // A group left open in RTF would carry its formatting into the following chapters, so the
    // braces of each chapter must balance on their own.
    EXPECT_EQ(GruppiAperti(s), 0);
  }
  // Another thrust method: the seismic section ends with two paragraph marks.
  OpzioniAnalisi.metodoSpinta = 1;
  // The code and agSuG are still those of the last case, so the seismic section is written here.
  // With this method it must leave out the inertia of the wedge and end right after the general
  // text.
  const std::string s = Scritto(ScriviTeoriaSpinta);
  EXPECT_FALSE(Contiene(s, "forza d'inerzia del cuneo"));
  EXPECT_TRUE(s.ends_with("applicate nel loro baricentro.\\par \\par\\par ")) << s;
}

TEST_F(RelazioneTeoriaTest, CaricoLimiteSecondoIlMetodo) {
  const char* marche[] = {"metodo di TERZAGHI", "metodo di MEYERHOF", "metodo di HANSEN", "metodo di VESIC"};
  // Methods 0 to 3 must name their own author and none of the other three. The value 7 matches no
  // method: none of the names may appear, but the common closing paragraph is still written.
  for (int metodo : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(metodo);
    OpzioniAnalisi.metodoPortanza = metodo;
    const std::string s = Scritto(ScriviTeoriaCaricoLimite);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Contiene(s, marche[m]), m == metodo) << marche[m];
    EXPECT_EQ(GruppiAperti(s), 0);
    if (metodo == 7) {
      EXPECT_TRUE(Contiene(s, "Q{\\sub u} / R >= \\u951?{\\sub q}\\par}\\par\\par "));
    }
  }
  OpzioniAnalisi.metodoPortanza = 1;
  const std::string s = Scritto(ScriviTeoriaCaricoLimite);
  // RTF tab stops are in twips, 567 to the centimetre. Method 1 has its second stop at 5670, or 10
  // cm, and method 3 at 3969, or 7 cm.
  EXPECT_TRUE(Contiene(s, "{\\tql\\tx567\\tql\\tx5670 "));
  EXPECT_TRUE(Contiene(s, "\\par\\par\\tab d{\\sub q} = d{\\sub \\u947?} = 1\\tab per \\u966? = 0"));
  OpzioniAnalisi.metodoPortanza = 3;
  EXPECT_TRUE(Contiene(Scritto(ScriviTeoriaCaricoLimite), "{\\tql\\tx567\\tql\\tx3969 "));
}

TEST_F(RelazioneTeoriaTest, StabilitaGlobaleSecondoIlMetodo) {
  const struct {
    int metodo;
    const char* frase;
  } casi[] = {{0, "fornito da Fellenius"}, {1, "il metodo di Bishop."}, {2, nullptr}};
  // The size of the grid and the number of slices are stated for each method. A null sentence
  // marks the method without a paragraph of its own, where the text must stop right after the 50
  // slices.
  for (const auto& c : casi) {
    SCOPED_TRACE(c.metodo);
    OpzioniAnalisi.metodoStabilita = c.metodo;
    const std::string s = Scritto(ScriviTeoriaStabilitaGlobale);
    EXPECT_TRUE(Contiene(s, "di dimensioni 10x10"));
    EXPECT_TRUE(Contiene(s, "strisce \\u232\\'e8 pari a 50.\\par "));
    if (c.frase) {
      EXPECT_TRUE(Contiene(s, c.frase));
    } else {
      EXPECT_TRUE(s.ends_with(" pari a 50.\\par \\par\\par ")) << s;
    }
    EXPECT_EQ(GruppiAperti(s), 0);
  }
}

TEST_F(RelazioneTeoriaTest, ImpattoColateConLeSueFormule) {
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  const std::string s = Scritto(ScriviTeoriaImpattoColate);
  EXPECT_TRUE(Contiene(s, "I modelli idraulici si suddividono in modelli idrostatici e modelli idrodinamici."));
  EXPECT_TRUE(Contiene(s, " F = 9/2*\\u961?*g*h*h\\par con h: spessore colata, rho: densit\\u224\\'e0 miscel"));
  EXPECT_TRUE(Contiene(s, " F = k*\\u961?*v*v*h{\\sub f}\\par con k: fattore moltiplicativo ,v: velocit"));
  EXPECT_EQ(GruppiAperti(s), 0);
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_MASSI;
  // The chapter checks the structure type itself, so calling it for a rockfall barrier must not
  // produce the impact text.
  EXPECT_FALSE(Contiene(Scritto(ScriviTeoriaImpattoColate), "impatto"));
}

}  // namespace SPAZIO_PROVA
}  // namespace
