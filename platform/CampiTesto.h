#pragma once
// The two readings every text form of a record shares: a line of formatted
// items and the name token. Callers hold a `LocaleC`.
#include <cctype>
#include <cstdio>
#include <cstring>

namespace campi {

// One line of a text form: a formatted read that must convert every item it
// is given. Callers hold a `LocaleC`.
template <class... P>
bool Linea(FILE* f, const char* formato, P*... p) {
  return std::fscanf(f, formato, p...) == static_cast<int>(sizeof...(P));
}

// The name token of a text form: a word without blanks, each '&' standing
// for one. False, `nome` unchanged, when the token is missing or longer than
// the field: the rest of it would run on into the numbers that follow.
// Callers hold a `LocaleC`.
inline bool Nome(FILE* f, char (&nome)[64]) {
  char t[64] = {};
  if (std::fscanf(f, "%63s", t) != 1) return false;
  const int dopo = std::fgetc(f);
  if (dopo != EOF) {
    std::ungetc(dopo, f);
    if (!std::isspace(dopo)) return false;
  }
  for (char& c : t)
    if (c == '&') c = ' ';
  std::memcpy(nome, t, sizeof t);
  return true;
}

}  // namespace campi
