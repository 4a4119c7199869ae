/*
 * Small helpers for rounding halves up, setting flag bits, stepping an index round a closed
 * sequence, turning a sine and cosine into an angle from 0 up to a full turn, and splitting text.
 */
#include "geometry/Numerica.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "platform/Messaggi.h"

int Arrotonda(double valore, double scala) {
  const double v = valore * scala;
  if (std::isnan(v)) return 0;
  if (std::fabs(v) >= LIMITE_ARROTONDA) {
    Messaggio(MESSAGGIO_ARROTONDA);
    // Past the int range the conversion itself would be undefined.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  }
  // Adding 0.5 to the largest double below 0.5 rounds to 1.0, so `floor` alone would return 1.
  if (std::fabs(v) < 0.5) return 0;
  return static_cast<int>(std::floor(v + 0.5));
}

double ArrotondaReale(double v) {
  if (std::fabs(v) < 0.5) return 0.0;
  return std::floor(v + 0.5);
}

void ImpostaBit(int* flags, int k) {
  *flags = static_cast<int>(static_cast<unsigned>(*flags) | (1u << (k & 31)));
}

int IndicePrecedente(int* i, int n) {
  if (n == 0) {
    *i = -1;
  } else {
    --*i;
    // With n = 4, stepping back from 0 gives 3.
    if (*i < 0) *i = n - 1;
  }
  return *i;
}

int IndiceSuccessivo(int* i, int n) {
  *i = n == 0 ? -1 : (*i + 1) % n;
  return *i;
}

double AngoloDaSenoCoseno(double seno, double coseno) {
  constexpr double pi = std::numbers::pi;
  if (seno == 0.0) {
    if (std::fabs(coseno - 1.0) < 1e-4) return 0.0;
    if (coseno == -1.0) return pi;
  }
  if (coseno == 0.0) return std::fabs(seno - 1.0) < 1e-4 ? pi / 2 : 3 * pi / 2;
  const double r = std::atan2(seno, coseno);
  return r < 0.0 ? r + 2 * pi : r;
}

std::vector<std::string> DividiStringa(std::string s, const std::string& sep, int inCoda) {
  std::vector<std::string> pezzi;
  auto aggiungi = [&](std::string pezzo) {
    // With `inCoda` at 0 each piece goes in front, so the result comes out in reverse order.
    if (inCoda)
      pezzi.push_back(std::move(pezzo));
    else
      pezzi.insert(pezzi.begin(), std::move(pezzo));
  };
  if (!sep.empty()) {
    for (size_t p = s.find(sep); p != std::string::npos; p = s.find(sep)) {
      aggiungi(s.substr(0, p));
      s.erase(0, p + sep.size());
    }
  }
  // An empty remainder is dropped, while empty pieces before a separator stay: splitting "a;;b;"
  // at ";" gives "a", "", "b".
  if (!s.empty()) aggiungi(std::move(s));
  return pezzi;
}
