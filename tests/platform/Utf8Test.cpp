/*
 * Checks that the character at a byte offset decodes to its code point and length in bytes, and
 * that the code point encodes back to the same bytes. A refused sequence gives length 0 and leaves
 * the output as it was.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {
namespace SPAZIO_PROVA {

TEST(Utf8, CaratteriValidiAndataERitorno) {
  // The edges of each length are here: 0x7FF is the last code in two bytes, 0x800 the first in
  // three, 0x10000 the first in four.
  const struct {
    const char* testo;
    char32_t codice;
  } casi[] = {
      {"A", U'A'}, {"\xC2\xB2", U'²'}, {"\xC3\xA8", U'è'}, {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800}, {"\xE2\x82\xAC", U'€'}, {"\xEF\xBF\xBD", 0xFFFD},
      {"\xF0\x90\x80\x80", 0x10000}, {"\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  for (const auto& k : casi) {
    // The letters around it show that decoding starts at the offset and stops in time: for "€" the
    // string has 5 bytes and the result is 3.
    const std::string s = std::string("x") + k.testo + "y";
    char32_t c = 0;
    EXPECT_EQ(DecodificaUtf8(s, 1, c), std::string(k.testo).size()) << k.testo;
    EXPECT_EQ(c, k.codice) << k.testo;
    std::string r;
    AggiungiUtf8(r, k.codice);
    EXPECT_EQ(r, k.testo);
  }
}

TEST(Utf8, ByteNonValidiRifiutati) {
  const char* casi[] = {
      "\x80",              // stray continuation byte
      "\xC0\xAF",          // overlong
      "\xE0\x9F\xBF",      // overlong
      "\xED\xA0\x80",      // surrogate half
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xF5\x80\x80\x80",
      "\xC3",              // truncated
      "\xE2\x82",
      "\xC3" "A",          // continuation missing
  };
  for (const char* s : casi) {
    // A value that would show any write made on failure.
    char32_t c = U'?';
    EXPECT_EQ(DecodificaUtf8(s, 0, c), 0u) << testing::PrintToString(std::string(s));
    EXPECT_EQ(c, U'?');
  }
  char32_t c = 0;
  EXPECT_EQ(DecodificaUtf8("ab", 2, c), 0u);
}

}  // namespace SPAZIO_PROVA
}  // namespace
