#include "model/SismaChiave.h"

#include "platform/Utf8.h"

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

}  // namespace

std::string ChiaveRicercaComune(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  size_t i = 0;
  while (i < testo.size()) {
    char32_t c;
    const size_t n = DecodificaUtf8(testo, i, c);
    if (n == 0) {
      out += testo[i++];
      continue;
    }
    if (c < 0x180) AggiungiUtf8(out, Minuscola(c));
    else out.append(testo.substr(i, n));
    i += n;
  }
  return out;
}
