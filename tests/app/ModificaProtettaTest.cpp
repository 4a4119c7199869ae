#include "app/ModificaProtetta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Record {
  double a = 1;
  std::string nome = "x";
  bool operator==(const Record&) const = default;
};

struct Principale : RicevitoreTipoMsg {
  std::vector<int> bits;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(this);
  ~Principale() override { ImpostaRicevitorePrincipale(prima); }
  void RiceviTipoMsg(int b, int) override { bits.push_back(b); }
};

}  // namespace

TEST(ModificaProtetta, AnnullaRipristinaAccettaAnnunciaSoloSeCambiato) {
  struct Caso {
    const char* nome;
    bool cambia;
    bool accettato;
    std::vector<int> inviati;
    double aDopo;
    int intDopo;
  } casi[] = {
      {"annulla dopo un cambio", true, false, {}, 1, 7},
      {"accetta senza cambi", false, true, {}, 1, 7},
      {"accetta un cambio", true, true, {MSG_TUTTI}, 5, 8},
  };
  for (const Caso& c : casi) {
    Principale principale;
    Record r;
    int n = 7;
    {
      ModificaProtetta modifica(r, n);
      if (c.cambia) r.a = 5, n = 8;
      EXPECT_EQ(modifica.Concludi(c.accettato), !c.inviati.empty()) << c.nome;
      EXPECT_FALSE(modifica.Concludi(c.accettato)) << c.nome;  // once only
    }
    EXPECT_EQ(principale.bits, c.inviati) << c.nome;
    EXPECT_EQ(r.a, c.aDopo) << c.nome;
    EXPECT_EQ(n, c.intDopo) << c.nome;
  }
}

TEST(ModificaProtetta, SenzaConclusioneComeAnnullata) {
  Principale principale;
  Record r;
  {
    ModificaProtetta modifica(r);
    r.nome = "cambiato";
  }
  EXPECT_EQ(r.nome, "x");
  EXPECT_TRUE(principale.bits.empty());
}

TEST(ModificaProtetta, BitDatiDalChiamante) {
  Principale principale;
  Record r;
  ModificaProtetta modifica(r);
  r.a = 2;
  modifica.Concludi(true, MSG_GRAPH);
  EXPECT_EQ(principale.bits, (std::vector<int>{MSG_GRAPH}));
}
