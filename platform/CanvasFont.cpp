/*
 * Finds an installed face for the one a drawing asks for and rewrites text meant for the Symbol
 * face as Unicode. `FacciaSimbolo` has to be asked about the original name, because
 * `FacciaEquivalente` turns "symbol" into an ordinary serif face. Text in that face then goes
 * through `TestoSimbolo` to show Greek letters and signs.
 */
#include "platform/CanvasFont.h"

#include <algorithm>
#include <cctype>

#include "platform/Utf8.h"

namespace {

// `chiesta` must be in lower case, since only the requested name is folded before the comparison.
struct Equivalenza {
  const char* chiesta;
  const char* installata;
};

// Metric twins first; faces without a twin get the closest installed design.
constexpr Equivalenza EQUIVALENZE[] = {
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"symbol", "Liberation Serif"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"verdana", "Liberation Sans"},
    {"segoe ui", "Liberation Sans"},
};

std::string Minuscolo(std::string_view s) {
  std::string r(s);
  // The unsigned parameter matters: `tolower` is undefined for negative values, which UTF-8 bytes
  // can be in a plain char.
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
  return r;
}

// Greek letters of the Symbol face for 'A'..'Z' and 'a'..'z'.
constexpr char16_t MAIUSCOLE[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
// Indexed by distance from 'a', in the order of the Symbol face and not of the Greek alphabet: 'c'
// is chi, 'g' is gamma.
constexpr char16_t MINUSCOLE[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

// Codes above 0x7F that the Symbol face shows as other signs.
char32_t SegnoSimbolo(char32_t c) {
  switch (c) {
    case 0xA3: return U'≤';
    case 0xA5: return U'∞';
    case 0xB2: return U'″';
    case 0xB3: return U'≥';
    case 0xB4: return U'×';
    case 0xB8: return U'÷';
    case 0xB9: return U'≠';
    case 0xBB: return U'≈';
    case 0xD6: return U'√';
    default: return c;
  }
}

}  // namespace

// Matches whole names only; a face not in the table comes back as written, with its case.
std::string FacciaEquivalente(std::string_view nome) {
  const std::string chiave = Minuscolo(nome);
  for (const Equivalenza& e : EQUIVALENZE)
    if (chiave == e.chiesta) return e.installata;
  return std::string(nome);
}

bool FacciaSimbolo(std::string_view nome) { return Minuscolo(nome) == "symbol"; }

std::string TestoSimbolo(std::string_view testo) {
  std::string r;
  for (size_t i = 0; i < testo.size();) {
    char32_t c = 0;
    const size_t n = DecodificaUtf8(testo, i, c);
    if (n == 0) {
      r += testo[i++];  // not UTF-8: left as it is
      continue;
    }
    // "Dp = 5" becomes "Δπ = 5": only ASCII letters and the listed codes change, while digits,
    // blanks and other characters pass through.
    if (c >= U'A' && c <= U'Z')
      c = MAIUSCOLE[c - U'A'];
    else if (c >= U'a' && c <= U'z')
      c = MINUSCOLE[c - U'a'];
    else
      c = SegnoSimbolo(c);
    AggiungiUtf8(r, c);
    i += n;
  }
  return r;
}
