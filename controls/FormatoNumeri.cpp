/*
 * Writes numbers for the screen and reads back what the user types, both with the shown decimal
 * separator. Output is made in the C locale and its point is then replaced, or is built digit by
 * digit for fixed notation. Input is checked against a strict grammar first and converted only
 * afterwards. The separator is process-wide state, but a thread with a locale of its own ignores
 * it.
 */
#include "controls/FormatoNumeri.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "platform/LocaleC.h"

namespace {

// 0 means that none was given, and the C library's locale decides.
char separatoreImpostato = 0;

bool Cifra(char c) { return c >= '0' && c <= '9'; }

std::string SenzaSpazi(const std::string& s) {
  const auto inizio = s.find_first_not_of(" \t");
  if (inizio == std::string::npos) return {};
  const auto fine = s.find_last_not_of(" \t");
  return s.substr(inizio, fine - inizio + 1);
}

// The C-locale text of a number with the shown separator in place of the point.
std::string ConSeparatore(std::string s) {
  const char sep = SeparatoreDecimale();
  if (sep != '.') std::replace(s.begin(), s.end(), '.', sep);
  return s;
}

}  // namespace

char SeparatoreDecimale() {
  char c = '.';
  // A null argument only asks for the thread's locale and changes nothing; the answer is
  // LC_GLOBAL_LOCALE when the thread has none of its own.
  const locale_t delThread = uselocale(static_cast<locale_t>(nullptr));
  if (delThread == LC_GLOBAL_LOCALE && separatoreImpostato) return separatoreImpostato;
  // localeconv() reads the thread's locale when it has one, else the process's.
  const lconv* lc = std::localeconv();
  if (lc && lc->decimal_point) c = lc->decimal_point[0];
  return c == ',' ? ',' : '.';
}

void ImpostaSeparatoreDecimale(char separatore) {
  separatoreImpostato = (separatore == '.' || separatore == ',') ? separatore : 0;
}

// Rounds on the decimal digits, not on the binary value. 2.675 becomes the digits 267500000000000
// with one integer digit; two decimals keep three digits, the next is a 5, and 267 goes up to 268,
// shown as 2.68.
std::string FormatoFisso(double valore, int decimali, int precisione) {
  decimali = std::clamp(decimali, 0, 18);
  precisione = std::clamp(precisione, 1, 17);
  // These must leave early, as their printf text has no exponent or digits to take apart.
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore < 0 ? "-INF" : "INF";

  // Mantissa digits d1 d2 ... of |valore| = 0.d1d2... x 10^intere.
  std::string cifre;
  int intere = 0;
  if (valore != 0) {
    const std::string e = FormatoC("%.*e", precisione - 1, std::fabs(valore));
    const auto posE = e.find('e');
    for (size_t i = 0; i < posE; ++i)
      if (Cifra(e[i])) cifre += e[i];
    // The exponent counts from the first digit, hence the + 1: 1234.5 has exponent 3 and `intere`
    // 4, 0.05 has exponent -2 and `intere` -1.
    intere = std::atoi(e.c_str() + posE + 1) + 1;
    if (intere > precisione) return ConSeparatore(FormatoC("%.*G", precisione, valore));
  }

  const int tenute = intere + decimali;
  // Below zero, even the first digit lies past the rounding position: 0.0004 with two decimals
  // gives -3 + 2 = -1 and reads 0.00. At exactly zero the first digit still decides, so 0.6
  // without decimals reads 1.
  if (tenute < 0) {
    cifre.clear();
  } else if (tenute < static_cast<int>(cifre.size())) {
    const bool suPerEccesso = cifre[tenute] >= '5';
    cifre.resize(tenute);
    if (suPerEccesso) {
      // The carry runs left through the nines. 9.996 with two decimals turns 999 into 000, gains a
      // leading 1 and one more integer digit, and reads 10.00.
      int i = tenute - 1;
      while (i >= 0 && cifre[i] == '9') cifre[i--] = '0';
      if (i >= 0) {
        ++cifre[i];
      } else {
        cifre.insert(cifre.begin(), '1');
        ++intere;
      }
    }
  }

  // Positions outside the digits read as zero. For 0.05 with two decimals they are -1 and 0, which
  // gives "05" after the separator.
  auto cifraIn = [&](int posizione) {
    return posizione >= 0 && posizione < static_cast<int>(cifre.size()) ? cifre[posizione] : '0';
  };
  std::string testo;
  if (intere <= 0) {
    testo = "0";
  } else {
    for (int i = 0; i < intere; ++i) testo += cifraIn(i);
  }
  if (decimali > 0) {
    testo += SeparatoreDecimale();
    for (int k = 0; k < decimali; ++k) testo += cifraIn(intere + k);
  }
  // Tested on the rounded digits, so -0.001 with two decimals loses its sign.
  const bool nulla = cifre.find_first_not_of('0') == std::string::npos;
  if (valore < 0 && !nulla) testo.insert(testo.begin(), '-');
  return testo;
}

std::string FormatoEsponenziale(double valore, int cifre) {
  cifre = std::clamp(cifre, 1, 17);
  if (std::isnan(valore)) return "NAN";
  if (std::isinf(valore)) return valore < 0 ? "-INF" : "INF";
  return ConSeparatore(FormatoC("%.*E", cifre - 1, valore));
}

// The grammar is checked by hand because strtod would also take "inf", "nan", hexadecimal and text
// with a tail. The separator is read before the LocaleC below exists, since under it the answer
// would be a point.
bool LeggiReale(const std::string& testo, double* valore) {
  const std::string s = SenzaSpazi(testo);
  const char sep = SeparatoreDecimale();
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  int cifreMantissa = 0;
  while (i < s.size() && Cifra(s[i])) ++i, ++cifreMantissa;
  if (i < s.size() && s[i] == sep) {
    ++i;
    while (i < s.size() && Cifra(s[i])) ++i, ++cifreMantissa;
  }
  if (cifreMantissa == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int cifreEsponente = 0;
    while (i < s.size() && Cifra(s[i])) ++i, ++cifreEsponente;
    if (cifreEsponente == 0) return false;
  }
  if (i != s.size()) return false;

  std::string c = s;
  if (sep != '.') std::replace(c.begin(), c.end(), sep, '.');
  LocaleC localeC;
  errno = 0;
  const double v = std::strtod(c.c_str(), nullptr);
  // ERANGE is also set on underflow; only an overflow is refused, so a tiny value is accepted as
  // strtod returns it.
  if (errno == ERANGE && std::isinf(v)) return false;
  if (!std::isfinite(v)) return false;
  *valore = v;
  return true;
}

bool LeggiIntero(const std::string& testo, int* valore) {
  const std::string s = SenzaSpazi(testo);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t primaCifra = i;
  while (i < s.size() && Cifra(s[i])) ++i;
  if (i == primaCifra || i != s.size()) return false;
  // More digits than any int32 has (leading zeros aside) would overflow strtoll too.
  const size_t significative = s.size() - std::min(s.find_first_not_of('0', primaCifra), s.size());
  // Ten significant digits always fit a long long, so strtoll cannot overflow and the int range
  // test that follows is exact.
  if (significative > 10) return false;
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (v < INT_MIN || v > INT_MAX) return false;
  *valore = static_cast<int>(v);
  return true;
}
