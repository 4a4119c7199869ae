#include "app/CelleComposte.h"

#include <gtest/gtest.h>

#include "app/VerificheTesti.h"
#include "controls/Unita.h"
#include "model/AnalisiGlobale.h"
#include "model/Combinazione.h"
#include "model/ProgettoCarichi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "model/TerraArmata.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCompostiCampione.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

class CelleComposte : public ::testing::Test {
protected:
  void SetUp() override { composti::Apri(); }
  ProgettoAperto progetto;
  UnitaIniziali unita;
};

const std::string Sismica2 = "2 - A1-M1 - Sismica - Sisma Vert. positivo ";

TEST_F(CelleComposte, RigheDelleSuperficiPerCombinazione) {
  struct Caso {
    int colonna, riga, combinazione;
    const char* testo;
    bool rosso;
  };
  const Caso casi[] = {
      {1, 0, 0, "1", false},
      {2, 0, 0, "1", false},        // through the end of reinforcement 1
      {2, 1, 0, "Piede", false},    // code 2 = the number of reinforcements: the toe
      {3, 0, 0, "1.25", false},     // circle centre
      {4, 0, 0, "6.50", false},
      {5, 0, 0, "8.75", false},
      {3, 2, 0, "0.50", false},     // the spiral's pole
      {5, 2, 0, "4.00", false},     // and its first radius
      {6, 1, 0, "-4.00", false},
      {7, 1, 0, "5.50", false},
      {8, 0, 0, "1.25", true},      // static: below 1.3
      {8, 1, 0, "1.50", false},
      {8, 0, 1, "1.20", false},     // seismic: not below 1.1
      {8, 1, 1, "1000.00", false},
      {8, 0, -1, "", false},        // no combination
      {8, 0, 7, "", false},         // past the combinations
      {1, 3, 0, "", false},         // past the surfaces
      {9, 0, 0, "", false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.colonna << "," << c.riga << "," << c.combinazione);
    const CellaRisultato r = CellaComposta(c.colonna, c.riga, c.combinazione);
    EXPECT_EQ(r.testo, c.testo);
    EXPECT_EQ(r.rosso, c.rosso);
  }
}

TEST_F(CelleComposte, ValoriNelleUnitaDelProgetto) {
  UnitaCorrenti.L1 = 1;  // cm: the decimals keep the centimetre
  UnitaCorrenti.F1 = 1;  // T
  EXPECT_EQ(CellaComposta(3, 0, 0).testo, "125");
  Lista<TPoint> coppie;
  EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(0, 2, coppie), 4), "2.20000");
  EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(0, 2, coppie), 6), "2.00");
}

TEST_F(CelleComposte, SommarioConFattoreRichiestoDellaCombinazione) {
  const SommarioComposte statica = CalcolaSommarioComposte(0);
  EXPECT_EQ(statica.minimoCombinazione, "1.25");
  EXPECT_EQ(statica.richiesto, "1.30");
  EXPECT_EQ(statica.minimoAssoluto, "1.00 (Comb. 2)");
  EXPECT_EQ(statica.combinazione, "1 - A1-M1");
  EXPECT_FALSE(statica.verificato);

  const SommarioComposte sismica = CalcolaSommarioComposte(1);
  EXPECT_EQ(sismica.minimoCombinazione, "1.20");
  EXPECT_EQ(sismica.richiesto, "1.10");
  EXPECT_EQ(sismica.combinazione, Sismica2);
  EXPECT_TRUE(sismica.verificato);

  const SommarioComposte nessuna = CalcolaSommarioComposte(-1);
  EXPECT_EQ(nessuna.minimoCombinazione, "---");
  EXPECT_EQ(nessuna.combinazione, "");
  EXPECT_FALSE(nessuna.verificato);
}

TEST_F(CelleComposte, PassiTraLeCombinazioni) {
  // N.T.C.: EQU (combination 3) is skipped both ways.
  EXPECT_EQ(PrimaCombinazioneVerifiche(), 0);
  EXPECT_EQ(CombinazioneVerificheVicina(0, 1), 1);
  EXPECT_EQ(CombinazioneVerificheVicina(1, 1), 0);
  EXPECT_EQ(CombinazioneVerificheVicina(0, -1), 1);
  // D.M. 1988: every combination, with wrap-around.
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  EXPECT_EQ(PrimaCombinazioneVerifiche(), 0);
  EXPECT_EQ(CombinazioneVerificheVicina(1, 1), 2);
  EXPECT_EQ(CombinazioneVerificheVicina(2, 1), 0);
  EXPECT_EQ(CombinazioneVerificheVicina(0, -1), 2);
  // Only EQU and STAB combinations: none to show, and no step.
  DatiProgetto.normativa = NORMATIVA_NTC08_A2;
  for (cCOMBINAZIONE& k : CombinazioniCalcolo) k.tipo = 8;
  EXPECT_EQ(PrimaCombinazioneVerifiche(), -1);
  EXPECT_EQ(CombinazioneVerificheVicina(-1, 1), -1);
}

TEST_F(CelleComposte, UnicaCombinazioneValidaTraEquEStab) {
  // EQU, A, STAB: the walk from the only A combination meets its start.
  const int tipi[3] = {COMBINAZIONE_EQU, 2, COMBINAZIONE_STAB};
  for (size_t c = 0; c < 3; ++c) CombinazioniCalcolo[c].tipo = tipi[c];
  EXPECT_EQ(PrimaCombinazioneVerifiche(), 1);
  EXPECT_EQ(CombinazioneVerificheVicina(1, 1), 1);
  EXPECT_EQ(CombinazioneVerificheVicina(1, -1), 1);
}

TEST_F(CelleComposte, SenzaCombinazioniNeSuperficiNessunaLetturaFuoriLimite) {
  AzzeraAnalisi(0, 0);
  DatiProgetto.numeroCombinazioni = 0;
  CombinazioniCalcolo.clear();
  EXPECT_EQ(PrimaCombinazioneVerifiche(), -1);
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  EXPECT_EQ(CombinazioneVerificheVicina(0, 1), -1);  // no modulo by zero
  EXPECT_EQ(CombinazioneVerificheVicina(0, -1), -1);
  EXPECT_EQ(CellaComposta(1, 0, 0).testo, "");
  EXPECT_EQ(CalcolaSommarioComposte(0).richiesto, "---");
  Lista<TPoint> coppie;
  EXPECT_EQ(RigaDoppioCuneo(0, 0, coppie).superficie, nullptr);
  EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(0, 0, coppie), 1), "");
  const StatoSintesi s = CalcolaSintesi();
  for (int riga = 0; riga < 3; ++riga) EXPECT_EQ(CellaSintesi(s, 4, riga), "---");
}

TEST_F(CelleComposte, DoppioCuneoESintesiPiede) {
  Lista<TPoint> coppie;
  ASSERT_EQ(CodiceSuperficiPiede(TerraArmata), 2);
  SuperficiCritichePiede(coppie, NumeroCombinazioniRisultati(), TerraArmata);
  ASSERT_EQ(coppie.Numero(), 2);
  struct Caso {
    int modo, riga, colonna;
    const char* testo;
  };
  const Caso casi[] = {
      {0, 1, 1, "2"},
      {0, 1, 3, "3.00"},      // triangle of base 3 and height 2
      {0, 1, 4, "2100.00"},
      {0, 1, 5, "3000.00"},
      {0, 1, 6, "1.75"},
      {1, 0, 1, "1"},  {1, 0, 2, "3"},  // combination 1: the spiral through the toe
      {1, 1, 1, "3"},  {1, 1, 2, "2"},  // combination 2 has none: row 2 shows combination 3
      {1, 1, 3, "18.00"},
      {1, 1, 4, "3000.00"},
      {1, 1, 6, "1.60"},
      {1, 2, 1, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.modo << "," << c.riga << "," << c.colonna);
    EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(c.modo, c.riga, coppie), c.colonna), c.testo);
  }
  // A surface without force arrays reads "--".
  SuperficiDoppioCuneo[0].rrinfReq.clear();
  EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(0, 0, coppie), 3), "--");
  EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(0, 0, coppie), 6), "--");
}

// A circle stored without its sliding body, as files bring circles, shows the
// volume of the body its arc closes in the block: the body the views cut into
// slices, whether a view has shown it or not.
TEST_F(CelleComposte, VolumeDiUnCerchioSenzaCorpo) {
  Lista<TPoint> coppie;
  SuperficiCritichePiede(coppie, NumeroCombinazioniRisultati(), TerraArmata);
  cSuperficieScorrimento& s = SuperficiComposte[1];  // the surface of row 2 of the summary
  ASSERT_EQ(s.tipo, SUPERFICIE_CERCHIO);
  s.poligono.Svuota();
  s.cerchio.centro = {-3.75, -0.75};
  s.cerchio.inizio = s.P1 = {-3.0, -4.0};  // the toe of the block
  s.cerchio.fine = s.P2 = {-0.5, 0.0};
  s.cerchio.raggio = (s.P1 - s.cerchio.centro).Modulo();
  s.cerchio.arco = 1;
  cSuperficieScorrimento vista = s;
  CalcolaSuperficie(ProgettoCorrente, vista, 2);
  ASSERT_GT(vista.poligono.Area(), 1.0);
  EXPECT_EQ(CellaDoppioCuneo(RigaDoppioCuneo(1, 1, coppie), 3), FormattaValore(vista.poligono.Area(), UDIM, 2));
  EXPECT_TRUE(s.poligono.Vuoto());
}

TEST_F(CelleComposte, MeccanismiCritici) {
  const StatoSintesi s = CalcolaSintesi();
  const char* attese[3][4] = {
      {"Circolare", "1", "", "2000.00"},
      {"Doppio cuneo", "---", "3 - EQU", "2200.00"},
      {"Planare (cuneo)", "---", "", "1410.00"},
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 4; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      if (c == 3 && r != 1)
        EXPECT_EQ(CellaSintesi(s, c, r), Sismica2);
      else
        EXPECT_EQ(CellaSintesi(s, c, r), attese[r][c - 1]);
    }
  OpzioniAnalisi.meccanismoPlanare = OpzioniAnalisi.meccanismoDoppioCuneo = OpzioniAnalisi.meccanismoRotazionale = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(CellaSintesi(s, c, r), "--");
}

}  // namespace SPAZIO_PROVA
}  // namespace
