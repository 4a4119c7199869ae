/*
 * Checks the texts and red or green marks of the verification windows: external, global, internal
 * and impact checks. A sample project with known results is opened under chosen options, and the
 * functions are asked for single cells, rows or panels by column, row and combination. They read
 * the open project at each call, so a test can alter an option or a result and ask again. Missing
 * results must give empty cells. The last part covers moving between combinations and surfaces,
 * where the two design code families differ.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/VerificheEsterneTesti.h"
#include "app/VerificheImpattiTesti.h"
#include "app/VerificheInterneTesti.h"
#include "app/VerificheTesti.h"
#include "model/Progetto.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCampione.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

using risultati_campione::Ntc;
using risultati_campione::Opzioni;

class VerificheTesti : public ::testing::Test {
protected:
  // Opened by the test and not in SetUp, because the options differ between tests. ASSERT_TRUE
  // needs a void function and leaves just this helper, so after a failure the test body still
  // continues.
  void Apri(const Opzioni& o = {}) { ASSERT_TRUE(risultati_campione::Apri(o)); }
  UnitaIniziali unita;
  ProgettoAperto progetto;
};

// Expected texts of one safety factor row. verde has a meaning only when indicatore is set, since
// a row without a light has no colour.
struct Riga {
  std::string calcolato, richiesto, minimo;
  bool indicatore, verde;
};

void ControllaRiga(const RigaFattoreEsterno& r, const Riga& atteso, int i) {
  // Adds the row number to the failure messages, which would otherwise all point at the same
  // lines.
  SCOPED_TRACE(i);
  EXPECT_EQ(r.calcolato, atteso.calcolato);
  EXPECT_EQ(r.richiesto, atteso.richiesto);
  EXPECT_EQ(r.minimo, atteso.minimo);
  EXPECT_EQ(r.indicatore, atteso.indicatore);
  if (r.indicatore) {
    EXPECT_EQ(r.verde, atteso.verde);
  }
}

TEST_F(VerificheTesti, EsterneDiUnaCombinazioneStaticaSottoIDM) {
  Apri();
  const TestiVerificheEsterne t = TestiRisultatiEsterni(0);
  EXPECT_EQ(t.pannello, "1 - A1-M1");
  EXPECT_EQ(t.inclinazione, "28.65 °");
  EXPECT_EQ(t.spintaStatica, "10000.00 [kg]");
  // The thrust is split by its inclination of 0.5 rad: 10000 * cos 0.5 = 8775.83 and 10000 * sin
  // 0.5 = 4794.26.
  EXPECT_EQ(t.spintaX, "8775.83 [kg]");
  EXPECT_EQ(t.spintaY, "4794.26 [kg]");
  EXPECT_EQ(t.incremento, "0.00 [kg]");
  EXPECT_EQ(t.puntoSpinta, "(-3.00  2.50)");
  EXPECT_EQ(t.peso, "52000 [kg]");
  EXPECT_EQ(t.inerzia, "5200 [kg]");
  EXPECT_EQ(t.baricentro, "X= 1.50  Y= 3.25");
  EXPECT_EQ(t.inerziaVerticale, "");
  EXPECT_TRUE(t.falda);
  EXPECT_EQ(t.spintaFalda, "3000.00 [kg]");
  EXPECT_EQ(t.puntoFalda, "(-3.00 ;  1.00) [m]");
  EXPECT_EQ(t.sottospinta, "") << "an uplift of exactly 0.1 is not shown";
  EXPECT_FALSE(t.carichiEsterni);
  EXPECT_EQ(t.caricoX, "");
  EXPECT_EQ(t.risultanteX, "1000 [kg]");
  EXPECT_EQ(t.momentoRibaltante, "15000 [kgm]");
  EXPECT_EQ(t.unitaPressione, "[kg/cmq]");
  EXPECT_EQ(t.pressioneValle, "0.750");
  EXPECT_EQ(t.pressioneMonte, "1.500");
  EXPECT_EQ(t.eccentricita, "0.125 [m]");
  EXPECT_EQ(t.lunghezzaReagente, "3.50 [m]");
  EXPECT_EQ(t.componenteNormale, "4000 [kg]");
  // The angle agrees with the components above: atan(1000 / 4000) is 14.04 degrees.
  EXPECT_EQ(t.inclinazioneRisultante, "Inclinazione (rispetto alla normale) 14.04°");
  EXPECT_EQ(t.caricoLimite, "90000 [kg]");
  // Required under the D.M. codes: 1.5, 1.3, 2.0, 1.3. Equal is green.
  const Riga attese[4] = {{"1.50", "1.50", "1.50 (1)", true, true},
                          {"1.25", "1.30", "1.25 (1)", true, false},
                          {"2.50", "2.00", "2.50 (3)", true, true},
                          {"1.20", "1.30", "1.20 (2)", true, false}};
  for (int i = 0; i < 4; ++i) ControllaRiga(t.fattori[static_cast<size_t>(i)], attese[i], i);
  EXPECT_EQ(PagineRisultatiEsterni(0), PagineEsterne{}) << "the D.M. codes leave the pages alone";
}

TEST_F(VerificheTesti, EsterneDiUnaCombinazioneSismicaConCarichiESottospinta) {
  Apri();
  const TestiVerificheEsterne t = TestiRisultatiEsterni(1);
  EXPECT_EQ(t.pannello, "2 - A2-M2 - Sismica");
  EXPECT_EQ(t.incremento, "2000.00 [kg]");
  // The seismic increment is split with the same 0.5 rad as the static thrust: 2000 * cos 0.5 =
  // 1755.17 and 2000 * sin 0.5 = 958.85.
  EXPECT_EQ(t.incrementoX, "1755.17 [kg]");
  EXPECT_EQ(t.incrementoY, "958.85 [kg]");
  EXPECT_EQ(t.sottospinta, "500.00 [kg]");
  EXPECT_TRUE(t.carichiEsterni);
  EXPECT_EQ(t.caricoX, "Componente dir. X = 1500 [kg]");
  EXPECT_EQ(t.caricoY, "Componente dir. Y = -2500 [kg]");
  // Dashes stand for a length that does not apply to a combination with results; a combination
  // without results gives empty text instead.
  EXPECT_EQ(t.lunghezzaReagente, "---");
  EXPECT_EQ(t.fattori[RIGA_SCORRIMENTO].calcolato, "1.75");
  EXPECT_TRUE(t.fattori[RIGA_SCORRIMENTO].verde);
}

TEST_F(VerificheTesti, EsterneSottoLeNtcMostranoSoloLeRigheDelTipo) {
  // The numbers are the types of the three combinations, in order. The type decides which factor
  // rows are filled in and which detail pages are enabled.
  Apri(Ntc({2, 8, 9}));
  struct Caso {
    int combinazione;
    bool righe[4];
    // A page without a value is left as it is, which is different from false, where it is
    // disabled.
    PagineEsterne pagine;
  };
  const Caso casi[] = {
      {0, {false, true, true, false}, {std::nullopt, true, true, true, false}},
      {1, {true, false, false, false}, {std::nullopt, true, true, true, false}},
      {2, {false, false, false, true}, {std::nullopt, false, false, false, true}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.combinazione);
    const TestiVerificheEsterne t = TestiRisultatiEsterni(c.combinazione);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(t.fattori[i].indicatore, c.righe[i]) << i;
      // Text and light must go together: a row that does not concern this type has neither.
      EXPECT_EQ(t.fattori[i].calcolato.empty(), !c.righe[i]) << i;
    }
    EXPECT_EQ(t.inerziaVerticale, "Inerzia verticale muro 2600 [kg]");
    EXPECT_EQ(PagineRisultatiEsterni(c.combinazione), c.pagine);
  }
}

TEST_F(VerificheTesti, EsterneDiUnaStrutturaAImpattoMostranoIlPasso) {
  Opzioni o;
  o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  Apri(o);
  const TestiVerificheEsterne t = TestiRisultatiEsterni(0);
  EXPECT_EQ(t.pannello, "Step 1 - h= 1.00 m");
  EXPECT_FALSE(t.fattori[RIGA_GLOBALE].indicatore);
  // An impact structure decides just the last page and leaves the other four as they were.
  EXPECT_EQ(PagineRisultatiEsterni(0), (PagineEsterne{std::nullopt, std::nullopt, std::nullopt, std::nullopt, false}));
}

// Both factors of the impact checks are red below 1, and only they.
TEST_F(VerificheTesti, FattoriDegliImpattiSotto1InRosso) {
  Opzioni o;
  o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  Apri(o);
  RisultatiImpatto[0].FSr = 1.0;  // met at exactly 1
  RisultatiImpatto[1].FSr = 0.999;
  RisultatiImpatto[1].Mrib = 9000.0;  // above Mstab: a moment is never red
  // Columns 4 and 7 hold the two factors and turn red below 1, as 0.833 and 0.999 do. Column 5 is
  // a moment and stays plain whatever its value.
  struct Caso {
    int colonna, colata;
    CellaVerifica atteso;
  } casi[] = {
      {4, 0, {"2.500", false}}, {4, 2, {"0.833", true}},   {7, 0, {"1.000", false}},
      {7, 1, {"0.999", true}},  {7, 2, {"1.333", false}},  {5, 1, {"9000", false}},
  };
  for (const Caso& c : casi) EXPECT_EQ(CellaImpatto(c.colonna, c.colata), c.atteso) << c.colonna << "/" << c.colata;
}

TEST_F(VerificheTesti, UnaCombinazioneSenzaRisultatiDaTestiVuoti) {
  Apri();
  // One index before the list, the first one past the three sample combinations, and one far
  // beyond it.
  for (int c : {-1, 3, 99}) {
    SCOPED_TRACE(c);
    const TestiVerificheEsterne t = TestiRisultatiEsterni(c);
    EXPECT_EQ(t.pannello, "");
    EXPECT_EQ(t.spintaStatica, "");
    EXPECT_EQ(t.lunghezzaReagente, "");
    for (const RigaFattoreEsterno& r : t.fattori) EXPECT_FALSE(r.indicatore);
    EXPECT_EQ(FattoriCaricoLimite(c)[0], "");
    EXPECT_EQ(CellaCerchioGlobale(7, 0, c), CellaVerifica{});
    EXPECT_EQ(CellaSintesiRinforzo(2, 0, c), CellaVerifica{});
    EXPECT_EQ(CellaSintesiRiepilogo(2, 2, c), CellaVerifica{});
    EXPECT_EQ(CellaSforziMassimi(3, 0, c), CellaVerifica{});
    for (int pagina : {PAGINA_PLANARE, PAGINA_DOPPIO_CUNEO, PAGINA_ROTAZIONALE})
      EXPECT_EQ(CellaMeccanismo(pagina, 4, 0, c, 0), CellaVerifica{}) << pagina;
  }
}

TEST_F(VerificheTesti, RisultatiScartatiDannoCelleVuote) {
  Apri();
  // The project stays open while its results go, so the indices used below are still valid
  // combinations and the functions must look at the results as well.
  AzzeraAnalisi(0, 0);
  EXPECT_EQ(TestiRisultatiEsterni(0).spintaStatica, "");
  EXPECT_EQ(CellaCerchioGlobale(2, 0, 0), CellaVerifica{});
  EXPECT_EQ(CellaSintesiRinforzo(3, 1, 0), CellaVerifica{});
  EXPECT_EQ(CellaSforziMassimi(4, 1, 0), CellaVerifica{});
  EXPECT_EQ(CellaMeccanismo(PAGINA_ROTAZIONALE, 2, 0, 0, 0), CellaVerifica{});
  EXPECT_EQ(CellaImpatto(2, 0), CellaVerifica{});
  EXPECT_EQ(PannelloSuperficieComposta(0), "0 / 0");
  // With no surfaces left, a step in either direction stays at 0 rather than wrapping over an
  // empty list.
  EXPECT_EQ(SuperficieCompostaVicina(0, 1), 0);
  EXPECT_EQ(SuperficieCompostaVicina(0, -1), 0);
}

TEST_F(VerificheTesti, CerchiGlobaliEFattoriDiCaricoLimite) {
  Apri();
  const std::vector<std::string> riga = {"1", "1.00", "8.00", "10.00", "-5.00", "6.00", "1.20"};
  // Columns count from 1 in the grid, hence the shift into the list of expected texts.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(CellaCerchioGlobale(c, 0, 0).testo, riga[static_cast<size_t>(c - 1)]) << c;
  // 1.20 is below the required 1.30 and shows red; 1.35 in the next combination does not.
  EXPECT_TRUE(CellaCerchioGlobale(7, 0, 0).rosso);
  EXPECT_EQ(CellaCerchioGlobale(7, 1, 1), (CellaVerifica{"1.35", false}));
  EXPECT_EQ(CellaCerchioGlobale(2, 2, 0), CellaVerifica{});
  EXPECT_EQ(FattoriCaricoLimite(0), (std::array<std::string, 6>{"30.14", "18.40", "15.67", "1.20", "1.30", "0.80"}));
}

TEST_F(VerificheTesti, SintesiInterneConMeccanismoGovernante) {
  Apri();
  // Each cell shows the factor of the governing mechanism followed by its letter. Red means below
  // the required 1.50, 3.00, 1.30 and 1.30 of the summary table: a 3.00 in the second column is
  // accepted, a 2.00 is not.
  struct Caso {
    int rinforzo;
    CellaVerifica celle[4];  // columns 2 .. 5
  };
  const Caso casi[] = {
      {0, {{"1.80 [T]", false}, {"3.00 [C]", false}, {"2.00 [T]", false}, {"1.60", false}}},
      {1, {{"0.90 [T]", true}, {"2.00 [T]", true}, {"1.00 [T]", true}, {"1.40", false}}},
      // No force in any mechanism: the factor without a mark.
      {2, {{"100.00", false}, {"100.00", false}, {"100.00", false}, {"1.20", true}}},
  };
  for (const Caso& c : casi)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(CellaSintesiRinforzo(k + 2, c.rinforzo, 0), c.celle[k]) << c.rinforzo << " " << k;
  EXPECT_EQ(CellaSintesiRinforzo(1, 2, 0).testo, "3");
  EXPECT_EQ(CellaSintesiRinforzo(2, 3, 0), CellaVerifica{}) << "a reinforcement without results";

  // Entries written without a flag are expected not to be red. The first row lists the
  // requirements that colour the two below it, so 1.40 against 1.50 is red and 3.50 against 3.00
  // is not.
  const CellaVerifica riepilogo[3][5] = {
      {{"RICHIESTI"}, {"1.50"}, {"3.00"}, {"1.30"}, {"1.30"}},
      {{"CALCOLATI"}, {"1.40", true}, {"3.50"}, {"1.20", true}, {"1.50"}},
      {{"MINIMI"}, {"1.40 (1)", true}, {"3.50 (2)"}, {"1.20 (3)", true}, {"1.00 (3)", true}},
  };
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(CellaSintesiRiepilogo(c, r, 0), riepilogo[r - 1][c - 1]) << r << " " << c;
}

TEST_F(VerificheTesti, SenzaMeccanismoPlanareIlRisvoltoNonSiMostra) {
  Apri();
  // The option is changed after opening, with the planar results still stored. The cells must
  // follow the option and not the leftover numbers.
  OpzioniAnalisi.meccanismoPlanare = 0;
  EXPECT_EQ(CellaSintesiRinforzo(5, 0, 0), CellaVerifica{"---"});
  // This cell read 0.90 [T] with the planar mechanism on. Without it another mechanism governs,
  // and 2.00 is no longer red.
  EXPECT_EQ(CellaSintesiRinforzo(2, 1, 0), (CellaVerifica{"2.00 [C]", false}));
  EXPECT_EQ(CellaSintesiRiepilogo(5, 1, 0), CellaVerifica{"---"});
  EXPECT_EQ(CellaSintesiRiepilogo(5, 2, 0), CellaVerifica{"--"});
  EXPECT_EQ(CellaSintesiRiepilogo(5, 3, 0), CellaVerifica{"---"});
  EXPECT_EQ(CellaSforziMassimi(2, 0, 0), CellaVerifica{"--"});
  EXPECT_FALSE(PagineVerificheInterne().planare);
}

TEST_F(VerificheTesti, SforziMassimiEMeccanismi) {
  Apri();
  EXPECT_EQ(CellaSforziMassimi(2, 0, 0).testo, "1000.00");
  EXPECT_EQ(CellaSforziMassimi(3, 0, 0).testo, "700.00");
  EXPECT_EQ(CellaSforziMassimi(4, 0, 0).testo, "800.00 [2]");
  // Switching a mechanism off replaces its forces with dashes even though the results remain.
  OpzioniAnalisi.meccanismoDoppioCuneo = 0;
  OpzioniAnalisi.meccanismoRotazionale = 0;
  EXPECT_EQ(CellaSforziMassimi(3, 0, 0).testo, "--");
  EXPECT_EQ(CellaSforziMassimi(4, 0, 0).testo, "--");
  // Both are switched on again because the table below reads their cells.
  OpzioniAnalisi.meccanismoDoppioCuneo = OpzioniAnalisi.meccanismoRotazionale = 1;

  struct Caso {
    int pagina, rinforzo, combinazione, superficie;
    std::vector<CellaVerifica> celle;  // columns 2 .. 10
  };
  // The ratios are strengths over the acting force. For the planar case 1800 / 2000 = 0.90, 4000 /
  // 2000 = 2.00 and 2000 / 2000 = 1.00, all below 1.50, 3.00 and 1.30. For the double wedge 2000 /
  // 700 = 2.86 passes the last limit, and for the rotational case 2000 / 1500 = 1.33 just does.
  const Caso casi[] = {
      {PAGINA_PLANARE, 1, 0, 0,
       {{"2000.00"}, {"1800.00"}, {"0.90", true}, {"4000.00"}, {"2.00", true}, {"2000.00"}, {"1.00", true},
        {"1.50"}, {"2.50"}}},
      {PAGINA_DOPPIO_CUNEO, 0, 1, 0,
       {{"700.00"}, {"1000.00"}, {"1.43", true}, {"1500.00"}, {"2.14", true}, {"2000.00"}, {"2.86"}, {"1.00"},
        {"3.00"}}},
      // A negative free length hides both lengths.
      {PAGINA_DOPPIO_CUNEO, 1, 1, 0,
       {{"700.00"}, {"1000.00"}, {"1.43", true}, {"1500.00"}, {"2.14", true}, {"2000.00"}, {"2.86"}, {"---"},
        {"---"}}},
      {PAGINA_ROTAZIONALE, 2, 0, 1,
       {{"1500.00"}, {"1000.00"}, {"0.67", true}, {"1500.00"}, {"1.00", true}, {"2000.00"}, {"1.33"}, {"2.00"},
        {"2.00"}}},
  };
  for (const Caso& c : casi)
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(CellaMeccanismo(c.pagina, k + 2, c.rinforzo, c.combinazione, c.superficie),
                c.celle[static_cast<size_t>(k)])
          << c.pagina << " " << c.rinforzo << " col " << k + 2;
  EXPECT_EQ(CellaMeccanismo(PAGINA_ROTAZIONALE, 2, 0, 0, 2), CellaVerifica{}) << "no third compound surface";
}

TEST_F(VerificheTesti, PagineDeiDettagliEPannelloSuperfici) {
  Apri();
  EXPECT_EQ(PannelloSuperficieComposta(1), "2 / 2");
  // The sample has two compound surfaces, so stepping past either end wraps to the other one. The
  // panel text counts them from 1.
  EXPECT_EQ(SuperficieCompostaVicina(1, 1), 0);
  EXPECT_EQ(SuperficieCompostaVicina(0, -1), 1);
  // The type is changed on the open project: an impact structure leaves the planar page alone
  // enabled, although the mechanism options are still on.
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  const PagineDettagliInterne p = PagineVerificheInterne();
  EXPECT_FALSE(p.sforzi);
  EXPECT_TRUE(p.planare);
  EXPECT_FALSE(p.doppioCuneo);
  EXPECT_FALSE(p.rotazionale);
}

TEST_F(VerificheTesti, PassiTraLeCombinazioni) {
  struct Caso {
    const char* nome;
    Opzioni opzioni;
    int prima;
    // Each triple is one independent step, not a walk: the start is given and need not be where
    // the previous step ended.
    std::vector<std::array<int, 3>> passi;  // from, direction, to
  };
  Opzioni dm;
  // With types 8, 2, 9 and 3, positions 0 and 2 are skipped. Forward from 1 therefore lands on 3,
  // and forward from 3 wraps past 0 back to 1. If no combination qualifies the answer is -1,
  // whatever the start.
  const Caso casi[] = {
      {"D.M.: wrap both ways", dm, 0, {{2, 1, 0}, {0, -1, 2}, {0, 1, 1}}},
      {"N.T.C.: EQU and STAB skipped", Ntc({8, 2, 9, 3}), 1, {{1, 1, 3}, {3, 1, 1}, {1, -1, 3}, {0, 1, 1}}},
      {"N.T.C.: the only one stays", Ntc({8, 2, 9}), 1, {{1, 1, 1}, {1, -1, 1}, {2, 1, 1}}},
      {"N.T.C.: only EQU and STAB", Ntc({8, 9}), -1, {{-1, 1, -1}, {0, 1, -1}, {1, -1, -1}}},
      {"no combinations", Ntc({}), -1, {{-1, 1, -1}, {0, -1, -1}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // Opened again for each case, since the list of combinations is part of the options.
    ASSERT_TRUE(risultati_campione::Apri(c.opzioni));
    EXPECT_EQ(PrimaCombinazioneVerifiche(), c.prima);
    for (const auto& [da, direzione, a] : c.passi) EXPECT_EQ(CombinazioneVerificheVicina(da, direzione), a) << da;
  }
}

// Pure functions that need no project, so this is a plain TEST under a suite name of its own.
TEST(VerificheTestiPuri, IndiceSceltoNellaCasella) {
  struct Caso {
    const char* testo;
    int n;
    std::optional<int> atteso;
  };
  // The box counts from 1 and the result from 0, so "2" gives 1. Numbers out of range go to the
  // nearest end, surrounding spaces are accepted, and text that is not a number or an empty list
  // gives no index. The smallest int is included because subtracting 1 from it before limiting the
  // range would overflow.
  const Caso casi[] = {{"2", 3, 1},  {"0", 3, 0},  {"-4", 3, 0},           {"9", 3, 2},
                       {" 3 ", 3, 2}, {"abc", 3, {}}, {"", 3, {}},          {"2", 0, {}},
                       {"2147483647", 3, 2}, {"-2147483648", 3, 0}};
  for (const Caso& c : casi) EXPECT_EQ(IndiceScelto(c.testo, c.n), c.atteso) << c.testo;
  EXPECT_EQ(IndiceCiclico(0, 1, 0), -1);
  // A start beyond the list is treated as lying just past its end: forward gives the first index
  // and backward the last, 2.
  EXPECT_EQ(IndiceCiclico(5, 1, 3), 0);
  EXPECT_EQ(IndiceCiclico(5, -1, 3), 2);
}

TEST_F(VerificheTesti, ImpattiUnaRigaPerColataEPasso) {
  Opzioni o;
  o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  Apri(o);
  EXPECT_EQ(RigheImpatti(), 3);
  // Three flows share a deposit of 3.00 m, so each step adds 1.00 m.
  EXPECT_EQ(TestoPassoColata(1), "Step 1 - h= 1.00 m");
  EXPECT_EQ(TestoPassoColata(3), "Step 3 - h= 3.00 m");
  // In this row the factors match the values beside them: 2500 / 2000 = 1.250 and 6000 / 3000 =
  // 2.000.
  const std::vector<std::string> riga = {"2", "2000", "2500", "1.250", "3000", "6000", "2.000"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(CellaImpatto(c, 1).testo, riga[static_cast<size_t>(c - 1)]) << c;
  EXPECT_EQ(CellaImpatto(2, 3), CellaVerifica{});
  // Shown in the chosen units.
  UnitaCorrenti.F1 = 2;  // kN
  EXPECT_EQ(CellaImpatto(2, 0).testo, "9.81");
  EXPECT_EQ(TestiRisultatiEsterni(0).risultanteX, "9.81 [kN]");
  // No flows: a step is the whole deposit, never a division by zero.
  DatiColata.numeroColate = 0;
  EXPECT_EQ(RigheImpatti(), 0);
  EXPECT_EQ(TestoPassoColata(1), "Step 1 - h= 3.00 m");
}

}  // namespace SPAZIO_PROVA
}  // namespace
