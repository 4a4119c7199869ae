#include "report/TestoRtf.h"

#include <cstdint>
#include <cstdio>

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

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

// The Greek letter the Symbol font draws for each Latin letter, 'A' to 'Z'
// then 'a' to 'z'.
constexpr char16_t GRECHE[2][26] = {
    {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
     u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'},
    {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
     u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'},
};

bool LetteraLatina(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char16_t Greca(char c) { return c <= 'Z' ? GRECHE[0][c - 'A'] : GRECHE[1][c - 'a']; }

// The length of the Symbol group of letters at the start of `rtf`, its
// closing brace included; 0 when there is none there.
size_t GruppoSymbol(std::string_view rtf) {
  if (!rtf.starts_with(GRUPPO_SYMBOL)) return 0;
  size_t fine = GRUPPO_SYMBOL.size();
  while (fine < rtf.size() && LetteraLatina(rtf[fine])) ++fine;
  return fine > GRUPPO_SYMBOL.size() && fine < rtf.size() && rtf[fine] == '}' ? fine + 1 : 0;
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
    if (const size_t n = b == '{' ? GruppoSymbol(rtf.substr(i)) : 0) {
      for (char lettera : rtf.substr(i + GRUPPO_SYMBOL.size(), n - GRUPPO_SYMBOL.size() - 1)) {
        const char16_t greca = Greca(lettera);
        AggiungiUnita(uscita, greca, ByteWindows1252(greca));
      }
      i += n;
      continue;
    }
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
