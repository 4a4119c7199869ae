/*
 * Decodes and encodes UTF-8 one character at a time, and builds on that the Windows-1252
 * conversion and the cutting of text to a byte limit. The decoder reports bad input by returning
 * 0, so a loop over a text must choose its own step there or it would never advance.
 */
#include "platform/Utf8.h"

#include <cstdint>
#include <cstring>

size_t DecodificaUtf8(std::string_view s, size_t i, char32_t& c) {
  if (i >= s.size()) return 0;
  const auto b = static_cast<uint8_t>(s[i]);
  if (b < 0x80) {
    c = b;
    return 1;
  }
  size_t n;
  char32_t v;
  // C0 and C1 could only start overlong forms, and F5 and above only codes beyond U+10FFFF, so
  // none of them is accepted as a first byte.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    v = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    v = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    v = b & 0x07;
  } else {
    return 0;
  }
  // i is below the size here, so the subtraction cannot wrap.
  if (n > s.size() - i) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto t = static_cast<uint8_t>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    v = (v << 6) | (t & 0x3F);
  }
  // The shortest form only, and no surrogate halves.
  if (n == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) return 0;
  if (n == 4 && (v < 0x10000 || v > 0x10FFFF)) return 0;
  c = v;
  return n;
}

void AggiungiUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ByteWindows1252(char32_t c) {
  // The characters of bytes 0x80..0x9F; 0 where the code page has none.
  static const char32_t ALTI[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  // Zero returns here, so it never matches the table's empty slots.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int k = 0; k < 32; ++k)
    if (ALTI[k] == c) return static_cast<char>(0x80 + k);
  return '?';
}

std::string TestoWindows1252(std::string_view testo) {
  std::string r;
  r.reserve(testo.size());
  for (size_t i = 0; i < testo.size();) {
    char32_t c = 0;
    const size_t n = DecodificaUtf8(testo, i, c);
    if (n == 0) {
      r += testo[i++];
      continue;
    }
    i += n;
    r += ByteWindows1252(c);
  }
  return r;
}

size_t LunghezzaUtf8(std::string_view testo, size_t massimo) {
  if (testo.size() <= massimo) return testo.size();
  // testo is longer than massimo, so testo[n] exists: it is the first byte cut off. With "aé" (61
  // C3 A9) and massimo 2, it is A9, a continuation, so n drops to 1 and only "a" stays.
  size_t n = massimo;
  // Continuation bytes are 10xxxxxx: step back to the start of their character.
  while (n > 0 && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80) --n;
  return n;
}

void CopiaInBuffer(char* buffer, size_t capacita, std::string_view testo) {
  if (!buffer || capacita == 0) return;
  // One byte is held back for the NUL, so the memset below always writes at least that one.
  const size_t n = LunghezzaUtf8(testo, capacita - 1);
  std::memcpy(buffer, testo.data(), n);
  std::memset(buffer + n, 0, capacita - n);
}
