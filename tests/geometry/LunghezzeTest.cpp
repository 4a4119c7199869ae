#include "geometry/Lunghezze.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Each case: a < b, a == b or a > b at a tenth of a millimetre.
TEST(Lunghezze, ConfrontoAllaRisoluzione) {
  struct Caso {
    const char* nome;
    double a, b;
    int atteso;
  };
  const Caso casi[] = {
      {"spessori sommati e quota scritta", 0.4 + 0.8, 1.2, 0},  // 1.2000000000000002
      {"quote negative", -(0.4 + 0.8), -1.2, 0},
      {"salto a 8 m e a 16 m", 8.01 - 8.00, 16.01 - 16.00, 0},  // 0.00999...98 and 0.0100...016
      {"un decimo di millimetro in piu", 0.6, 0.6001, -1},
      {"un decimo di millimetro in meno", -1.2, -1.2001, 1},
      {"sotto mezzo decimo", 0.6, 0.60004, 0},
      {"oltre il campo di Arrotonda", 1e6, 1e6 + 1e-3, -1},
  };
  MessaggiRegistrati messaggi;
  for (const Caso& c : casi) {
    EXPECT_EQ(LunghezzaMinore(c.a, c.b), c.atteso < 0) << c.nome;
    EXPECT_EQ(LunghezzaMaggiore(c.a, c.b), c.atteso > 0) << c.nome;
    EXPECT_EQ(LunghezzaMinore(c.b, c.a), c.atteso > 0) << c.nome;  // the same verdict either way round
  }
  EXPECT_TRUE(messaggi.mostrati.empty());  // no range warning
  EXPECT_EQ(Decimillimetri(1.2), 12000.0);
  EXPECT_FALSE(LunghezzaMinore(NAN, 1.0));
  EXPECT_FALSE(LunghezzaMaggiore(NAN, 1.0));
}

}  // namespace SPAZIO_PROVA
}  // namespace
