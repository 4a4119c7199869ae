/*
 * Checks a guard that watches one or more edited values and settles them through Concludi.
 * Accepting keeps the edit and sends message bits, cancelling puts the old values back and sends
 * nothing, and leaving the scope unsettled counts as cancelling. A recording receiver stands in
 * for the main one, so a test can compare the bits sent as well as the final values.
 */
#include "platform/ModificaProtetta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace SPAZIO_PROVA {

struct Record {
  double a = 1;
  std::string nome = "x";
  bool operator==(const Record&) const = default;
  void Scrivi(ScrittoreBinario& w) const {
    w.Double(a);
    w.Testo(nome, 16);
  }
};

// A record whose == leaves out its name, as some stored records do.
struct Nominato {
  int32_t valore = 1;
  std::string nome = "a";
  bool operator==(const Nominato& o) const { return valore == o.valore; }
  void Scrivi(ScrittoreBinario& w) const {
    w.Int(valore);
    w.Testo(nome, 8);
  }
};

// Installs itself as the main receiver while it lives and hands the role back to the previous one
// on destruction. bits is declared before prima, so the vector already exists when the receiver
// becomes reachable.
struct Principale : RicevitoreTipoMsg {
  std::vector<int> bits;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(this);
  ~Principale() override { ImpostaRicevitorePrincipale(prima); }
  void RiceviTipoMsg(int b, int) override { bits.push_back(b); }
};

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
      // The inner scope ends the guard before the values are checked, so whatever its destructor
      // does to r and n is part of the result.
      ModificaProtetta modifica(r, n);
      if (c.cambia) r.a = 5, n = 8;
      // The result tells whether a message went out: an accepted edit gives true, while a
      // cancelled or empty one gives false.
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
  // The caller's bits replace the MSG_TUTTI default, and MSG_DATACNG is added to them.
  EXPECT_EQ(principale.bits, (std::vector<int>{MSG_GRAPH | MSG_DATACNG}));
}

// What == leaves out still marks the project modified, alone or beside the
// command's own bits; an edit undone before accepting sends nothing.
TEST(ModificaProtetta, ImmagineDiversaSegnaIlProgettoModificato) {
  struct Caso {
    const char* nome;
    int32_t valore;
    const char* testo;
    std::vector<int> inviati;
  } casi[] = {
      {"solo il nome", 1, "b", {MSG_DATACNG}},
      {"valore e nome", 2, "b", {MSG_GRAPH | MSG_DATACNG}},
      {"valore soltanto", 2, "a", {MSG_GRAPH | MSG_DATACNG}},
      {"cambiato e rimesso", 1, "a", {}},
  };
  for (const Caso& c : casi) {
    Principale principale;
    Nominato r;
    std::vector<Nominato> righe(2);
    ModificaProtetta modifica(r, righe);
    // An intermediate edit comes first, so the last case really leaves 1 and "a" and then returns
    // to them.
    r.valore = 9, r.nome = "z";
    r.valore = c.valore, r.nome = c.testo;
    modifica.Concludi(true, MSG_GRAPH);
    EXPECT_EQ(principale.bits, c.inviati) << c.nome;
  }
  Principale principale;
  std::vector<Nominato> righe(2);
  ModificaProtetta modifica(righe);
  righe[1].nome = "rinominato";
  EXPECT_TRUE(modifica.Concludi(true, 0));
  EXPECT_EQ(principale.bits, (std::vector<int>{MSG_DATACNG}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
