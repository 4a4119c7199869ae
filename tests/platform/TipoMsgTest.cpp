/*
 * Checks that a mask of bits and a tag reach the main receiver, or the one named in the call,
 * before the send returns. The main receiver is shared by the whole program: setting it gives back
 * the one before, which the test reinstalls at the end because its own is a local.
 */
#include "platform/TipoMsg.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
namespace SPAZIO_PROVA {

struct Registratore : RicevitoreTipoMsg {
  std::vector<std::pair<int, int>> ricevuti;
  void RiceviTipoMsg(int bits, int tag) override { ricevuti.push_back({bits, tag}); }
};

TEST(TipoMsg, IdentificatoreEBit) {
  EXPECT_EQ(WM_TIPOMSG, 1425);
  EXPECT_EQ(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM, 15);
}

TEST(TipoMsg, ConsegnaSincronaAllaFinestraPrincipale) {
  InviaTipoMsg(15, 0);  // nobody installed: nothing happens
  Registratore principale, modulo;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  EXPECT_EQ(RicevitorePrincipale(), &principale);
  InviaTipoMsg(MSG_GRAPH | MSG_DATACNG, 7);
  ASSERT_EQ(principale.ricevuti.size(), 1u);  // handled before the call returned
  EXPECT_EQ(principale.ricevuti[0], std::make_pair(3, 7));
  // With a receiver named, the number is the bits and the tag arrives as 0; a null receiver is
  // skipped, not replaced by the main one.
  InviaTipoMsg(&modulo, 4);
  InviaTipoMsg(nullptr, 4);
  EXPECT_EQ(modulo.ricevuti, (std::vector<std::pair<int, int>>{{4, 0}}));
  EXPECT_EQ(principale.ricevuti.size(), 1u);
  EXPECT_EQ(ImpostaRicevitorePrincipale(prima), &principale);
}

}  // namespace SPAZIO_PROVA
}  // namespace
