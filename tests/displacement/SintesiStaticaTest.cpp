// The texts of "Risultati statica" for the cases of a results summary: none,
// a static phase, a seismic phase that did not converge, the collapse option.
#include "displacement/SintesiStatica.h"

#include <gtest/gtest.h>

#include <memory>

#include "displacement/Modello.h"

namespace {
namespace SPAZIO_PROVA {

// One results summary and the texts expected from it. A nonzero convergenza entry means that the
// phase converged; collasso is not stored in the model but passed to the calculation.
struct Caso {
  const char* nome;
  int fasi;
  int convergenza[2];
  int collasso;
  const char* messaggio1;
  const char* messaggio2;
  bool rossa[2];
};

std::unique_ptr<cModello> Modello(const Caso& c) {
  auto m = std::make_unique<cModello>();
  m->statica = 1;
  m->grandiSpostamenti = 0;
  // The results are built with the raw address of their model. Returning the unique_ptr moves only
  // the pointer, so that address stays valid for the caller.
  m->risultati = std::make_unique<RISULTATI_MODELLO>(m.get());
  RISULTATI_MODELLO& r = *m->risultati;
  r.fasi = c.fasi;
  r.convergenza[0] = c.convergenza[0];
  r.convergenza[1] = c.convergenza[1];
  r.moltiplicatore = 0.8;
  r.metodo = 0;
  r.minFase1 = {-0.0123, -0.02};
  r.maxFase1 = {0.01, 0.0456};
  // The second phase is filled even when fasi is 1, so a summary that ignored fasi would show
  // these numbers.
  r.minFase2 = {-0.03, -0.04};
  r.maxFase2 = {0.05, 0.06};
  r.caricoFase1 = {1000.0, -2500.5};
  r.caricoFase2 = {100.0, -200.0};
  r.sforzoRinforzi[0] = 321.0;
  r.sforzoRinforzi[1] = 654.0;
  return m;
}

TEST(SintesiStatica, Casi) {
  // The messages follow convergenza[fasi - 1], while each rossa flag is the negation of its own
  // convergenza entry, whether or not the phase was run. In the first case phase 1 converged, so
  // there is no message, yet the 0 of phase 2 makes rossa[1] true.
  const Caso casi[] = {
      {"statica", 1, {1, 0}, 0, "", "", {false, true}},
      {"sismica non convergente", 2, {1, 0}, 0, "Analisi non completata  *  Fase sismica ", "Moltiplicatore carichi  0.800",
       {false, true}},
      {"collasso", 2, {1, 1}, 1, "Moltiplicatore collasso  0.800", "", {false, false}},
      // The line of the phase that did not converge overwrites the collapse line.
      {"statica non convergente con collasso", 1, {0, 0}, 1, "Analisi non completata  *  Fase statica ",
       "Moltiplicatore carichi  0.800", {true, true}},
      // Only the last phase's flag decides the lines; the heading still shows phase 1.
      {"sismica convergente dopo una statica che no", 2, {0, 1}, 0, "", "", {true, false}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    auto m = Modello(c);
    const SintesiStatica s = CalcolaSintesiStatica(m.get(), c.collasso);
    EXPECT_FALSE(s.vuota);
    // The first index is the phase, the second the component. Displacements are multiplied by 100,
    // so -0.0123 reads -1.230; loads and resultants keep their value and only gain three decimals.
    EXPECT_EQ(s.minimo[0][0], "-1.230");
    EXPECT_EQ(s.massimo[0][1], "4.560");
    EXPECT_EQ(s.carico[0][1], "-2500.500");
    EXPECT_EQ(s.risultante[0], "321.000");
    EXPECT_EQ(s.metodo, "Newton Raphson");
    EXPECT_EQ(s.messaggio1, c.messaggio1);
    EXPECT_EQ(s.messaggio2, c.messaggio2);
    EXPECT_EQ(s.rossa[0], c.rossa[0]);
    EXPECT_EQ(s.rossa[1], c.rossa[1]);
    EXPECT_EQ(s.sfilamentoTotale, "0");
    if (c.fasi == 2) {
      EXPECT_EQ(s.minimo[1][1], "-4.000");
      EXPECT_EQ(s.massimo[1][0], "5.000");
      EXPECT_EQ(s.carico[1][0], "100.000");
      EXPECT_EQ(s.risultante[1], "654.000");
    } else {
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(s.minimo[1][k], "--");
        EXPECT_EQ(s.massimo[1][k], "--");
        EXPECT_EQ(s.carico[1][k], "--");
      }
      // With a single phase the second resultant is empty, not "--" like the other values of that
      // phase.
      EXPECT_EQ(s.risultante[1], "");
    }
  }
}

TEST(SintesiStatica, MetodoEGrandiSpostamenti) {
  auto m = Modello({"", 1, {1, 0}, 0, "", "", {}});
  m->risultati->metodo = 1;
  m->grandiSpostamenti = 1;
  EXPECT_EQ(CalcolaSintesiStatica(m.get(), 0).metodo, "Arc Length Method (grandi spostamenti)");
  // A method number without a name gives an empty text rather than one of the known names.
  m->risultati->metodo = 7;
  m->grandiSpostamenti = 0;
  EXPECT_EQ(CalcolaSintesiStatica(m.get(), 0).metodo, "");
}

// Without static results every value shows "--", never those of before.
TEST(SintesiStatica, SenzaRisultatiStatici) {
  auto senzaRiepilogo = std::make_unique<cModello>();
  senzaRiepilogo->statica = 1;
  auto soloDinamica = Modello({"", 1, {1, 0}, 0, "", "", {}});
  soloDinamica->statica = 0;
  soloDinamica->dinamica = 1;
  // Three ways of having no static results: no model, the static flag without a summary, and a
  // full summary whose static flag is 0.
  for (cModello* m : {static_cast<cModello*>(nullptr), senzaRiepilogo.get(), soloDinamica.get()}) {
    // The collapse option is on, yet the message must remain that of an analysis not run.
    const SintesiStatica s = CalcolaSintesiStatica(m, 1);
    EXPECT_TRUE(s.vuota);
    EXPECT_FALSE(s.informazioni);
    for (int f = 0; f < 2; ++f) {
      // Here both resultants read "--", unlike the empty second one of a single-phase analysis.
      EXPECT_EQ(s.risultante[f], "--");
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(s.minimo[f][k], "--");
        EXPECT_EQ(s.massimo[f][k], "--");
        EXPECT_EQ(s.carico[f][k], "--");
      }
    }
    EXPECT_EQ(s.metodo, "--");
    EXPECT_EQ(s.messaggio1, "Analisi non eseguita");
    EXPECT_EQ(s.messaggio2, "");
    // The dynamic-only model has convergenza {1, 0}, which would turn the second heading red if
    // its summary were used.
    EXPECT_FALSE(s.rossa[0] || s.rossa[1]);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
