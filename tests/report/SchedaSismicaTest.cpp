// The seismic data sheet: its sections by the project's data, the values it
// derives from the seismic site, and a file that is whole or not there.
#include "report/SchedaSismica.h"

#include <climits>
#include <filesystem>
#include <utility>

#include "RelazioneProva.h"
#include "SchedaProva.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "model/Risultati.h"
#include "platform/Utf8.h"
#include "report/Relazione.h"
#include "support/CasaEProgetto.h"
#include "support/LimiteFile.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

class SchedaSismicaTest : public RelazioneProva {
protected:
  void SetUp() override {
    RelazioneProva::SetUp();
    progetto_ = std::exchange(ProgettoCorrente, campione::Crea());
    opzioni_ = OpzioniRelazione;
    DatiProgetto.normativa = NORMATIVA_NTC18;
    ImpostaSitoDiProva();
  }
  void TearDown() override {
    ProgettoCorrente = std::move(progetto_);
    OpzioniRelazione = opzioni_;
    RelazioneProva::TearDown();
  }

  std::string Scheda() {
    EXPECT_TRUE(EsportaSchedaSisma(File()));
    return LeggiTesto(File());
  }

private:
  Progetto progetto_;
  cRelazione opzioni_;
};

// Values worked by hand: CU 75/50; TR 75 x 9.5 = 712.5, cut to 712; AG 2.5 /
// 9.81 = 0.255; D = 2.5 x 1.2 x 1.2 / 9.81 = 0.36697; F the least of the
// eight minima, 1.35, and F x D = 0.49541.
TEST_F(SchedaSismicaTest, ValoriDalSitoEDaiRisultati) {
  const std::string s = Scheda();
  EXPECT_TRUE(Contiene(s, "\\par CU\\tab 1.50\\par Vita di riferimento [anni]\\tab 75"));
  // This question ends just short of a tab stop: a blank keeps the answer apart.
  EXPECT_TRUE(Contiene(s, "dell'opera: \\tab Terra armata"));
  EXPECT_TRUE(Contiene(s, "Vita nominale [anni]\\tab 50"));
  EXPECT_TRUE(Contiene(s, "\\par\\tab Latitudine\\tab 46.500000\\par\\tab Longitudine\\tab 11.350000"));
  EXPECT_TRUE(Contiene(s, "Comune\\tab Bolzano"));
  EXPECT_TRUE(Contiene(s, "SLV\\cell"));
  EXPECT_TRUE(Contiene(s, " 712\\cell"));
  EXPECT_TRUE(Contiene(s, " 0.25\\cell"));
  EXPECT_TRUE(Contiene(s, " 2.43\\cell"));
  EXPECT_TRUE(Contiene(s, "Amplificazione topografica orizzontale\\tab 1.20"));
  EXPECT_TRUE(Contiene(s, "per le nuove costruzioni\\tab 0.367"));
  EXPECT_TRUE(Contiene(s, "Capacit\\u224\\'e0 sismica in termini di PGA/g\\tab 0.495"));
  EXPECT_TRUE(Contiene(s, "in termini di PGA)\\tab 1.35"));
  EXPECT_FALSE(Contiene(s, "ANALISI NON PRESENTE"));
  EXPECT_EQ(FsMinimoRisultati(), 1.35);

  ParSisma.VR = 35;
  EXPECT_TRUE(Contiene(Scheda(), "\\par CU\\tab 0.70"));

  // Class III as the site wizard describes it.
  ParSisma.ClasseUso = 2;
  EXPECT_TRUE(Contiene(Scheda(), "Classe uso\\tab III\\par Definizione della classe d'uso dell'opera nel suo "
                                 "contesto\\tab Affollamenti significativi e industrie pericolose\\par "));
}

// The sheet opens with its warning on the first page, not after an empty one.
TEST_F(SchedaSismicaTest, PrimaPaginaNonVuota) {
  const std::string s = Scheda();
  const size_t titolo = s.find("ATTENZIONE!");
  ASSERT_NE(titolo, std::string::npos);
  EXPECT_FALSE(Contiene(s.substr(0, titolo), "\\page"));
}

// A reference life that no project holds gives no return period; the
// product never becomes an int it cannot be.
TEST_F(SchedaSismicaTest, PeriodoDiRitornoFuoriMisura) {
  const struct {
    int vr;
    const char* cella;
  } casi[] = {{75, " 712\\cell"}, {INT_MAX, " N.D.\\cell"}, {-10, " N.D.\\cell"}};
  for (const auto& c : casi) {
    ParSisma.VR = c.vr;
    EXPECT_TRUE(Contiene(Scheda(), c.cella)) << c.vr;
  }
}

// The sheet ends the tab group the site effects leave open for the
// structural lines: every group is closed at the end of the document.
TEST_F(SchedaSismicaTest, DocumentoBenFormato) {
  for (double ag : {2.5, 0.0}) {
    OpzioniSisma.agSLU = ag;
    const std::string s = Scheda();
    EXPECT_EQ(GruppiAperti(s), 0) << ag;
    EXPECT_EQ(s.substr(s.size() - 10), "\\par \\par}");
  }
}

// Minima left behind by discarded results are not the project's: no
// capacity and the warning; with every minimum at 1e6 or above F is 1e6.
TEST_F(SchedaSismicaTest, SenzaRisultati) {
  DatiProgetto.risultatiPresenti = 0;
  EXPECT_EQ(FsMinimoRisultati(), 1e6);
  const std::string s = Scheda();
  EXPECT_TRUE(Contiene(s, "\\par\\par {\\b ANALISI NON PRESENTE! I DATI ESPORTATI SONO INCOMPLETI}\\par \\par"));
  EXPECT_FALSE(Contiene(s, "Prestazionalit"));
  EXPECT_TRUE(Contiene(s, "{\\i Capacit\\u224\\'e0 progetto}"));

  DatiProgetto.risultatiPresenti = 1;
  for (double* v : {&MinimiVerifiche.fsRibaltamento, &MinimiVerifiche.fsScorrimento, &MinimiVerifiche.fsCaricoLimite,
                    &MinimiVerifiche.fsGlobale, &MinimiVerifiche.fsScorrimentoRinforzi,
                    &MinimiVerifiche.fsSfilamentoRinforzi, &MinimiVerifiche.fsTrazioneRinforzi,
                    &MinimiVerifiche.fsComposta})
    *v = 2e6;
  EXPECT_EQ(FsMinimoRisultati(), 1e6);
}

TEST_F(SchedaSismicaTest, SezioniSecondoIDati) {
  ParSisma.Latitudine = -1;
  OpzioniSisma.agSLU = 0.004;
  std::string s = Scheda();
  EXPECT_FALSE(Contiene(s, "Localizzazione"));
  EXPECT_TRUE(Contiene(s, "\\par\\tab\\tab Il calcolo \\u232\\'e8 stato eseguito in condizioni statiche\\par "));
  EXPECT_FALSE(Contiene(s, "Geomorfologia"));
  EXPECT_FALSE(Contiene(s, "Tipo di spettro"));
  EXPECT_FALSE(Contiene(s, "Categoria stratigrafica"));

  // A site never located keeps the coordinates 0 and has the section.
  ParSisma.Latitudine = ParSisma.Longitudine = 0;
  OpzioniSisma.agSLU = 2.5;
  OpzioniSisma.categoriaSuolo = 0;
  s = Scheda();
  EXPECT_TRUE(Contiene(s, "Latitudine\\tab 0.000000"));
  EXPECT_TRUE(Contiene(s, "\\tab categoria A\\par\\tab\\tab\\tab Profondit\\u224\\'e0 fondazione [m]\\tab N.D."
                          "\\par\\tab\\tab\\tab Spessore strato alterato [m]\\tab N.D."));
  EXPECT_TRUE(Contiene(s, "delle NTC? \\tab SI\\par\\tab\\tab\\tab Categoria topografica\\tab Rilievi con larghezza"));

  // An amplification that is not the category's: the configuration is not simple.
  OpzioniSisma.st = 1.4;
  EXPECT_TRUE(Contiene(Scheda(), "delle NTC? \\tab NO\\par\\tab\\tab {\\i Caratterizzazione stratigrafica"));
}

TEST_F(SchedaSismicaTest, BlocchiDiFattoriSecondoIlCodice) {
  const struct {
    int codice;
    const char* approccio2;
    bool strutturale;
    const char* metodo;
  } casi[] = {
      {NORMATIVA_DM88_TA, "NO", false, "Metodo alle tensioni ammissibili"},
      {NORMATIVA_DM88_SL, "NO", false, "Metodo agli stati limite"},
      {NORMATIVA_NTC08_A1, "NO", true, "Metodo agli stati limite"},
      {NORMATIVA_NTC08_A2, "SI", false, "Metodo agli stati limite"},
      // Every ultimate-state combination of N.T.C. 2018 is the second approach's.
      {NORMATIVA_NTC18, "SI", false, "Metodo agli stati limite"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.codice);
    DatiProgetto.normativa = c.codice;
    ImpostaCoeffStatici(CoeffStatici, c.codice);
    CoeffStatici[CoeffNormativa::R2Stabilita] = 1.1;
    CoeffStatici[CoeffNormativa::TanPhiM2] = 1.25;
    const std::string s = Scheda();
    EXPECT_TRUE(Contiene(s, std::string("criteri dell'Approccio 2?\\tab ") + c.approccio2 + "\\par "));
    EXPECT_EQ(Contiene(s, "dimensionamento strutturale}"), c.strutturale);
    EXPECT_TRUE(Contiene(s, std::string(":\\tab ") + c.metodo));
    EXPECT_TRUE(Contiene(s, "angolo d'attrito interno\\tab 1.25"));
    EXPECT_TRUE(Contiene(s, "rilevati e fronti di scavo\\tab 1.10\\par \\par\\tab\\tab Selezionare gli Stati"));
  }
}

TEST_F(SchedaSismicaTest, StatiLimiteDiEsercizioDalleCombinazioni) {
  CombinazioniCalcolo[0].tipo = 5;
  CombinazioniCalcolo[1].tipo = 2;
  const std::string s = Scheda();
  EXPECT_TRUE(Contiene(s, "rari?\\tab NO"));
  EXPECT_TRUE(Contiene(s, "frequenti?\\tab SI"));
  EXPECT_TRUE(Contiene(s, "quasi permanenti?\\tab NO"));
}

TEST_F(SchedaSismicaTest, NomeMessaggioEFileConservato) {
  const fs::path file = cartella / "Terra Armata.rtf";
  EXPECT_TRUE(EsportaSchedaSisma(file));
  EXPECT_EQ(FileRelazione(), file.string());
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(MessaggioSchedaGenerata(file),
            "Relazione <Terra Armata.rtf> generata nella cartella " + cartella.Percorso().string() + "/");
  const std::string completo = LeggiTesto(file);

  {
    LimiteDimensioneFile limite(2000);
    ASSERT_TRUE(limite.Attivo());
    EXPECT_FALSE(EsportaSchedaSisma(file));
  }
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo.rfind("Errore durante la scrittura del file", 0), 0u);
  EXPECT_EQ(LeggiTesto(file), completo);
  EXPECT_EQ(std::distance(fs::directory_iterator(cartella.Percorso()), fs::directory_iterator()), 1);

  messaggi.mostrati.clear();
  EXPECT_FALSE(EsportaSchedaSisma(cartella / "manca" / "s.rtf"));
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "File già aperto");
}

// The default name is relative: the sheet goes beside the project's file, and
// the message names that folder in full.
TEST_F(SchedaSismicaTest, NomeRelativoNellaCartellaDelProgetto) {
  const fs::path progetto = cartella / "Muro" / "Muro.vlm", atteso = cartella / "Muro" / FILE_SCHEDA_PREDEFINITO;
  fs::create_directories(progetto.parent_path());
  const CasaEProgetto luogo(cartella / "casa", progetto);
  EXPECT_TRUE(EsportaSchedaSisma(FILE_SCHEDA_PREDEFINITO));
  EXPECT_TRUE(fs::exists(atteso));
  EXPECT_EQ(FileRelazione(), atteso.string());
  EXPECT_EQ(MessaggioSchedaGenerata(FILE_SCHEDA_PREDEFINITO),
            "Relazione <Terra Armata.rtf> generata nella cartella " + atteso.parent_path().string() + "/");
}

}  // namespace SPAZIO_PROVA
}  // namespace
