#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace SPAZIO_PROVA {

TEST(TestoUtf8, TagliatoSenzaMezziCaratteri) {
  const std::string testo = "a\u00E8\U0001F600";  // 1 + 2 + 4 bytes
  struct Caso {
    size_t massimo, atteso;
  } casi[] = {{7, 7}, {100, 7}, {6, 3}, {3, 3}, {2, 1}, {1, 1}, {0, 0}};
  for (const Caso& c : casi) EXPECT_EQ(LunghezzaUtf8(testo, c.massimo), c.atteso) << c.massimo;
}

TEST(TestoUtf8, CopiaInBufferConZeriInFondo) {
  char b[6];
  std::string(sizeof b, 'X').copy(b, sizeof b);
  CopiaInBuffer(b, sizeof b, "ab\u00E8\u00E8");  // 6 bytes: the second è does not fit with the NUL
  EXPECT_EQ(std::string(b, sizeof b), std::string("ab\u00E8\0\0", 6));
  CopiaInBuffer(b, 1, "xyz");
  EXPECT_EQ(b[0], '\0');
  EXPECT_EQ(b[1], 'b');  // nothing past the given size
  CopiaInBuffer(b, 0, "xyz");
  EXPECT_EQ(b[0], '\0');
}

}  // namespace SPAZIO_PROVA
}  // namespace
