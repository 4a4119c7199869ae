/*
 * Checks the title and flags a message has when none are given, and the answers a recorder gives
 * in place of the user.
 */
#include "platform/Messaggi.h"

#include <gtest/gtest.h>

#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

TEST(Messaggi, TitoloVuotoDiventaIlTitoloDellApplicazione) {
  MessaggiRegistrati m;
  Messaggio("Ciao");
  Messaggio("Ciao", "Attenzione");
  ASSERT_EQ(m.mostrati.size(), 2u);
  EXPECT_EQ(m.mostrati[0].titolo, TITOLO_APPLICAZIONE);
  EXPECT_EQ(m.mostrati[0].flags, MB_OK);
  EXPECT_EQ(m.mostrati[1].titolo, "Attenzione");
}

TEST(Messaggi, RisposteDalCopioneEPoiPredefinite) {
  MessaggiRegistrati m;
  m.Rispondi(IDYES);
  EXPECT_EQ(MessaggioConRisposta("Salvare?", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
  // The one scripted answer is used up: now Cancel comes back where the question offers it,
  // otherwise No.
  EXPECT_EQ(MessaggioConRisposta("Salvare?", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(MessaggioConRisposta("Uscire?", MB_YESNO), IDNO);
}

}  // namespace SPAZIO_PROVA
}  // namespace
