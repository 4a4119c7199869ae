#pragma once
// Files, DXF and the report are written and read with '.' as the decimal point
// whatever the user's locale (the Qt layer adopts the user's locale for the
// whole process). Hold a `LocaleC` while calling the C formatted-I/O functions
// on a file; only what is shown follows the user's locale.
#include <clocale>
#include <cstdarg>
#include <locale.h>
#include <string>

class LocaleC {
public:
  LocaleC();
  ~LocaleC();
  LocaleC(const LocaleC&) = delete;
  LocaleC& operator=(const LocaleC&) = delete;

private:
  locale_t precedente_;
};

// printf into a std::string in the C locale.
std::string FormatoC(const char* formato, ...) __attribute__((format(printf, 1, 2)));
std::string FormatoCV(const char* formato, va_list argomenti) __attribute__((format(printf, 1, 0)));
