#include "geometry/Integrazione.h"

#include <cmath>
#include <numbers>

#include "platform/Messaggi.h"

namespace {

constexpr int MAX_PUNTI_GAUSS = 7;
constexpr int MAX_PUNTI_LOBATTO = 7;

// Legendre polynomial P_m(x) and its derivative, by the three-term recurrence.
void Legendre(int m, double x, double* p, double* dp) {
  double p0 = 1.0, p1 = x;
  if (m == 0) {
    *p = 1.0;
    *dp = 0.0;
    return;
  }
  for (int k = 2; k <= m; ++k) {
    const double pk = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
    p0 = p1;
    p1 = pk;
  }
  *p = p1;
  *dp = m * (x * p1 - p0) / (x * x - 1.0);
}

// Newton's method to full double precision; the starting points used below
// lie close enough to their roots for it to converge to each in turn.
template <typename F>
double Radice(double x, F passo) {
  for (int it = 0; it < 100; ++it) {
    const double dx = passo(x);
    x -= dx;
    if (std::fabs(dx) < 1e-16) break;
  }
  return x;
}

// Nodes and weights in ascending order, the symmetric halves made exactly
// opposite so that the rule integrates odd functions to exactly 0.
void Simmetrizza(LPointR& l) {
  const int n = l.Numero();
  for (int i = 0; i < n / 2; ++i) {
    PointR& a = *l[i];
    PointR& b = *l[n - 1 - i];
    const double x = 0.5 * (b.x - a.x);
    const double w = 0.5 * (a.y + b.y);
    a = PointR(-x, w);
    b = PointR(x, w);
  }
  if (n % 2) l[n / 2]->x = 0.0;
}

}  // namespace

LPointR PuntiGauss(int n) {
  LPointR l;
  if (n < 1 || n > MAX_PUNTI_GAUSS) return l;
  for (int i = n; i >= 1; --i) {
    // Roots of P_n, from the largest; cos(...) is the classic first guess.
    const double x = Radice(std::cos(std::numbers::pi * (i - 0.25) / (n + 0.5)), [n](double t) {
      double p, dp;
      Legendre(n, t, &p, &dp);
      return p / dp;
    });
    double p, dp;
    Legendre(n, x, &p, &dp);
    l.Aggiungi(x, 2.0 / ((1.0 - x * x) * dp * dp));
  }
  Simmetrizza(l);
  return l;
}

LPointR PuntiLobatto(int n) {
  LPointR l;
  if (n < 2) return l;
  if (n > MAX_PUNTI_LOBATTO) {
    const double h = 2.0 / (n - 1);
    for (int i = 0; i < n; ++i) l.Aggiungi(-1.0 + i * h, i == 0 || i == n - 1 ? h / 2 : h);
    return l;
  }
  // Interior nodes: roots of P'_{n-1}; weights 2 / (n (n-1) P_{n-1}(x)^2).
  const int m = n - 1;
  const double estremo = 2.0 / (n * (n - 1));
  l.Aggiungi(-1.0, estremo);
  for (int i = m - 1; i >= 1; --i) {
    const double x = Radice(std::cos(std::numbers::pi * i / m), [m](double t) {
      double p, dp;
      Legendre(m, t, &p, &dp);
      // (1 - t^2) P'' = 2 t P' - m (m + 1) P
      const double d2p = (2.0 * t * dp - m * (m + 1) * p) / (1.0 - t * t);
      return dp / d2p;
    });
    double p, dp;
    Legendre(m, x, &p, &dp);
    l.Aggiungi(x, estremo / (p * p));
  }
  l.Aggiungi(1.0, estremo);
  Simmetrizza(l);
  return l;
}

LPointR PuntiNewtonCotes(int n) {
  LPointR l;
  switch (n) {
    case 2:
      l.Aggiungi(-1.0, 1.0);
      l.Aggiungi(1.0, 1.0);
      break;
    case 3:
      l.Aggiungi(-1.0, 1.0 / 3);
      l.Aggiungi(0.0, 4.0 / 3);
      l.Aggiungi(1.0, 1.0 / 3);
      break;
    case 4:
      l.Aggiungi(-1.0, 0.25);
      l.Aggiungi(-1.0 / 3, 0.75);
      l.Aggiungi(1.0 / 3, 0.75);
      l.Aggiungi(1.0, 0.25);
      break;
    case 5:
      l.Aggiungi(-1.0, 7.0 / 45);
      l.Aggiungi(-0.5, 32.0 / 45);
      l.Aggiungi(0.0, 12.0 / 45);
      l.Aggiungi(0.5, 32.0 / 45);
      l.Aggiungi(1.0, 7.0 / 45);
      break;
    default:
      Messaggio(MESSAGGIO_NEWTON_COTES);
      break;
  }
  return l;
}
