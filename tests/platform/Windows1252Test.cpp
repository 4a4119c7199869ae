#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace SPAZIO_PROVA {

TEST(Windows1252, CaratteriDaEVersoIlFile) {
  struct Caso {
    const char* utf8;
    std::string byte;
  } casi[] = {
      {"Forl\u00EC", "Forl\xEC"},
      {"\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9\u00B0", "\xE0\xE8\xE9\xEC\xF2\xF9\xB0"},
      {"\u20AC \u2013 \u2014 \u201C\u201D \u0152 \u0178", "\x80 \x96 \x97 \x93\x94 \x8C \x9F"},
      {"\u00C0\u00FF\u00A0", "\xC0\xFF\xA0"},
      {"", ""},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(Windows1252DaUtf8(c.utf8), c.byte) << c.utf8;
    EXPECT_EQ(Utf8DaWindows1252(c.byte), c.utf8) << c.utf8;
  }
}

TEST(Windows1252, CarattereMancanteDiventaPuntoInterrogativo) {
  struct Caso {
    std::string utf8, byte;
  } casi[] = {
      {"\u2265 3", "? 3"},           // not in Windows-1252
      {"a\U0001F600b", "a?b"},       // four-byte sequence: one '?'
      {"\u0080", "?"},               // a control code Windows-1252 puts a sign on
      {"x\xC3", "x?"},               // a sequence cut short
      {"\xE0\x80\x80z", "???z"},     // overlong: each byte on its own
  };
  for (const Caso& c : casi) EXPECT_EQ(Windows1252DaUtf8(c.utf8), c.byte) << c.utf8;
}

// Every byte of a field read reads back to itself when written: a file's text
// survives an open and a save whatever it holds.
TEST(Windows1252, OgniByteTornaUguale) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Windows1252DaUtf8(Utf8DaWindows1252(byte)), byte) << b;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
