#include "platform/LocaleC.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

locale_t LocaleCGlobale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// The conversions written by the thousand (%d and %i of an int or a long, %s,
// %f with or without a precision, %%), with printf's own digits: to_chars
// writes a double's fixed form exactly as printf does in the C locale. False
// on anything else (flags, widths, other conversions), to be left to printf.
bool FormatoDiretto(const char* formato, va_list argomenti, std::string& s) {
  char buffer[512];  // a double's fixed form up to the largest precision taken
  for (const char* p = formato; *p;) {
    if (*p != '%') {
      const char* fine = std::strchr(p, '%');
      const size_t n = fine ? static_cast<size_t>(fine - p) : std::strlen(p);
      s.append(p, n);
      p += n;
      continue;
    }
    ++p;
    if (*p == '%') {
      s += '%';
      ++p;
      continue;
    }
    int precisione = -1;
    if (*p == '.') {
      ++p;
      if (!Cifra(*p)) return false;
      for (precisione = 0; Cifra(*p); ++p) {
        precisione = 10 * precisione + (*p - '0');
        if (precisione > 100) return false;
      }
    }
    const bool lungo = *p == 'l';
    if (lungo) ++p;
    switch (*p) {
      case 'd':
      case 'i': {
        if (precisione >= 0) return false;
        const long v = lungo ? va_arg(argomenti, long) : va_arg(argomenti, int);
        s.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
        break;
      }
      case 'f': {
        const double v = va_arg(argomenti, double);
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed,
                                     precisione < 0 ? 6 : precisione);
        if (r.ec != std::errc()) return false;
        s.append(buffer, r.ptr);
        break;
      }
      case 's': {
        if (lungo || precisione >= 0) return false;
        const char* t = va_arg(argomenti, const char*);
        if (!t) return false;
        s += t;
        break;
      }
      default: return false;
    }
    ++p;
  }
  return true;
}

}  // namespace

LocaleC::LocaleC() : precedente_(uselocale(LocaleCGlobale())) {}

LocaleC::~LocaleC() { uselocale(precedente_); }

std::string FormatoCV(const char* formato, va_list argomenti) {
  std::string diretto;
  diretto.reserve(128);
  va_list copia;
  va_copy(copia, argomenti);
  const bool fatto = FormatoDiretto(formato, copia, diretto);
  va_end(copia);
  if (fatto) return diretto;

  LocaleC c;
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
