/*
 * Checks the edits and controls a load goes through before it is stored: stretching it over a
 * profile segment or the whole profile, the confirmation that may reorder its ends, and the check
 * of its position against the profile. It also covers the text and change test of load conditions,
 * and the automatic drawing scales and ground levels that follow from the loads. The helpers build
 * short profiles and loads of both kinds, type 0 distributed and type 1 concentrated. Several
 * checks reuse the load or project left by the step before, so their order matters.
 */
#include "model/CarichiGeometria.h"
#include "model/CarichiModifica.h"

#include <gtest/gtest.h>

#include <cstring>

#include "geometry/LPointR.h"
#include "model/Progetto.h"

namespace {
namespace SPAZIO_PROVA {

LPointR Profilo(std::initializer_list<PointR> punti) {
  LPointR l;
  for (PointR p : punti) l.Aggiungi(p);
  return l;
}

CaricoProfilo Distribuito(double xi, double xf, double qi = 1, double qf = 1) {
  CaricoProfilo c;
  c.tipo = 0;
  c.xi = xi;
  c.xf = xf;
  c.qi = qi;
  c.qf = qf;
  return c;
}

CaricoProfilo Concentrato(double x, double fh, double fv) {
  CaricoProfilo c;
  c.tipo = 1;
  c.x = x;
  c.fh = fh;
  c.fv = fv;
  return c;
}

TEST(CarichiModifica, EstendiTratto) {
  const LPointR tre = Profilo({{2, 0}, {5, 1}, {9, 1}});
  struct Caso {
    const char* nome;
    LPointR profilo;
    double xi, xf;  // before
    double attesoXi, attesoXf;
  } casi[] = {
      {"prima del primo punto", tre, 0, 2, 0, 2},
      {"nel primo tratto", tre, 3, 4, 2, 5},
      {"sul vertice comune: il primo tratto che lo contiene", tre, 4, 6, 2, 5},
      {"nell'ultimo tratto", tre, 6, 10, 5, 9},
      {"oltre l'ultimo punto: l'ultimo tratto", tre, 12, 20, 5, 9},
      {"un solo punto: tutto il profilo", Profilo({{7, 0}}), 12, 20, 0, 7},
  };
  for (const Caso& c : casi) {
    // Unequal intensities, 3 and 4, would show a swap or an overwrite while the ends are moved.
    CaricoProfilo q = Distribuito(c.xi, c.xf, 3, 4);
    EstendiCaricoTratto(q, c.profilo);
    EXPECT_EQ(q.xi, c.attesoXi) << c.nome;
    EXPECT_EQ(q.xf, c.attesoXf) << c.nome;
    EXPECT_EQ(q.qi, 3) << c.nome;
    EXPECT_EQ(q.qf, 4) << c.nome;
  }
  CaricoProfilo q = Distribuito(3, 4);
  EstendiCaricoProfilo(q, tre);
  // The whole profile starts at abscissa 0, not at its first point at 2, so 3..4 becomes 0..9.
  EXPECT_EQ(q.xi, 0);
  EXPECT_EQ(q.xf, 9);
  // The load still spans 0..9 from the call above, and an empty profile must leave it so.
  EstendiCaricoTratto(q, LPointR());  // no profile: nothing to extend over
  EXPECT_EQ(q.xf, 9);
}

TEST(CarichiModifica, ConfermaDelDialogo) {
  struct Caso {
    const char* nome;
    CaricoProfilo carico;
    const char* messaggio;
    double xi, xf;
  } casi[] = {
      {"distribuito nullo", Distribuito(2, 8, 0, 0), "Carico con componenti nulle!", 2, 8},
      {"concentrato nullo", Concentrato(3, 0, 0), "Carico con componenti nulle!", 0, 0},
      {"concentrato orizzontale", Concentrato(3, 5, 0), nullptr, 0, 0},
      {"distribuito da una parte sola", Distribuito(2, 8, 0, 5), nullptr, 2, 8},
      {"ascisse invertite: scambiate", Distribuito(8, 2, 1, 6), nullptr, 2, 8},
      {"ascisse coincidenti", Distribuito(4, 4), "Ascisse coincidenti!", 4, 4},
  };
  // The loop takes each case by non-const reference because the confirmation changes the load
  // itself: ends 8 and 2 come back as 2 and 8 with a null message, which means accepted.
  for (Caso& c : casi) {
    const char* m = ErroreConfermaCarico(c.carico);
    if (c.messaggio)
      EXPECT_STREQ(m, c.messaggio) << c.nome;
    else
      EXPECT_EQ(m, nullptr) << c.nome;
    // The expected ends have a meaning for distributed loads only; the concentrated rows hold
    // zeros there as filler.
    if (c.carico.tipo == 0) {
      EXPECT_EQ(c.carico.xi, c.xi) << c.nome;
      EXPECT_EQ(c.carico.xf, c.xf) << c.nome;
    }
  }
  CaricoProfilo q = Distribuito(8, 2, 1, 6);
  ErroreConfermaCarico(q);
  // Only the abscissas trade places: intensity 1, given at x = 8, now belongs to x = 2.
  EXPECT_EQ(q.qi, 1);  // the intensities stay where they were
  EXPECT_EQ(q.qf, 6);
}

TEST(CarichiModifica, ControlloPrimaDiMemorizzare) {
  const LPointR profilo = Profilo({{3, 0}, {12, 1}});
  struct Caso {
    const char* nome;
    CaricoProfilo carico;
    int codice;
  } casi[] = {
      {"Qi nullo, Qf no", Distribuito(2, 8, 0, 5), 0},
      {"componenti nulle", Distribuito(2, 8, 0, 0), 1},
      {"concentrato sull'ultimo punto a meno dell'arrotondamento", Concentrato(12.00004, 0, 1), 0},
      {"concentrato oltre l'ultimo punto", Concentrato(12.0001, 0, 1), 2},
      {"distribuito che finisce oltre", Distribuito(10, 13), 2},
      {"a sinistra del primo punto", Concentrato(-2, 0, 1), 0},
  };
  // Code 0 accepts, 1 means null components, 2 a load past the last point. The end at 12 has a
  // small tolerance: 12.00004 passes and 12.0001 does not. There is no such limit on the left,
  // where -2 passes although the first point is at 3.
  for (const Caso& c : casi) EXPECT_EQ(ControlloCaricoBrowser(c.carico, profilo), c.codice) << c.nome;
  EXPECT_STREQ(MessaggioControlloCarico(2), "Posizione carico esterna alla struttura");
}

TEST(CarichiModifica, TestoECambiDelleCondizioni) {
  CondizioneCarico c;
  c.ImpostaNome("Neve");
  const char* attesi[] = {"Neve (P)", "Neve (Pns)", "Neve (V)", "Neve (Vtf)"};
  for (int t = 0; t < 4; ++t) {
    c.tipo = t;
    EXPECT_EQ(TestoCondizione(c), attesi[t]);
    // Types 0 and 1 count as permanent, 2 and 3 as variable.
    EXPECT_EQ(CondizioneVariabile(c), t >= 2);
  }
  CondizioneCarico d = c;
  d.ImpostaNome("Altro");
  d.gruppo = 4;
  EXPECT_FALSE(CondizioneCambiataPerCombinazioni(c, d));  // name and group do not make combinations
  d.psi2 = 0.3;
  EXPECT_TRUE(CondizioneCambiataPerCombinazioni(c, d));
  // Copying c again drops the changed psi2, so the type alone differs: the loop above left c at
  // type 3.
  d = c;
  d.tipo = 0;
  EXPECT_TRUE(CondizioneCambiataPerCombinazioni(c, d));
}

TEST(CarichiModifica, ScaleAutomaticheEQuote) {
  Progetto p;
  InizializzaProgetto(p);
  p.carichi = {Concentrato(1, -7, 3), Distribuito(1, 2, -2, 5)};
  p.opzioniGrafiche.ScalaAutomatica = 1;
  // Each scale is the largest component in absolute value over the loads of its kind: 7 from -7
  // and 3, 5 from -2 and 5.
  ScaleCarichiAutomatiche(p);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiConcentrati, 7);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiDistribuiti, 5);
  p.carichi = {Concentrato(1, 0, 9)};
  ScaleCarichiAutomatiche(p);  // no distributed load: its scale stays
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiConcentrati, 9);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiDistribuiti, 5);
  p.opzioniGrafiche.ScalaAutomatica = 0;
  p.carichi = {Concentrato(1, 0, 2)};
  // With the automatic scale off, the 9 stays although the largest load is now 2.
  ScaleCarichiAutomatiche(p);
  EXPECT_EQ(p.opzioniGrafiche.ScalaCarichiConcentrati, 9);

  // A sloping profile: the ordinate under a concentrated load, the higher
  // end of a distributed one.
  p.profiloMonte = LPointR();
  // With this single point the ground runs from the origin to (10, 2), a slope of 0.2. At x = 5 it
  // stands at 1.0; under the load from 2 to 10 it goes from 0.4 to 2.0, and the higher value is
  // kept.
  p.profiloMonte.Aggiungi(PointR(10, 2));
  AggiornaGeometria(p);
  CaricoProfilo c = Concentrato(5, 0, 1);
  QuotaCarico(p, c);
  EXPECT_NEAR(c.quota, 1.0, 1e-9);
  CaricoProfilo d = Distribuito(2, 10);
  QuotaCarico(p, d);
  EXPECT_NEAR(d.quota, 2.0, 1e-9);
}

}  // namespace SPAZIO_PROVA
}  // namespace
