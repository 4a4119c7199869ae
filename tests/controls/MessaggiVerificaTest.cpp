/*
 * Checks the table of verification messages, read by code through VoceTestiErrore or by position
 * through TestiErrore, where code 1100 is entry 0.
 */
#include "controls/MessaggiVerifica.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

TEST(MessaggiVerifica, TestiPerCodice) {
  struct Caso {
    int codice;
    const char* testo;
  };
  const Caso casi[] = {
      {1100, " "},
      {1101, "Verifica scorrimento non soddisfatta [comb %d]"},
      {1102, "Verifica ribaltamento non soddisfatta [comb. %d]"},
      {1104, "Verifica stabilità globale non soddisfatta [comb %d]"},
      {1105, "Carico ultimo non valutabile"},
      {1108, "Lunghezza risvolto orizzontale insufficiente per il risvolto %d - [comb %d]"},
      {1111, "Verifica a scorrimento non soddisfatta per il rinforzo %d - [comb %d]"},
      {1112, "Possibile cuneo spinta errato"},
      {1114, "Possibile cuneo spinta errato"},
      {1115, ""},
      {1189, ""},
  };
  for (const Caso& c : casi) {
    const std::string* t = VoceTestiErrore(c.codice);
    // A code without a message still has an entry: 1115 gives a pointer to empty text, while a
    // code outside the table gives null. The assertion also stops the test before a null is
    // dereferenced below.
    ASSERT_NE(t, nullptr) << c.codice;
    EXPECT_EQ(*t, c.testo) << c.codice;
  }
}

TEST(MessaggiVerifica, CodiciFuoriTabellaSenzaTesto) {
  for (int codice : {0, 1099, 1190, -1100, 1 << 30}) EXPECT_EQ(VoceTestiErrore(codice), nullptr) << codice;
}

TEST(MessaggiVerifica, PronteAllAvvioERicostruibili) {
  // Built at start-up: nothing in this test called the initialisation yet.
  EXPECT_EQ(TestiErrore[12], "Possibile cuneo spinta errato");
  // Spoils entry 12, that is 1112 - 1100, so that the next call has to rebuild it; that also
  // restores the shared table for other tests.
  TestiErrore[12] = "x";
  InizializzaTestiErrore();
  EXPECT_EQ(TestiErrore[12], "Possibile cuneo spinta errato");
}

}  // namespace SPAZIO_PROVA
}  // namespace
