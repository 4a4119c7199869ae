#include "report/TestoRtf.h"

#include <cstdint>
#include <cstdio>

#include "platform/Utf8.h"

namespace {

void AggiungiEsadecimale(std::string& s, unsigned char byte) {
  static const char CIFRE[] = "0123456789abcdef";
  s += "\\'";
  s += CIFRE[byte >> 4];
  s += CIFRE[byte & 0xF];
}

// \uN takes a signed 16-bit number; the code page's byte (or '?') follows
// for readers that skip the escape (the default \uc1: one character).
void AggiungiUnita(std::string& s, char16_t unita, char ripiego) {
  char numero[16];
  std::snprintf(numero, sizeof numero, "\\u%d", static_cast<int>(static_cast<int16_t>(unita)));
  s += numero;
  if (ripiego == '?')
    s += '?';
  else
    AggiungiEsadecimale(s, static_cast<unsigned char>(ripiego));
}

}  // namespace

std::string TestoRtf(std::string_view testo) {
  std::string r;
  r.reserve(testo.size());
  for (char c : testo) {
    if (c == '\\' || c == '{' || c == '}') {
      r += '\\';
      r += c;
    } else if (c == SEPARATORE_CELLE) {
      AggiungiEsadecimale(r, static_cast<unsigned char>(c));
    } else {
      r += c;
    }
  }
  return r;
}

void CodificaRtf(std::string_view rtf, std::string& uscita) {
  for (size_t i = 0; i < rtf.size();) {
    const unsigned char b = static_cast<unsigned char>(rtf[i]);
    if (b < 0x80) {
      uscita += static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t c = 0;
    const size_t n = DecodificaUtf8(rtf, i, c);
    if (n == 0) {
      AggiungiEsadecimale(uscita, b);
      ++i;
      continue;
    }
    i += n;
    if (c < 0x10000) {
      AggiungiUnita(uscita, static_cast<char16_t>(c), ByteWindows1252(c));
    } else {
      const char32_t v = c - 0x10000;
      AggiungiUnita(uscita, static_cast<char16_t>(0xD800 + (v >> 10)), '?');
      AggiungiUnita(uscita, static_cast<char16_t>(0xDC00 + (v & 0x3FF)), '?');
    }
  }
}
