#include "model/ParametriProgetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/Numerica.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/RinforzoVerifiche.h"
#include "model/SuperficiCritiche.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

constexpr double G = 0.017453292519943295;

Progetto Nuovo(int normativa) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.normativa = normativa;
  ImpostaCoeffStatici(p.coeffStatici, normativa);
  ImpostaCoeffSismici(p.coeffSismici, normativa);
  return p;
}

cCOMBINAZIONE Comb(int tipo, int sismica, double segno = 1.0) {
  cCOMBINAZIONE c;
  c.tipo = tipo;
  c.sismica = sismica;
  c.segnoVerticale = segno;
  c.AggiungiCondizione(0, 1.0);
  return c;
}

// The default block with layers 3 m long at 1 m and 3 m down.
Progetto DueRinforzi() {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  for (const double z : {-1.0, -3.0}) {
    cRinforzo r;
    r.y = z;
    r.inizio = {-3.0, z};
    r.L = 3.0;
    p.terraArmata.rinforzi.push_back(r);
  }
  return p;
}

// A compound surface through the toe of the default block, with results for
// one combination and n layers.
cSuperficieScorrimento AlPiede(int n) {
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.codice = 2;
  s.cerchio.centro = {-1, 2};
  s.P1 = {-3, -4};
  s.P2 = {0, 0};
  s.AllocaRisultati(1, n);
  return s;
}

TEST(ParametriProgetto, CoefficientiSismici) {
  struct Caso {
    int normativa, tipo, sismica;
    double segno, kh, kv;
  };
  // CalcolaKh with ag/g 20 %, betam 0.2, ST 1, Ss 1: 4 %; ratio kv/kh 0.5.
  const Caso casi[] = {
      {NORMATIVA_DM88_TA, 0, 1, 1.0, 0.07, 0.0},  {NORMATIVA_DM88_SL, 7, 1, -1.0, 0.07, 0.0},
      {NORMATIVA_DM88_TA, 0, 0, 1.0, 0.0, 0.0},   {NORMATIVA_NTC18, 1, 1, 1.0, 0.04, 0.02},
      {NORMATIVA_NTC18, 1, 1, -1.0, 0.04, -0.02}, {NORMATIVA_NTC18, COMBINAZIONE_EQU, 1, 1.0, 0.06, 0.03},
      {NORMATIVA_NTC08_A1, COMBINAZIONE_EQU, 1, 1.0, 0.04, 0.02}, {NORMATIVA_NTC18, 1, 0, 1.0, 0.0, 0.0},
  };
  for (const Caso& c : casi) {
    Progetto p = Nuovo(c.normativa);
    p.opzioniSisma.agSuGSLU = 20.0;
    p.opzioniSisma.betamSLU = 0.2;
    p.combinazioniCalcolo = {Comb(c.tipo, c.sismica, c.segno)};
    double kh = -1, kv = -1;
    CoefficientiSismiciCombinazione(p, 0, kh, kv);
    EXPECT_NEAR(kh, c.kh, 1e-12) << c.normativa << " " << c.tipo;
    EXPECT_NEAR(kv, c.kv, 1e-12) << c.normativa << " " << c.tipo;
  }
  Progetto p = Nuovo(NORMATIVA_NTC18);
  double kh = -1, kv = -1;
  CoefficientiSismiciCombinazione(p, 3, kh, kv);
  EXPECT_EQ(kh, 0.0);
  EXPECT_EQ(kv, 0.0);
}

TEST(ParametriProgetto, TerrenoDiProgetto) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  using F = CoeffNormativa;
  p.coeffStatici[F::G1sfavA2] = 1.1;
  p.coeffStatici[F::TanPhiM2] = 1.25;
  p.coeffStatici[F::CoesioneM2] = 1.4;
  p.coeffStatici[F::CuM2] = 2.0;
  p.terreni[0].fi = 30;
  p.terreni[0].coesione = 0.7;
  p.terreni[1].fi = 0;
  p.terreni[1].coesione = 0.8;
  p.combinazioniCalcolo = {Comb(3, 0), Comb(12, 0)};
  TERRENO t;
  ASSERT_TRUE(ParametriTerrenoProgetto(p, t, 0, 0));
  EXPECT_NEAR(t.peso, p.terreni[0].peso * 1.1, 1e-9);
  EXPECT_NEAR(t.pesoSaturo, p.terreni[0].pesoSaturo * 1.1, 1e-9);
  EXPECT_NEAR(std::tan(t.fi * G), std::tan(30 * G) / 1.25, 1e-12);
  EXPECT_NEAR(t.coesione, 0.5, 1e-12);
  // Friction angle 0: the undrained factor on cohesion, the angles stay 0.
  ASSERT_TRUE(ParametriTerrenoProgetto(p, t, 1, 0));
  EXPECT_NEAR(t.coesione, 0.4, 1e-12);
  EXPECT_EQ(t.fi, 0.0);
  // No combination: the soil as stored; an unknown soil: refused.
  ASSERT_TRUE(ParametriTerrenoProgetto(p, t, 0, -1));
  EXPECT_EQ(t.peso, p.terreni[0].peso);
  EXPECT_FALSE(ParametriTerrenoProgetto(p, t, 9, 0));
  // An unknown kind: the message, and factors 1.0.
  MessaggiRegistrati messaggi;
  ASSERT_TRUE(ParametriTerrenoProgetto(p, t, 0, 1));
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Tipocomb!!");
  EXPECT_EQ(t.coesione, 0.7);
}

TEST(ParametriProgetto, MoltiplicatoriSoloDelleCondizioniDellaCombinazione) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  p.condizioni[2].tipo = 2;
  p.carichi.resize(3);
  p.carichi[0].condizione = 2;
  p.carichi[1].condizione = 1;
  p.carichi[2].condizione = 2;
  cCOMBINAZIONE c;
  c.tipo = 1;
  c.AggiungiCondizione(2, 0.7);
  p.combinazioniCalcolo = {c};
  const std::vector<MoltiplicatoreCarico> m = MoltiplicatoriCarichi(p, 0);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].carico, 0);
  EXPECT_EQ(m[1].carico, 2);
  EXPECT_EQ(m[0].moltiplicatore, Arrotonda(0.7 * p.coeffStatici[CoeffNormativa::QsfavA1], 10000.0));
  EXPECT_TRUE(MoltiplicatoriCarichi(p, 1).empty());
}

TEST(ParametriProgetto, CarichiSuUnaStriscia) {
  CaricoProfilo distribuito;
  distribuito.xi = 1.0;
  distribuito.xf = 3.0;
  distribuito.qi = 10.0;
  distribuito.qf = 30.0;
  CaricoProfilo concentrato;
  concentrato.tipo = 1;
  concentrato.x = 2.0;
  concentrato.fv = 100.0;
  concentrato.fh = -40.0;
  const std::vector<CaricoProfilo> carichi = {distribuito, concentrato};
  const std::vector<MoltiplicatoreCarico> m = {{0, 10000}, {1, 5000}};
  struct Caso {
    double xl, xr, qh, qv;
  };
  const Caso casi[] = {
      {0.0, 1.0, 0.0, 0.0},         // touches the distributed load at its start only
      {0.0, 2.0, 0.0, 15.0},        // half of it, 10 to 20
      {2.0, 4.0, -20.0, 75.0},      // the other half and the concentrated load on its left side
      {1.0, 2.0, 0.0, 15.0},        // the concentrated load on its right side: counted by the next slice
      {3.0, 5.0, 0.0, 0.0},
  };
  for (const Caso& c : casi) {
    PointR pv;
    const PointR q = CarichiStriscia(carichi, {c.xl, 0}, {c.xr, 0}, m, &pv);
    EXPECT_NEAR(q.x, c.qh, 1e-9) << c.xl;
    EXPECT_NEAR(q.y, c.qv, 1e-9) << c.xl;
    EXPECT_TRUE(std::isfinite(pv.x) && std::isfinite(pv.y));
  }
  // Opposite loads that cancel leave the application point defined.
  CaricoProfilo su = concentrato, giu = concentrato;
  giu.fv = -100.0;
  PointR pv(7, 7);
  const std::vector<CaricoProfilo> opposti = {su, giu};
  const std::vector<MoltiplicatoreCarico> uno = {{0, 10000}, {1, 10000}};
  EXPECT_EQ(CarichiStriscia(opposti, {0, 0}, {4, 0}, uno, &pv).y, 0.0);
  EXPECT_TRUE(std::isfinite(pv.x) && std::isfinite(pv.y));
}

TEST(ParametriProgetto, SfilamentoEDiagramma) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  cRinforzo r;
  r.y = -2.0;
  r.inizio = {-3.0, -2.0};
  r.L = 2.0;
  p.terraArmata.rinforzi = {r};
  const std::vector<cSuperficie> strati = StratiBlocco(p);
  double sf = -1, sc = -1;
  ResistenzaSfilamento(p, strati, 0, 0.0, -1, sf, sc);
  // 2 m of fill of 1800 above, tan 30: 2 x 3600 x 0.9 x tan 30 x 2 m.
  EXPECT_NEAR(sf, 2 * 2 * 3600 * 0.9 * std::tan(30 * G), 1e-6);
  EXPECT_NEAR(sc, sf / 2, 1e-6);
  ResistenzaSfilamento(p, strati, 0, 2.5, -1, sf, sc);
  EXPECT_EQ(sf, 0.0);
  EXPECT_EQ(sc, 0.0);
  const cPolilinea d = DiagrammaSfilamento(p, strati, 0, -1);
  EXPECT_GE(d.NumeroPunti(), 21);
  EXPECT_LE(d.NumeroPunti(), 22);
  p.terraArmata.rinforzi[0].L = 0.0;
  EXPECT_EQ(DiagrammaSfilamento(p, strati, 0, -1).NumeroPunti(), 0);
  // No stratum under the point: no stress and the first soil.
  TERRENO t;
  int indice = -1;
  EXPECT_EQ(TensioneVerticale(p, {}, p.terraArmata.contorno, {-1, -1}, -1, t, &indice), 0.0);
  EXPECT_EQ(indice, 0);
}

// Upper fill phi 30, gamma 1800 over lower fill phi 38, gamma 2000, their
// boundary 1.20 m down however the upper fill is laid. A layer 2 m long on the
// boundary takes the lower soil under 1.20 m of the upper one, with La = 0:
//   Rsfi = 2 x sigma_v x Fpo x tan phi x L = 2 x (1.20 x 1800) x 0.9 x tan 38 x 2 = 6075.28
// and, in the global analysis with a free length of 0.50 m, 1.50 m anchored:
//   2 x 2160 x 0.9 x tan 38 x 1.5 = 4556.46.
// The pull-out diagram of the displacement model reads 6075.28 / 2 = 3037.64 along it.
// 1 mm above it: 2 x (1.199 x 1800) x 0.9 x tan 30 x 2 = 4485.73, the upper soil.
// 1 mm below it: 2 x (2160 + 0.001 x 2000) x 0.9 x tan 38 x 2 = 6080.90.
TEST(ParametriProgetto, RinforzoSulConfineTraStratiPrendeQuelloSotto) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  TERRENO sotto = p.terreni.front();
  sotto.fi = 38;
  sotto.peso = 2000;
  p.terreni.push_back(sotto);
  const int32_t terrenoSotto = static_cast<int32_t>(p.terreni.size()) - 1;
  p.tipologie.front().LTDSP = 1e6;
  struct Quota {
    double z, fi, sfilamento, analisi;
  };
  const Quota quote[] = {
      {-1.2, 38, 6075.28, 4556.46},
      {-1.199, 30, 4485.73, 0},
      {-1.201, 38, 6080.90, 0},
  };
  const std::vector<std::vector<double>> pose = {{1.2}, {0.4, 0.8}, {0.6, 0.6}, {0.1, 1.1}};
  for (const std::vector<double>& sopra : pose) {
    p.terraArmata.strati.clear();
    for (const double h : sopra) p.terraArmata.strati.push_back({0, h});
    p.terraArmata.strati.push_back({terrenoSotto, 2.8});
    for (const Quota& q : quote) {
      SCOPED_TRACE(testing::Message() << "strati sopra " << testing::PrintToString(sopra) << ", z " << q.z);
      cRinforzo r;
      r.y = q.z;
      r.inizio = {-3.0, q.z};
      r.L = 2.0;
      p.terraArmata.rinforzi = {r};
      const std::vector<cSuperficie> strati = StratiBlocco(p);
      TERRENO t;
      TensioneVerticale(p, strati, p.terraArmata.contorno, {-2.0, q.z}, -1, t);
      EXPECT_NEAR(t.fi, q.fi, 1e-9);
      double sf = 0, sc = 0;
      ResistenzaSfilamento(p, strati, 0, 0.0, -1, sf, sc);
      EXPECT_NEAR(sf, q.sfilamento, 0.005);
      // The displacement model's pull-out diagram: the same per metre of layer.
      const cPolilinea d = DiagrammaSfilamento(p, strati, 0, -1);
      ASSERT_GT(d.NumeroPunti(), 2);
      EXPECT_NEAR(d[2]->y, q.sfilamento / r.L, 0.005);
      if (q.analisi == 0) continue;
      // The resistance the global analysis gives the layer on a compound surface.
      cSuperficieScorrimento s = AlPiede(1);
      s.rinforzi[0][0].lunghezzaLibera = 0.5;
      cAnalisiGlobale a(p);
      a.SommaForzeRinforzi(s, 1);
      EXPECT_NEAR(s.rinforzi[0][0].resistenzaDisponibile, q.analisi, 0.005);
    }
  }
}

TEST(ParametriProgetto, FsRichiesti) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  using F = CoeffNormativa;
  p.coeffStatici[F::R1Scorrimento] = 1.11;
  p.coeffSismici[F::R1Scorrimento] = 2.22;
  p.coeffSismici[F::R3Scorrimento] = 3.33;
  p.combinazioniCalcolo = {Comb(2, 1), Comb(1, 1), Comb(4, 0)};
  EXPECT_EQ(FsRichiestiEsterni(p, 0).scorrimento, 1.11);
  EXPECT_EQ(FsRichiestiEsterni(p, 1).scorrimento, 3.33);
  EXPECT_EQ(FsRichiestiEsterni(p, 2).scorrimento, 1.0);
  p.dati.normativa = NORMATIVA_DM88_TA;
  p.opzioniAnalisi.fsStabilitaGlobaleSismica = 1.2;
  EXPECT_EQ(FsRichiestiEsterni(p, 0).stabilitaGlobale, 1.2);
  EXPECT_EQ(FsRichiestiEsterni(p, 2).stabilitaGlobale, p.opzioniAnalisi.fsStabilitaGlobale);
}

// A circle through the default block. A layer crossing the base at the end
// shared by slices 3 and 4 gives half its force to each; one crossing within
// a slice's base gives it whole. Near the shared end, on either side, the
// shares always add up to the whole force.
TEST(ParametriProgetto, RinforzoSulVerticeDellaBaseContaMeta) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.codice = CODICE_ISOLATA;
  s.cerchio.arco = 1;
  s.cerchio.centro = {-1, 2};
  s.cerchio.raggio = 5;
  s.P1 = {-3, 2 - std::sqrt(21.0)};
  s.P2 = {-1 + std::sqrt(21.0), 0};
  s.cerchio.inizio = s.P1;
  s.cerchio.fine = s.P2;
  s.numeroStrisce = 20;
  s.larghezzaStrisce = (s.P2.x - s.P1.x) / 20;
  s.altezzaStrisce = 3;
  cAnalisiGlobale prima(p);
  prima.AnalizzaSuperficie(1, s, -1);
  const PointR vertice = s.strisce[3].PuntoBase2();
  ASSERT_TRUE(PuntiCoincidenti(vertice, s.strisce[4].PuntoBase1()));
  const PointR prima3 = s.strisce[3].DirezioneBase() * -1.0, dopo4 = s.strisce[4].DirezioneBase();
  const PointR mezzo5 = (s.strisce[5].PuntoBase1() + s.strisce[5].PuntoBase2()) / 2;

  struct Caso {
    double z;
    std::vector<double> quote;  // of slices 3, 4, 5
  };
  std::vector<Caso> casi = {{vertice.y, {0.5, 0.5, 0.0}}, {mezzo5.y, {0.0, 0.0, 1.0}}};
  // Crossings this far from the shared end, on the base of slice 3 or of slice 4.
  for (const double e : {3e-9, 5e-9, 1e-8, 2e-8}) {
    casi.push_back({(vertice + prima3 * e).y, {}});
    casi.push_back({(vertice + dopo4 * e).y, {}});
  }
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "z - vertice " << k.z - vertice.y);
    cRinforzo r;
    r.y = k.z;
    r.inizio = {-3.0, k.z};
    r.L = 3.0;
    p.terraArmata.rinforzi = {r};
    cAnalisiGlobale a(p);
    a.AnalizzaSuperficie(1, s, -1);
    const double T = a.ForzaRinforzo(s, 0);
    ASSERT_GT(T, 0.0);
    // The layer crosses the circle again further right, beyond slice 5.
    double somma = 0.0;
    std::vector<double> quote;
    for (size_t i = 3; i <= 5; ++i) {
      const cStriscia& striscia = s.strisce[i];
      quote.push_back(striscia.TRinforzi / (T * striscia.DirezioneBase().x));
      somma += quote.back();
    }
    EXPECT_NEAR(somma, 1.0, 1e-9);
    for (size_t i = 0; i < k.quote.size(); ++i) EXPECT_NEAR(quote[i], k.quote[i], 1e-9) << "striscia " << 3 + i;
  }
}

cSuperficieScorrimento ConFs(std::vector<double> fs, std::vector<double> forze = {}) {
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_CERCHIO;
  s.fs = std::move(fs);
  s.rrinfReq = std::move(forze);
  return s;
}

TEST(SuperficiCritiche, Ricerche) {
  Progetto p = Nuovo(NORMATIVA_NTC18);
  p.risultati.globali = {ConFs({2.0, 1.5}), ConFs({}), ConFs({1.2, 1.5})};
  p.risultati.composte = {ConFs({1.4, 0.9, 1.1}, {5, 7, 1}), ConFs({1.3, 0.9, 0.8}, {5, 2, 9})};
  EXPECT_EQ(SuperficieFsMinimo(p, 1, 0), 2);
  EXPECT_EQ(SuperficieFsMinimo(p, 1, 1), 0);  // ties keep the first
  EXPECT_EQ(SuperficieFsMinimo(p, 1, -1), 0);
  EXPECT_EQ(SuperficieFsMinimo(p, 1, 5), -1);
  EXPECT_EQ(SuperficieSforzoMassimo(p, 0, 0), 0);
  EXPECT_EQ(SuperficieSforzoMassimo(p, 0, 2), 1);
  EXPECT_EQ(SuperficieSforzoMassimo(p, 1, 0), -1);

  // The third combination is STAB: it does not serve the compound checks.
  p.combinazioniCalcolo = {Comb(1, 0), Comb(1, 1), Comb(COMBINAZIONE_STAB, 0)};
  int c = -7;
  EXPECT_EQ(SuperficieCompostaCritica(p, &c), 0);
  EXPECT_EQ(c, 1);
  p.combinazioniCalcolo.clear();
  c = -7;
  EXPECT_EQ(SuperficieCompostaCritica(p, &c), -1);
  EXPECT_EQ(c, -7);
}

// A compound surface through the toe of the default block, two layers.
TEST(AnalisiBlocco, ForzeAggiunteDalBassoFinoAllEquilibrio) {
  Progetto p = DueRinforzi();
  cSuperficieScorrimento s = AlPiede(2);
  cAnalisiGlobale a(p);
  a.AnalizzaSuperficie(0, s, 0);
  const double T0 = a.ForzaRinforzo(s, 0), T1 = a.ForzaRinforzo(s, 1);
  ASSERT_GT(T1, 0.0);
  // The bottom layer alone can balance a small deficit.
  const double Mr = 1000.0, Md = Mr + 0.5 * T1 * 5.0;
  double M0 = 0.0;
  const double F1 = a.TerminiPrimaIterazione(s, 2, Mr, Md, &M0);
  EXPECT_NEAR(s.rinforzi[0][1].forza, 0.5 * T1, 1e-9);
  EXPECT_EQ(s.rinforzi[0][0].forza, 0.0);
  EXPECT_NEAR(s.rinforzi[0][0].resistenzaDisponibile, T0, 1e-9);
  EXPECT_NEAR(s.rrinfReq[0], 0.5 * T1, 1e-9);
  EXPECT_NEAR(s.rrinfDisp[0], T0 + T1, 1e-9);
  EXPECT_NEAR(F1, (Mr + T0 * 3.0 + T1 * 5.0) / Md, 1e-12);
  EXPECT_NEAR(M0, F1 * Md - Mr, 1e-9);
  // A deficit beyond both: each layer up to its resistance.
  a.TerminiPrimaIterazione(s, 2, Mr, Mr + 10.0 * (T0 * 3.0 + T1 * 5.0));
  EXPECT_NEAR(s.rinforzi[0][1].forza, T1, 1e-9);
  EXPECT_NEAR(s.rinforzi[0][0].forza, T0, 1e-9);
}

// A layer brought up to its resistance holds exactly that force: fully used,
// not short of it. The lower layer starts at the 216.26 that an earlier
// surface asked of it; 216.26 + (2345.6 - 216.26) is 2345.6000000000004.
TEST(AnalisiBlocco, RinforzoPortatoAllaResistenzaNonLaSupera) {
  Progetto p = DueRinforzi();
  // Below the pull-out resistance of either layer (5612 and 16836).
  const double LTDSP = 2345.6;
  p.tipologie.front().LTDSP = LTDSP;
  p.risultati.composte = {AlPiede(2), AlPiede(2)};
  p.risultati.composte[0].rinforzi[0][1].forza = 216.26;
  cSuperficieScorrimento& seconda = p.risultati.composte[1];
  cAnalisiGlobale a(p);
  a.TerminiPrimaIterazione(seconda, 2, 1000.0, 1e6);
  for (const RisultatoRinforzoSuperficie& v : seconda.rinforzi[0]) {
    EXPECT_EQ(v.resistenzaDisponibile, LTDSP);
    EXPECT_EQ(v.forza, LTDSP);
    const UtilizzoRinforzo u = UtilizzoDaSuperficie(v);
    EXPECT_FALSE(u.insufficiente);  // drawn in blue, not red
    EXPECT_EQ(u.u, 1.0);
  }
  EXPECT_EQ(seconda.FsTrazione(0, 1, LTDSP), 1.0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
