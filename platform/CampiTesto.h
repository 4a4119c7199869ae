#pragma once
// The two readings every text form of a record shares: a line of formatted
// items and the name token. Callers hold a `LocaleC`.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Utf8.h"
#include "platform/Windows1252.h"

namespace campi {

// One line of a text form: a formatted read that must convert every item it
// is given. Callers hold a `LocaleC`.
template <class... P>
bool Linea(FILE* f, const char* formato, P*... p) {
  return std::fscanf(f, formato, p...) == static_cast<int>(sizeof...(P));
}

// The name token of a text form: a word without blanks, each '&' standing
// for one, in Windows-1252 as files hold text. A token longer than the field
// is read whole and cut at the field on a character boundary, so its tail
// never runs on into the numbers that follow. False, `nome` unchanged, when
// there is no token. Callers hold a `LocaleC`.
inline bool Nome(FILE* f, char (&nome)[64]) {
  int c = std::fgetc(f);
  while (c != EOF && std::isspace(c)) c = std::fgetc(f);
  if (c == EOF) return false;
  std::string t;
  for (; c != EOF && !std::isspace(c); c = std::fgetc(f)) t += c == '&' ? ' ' : static_cast<char>(c);
  if (c != EOF) std::ungetc(c, f);
  CopiaInBuffer(nome, sizeof nome, Utf8DaWindows1252(t));
  return true;
}

}  // namespace campi
