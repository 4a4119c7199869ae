/*
 * Decides whether a key may enter a numeric field. The key is first mapped to the character it
 * would insert or refused by the field's rules, then the whole resulting text is scanned as the
 * beginning of a number. Unfinished texts such as "-" or "1E-" pass, because more typing can
 * complete them.
 */
#include "controls/TastoNumerico.h"

#include <algorithm>

#include "controls/FormatoNumeri.h"

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool Spazio(char c) { return c == ' ' || c == '\t'; }
bool Esponente(char c) { return c == 'E' || c == 'e'; }
bool Segno(char c) { return c == '+' || c == '-'; }

// Whether typing more at the end of s can still make a number: blanks, a sign,
// digits with at most one separator, then an exponent after at least one digit.
bool InizioDiNumero(const std::string& s, bool reale) {
  const char sep = SeparatoreDecimale();
  const size_t n = s.size();
  size_t i = 0;
  while (i < n && Spazio(s[i])) ++i;
  if (i < n && Segno(s[i])) ++i;
  int cifre = 0;
  while (i < n && Cifra(s[i])) ++i, ++cifre;
  if (reale && i < n && s[i] == sep) {
    ++i;
    while (i < n && Cifra(s[i])) ++i, ++cifre;
  }
  if (reale && cifre > 0 && i < n && Esponente(s[i])) {
    ++i;
    if (i < n && Segno(s[i])) ++i;
    while (i < n && Cifra(s[i])) ++i;
  }
  while (i < n && Spazio(s[i])) ++i;
  return i == n;
}

}  // namespace

char TastoNumerico(const std::string& testo, size_t inizio, size_t fine, char tasto, const RegoleTasto& regole) {
  // The order matters: `fine` is cut to the text first and `inizio` to `fine`, so substr never
  // starts past the end.
  fine = std::min(fine, testo.size());
  inizio = std::min(inizio, fine);
  char messo = tasto;
  if (tasto == '.' || tasto == ',') {
    if (!regole.reale) return '\0';
    messo = SeparatoreDecimale();
  } else if (Esponente(tasto)) {
    if (!regole.reale || !regole.esponente) return '\0';
    messo = 'E';
  } else if (tasto == '-') {
    // This only settles whether a minus is allowed at all; its place is judged by the scan, which
    // refuses "1-2".
    if (!regole.negativi && (inizio == 0 || !Esponente(testo[inizio - 1]))) return '\0';
  } else if (!Cifra(tasto)) {
    return '\0';
  }
  const std::string dopo = testo.substr(0, inizio) + messo + testo.substr(fine);
  return InizioDiNumero(dopo, regole.reale) ? messo : '\0';
}
