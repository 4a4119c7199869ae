#include "model/SismaChiave.h"

#include <cstdint>

namespace {

// Lower-case partner of a code point of the Latin-1 and Latin Extended-A blocks.
char32_t Minuscola(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;  // U+00D7 is the multiplication sign
  if (c == 0x178) return 0xFF;                       // Ÿ
  if (c == 0x130) return U'i';                       // İ
  // Extended-A pairs capital and small: even/odd up to U+0137, odd/even from
  // U+0139 to U+0148 and from U+0179 to U+017E, even/odd from U+014A to U+0177.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  return c;
}

// Decodes the UTF-8 sequence at s[i]; returns its length, 0 when not valid
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t Decodifica(std::string_view s, size_t i, char32_t& c) {
  static constexpr char32_t Minimo[] = {0, 0, 0x80, 0x800, 0x10000};  // by length
  const auto b = static_cast<uint8_t>(s[i]);
  size_t n;
  if (b < 0x80) {
    c = b;
    return 1;
  }
  if (b >= 0xC2 && b <= 0xDF) { n = 2; c = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { n = 3; c = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { n = 4; c = b & 0x07; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto t = static_cast<uint8_t>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    c = (c << 6) | (t & 0x3F);
  }
  if (c < Minimo[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

void Codifica(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ChiaveRicercaComune(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  size_t i = 0;
  while (i < testo.size()) {
    char32_t c;
    const size_t n = Decodifica(testo, i, c);
    if (n == 0) {
      out += testo[i++];
      continue;
    }
    if (c < 0x180) Codifica(Minuscola(c), out);
    else out.append(testo.substr(i, n));
    i += n;
  }
  return out;
}
