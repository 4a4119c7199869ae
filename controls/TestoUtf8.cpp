#include "controls/TestoUtf8.h"

#include <cstring>

size_t LunghezzaUtf8(std::string_view testo, size_t massimo) {
  if (testo.size() <= massimo) return testo.size();
  size_t n = massimo;
  // Continuation bytes are 10xxxxxx: step back to the start of their character.
  while (n > 0 && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80) --n;
  return n;
}

void CopiaInBuffer(char* buffer, size_t capacita, std::string_view testo) {
  if (!buffer || capacita == 0) return;
  const size_t n = LunghezzaUtf8(testo, capacita - 1);
  std::memcpy(buffer, testo.data(), n);
  std::memset(buffer + n, 0, capacita - n);
}
