// The limit-equilibrium methods of cAnalisiGlobale.
#include <cmath>

#include "geometry/Numerica.h"
#include "model/AnalisiGlobale.h"
#include "model/SuperficieScorrimento.h"

namespace {

// Moments below which a method has nothing to balance.
constexpr double MOMENTO_NULLO_FELLENIUS = 0.0001;
constexpr double MOMENTO_NULLO = 0.001;
constexpr double TOLL_BISHOP = 0.0001;
constexpr double TOLL_JANBU = 1e-5;
constexpr double RISULTANTE_NULLA_JANBU = 0.001;
constexpr double FS_JANBU_NULLO = 1e-6;
constexpr double FS_SPIRALE_NULLO = 1e-5;
constexpr double MOMENTO_RINFORZI_NULLO = 0.01;
// Below this m-alpha (or cos alpha) a slice has no defined base force.
constexpr double DIVISORE_NULLO = 1e-9;
// Added to |F| when Janbu converges to a negative factor.
constexpr double SCARTO_JANBU_NEGATIVO = 1e8;

// Downward is positive, so the upward seismic force Fv comes off. The pore pressure is not in
// here: each method takes u off in its own way, on the base length b or on the width.
double Verticale(const cStriscia& s) { return s.peso + s.carico.y - s.Fv; }

// Mean top ordinate of a slice: the top of its sides, or of its outline
// when a side has no vertex.
double QuotaMediaSommita(const cStriscia& s) {
  double a = s.contorno.MassimoInAscissa(s.xMin), b = s.contorno.MassimoInAscissa(s.xMax);
  const double alto = s.contorno.Massimo().y;
  if (a <= -1e20) a = alto;
  if (b <= -1e20) b = alto;
  return (a + b) / 2.0;
}

// The moment about the centre of the horizontal load at the top; its lever
// arm is looked for only when there is a load.
double MomentoOrizzontale(const PointR& c, const cStriscia& s) {
  return s.carico.x != 0.0 ? (c.y - QuotaMediaSommita(s)) * s.carico.x : 0.0;
}

double QuotaMediaBase(const cStriscia& s) { return (s.PuntoBase1().y + s.PuntoBase2().y) / 2.0; }

}  // namespace

// Caps the sums of the methods at numeroStrisce_ slices; an empty vector gives 0, which Janbu
// treats as a failure and the moment methods meet as a zero driving moment.
int cAnalisiGlobale::NumeroSommato(const cSuperficieScorrimento& s) const {
  return Min(numeroStrisce_, static_cast<int>(s.strisce.size()));
}

// On a circle the arm is the radius for every slice; on other shapes it is the distance of the
// centre from the line of the slice's own base, so it changes from slice to slice.
double cAnalisiGlobale::BraccioLeva(const cSuperficieScorrimento& s, const cStriscia& striscia) const {
  if (s.tipo == SUPERFICIE_CERCHIO) return s.cerchio.raggio;
  return striscia.DistanzaDaBase(s.Centro());
}

double cAnalisiGlobale::Fellenius(cSuperficieScorrimento& s, int rinforzo) {
  const PointR c = s.Centro();
  double resistente = 0.0, motore = 0.0;
  const int n = NumeroSommato(s);
  for (int i = 0; i < n; ++i) {
    cStriscia& t = s.strisce[static_cast<size_t>(i)];
    if (t.Vuota()) continue;
    const cStriscia::Seni& k = t.Trigonometria();
    const double V = Verticale(t), sa = k.sa, ca = k.ca, tp = k.tp;
    const double R = BraccioLeva(s, t);
    // Effective normal force on the base, from the loads resolved at right angles to it; forces
    // between slices are taken as nil, so no trial factor enters and one pass is enough.
    const double N = V * ca + t.carico.x * sa + t.NRinforzi - t.u * t.b;
    resistente += R * (tp * N + t.coesione * t.b + t.TRinforzi);
    motore += (c.y - t.baricentro.y) * t.Fh + R * V * sa - (c.y - QuotaMediaBase(t)) * t.carico.x;
    t.El = t.Er = t.Xl = t.Xr = 0.0;
    t.N = V * ca + t.NRinforzi - t.u * t.b + (t.carico.x - t.Fh) * sa;
  }
  const bool nullo = std::fabs(motore) < MOMENTO_NULLO_FELLENIUS;
  double F = nullo ? FS_FELLENIUS_NULLO : resistente / motore;
  // In block mode the plain ratio gives way to the factor that also counts the reinforcements. The
  // call writes into the surface's results too, and a vanishing driving moment skips both.
  if (!standAlone_ && !nullo) F = TerminiPrimaIterazione(s, rinforzo, resistente, motore);
  // Also turns a zero or non-finite factor into the fixed return, so the division by F below has a
  // usable divisor.
  if (!std::isfinite(F) || F == 0.0) F = FS_FELLENIUS_NULLO;
  if (!standAlone_)
    for (int i = 0; i < n; ++i) {
      cStriscia& t = s.strisce[static_cast<size_t>(i)];
      t.T = (t.coesione * t.b + t.Trigonometria().tp * t.N) / F;
    }
  return F;
}

template <class Somme>
IterazioneMomenti cAnalisiGlobale::IteraMomenti(cSuperficieScorrimento& s, int rinforzo, const RegoleMomenti& regole,
                                                 const Somme& somme) {
  double F = 1.0;
  double M0 = 0.0;
  for (int passo = 0;; ++passo) {
    double resistente = 0.0, motore = 0.0;
    if (!somme(F, resistente, motore)) return {FS_NON_CONVERGENTE, false};
    // The negated comparison of the first branch rejects NaN as well as small moments; in the
    // second branch a NaN passes and is caught by the isfinite test below. Without
    // motoreNegativoNullo a negative driving moment goes on and gives a negative factor.
    if (regole.motoreNegativoNullo ? !(std::fabs(motore) >= MOMENTO_NULLO) || motore < 0.0
                                   : std::fabs(motore) < MOMENTO_NULLO)
      return {FS_NON_CONVERGENTE, false};
    // M0 is filled on the first pass of block mode only and then held fixed through the later
    // passes. Stand-alone it stays 0, as the reinforcements already act through the slices'
    // TRinforzi and NRinforzi.
    const double Fnuovo = !standAlone_ && passo == 0 ? TerminiPrimaIterazione(s, rinforzo, resistente, motore, &M0)
                                                     : (resistente + M0) / motore;
    if (!std::isfinite(Fnuovo)) return {FS_NON_CONVERGENTE, false};
    // Must come before the convergence test. Negative factors count as vanishing here too, so they
    // return 0 unless the reinforcements bring a moment.
    if (regole.nulloSenzaRinforzi && Fnuovo < FS_SPIRALE_NULLO && M0 < MOMENTO_RINFORZI_NULLO) return {0.0, false};
    if (std::fabs(Fnuovo - F) < TOLL_BISHOP) return {Fnuovo, true};
    F = Fnuovo;
    // Tested after convergence, so the pass with passo at 100, the 101st, can still succeed.
    if (passo == PASSI_MASSIMI) return {FS_NON_CONVERGENTE, false};
  }
}

// The factor stands on both sides of Bishop's equation, through m-alpha, hence the iteration. The
// driving moment does not depend on it and is summed once, outside the passes.
double cAnalisiGlobale::Bishop(cSuperficieScorrimento& s, int rinforzo) {
  const PointR c = s.Centro();
  const int n = NumeroSommato(s);
  // What does not change with the trial factor is worked out once: the
  // passes only divide by m-alpha and add up.
  std::vector<TerminiBishop>& termini = terminiBishop_;
  termini.clear();
  termini.reserve(static_cast<size_t>(n));
  double motore = 0.0;
  for (int i = 0; i < n; ++i) {
    const cStriscia& t = s.strisce[static_cast<size_t>(i)];
    if (t.Vuota()) continue;
    const cStriscia::Seni& k = t.Trigonometria();
    const double sa = k.sa, ca = k.ca, tp = k.tp;
    const double w = t.xMax - t.xMin, V = Verticale(t), R = BraccioLeva(s, t);
    // Vertical force left for friction once the pore pressure on the slice's width w is taken off;
    // the reinforcement forces enter with their vertical components.
    const double Nstella = V + t.NRinforzi * ca - t.TRinforzi * sa - t.u * w;
    termini.push_back({ca, sa * tp, (t.coesione * w + tp * Nstella) * R, R * t.TRinforzi});
    // A positive Fh pushes towards -x, out of the slope, and adds to the driving moment; a
    // positive horizontal load on the top pushes back into it and is subtracted.
    motore += V * R * sa + (c.y - t.baricentro.y) * t.Fh - MomentoOrizzontale(c, t);
  }
  const IterazioneMomenti esito =
      IteraMomenti(s, rinforzo, {}, [&](double F, double& resistente, double& motorePasso) {
        for (const TerminiBishop& t : termini) {
          // m-alpha at this trial factor: with cos 0.8, sin 0.6, tan phi 0.5 and F 1.5 it is 0.8 +
          // 0.3 / 1.5 = 1.0. It can vanish only where the base inclination makes saTp / F
          // negative.
          const double ma = t.ca + t.saTp / F;
          if (std::fabs(ma) < DIVISORE_NULLO) return false;
          resistente += t.resistenteR / ma + t.rinforziR;
        }
        motorePasso = motore;
        return true;
      });
  // Without convergence the slices keep the forces they had before the call.
  if (esito.convergente) ForzeFinaliBishop(s, esito.F);
  return esito.F;
}

// Goes from the first slice towards +x, handing the right side force of each slice to the next as
// its left one, so the order of the loop matters. It covers all slices, not only those
// NumeroSommato lets into the sums.
void cAnalisiGlobale::ForzeFinaliBishop(cSuperficieScorrimento& s, double F) {
  if (s.strisce.empty()) return;
  cStriscia& prima = s.strisce.front();
  prima.El = prima.Xl = prima.Xr = 0.0;
  for (size_t i = 0; i < s.strisce.size(); ++i) {
    cStriscia& t = s.strisce[i];
    if (t.Vuota()) continue;
    const cStriscia::Seni& k = t.Trigonometria();
    const double sa = k.sa, ca = k.ca, tp = k.tp;
    const double ma = ca + sa * tp / F;
    if (std::fabs(ma) < DIVISORE_NULLO) continue;
    t.T = (t.coesione * t.b + tp * t.N) / F;
    // Effective normal force from the vertical equilibrium of the slice at the converged factor;
    // the pore force u b is therefore added back to N in the horizontal balance that gives Er.
    t.N = ((Verticale(t) + t.NRinforzi * ca - t.TRinforzi * sa) - (t.u * ca + t.coesione * sa / F) * t.b) / ma;
    t.Er = t.T * ca + t.El - (t.u * t.b + t.N) * sa + t.carico.x + t.TRinforzi * ca + t.NRinforzi * sa - t.Fh;
    if (i + 1 < s.strisce.size()) s.strisce[i + 1].El = t.Er;
  }
}

cAnalisiGlobale::TerminiJanbuFissi cAnalisiGlobale::FissiJanbu(const cStriscia& t, int conVerticali) const {
  const cStriscia::Seni& k = t.Trigonometria();
  const double ca = k.ca, sa = k.sa;
  // tan alpha has no value on a vertical base; the false flag makes TerminiJanbu refuse the slice
  // at any factor.
  if (std::fabs(ca) < DIVISORE_NULLO) return {0.0, 0.0, 0.0, 0.0, false};
  const double ta = sa / ca, tp = k.tp;
  const double w = t.b * ca;
  // The difference of the vertical side forces counts only on request; Janbu asks with 0, which
  // makes it the simplified method.
  const double dX = conVerticali ? t.Xr - t.Xl : 0.0;
  const double Vp = Verticale(t) + t.NRinforzi * ca - t.TRinforzi * sa;
  const double Hp = (t.carico.x - t.Fh) + t.NRinforzi * sa + t.TRinforzi * ca;
  return {t.coesione * w + (Vp - t.u * w - dX) * tp, ta * tp, 1.0 + ta * ta, (Vp - dX) * ta - Hp, true};
}

bool cAnalisiGlobale::TerminiJanbu(const TerminiJanbuFissi& f, double F, double& A, double& B) {
  A = B = 0.0;
  if (!f.definiti) return false;
  // n-alpha, equal to cos alpha times Bishop's m-alpha. With tan alpha 0.75, tan phi 0.4 and F 1.5
  // it is (1 + 0.3 / 1.5) / 1.5625 = 0.768.
  const double na = (1.0 + f.taTp / F) / f.divisore;
  if (std::fabs(na) < DIVISORE_NULLO) return false;
  A = f.numeratore / na;
  B = f.B;
  return true;
}

bool cAnalisiGlobale::TerminiJanbu(const cStriscia& t, double F, int conVerticali, double& A, double& B) const {
  return TerminiJanbu(FissiJanbu(t, conVerticali), F, A, B);
}

int cAnalisiGlobale::Janbu(cSuperficieScorrimento& s, int rinforzo, double E0, double En, double& F, int& stato,
                           double* eccesso, double* sommaRinforzi) {
  F = 1.0;
  stato = JANBU_CONVERGENTE;
  double R0 = 0.0;
  // The reinforcement sum enters the balance only when the caller passes sommaRinforzi; otherwise
  // R0 stays 0 and `rinforzo` has no effect. The call also stores the available resistances in the
  // surface.
  if (sommaRinforzi) *sommaRinforzi = R0 = SommaForzeRinforzi(s, rinforzo);
  auto fallito = [&](int codice) {
    stato = codice;
    F = FS_JANBU_FALLITO;
    return 0;
  };
  const int n = NumeroSommato(s);
  if (n == 0) return fallito(JANBU_NULLO);
  std::vector<cStriscia>& v = s.strisce;
  // TerminiJanbu without vertical forces, what no trial factor changes worked
  // out once: the passes divide and add up, to the same bits.
  std::vector<TerminiJanbuFissi>& fissi = terminiJanbu_;
  fissi.clear();
  fissi.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) fissi.push_back(FissiJanbu(v[static_cast<size_t>(i)], 0));
  for (int passo = 0;;) {
    v.front().El = E0;
    v[static_cast<size_t>(n - 1)].Er = En;
    double sA = 0.0, sB = 0.0;
    for (int i = 0; i < n; ++i) {
      cStriscia& t = v[static_cast<size_t>(i)];
      double A = 0.0, B = 0.0;
      // One slice without defined terms ends the whole method, so past this loop cos alpha is
      // known to be non-zero for each summed slice.
      if (!TerminiJanbu(fissi[static_cast<size_t>(i)], F, A, B)) return fallito(JANBU_NULLO);
      sA += A;
      sB += B;
      // Side forces build up from E0 slice by slice. At convergence with R0 = 0 the last Er comes
      // back to about En: with both ends 0, sA 150 and sB 100, F is 1.5 and 150 / 1.5 - 100 = 0.
      t.Er = t.El + (A / F - B);
      if (i + 1 < n) v[static_cast<size_t>(i + 1)].El = t.Er;
    }
    const double D = sB + En - E0;
    // Horizontal force missing at F = 1, before the reinforcements are added to sA: D 120 against
    // sA 100 gives 20. It must stay ahead of the next line, which adds R0.
    if (passo == 0 && eccesso) *eccesso = Max(D - sA, 0.0);
    sA += R0;
    // Written as a negated comparison so that a NaN resultant fails too.
    if (!(std::fabs(D) >= RISULTANTE_NULLA_JANBU)) return fallito(JANBU_NULLO);
    const double Fnuovo = sA / D;
    if (!(std::fabs(Fnuovo) >= FS_JANBU_NULLO) || !std::isfinite(Fnuovo)) return fallito(JANBU_NULLO);
    if (std::fabs(Fnuovo - F) < TOLL_JANBU) {
      F = Fnuovo;
      break;
    }
    F = Fnuovo;
    // Fails after the hundredth pass, one fewer than IteraMomenti allows.
    if (++passo == PASSI_MASSIMI) return fallito(JANBU_NON_CONVERGENTE);
  }
  for (int i = 0; i < n; ++i) {
    cStriscia& t = v[static_cast<size_t>(i)];
    t.Xl = t.Xr = 0.0;
    const double ca = t.Trigonometria().ca, sa = t.Trigonometria().sa, ta = sa / ca;
    const double Vp = Verticale(t) + t.NRinforzi * ca - t.TRinforzi * sa;
    const double Hp = (t.carico.x - t.Fh) + t.NRinforzi * sa + t.TRinforzi * ca;
    // Shear from the horizontal balance of the slice, then the effective normal force from the
    // vertical one. Er and El come from the last trial factor, which differs from the final F by
    // less than TOLL_JANBU.
    t.T = ((t.Er - t.El) + Vp * ta - Hp) * ca;
    t.N = Vp / ca - t.T * ta - t.u * t.b;
  }
  // A converged factor of -2 is returned as 100000002, and the method still returns 1, so a caller
  // has to read stato to tell it apart.
  if (F < 0.0) {
    stato = JANBU_NEGATIVO;
    F = std::fabs(F) + SCARTO_JANBU_NEGATIVO;
  }
  return 1;
}

// On a logarithmic spiral the resultant of normal force and friction points to the centre and has
// no moment about it, so tan phi is absent from the sums. They do not depend on the trial factor
// either: stand-alone, the second pass repeats the first factor and ends the iteration.
double cAnalisiGlobale::SpiraleLogaritmica(cSuperficieScorrimento& s, int rinforzo) {
  const PointR c = s.Centro();
  const int n = NumeroSommato(s);
  const RegoleMomenti regole{.motoreNegativoNullo = true, .nulloSenzaRinforzi = true};
  return IteraMomenti(s, rinforzo, regole, [&](double, double& resistente, double& motore) {
           for (int i = 0; i < n; ++i) {
             const cStriscia& t = s.strisce[static_cast<size_t>(i)];
             if (t.Vuota()) continue;
             // d1 is the arm of forces along the base (cohesion, TRinforzi), d2 that of forces at
             // right angles to it (pore pressure, NRinforzi).
             const double d1 = t.DistanzaDaBase(c), d2 = t.AscissaSuBase(c);
             motore += (c.y - t.baricentro.y) * t.Fh + t.u * t.b * d2 + (t.baricentro.x - c.x) * Verticale(t) -
                       (c.y - QuotaMediaSommita(t)) * t.carico.x;
             resistente += d2 * t.NRinforzi + d1 * t.TRinforzi + d1 * t.coesione * t.b;
           }
           return true;
         }).F;
}
