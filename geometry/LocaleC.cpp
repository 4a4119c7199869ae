/*
 * Formats text under the "C" locale, which the guard sets for the calling thread alone and undoes
 * on leaving its scope.
 */
#include "geometry/LocaleC.h"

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

std::string FormatoC(const char* formato, ...) {
  LocaleC c;
  va_list a;
  va_start(a, formato);
  va_list b;
  // The measuring pass uses up `a`, so the writing pass needs its own copy.
  va_copy(b, a);
  const int n = std::vsnprintf(nullptr, 0, formato, a);
  va_end(a);
  std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(s.data(), s.size() + 1, formato, b);
  va_end(b);
  return s;
}
