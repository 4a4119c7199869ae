#pragma once
// Scalar helpers used throughout: minimum and maximum, the scaled rounding
// `Arrotonda`, bit flags, cyclic indices, angles from sine and cosine and the
// splitting of a text at a separator. None keeps state.
#include <string>
#include <vector>

// |value x scale| from which `Arrotonda` warns: the int range is exhausted.
inline constexpr double LIMITE_ARROTONDA = 2147483647.0;
// The warning shown, one word in a plain message box.
inline constexpr const char* MESSAGGIO_ARROTONDA = "Morlavessi";

// a > b ? b : a and a > b ? a : b (a NaN in b is what comes back).
inline double Min(double a, double b) { return a > b ? b : a; }
inline double Max(double a, double b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a > b ? b : a; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline double Quadrato(double x) { return x * x; }
inline void Scambia(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

// Rounds value x scale to int, halves up (2.5 -> 3, -2.5 -> -2); 0 when
// |v| < 0.5. From |v| >= LIMITE_ARROTONDA the warning is shown first and the
// result is clamped to the int range; NaN gives 0.
int Arrotonda(double valore, double scala = 1.0);
// The same rounding kept as a double, with no range and no warning.
double ArrotondaReale(double v);

// Bit k of a flag word (k taken modulo 32). Bit 31 can be set but reads as
// clear: a flag is on when (flags & (1 << k)) is positive.
void ImpostaBit(int* flags, int k);
inline bool BitAttivo(int flags, int k) { return (flags & static_cast<int>(1u << (k & 31))) > 0; }

// Steps a cyclic index over n items back or forward, stores and returns it;
// with n = 0 the index becomes -1.
int IndicePrecedente(int* i, int n);
int IndiceSuccessivo(int* i, int n);

// Angle in [0, 2*pi) of the direction with the given sine and cosine. The
// axis directions are settled first: sine exactly 0 with cosine within 1e-4
// of 1 gives 0, with cosine exactly -1 gives pi; cosine exactly 0 gives pi/2
// for a sine within 1e-4 of 1 and 3*pi/2 for any other sine.
double AngoloDaSenoCoseno(double seno, double coseno);

// Pieces of s between occurrences of sep: empty pieces between two separators
// are kept, a trailing separator adds none. With `inCoda` the pieces come in
// order, else each is put in front (reverse order). An empty separator gives
// s itself as the only piece.
std::vector<std::string> DividiStringa(std::string s, const std::string& sep, int inCoda);
