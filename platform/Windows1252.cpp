/*
 * Converts text between Windows-1252 and UTF-8. One table covers bytes 0x80 to 0x9F, indexed in
 * one direction and searched in the other; the remaining byte values equal their character codes.
 */
#include "platform/Windows1252.h"

#include <cstdint>

#include "platform/Utf8.h"

namespace {

// 0x80..0x9F; the undefined codes keep their own number.
constexpr char16_t Tabella80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char Byte1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  // An undefined code finds its own byte again: U+0081 sits at position 1 and gives 0x81.
  for (int i = 0; i < 32; ++i)
    if (Tabella80[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Utf8DaWindows1252(std::string_view byte) {
  std::string s;
  s.reserve(byte.size());
  for (char b : byte) {
    const auto u = static_cast<uint8_t>(b);
    AggiungiUtf8(s, u >= 0x80 && u < 0xA0 ? Tabella80[u - 0x80] : char32_t{u});
  }
  return s;
}

std::string Windows1252DaUtf8(std::string_view testo) {
  std::string s;
  s.reserve(testo.size());
  for (size_t i = 0; i < testo.size();) {
    char32_t c = 0;
    const size_t n = DecodificaUtf8(testo, i, c);
    // An invalid sequence yields one '?' per rejected byte, and stepping by one lets decoding
    // resume at the next valid character.
    s += n ? Byte1252(c) : '?';
    i += n ? n : 1;
  }
  return s;
}
