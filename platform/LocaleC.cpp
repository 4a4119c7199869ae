#include "platform/LocaleC.h"

#include <cstdarg>
#include <cstdio>

namespace {

locale_t LocaleCGlobale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

LocaleC::LocaleC() : precedente_(uselocale(LocaleCGlobale())) {}

LocaleC::~LocaleC() { uselocale(precedente_); }

std::string FormatoCV(const char* formato, va_list argomenti) {
  LocaleC c;
  va_list copia;
  va_copy(copia, argomenti);
  const int n = std::vsnprintf(nullptr, 0, formato, copia);
  va_end(copia);
  std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(s.data(), s.size() + 1, formato, argomenti);
  return s;
}

std::string FormatoC(const char* formato, ...) {
  va_list a;
  va_start(a, formato);
  std::string s = FormatoCV(formato, a);
  va_end(a);
  return s;
}
