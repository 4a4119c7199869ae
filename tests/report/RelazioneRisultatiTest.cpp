// The result chapters of the report over the sample results.
#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <utility>

#include "RigheTabelle.h"
#include "RisultatiProva.h"
#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "platform/LocaleC.h"
#include "report/Relazione.h"
#include "report/RelazioneRisultatiEsterne.h"
#include "report/RelazioneRisultatiInterne.h"
#include "report/RelazioneRisultatiSintesi.h"
#include "report/RelazioneRisultatiSuperfici.h"
#include "support/RisultatiCampione.h"
#include "support/RisultatiCompostiCampione.h"
#include "model/PendioProva.h"

namespace {
namespace SPAZIO_PROVA {

// Chapters are tested alone through Scritto, which calls one writer and returns its bytes, or
// together through Titoli, which runs ScriviRelazione. Both write to File(), so a test can still
// read the last report from disk after either call.
class RelazioneRisultatiTest : public RisultatiProva {
protected:
  // What `capitolo` writes after the prologue.
  std::string Scritto(const std::function<void(GeneratoreRelazione&)>& capitolo) {
    // The prologue is taken from an empty report opened with the same arguments, so no test has to
    // know its text. Dopo then needs the whole of that file to be a prefix of the second one. This
    // works as long as Concludi itself adds nothing; otherwise Dopo returns "<prologo diverso>"
    // and the comparisons fail.
    std::string prologo;
    {
      bool aperto = false;
      RelazioneVELMO r(aperto, File("vuota.rtf"), NOME_PROGRAMMA_RELAZIONE, false, 0);
      EXPECT_TRUE(r.Concludi());
      prologo = LeggiTesto(File("vuota.rtf"));
    }
    // The empty report has gone out of scope by now, and its text is already in `prologo`. The
    // second report uses its own file name, so neither run can overwrite the other.
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    capitolo(r);
    // The file is read back only after Concludi, whose result also tells whether the writing
    // succeeded.
    EXPECT_TRUE(r.Concludi());
    return Dopo(LeggiTesto(File()), prologo);
  }

  // The headings a whole report writes.
  std::vector<std::string> Titoli() {
    // The headings come from the report object, not from the file. The text of the same run stays
    // in File() for tests that need the table rows too.
    bool aperto = false;
    RelazioneVELMO r(aperto, File(), NOME_PROGRAMMA_RELAZIONE, false, 0);
    EXPECT_TRUE(ScriviRelazione(r));
    return r.Titoli();
  }
};

// A compared cell in the failing style.
std::string Fallito(const char* valore) {
  // The prefix is looked up at each call, so the expected cell follows the styles now set in
  // OpzFormato. With a prefix P, Fallito("0.999") gives "{P 0.999}", while a cell that passes has
  // no prefix and two spaces, as "{  1.000}".
  return "{" + OpzFormato.stili[19].prefisso + " " + valore + "}";
}

// Headings are compared whole: "Risultati" does not match "Risultati spostamenti".
bool Contiene(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// The numbers of the surfaces written as "Superficie di scorrimento n° k", in order.
std::vector<int> SuperficiScritte(const std::string& rtf, const std::string& parola) {
  std::vector<int> v;
  const std::regex r(parola + R"( n\\u176\\'b0 (\d+))");
  for (std::sregex_iterator m(rtf.begin(), rtf.end(), r), e; m != e; ++m) v.push_back(std::stoi((*m)[1]));
  return v;
}

// With these combination types each check belongs to some combinations only, and the other cells
// show "--". Combination 1 keeps overturning, 2 keeps global stability, and 3 keeps the first two
// factors. Under the 1988 code the same table fills all four cells.
TEST_F(RelazioneRisultatiTest, SintesiEsterneSecondoNormativaERichiesta) {
  ASSERT_TRUE(risultati_campione::Apri(risultati_campione::Ntc({8, 9, 2})));
  // The two values stand on either side of the bound: 1.0 must be printed as passing and 0.999 as
  // failing, so a factor equal to the minimum is accepted.
  VerificheEsterne[0].fsRibaltamento = 1.0;
  VerificheEsterne[1].fsGlobale = 0.999;
  // With the other two summaries off, a row found below can only come from the table of the
  // external checks.
  OpzioniRelazione.CapVerificheRinforzi = OpzioniRelazione.CapVerificheComposte = 0;
  std::vector<std::string> righe = Righe(Scritto(ScriviSintesiSicurezza));
  EXPECT_TRUE(HaRiga(righe, "1#--#--#{  1.000}#--"));
  EXPECT_TRUE(HaRiga(righe, "2#--#--#--#" + Fallito("0.999")));
  EXPECT_TRUE(HaRiga(righe, "3#{  2.250}#{  2.500}#--#--"));

  ASSERT_TRUE(risultati_campione::Apri());  // D.M. 1988: every factor of every combination
  // The list holds one flag for each combination, counted from 0, so clearing element 1 deselects
  // combination 2. Its row and its heading must both disappear while 1 and 3 stay.
  OpzioniRelazione.SelCombinazioni = Lista<int>(3, 1);
  *OpzioniRelazione.SelCombinazioni[1] = 0;
  OpzioniRelazione.CapVerificheRinforzi = 1;
  const std::string t = Scritto(ScriviSintesiSicurezza);
  righe = Righe(t);
  EXPECT_TRUE(HaRiga(righe, "1#{  1.250}#{  2.500}#{  1.500}#{  1.200}"));
  EXPECT_FALSE(HaRiga(righe, "2#{  1.750}#{  2.500}#{  1.500}#{  1.200}"));
  // The closing brace is part of the search, so the number has to end there and a longer one
  // starting with the same digit cannot match.
  EXPECT_EQ(t.find("Combinazione n\\u176\\'b0 2}"), std::string::npos);
  EXPECT_NE(t.find("Combinazione n\\u176\\'b0 3}"), std::string::npos);
}

// The external summary is switched off to leave the internal one, then the composite one is
// checked with different static and seismic minimums.
TEST_F(RelazioneRisultatiTest, SintesiInterneECompostaSismica) {
  ASSERT_TRUE(risultati_campione::Apri());
  OpzioniRelazione.CapVerificheEsterne = 0;
  // Sliding 1800 / 2000 fails against 1.5; the third carries no force: 100.
  std::vector<std::string> righe = Righe(Scritto(ScriviSintesiSicurezza));
  // The force in the second reinforcement is 2000, so 1800 / 2000 gives 0.900 and 4000 / 2000
  // gives 2.000. Both are under their minimums, while the last factor of 1.400 passes and the
  // 1.200 of the third reinforcement does not.
  EXPECT_TRUE(HaRiga(righe, "2#" + Fallito("0.900") + "#" + Fallito("2.000") + "#" + Fallito("1.000") +
                                "#{  1.400}"));
  EXPECT_TRUE(HaRiga(righe, "3#{  100.000}#{  100.000}#{  100.000}#" + Fallito("1.200")));

  OpzioniAnalisi.meccanismoPlanare = 0;
  // The factor 1.25 is put between the two minimums. Combination 1 is static and passes against
  // 1.1; combination 2 is seismic and fails against 1.3. Using one minimum for both would break
  // one of the two rows checked below.
  OpzioniAnalisi.fsComposta = 1.1;
  OpzioniAnalisi.fsCompostaSismica = 1.3;
  for (RisultatiVerificheEsterne& v : VerificheEsterne) v.fsComposta = 1.25;
  righe = Righe(Scritto(ScriviSintesiSicurezza));
  int risvolti = 0;
  // With the planar mechanism off the last column of the reinforcement rows becomes "--". The
  // length test comes first because size() - 3 on a shorter row would wrap around and make substr
  // throw.
  for (const std::string& riga : righe)
    if (riga.size() > 3 && riga.substr(riga.size() - 3) == "#--") ++risvolti;
  EXPECT_EQ(risvolti, 9);  // three reinforcements in three combinations
  EXPECT_TRUE(HaRiga(righe, "1#{  1.250}"));
  EXPECT_TRUE(HaRiga(righe, "2#" + Fallito("1.250")));  // the seismic one
}

TEST_F(RelazioneRisultatiTest, ImpattiPerLivello) {
  risultati_campione::Opzioni o;
  o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  ASSERT_TRUE(risultati_campione::Apri(o));
  std::vector<std::string> righe = Righe(Scritto(ScriviRisultatiImpatti));
  // Five rows are the header, the units and one row for each of the three levels.
  ASSERT_EQ(righe.size(), 5u);
  // The moments in the order of the legend and of the window: Mrib, then Mstab.
  EXPECT_EQ(righe[0], "H#Ex#Rx#Fss#Mrib#Mstab#Fsr");
  EXPECT_EQ(righe[1], "[m]#[kg]#[kg]# #[kgm]#[kgm]# ");
  // At level 1 the factors are 2500 / 1000 = 2.50 for sliding and 6000 / 1500 = 4.00 for
  // overturning. At level 3 they drop to 2500 / 3000 = 0.83 and 6000 / 4500 = 1.33.
  EXPECT_EQ(righe[2], "1.00#1000.00#2500.00#2.50#1500.00#6000.00#4.00");
  // A factor below 1 in the failing style, as every other failing factor.
  EXPECT_EQ(righe[4], "3.00#3000.00#2500.00#" + Fallito("0.83") + "#4500.00#6000.00#1.33");
  // The table prints the stored factors and does not derive them from the forces beside them: the
  // moments of this row would give 6000 / 3000 = 2.00, yet 0.50 is expected.
  RisultatiImpatto[1].FSr = 0.5;
  RisultatiImpatto[1].FSs = 1.0;  // met at exactly 1
  righe = Righe(Scritto(ScriviRisultatiImpatti));
  EXPECT_EQ(righe[3], "2.00#2000.00#2500.00#1.00#3000.00#6000.00#" + Fallito("0.50"));

  // More levels than records: the levels without one are left out.
  DatiColata.numeroColate = 5;
  DatiColata.altezza = 5.0;
  RisultatiImpatto.pop_back();
  righe = Righe(Scritto(ScriviRisultatiImpatti));
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[3].substr(0, 5), "2.00#");

  // For the other structure types the chapter writes nothing at all, not even a heading, although
  // the impact records are still there.
  for (int tipo : {STRUTTURA_SPINTA, STRUTTURA_IMPATTO_MASSI}) {
    DatiProgetto.tipoStruttura = tipo;
    EXPECT_EQ(Scritto(ScriviRisultatiImpatti), "");
  }
}

TEST_F(RelazioneRisultatiTest, SpintaRisultantiECaricoLimite) {
  ASSERT_TRUE(risultati_campione::Apri());
  // The components follow from the angle: 1000 * cos(0.5) = 878 and 1000 * sin(0.5) = 479, and 0.5
  // rad is printed as 28.65 degrees.
  Spinte[0].S = 1000.0;  // at 0.5 rad
  VerificheEsterne[2].Rn = 0.0;
  std::vector<std::string> righe = Righe(Scritto(ScriviRisultatiSpinta));
  EXPECT_TRUE(HaRiga(righe, "1#Spinta statica#1000#878#479#-3.00; 2.50#28.65"));
  const auto seismic = std::find(righe.begin(), righe.end(), "2#Spinta statica#10000#8776#4794#-3.00; 2.50#28.65");
  ASSERT_LE(seismic + 3, righe.end());
  // The seismic increment and the water thrust continue combination 2 with a blank first cell, so
  // the rows are checked by position after the static one. The increment has the same inclination:
  // 2000 gives 1755 and 959.
  EXPECT_EQ(seismic[1], " #Incremento sismico#2000#1755#959#-3.00; 3.75# ");
  EXPECT_EQ(seismic[2], " #Spinta falda#3000#3000#500#-3.00; 1.00#0.00");
  EXPECT_EQ(seismic[3].substr(0, 16), "3#Spinta statica");
  righe = Righe(Scritto(ScriviRisultantiFondazione));
  // The resultant is sqrt(4000² + 1000²) = 4123 and its inclination atan(1000 / 4000) = 14.04
  // degrees. Combination 3 has no normal force: the resultant is just the 1000 of the tangential
  // one, and the inclination is printed as 0.00.
  EXPECT_TRUE(HaRiga(righe, "1#4123#14.04#4000#1000#1000#20000#0.125#15000#45000"));
  EXPECT_TRUE(HaRiga(righe, "3#1000#0.00#0#1000#3000#20000#0.125#15000#45000"));
  EXPECT_TRUE(HaRiga(righe, "2#4000#90000#0.750#1.500#0.00#30.14#18.40#15.67#1.20#1.30#0.80"));

  ASSERT_TRUE(risultati_campione::Apri(risultati_campione::Ntc({9, 8, 2})));
  DatiProgetto.faldaPresente = 0;
  righe = Righe(Scritto(ScriviRisultantiFondazione));
  // Combination 2 carries the overturning check and shows both moments, 15000 and 45000.
  // Combination 3 has the same resultant but leaves those two cells blank, because overturning is
  // not checked there.
  EXPECT_TRUE(HaRiga(righe, "2#4123#14.04#4000#1000#2000#20000#0.125#15000#45000"));
  EXPECT_TRUE(HaRiga(righe, "3#4123#14.04#4000#1000#3000#20000#0.125# # "));
  // The value 90000 marks the rows of the bearing table, as in the row of combination 2 checked
  // earlier, so the loop can tell them from the resultants.
  for (const std::string& riga : righe) {
    EXPECT_NE(riga.substr(0, 2), "1#");                               // STAB: no resultant, no bearing check
    if (riga.find("90000") != std::string::npos) { EXPECT_EQ(riga[0], '3'); }  // EQU: no bearing check
  }
  righe = Righe(Scritto(ScriviRisultatiSpinta));
  EXPECT_EQ(righe.size(), 3u);  // header, units, the static thrust of combination 3
}

TEST_F(RelazioneRisultatiTest, ElenchiDelleSuperficiConfrontati) {
  ASSERT_TRUE(risultati_campione::Apri());
  // fs is indexed by combination: fs[0] belongs to combination 1 and fs[1] to combination 2. The
  // 1.15 set for combination 2 is over the static minimum of 1.1 but under the seismic 1.2, so it
  // must fail there, while 1.200 passes in combination 1.
  SuperficiGlobali[0].fs[0] = 0.98;
  SuperficiComposte[0].fs[1] = 1.15;
  OpzioniAnalisi.fsComposta = 1.1;
  OpzioniAnalisi.fsCompostaSismica = 1.2;
  // This has to run before the option is set: without it the list is left out entirely.
  EXPECT_EQ(Scritto(ScriviFattoriSuperficiGlobali), "");  // not chosen
  OpzioniRelazione.ElencoFsEsterne = OpzioniRelazione.ElencoFsComposte = 1;
  std::vector<std::string> righe = Righe(Scritto(ScriviFattoriSuperficiGlobali));
  EXPECT_EQ(righe[1], " #[m]#[m]#[m]#[m]#[m]# ");
  EXPECT_EQ(righe[2], "1#1.00#8.00#10.00#-5.00#6.00#" + Fallito("0.980"));
  righe = Righe(Scritto(ScriviFattoriSuperficiComposte));
  EXPECT_TRUE(HaRiga(righe, "1#1.00#8.00#10.00#-5.00#6.00#{  1.200}"));
  EXPECT_TRUE(HaRiga(righe, "1#1.00#8.00#10.00#-5.00#6.00#" + Fallito("1.150")));

  SuperficiGlobali.clear();  // the list is still written, with empty tables
  righe = Righe(Scritto(ScriviFattoriSuperficiGlobali));
  // Six rows are a header and a units row for each of the three combinations, with no surface
  // under them.
  EXPECT_EQ(righe.size(), 6u);
  // The slices chapter behaves differently from the list: with no surfaces it writes nothing.
  EXPECT_EQ(Scritto(ScriviStrisceGlobali), "");
}

// Three surfaces in three combinations, with factors arranged so that the critical surface of each
// combination is known beforehand: 2, 1, 1. The tests on slices count and name the surfaces
// written against that.
class StrisceRelazione : public RelazioneRisultatiTest {
protected:
  // The base SetUp runs first, and the project opened afterwards is the one the tests work on.
  // Surface numbers in the report start from 1, so elements 1 and 2 are surfaces 2 and 3.
  void SetUp() override {
    RelazioneRisultatiTest::SetUp();
    composti::Apri();
    DatiProgetto.normativa = NORMATIVA_DM88_TA;  // every combination serves every check
    // Least factors: combination 1 surface 2 (the first of the equal 1.0 of surfaces 2 and 3),
    // combinations 2 and 3 surface 1.
    SuperficiComposte[1].fs[0] = 1.0;
    SuperficiComposte[2].fs[0] = 1.0;
  }
};

// No surface is chosen by the user, yet the critical one of each combination must be written. The
// list must be all zeros again afterwards: a mark left behind by combination 1 would make surface
// 2 appear in the later combinations too.
TEST_F(StrisceRelazione, CerchioConFsMinoreSegnatoPerUnaCombinazione) {
  OpzioniRelazione.SelCerchiComposti = Lista<int>(3, 0);
  const std::string t = Scritto(ScriviStrisceComposte);
  EXPECT_EQ(SuperficiScritte(t, "Superficie di scorrimento"), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(std::vector<int>(OpzioniRelazione.SelCerchiComposti.begin(), OpzioniRelazione.SelCerchiComposti.end()),
            (std::vector<int>{0, 0, 0}));
  const std::vector<std::string> righe = Righe(t);
  EXPECT_EQ(righe[0], "Is#W#\\u945?#\\u966?#c#b#u#N#T");
  ASSERT_GT(righe.size(), 2u);
  EXPECT_EQ(righe[2].substr(0, 2), "1#");  // the slices cut again

  // A surface chosen by the user stays chosen after being the least one.
  *OpzioniRelazione.SelCerchiComposti[1] = 1;
  Scritto(ScriviStrisceComposte);
  EXPECT_EQ(*OpzioniRelazione.SelCerchiComposti[1], 1);
  EXPECT_EQ(*OpzioniRelazione.SelCerchiComposti[0], 0);
}

TEST_F(StrisceRelazione, SelezioneAdattataAlleSuperfici) {
  const struct {
    int modo;
    int voci, valore;
    size_t scritte;
  } casi[] = {
      {0, 0, 0, 9},  // "Tutti" with no list yet: every surface of every combination
      {1, 5, 1, 9},  // a longer list left from other results: never past the surfaces
      {1, 1, 1, 3},  // a shorter one: the new surfaces are not chosen
  };
  // Nine is three surfaces in three combinations. In the last case the single entry keeps surface
  // 1 chosen, which gives one surface in each combination, 3 in all. Adding the critical surface
  // as well would make 4, since in combination 1 that is surface 2.
  for (const auto& c : casi) {
    OpzioniRelazione.ModoCerchiComposti = c.modo;
    OpzioniRelazione.SelCerchiComposti = Lista<int>(c.voci, c.valore);
    const std::string t = Scritto(ScriviStrisceComposte);
    EXPECT_EQ(SuperficiScritte(t, "Superficie di scorrimento").size(), c.scritte) << c.modo << " " << c.voci;
    // Writing the chapter also resizes the stored selection to the number of surfaces, whatever
    // length it had before.
    EXPECT_EQ(OpzioniRelazione.SelCerchiComposti.Numero(), 3);
  }
  OpzioniRelazione.ModoCerchiEsterni = 0;
  const std::string globali = Scritto(ScriviStrisceGlobali);
  EXPECT_EQ(SuperficiScritte(globali, "Superficie di scorrimento").size(), 3u);
  EXPECT_GT(Righe(globali).size(), 6u);

  // The structure type wins over the selection: both modes may still ask for surfaces, but for
  // this barrier neither slices chapter writes anything.
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  EXPECT_EQ(Scritto(ScriviStrisceGlobali), "");
  EXPECT_EQ(Scritto(ScriviStrisceComposte), "");
}

TEST_F(RelazioneRisultatiTest, VerificheInterneMeccanismi) {
  ASSERT_TRUE(risultati_campione::Apri());
  OpzioniAnalisi.meccanismoDoppioCuneo = OpzioniAnalisi.meccanismoRotazionale = 0;
  // The minimum for tension is 1.3. A strength of 1290 gives 1.290 and fails; 1300 gives exactly
  // 1.300 and passes, so the bound is inclusive here as well.
  OpzioniRinforzi.fsTrazione = 1.3;
  TipologieRinforzo[0].LTDSP = 1290.0;  // 1.29 against the first force of 1000
  const std::string t = Scritto(ScriviVerificheInterne);
  std::vector<std::string> righe = Righe(t);
  // The table of forces keeps one column for each mechanism, and one that is switched off shows
  // "--" instead of being removed.
  EXPECT_EQ(righe[2], "1#1000.00#--#--");
  EXPECT_TRUE(HaRiga(righe, "1#1000.00#1800.00#{  1.800}#4000.00#{  4.000}#1290.00#" + Fallito("1.290") +
                                "#1.50#2.50"));
  EXPECT_TRUE(HaRiga(righe, "3#0.00#1800.00#{  100.000}#4000.00#{  100.000}#1290.00#{  100.000}#1.50#2.50"));
  EXPECT_NE(t.find("Meccanismo rottura planare"), std::string::npos);
  EXPECT_EQ(t.find("Meccanismo rottura doppio cuneo"), std::string::npos);
  EXPECT_EQ(t.find("Meccanismo rottura rotazionale"), std::string::npos);
  TipologieRinforzo[0].LTDSP = 1300.0;
  EXPECT_TRUE(HaRiga(Righe(Scritto(ScriviVerificheInterne)),
                     "1#1000.00#1800.00#{  1.800}#4000.00#{  4.000}#1300.00#{  1.300}#1.50#2.50"));

  // Fewer double wedges than combinations: "--" where there is none.
  OpzioniAnalisi.meccanismoDoppioCuneo = 1;
  // Only the last combination loses its double wedge. The earlier ones still show 700.00, while
  // the last has "--" both in the table of forces and across the whole row of its checks.
  SuperficiDoppioCuneo.pop_back();
  righe = Righe(Scritto(ScriviVerificheInterne));
  EXPECT_TRUE(HaRiga(righe, "1#1000.00#700.00#--"));
  EXPECT_TRUE(HaRiga(righe, "1#1000.00#--#--"));
  EXPECT_TRUE(HaRiga(righe, "1#--#--#--#--#--#--#--#--#--"));
  // With no double wedge left, not even the first combination may show the 700.00 of before.
  SuperficiDoppioCuneo.clear();
  EXPECT_FALSE(HaRiga(Righe(Scritto(ScriviVerificheInterne)), "1#1000.00#700.00#--"));

  // Both mechanisms are enabled in the options at this point, so their absence can only come from
  // the structure type.
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  OpzioniAnalisi.meccanismoRotazionale = 1;
  const std::string barriera = Scritto(ScriviVerificheInterne);
  EXPECT_EQ(barriera.find("Meccanismo rottura doppio cuneo"), std::string::npos);
  EXPECT_EQ(barriera.find("Meccanismo rottura rotazionale"), std::string::npos);
}

TEST_F(RelazioneRisultatiTest, MeccanismoRotazionaleSulleSuperficiCritiche) {
  composti::Apri();
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  OpzioniRelazione.SelCombinazioni = Lista<int>(3, 1);
  *OpzioniRelazione.SelCombinazioni[0] = 0;
  // Through the toe: combination 1 surface 3, combination 2 none, combination 3 surface 2.
  std::string t = Scritto(ScriviVerificheInterne);
  // Combination 1 is deselected and combination 2 has no surface through the toe, which leaves the
  // single circle of combination 3.
  EXPECT_EQ(SuperficiScritte(t, "Cerchio"), (std::vector<int>{2}));
  EXPECT_NE(t.find("Cerchio n\\u176\\'b0 2 - Centro (1.25; 6.50) - Raggio 8.75 - Intersezione profilo valle (-4.00; "
                   "-2.00) - Intersezione profilo monte (5.50; 0.00)\\par "),
            std::string::npos);
  // Its table in slot 3: force 100 + 2, free length 1.25 of 4.00, tension against the type's strength.
  const double trazione = TipologieRinforzo[static_cast<size_t>(TerraArmata.rinforzi[0].tipologia)].LTDSP / 102.0;
  EXPECT_TRUE(HaRiga(Righe(t), "1#102.00#600.00#{  5.882}#500.00#{  4.902}#400.00#" +
                                   FormatoC("{  %.3f}", trazione) + "#1.25#2.75"));

  // A factor of 0 counts as not computed, so with zeros in all combinations there is no critical
  // circle and the heading goes too.
  for (cSuperficieScorrimento& s : SuperficiComposte) s.fs.assign(s.fs.size(), 0.0);
  t = Scritto(ScriviVerificheInterne);
  EXPECT_EQ(t.find("Meccanismo rottura rotazionale"), std::string::npos);
}

TEST_F(RelazioneRisultatiTest, RisultatiScartatiMaiLetti) {
  ASSERT_TRUE(risultati_campione::Apri());
  AzzeraRisultati(ProgettoCorrente);
  EXPECT_FALSE(Contiene(Titoli(), "Risultati"));
  // Counts that outgrew what is stored read as no result.
  DatiProgetto.risultatiPresenti = 1;
  OpzioniRelazione.ElencoFsEsterne = OpzioniRelazione.ElencoFsComposte = 1;
  OpzioniAnalisi.meccanismoRotazionale = 1;
  const std::vector<std::string> titoli = Titoli();
  EXPECT_TRUE(Contiene(titoli, "Sintesi - Fattori di sicurezza"));
  // Titoli() has just written the whole report to File(), so its rows can be read from there
  // without another run.
  const std::vector<std::string> righe = Righe(LeggiTesto(File()));
  EXPECT_TRUE(HaRiga(righe, "1#--#--#--#--"));
  EXPECT_TRUE(HaRiga(righe, "1#--#--#--#--#--#--#--#--#--"));
}

TEST_F(RelazioneRisultatiTest, StrisciaConCoesioneDelTerreno) {
  // The published slope with a soil of cohesion 1 kg/cmq: 10000 kg/mq on every slice.
  ProgettoCorrente = pendio::Progetto();
  Terreni[0].coesione = 1.0;
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  // One combination is enough, and the surface's list of factors gets a single entry to match it.
  CombinazioniCalcolo.assign(1, cCOMBINAZIONE{});
  DatiProgetto.numeroCombinazioni = 1;
  cSuperficieScorrimento s = pendio::Cerchio(20);
  s.fs = {1.3};
  SuperficiGlobali.assign(1, s);
  OpzioniRelazione.ModoCerchiEsterni = 0;
  const std::string t = Scritto(ScriviStrisceGlobali);
  const std::vector<std::string> righe = Righe(t);
  // Twenty slices plus the header and the units row make 22, so slice 1 is row 2 and its number is
  // k - 1.
  ASSERT_EQ(righe.size(), 22u) << t.substr(0, 3000);
  for (size_t k = 2; k < righe.size(); ++k) {
    std::vector<std::string> celle;
    std::stringstream in(righe[k]);
    for (std::string c; std::getline(in, c, '#');) celle.push_back(c);
    ASSERT_EQ(celle.size(), 13u) << righe[k];
    EXPECT_EQ(celle[0], std::to_string(k - 1));
    // Cohesion must be printed in the unit it is entered in, kg/cmq: 1.00 and not the 10000 used
    // per square metre.
    EXPECT_EQ(celle[4], "1.00") << righe[k];
    EXPECT_NE(celle[1], "0") << righe[k];
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
