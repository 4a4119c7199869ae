/*
 * Checks how a report's options are prepared: the selection lists follow the project's counts,
 * choices are enabled by the options and the project's data, clearing the chapters spares some
 * fields, and a file name has a length limit. Each options test starts from a default cRelazione,
 * changes a few fields and reads the result back. The counts are passed in the order combinations,
 * external circles, composite circles, models, accelerograms.
 */
#include "report/SelezioniRelazione.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace SPAZIO_PROVA {

std::vector<int> Voci(const Lista<int>& l) { return std::vector<int>(l.begin(), l.end()); }

// Empties the list first, so one already sized by PreparaSelezioni ends up holding just the given
// choices.
void Riempi(Lista<int>& l, const std::vector<int>& v) {
  l.Svuota();
  for (int x : v) l.Aggiungi(x);
}

// New combinations start selected, other new items unselected, and entries already there keep
// their value. Combinations {0, 1, 0} grown to 5 become {0, 1, 0, 1, 1}; cut to 2, they keep the
// leading {0, 1}.
TEST(SelezioniRelazione, SeguonoIConteggiATuttaApertaTenendoLeScelte) {
  cRelazione r;
  PreparaSelezioni(r, {3, 2, 1, 2, 1}, true);
  EXPECT_EQ(Voci(r.SelCombinazioni), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Voci(r.SelCerchiEsterni), (std::vector<int>{0, 0}));
  EXPECT_EQ(Voci(r.SelCerchiComposti), (std::vector<int>{0}));
  EXPECT_EQ(Voci(r.SelModelli), (std::vector<int>{0, 0}));
  EXPECT_EQ(Voci(r.SelAccelerogrammi), (std::vector<int>{0}));

  // Choices made, then the project grows: a list prepared only when empty
  // would stay short and the new items would never print.
  Riempi(r.SelCombinazioni, {0, 1, 0});
  Riempi(r.SelCerchiEsterni, {1, 0});
  Riempi(r.SelModelli, {0, 1});
  PreparaSelezioni(r, {5, 4, 1, 3, 2}, true);
  EXPECT_EQ(Voci(r.SelCombinazioni), (std::vector<int>{0, 1, 0, 1, 1}));
  EXPECT_EQ(Voci(r.SelCerchiEsterni), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(Voci(r.SelModelli), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Voci(r.SelAccelerogrammi), (std::vector<int>{0, 0}));

  // ... and shrinks.
  PreparaSelezioni(r, {2, 1, 0, 1, 0}, true);
  EXPECT_EQ(Voci(r.SelCombinazioni), (std::vector<int>{0, 1}));
  EXPECT_EQ(Voci(r.SelCerchiEsterni), (std::vector<int>{1}));
  EXPECT_TRUE(r.SelCerchiComposti.Vuota());
  EXPECT_EQ(Voci(r.SelModelli), (std::vector<int>{0}));
  EXPECT_TRUE(r.SelAccelerogrammi.Vuota());
}

// With the last argument false the counts 5 and 5 are ignored: the two models stay two, while the
// combinations still grow to 1.
TEST(SelezioniRelazione, IlProgettoNonToccaModelliEAccelerogrammi) {
  cRelazione r;
  Riempi(r.SelModelli, {1, 1});
  PreparaSelezioni(r, {1, 0, 0, 5, 5}, false);
  EXPECT_EQ(Voci(r.SelCombinazioni), (std::vector<int>{1}));
  EXPECT_EQ(Voci(r.SelModelli), (std::vector<int>{1, 1}));
  EXPECT_TRUE(r.SelAccelerogrammi.Vuota());
}

TEST(SelezioniRelazione, Abilitazioni) {
  cRelazione r;
  const auto tutto = CalcolaAbilitazioniRelazione(r, 2, true, 2);
  EXPECT_EQ(tutto, (AbilitazioniRelazione{true, true, true, true, true, true, true}));

  r.CapVerificheEsterne = 0;
  r.CapVerificheComposte = 0;
  r.CapModelloStatico = 0;
  r.CapModelloDinamico = 0;
  // One combination, no results, a code before the NTC.
  EXPECT_EQ(CalcolaAbilitazioniRelazione(r, 1, false, 1), AbilitazioniRelazione{});
}

// The two interface stress options are compared with a fresh cRelazione rather than with 0,
// because clearing must leave them at their defaults.
TEST(SelezioniRelazione, IlDoppioClicLasciaLeTensioniInterfacce) {
  cRelazione r;
  r.ModoCombinazioni = 1;
  AzzeraCapitoliRelazione(r);
  const cRelazione predefinite;
  for (int32_t v : {r.CapNTC, r.CapDatiGenerali, r.CapNormative, r.CapMetodi, r.CapDati, r.CapCombinazioni,
                    r.CapVerificheEsterne, r.CapVerificheRinforzi, r.CapVerificheComposte, r.CapModelloStatico,
                    r.CapModelloModale, r.CapModelloDinamico, r.StatSpostBlocchi, r.StatSpostNodi,
                    r.StatSforzoRinforzi, r.DinSpostBlocchi, r.DinSpostNodi, r.DinSforzoRinforzi})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(r.StatTensioniInterfacce, predefinite.StatTensioniInterfacce);
  EXPECT_EQ(r.DinTensioniInterfacce, predefinite.DinTensioniInterfacce);
  EXPECT_EQ(r.ModoCombinazioni, 1);
}

TEST(SelezioniRelazione, PercorsoTroppoLungoRifiutato) {
  EXPECT_TRUE(NomeFileRelazioneAmmesso(std::string(254, 'a')));
  EXPECT_FALSE(NomeFileRelazioneAmmesso(std::string(255, 'a')));
}

}  // namespace SPAZIO_PROVA
}  // namespace
