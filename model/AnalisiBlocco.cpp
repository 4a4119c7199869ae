// Block mode of cAnalisiGlobale: the reinforcement forces that a compound
// surface needs on the first pass of its method.
#include <cmath>

#include "geometry/Numerica.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/SuperficieScorrimento.h"

namespace {

// Ratio of moments taken as balanced when forces are added from the bottom.
constexpr double EQUILIBRIO = 0.999999;
// Below this a lever arm has no moment to give.
constexpr double BRACCIO_NULLO = 1e-9;

// Null when there is no record for that slot and layer, so callers test the pointer before using
// it.
RisultatoRinforzoSuperficie* Voce(cSuperficieScorrimento& s, int slot, int k) {
  return s.rinforzi.Risultato(slot, k);
}

double OrdinataCentro(const cSuperficieScorrimento& s) {
  return s.tipo == SUPERFICIE_CERCHIO ? s.cerchio.centro.y : s.centro.y;
}

}  // namespace

// Finds the largest force that layer k has in the surfaces listed before s, for the current
// combination; they must have been worked out already to count. The search stops at s by address,
// so s must be the element of `composte` itself and not a copy. The moment uses the centre of the
// surface that gave the maximum, not that of s: forces 12, 20 and 15, with the second centre at 9
// and the layer at 3, give 20 and 20 * 6 = 120.
double cAnalisiGlobale::ForzaRichiesta(const cSuperficieScorrimento& s, int k, double* momento) const {
  if (momento) *momento = 0.0;
  double massimo = 0.0;
  double braccio = 0.0;
  for (const cSuperficieScorrimento& a : p_.risultati.composte) {
    if (&a == &s) break;
    const RisultatoRinforzoSuperficie* r = a.RisultatoRinforzo(a.IndiceCombinazione(combinazione_), k);
    if (r && r->forza > massimo) {
      massimo = r->forza;
      braccio = k >= 0 && k < p_.terraArmata.NumeroRinforzi()
                    ? OrdinataCentro(a) - p_.terraArmata.rinforzi[static_cast<size_t>(k)].y
                    : 0.0;
    }
  }
  if (momento) *momento = Max(massimo * braccio, 0.0);
  return massimo;
}

// True when no layer has less force than the one before it: 10, 14, 12 fails at the third. With
// the option off, or a single layer, nothing is checked. Pairs lacking a record are skipped.
bool cAnalisiGlobale::ForzeCrescenti(const cSuperficieScorrimento& s, int n) const {
  if (p_.opzioniAvanzate.sforziCrescenti != 1 || n == 1) return true;
  const int slot = s.IndiceCombinazione(combinazione_);
  const int m = Min(n, p_.terraArmata.NumeroRinforzi());
  for (int k = 1; k < m; ++k) {
    const RisultatoRinforzoSuperficie* a = s.RisultatoRinforzo(slot, k - 1);
    const RisultatoRinforzoSuperficie* b = s.RisultatoRinforzo(slot, k);
    if (a && b && b->forza < a->forza) return false;
  }
  return true;
}

// Turns each array into shares that add up to 1, so 30, 50, 20 become 0.3, 0.5, 0.2. An array
// adding up to zero is left as it is, which avoids dividing by zero.
void cAnalisiGlobale::NormalizzaContributi() {
  for (std::vector<double>* v : {&forzeRinforzi_, &momentiRinforzi_}) {
    double somma = 0.0;
    for (const double x : *v) somma += x;
    if (somma != 0.0)
      for (double& x : *v) x /= somma;
  }
}

double cAnalisiGlobale::RidistribuisciForze(cSuperficieScorrimento& s, int n, double Mr, double Md) {
  NormalizzaContributi();
  const int slot = s.IndiceCombinazione(combinazione_);
  const double yc = s.Centro().y;
  double somma = 0.0;
  const int m = Min(n, p_.terraArmata.NumeroRinforzi());
  for (int i = 0; i < m; ++i) {
    RisultatoRinforzoSuperficie* v = Voce(s, slot, i);
    const double braccio = yc - p_.terraArmata.rinforzi[static_cast<size_t>(i)].y;
    if (!v || std::fabs(braccio) < BRACCIO_NULLO) continue;
    const double quota = static_cast<size_t>(i) < momentiRinforzi_.size() ? momentiRinforzi_[static_cast<size_t>(i)] : 0.0;
    v->forza = Min(quota * (Md - Mr) / braccio, v->resistenzaDisponibile);
    somma += v->forza * braccio;
  }
  return somma;
}

void cAnalisiGlobale::SommaForzeSuperficie(cSuperficieScorrimento& s) const {
  const int slot = s.IndiceCombinazione(combinazione_);
  // A combination without a slot leaves the totals untouched.
  if (slot < 0 || slot >= static_cast<int>(s.rinforzi.size())) return;
  double richiesta = 0.0, disponibile = 0.0;
  for (const RisultatoRinforzoSuperficie& r : s.rinforzi[static_cast<size_t>(slot)]) {
    richiesta += r.forza;
    disponibile += r.resistenzaDisponibile;
  }
  if (slot < static_cast<int>(s.rrinfReq.size())) s.rrinfReq[static_cast<size_t>(slot)] = richiesta;
  if (slot < static_cast<int>(s.rrinfDisp.size())) s.rrinfDisp[static_cast<size_t>(slot)] = disponibile;
}

// Sizes layer c, given the layers before it; c equal to the number of layers means that all are
// sized and the forces are brought to balance. The result is the safety factor with the full
// available resistances, not with the forces assigned. Md must not be zero.
double cAnalisiGlobale::TerminiPrimaIterazione(cSuperficieScorrimento& s, int c, double Mr, double Md, double* M0) {
  const int nRinforzi = p_.terraArmata.NumeroRinforzi();
  const int slot = s.IndiceCombinazione(combinazione_);
  const double yc = s.Centro().y;
  const double y1 = Min(s.P1.y, s.P2.y), y2 = Max(s.P1.y, s.P2.y);
  auto quota = [&](int k) { return p_.terraArmata.rinforzi[static_cast<size_t>(k)].y; };
  auto dentro = [&](int k) { return quota(k) >= y1 && quota(k) <= y2; };

  const double F0 = Mr / Md;
  // ForzaRinforzo fills these arrays as a side effect, but only where they have room, so they are
  // sized before the first call. Layers outside the surface's height stay at zero and get no share
  // in RidistribuisciForze.
  forzeRinforzi_.assign(static_cast<size_t>(nRinforzi), 0.0);
  momentiRinforzi_.assign(static_cast<size_t>(nRinforzi), 0.0);
  double richiesti = 0.0, disponibili = 0.0;
  for (int k = 0; k < Min(c, nRinforzi); ++k) {
    if (!dentro(k)) continue;
    double Mreq = 0.0, Mav = 0.0;
    double Treq = ForzaRichiesta(s, k, &Mreq);
    const double Tav = ForzaRinforzo(s, k, &Mav);
    if (Treq > Tav) {
      Treq = Tav;
      Mreq = Mav;
    }
    // The soil alone already holds, so no force is asked of the layers; their resistance still
    // counts in F1.
    if (F0 > 1.0) Treq = Mreq = 0.0;
    if (RisultatoRinforzoSuperficie* v = Voce(s, slot, k)) {
      v->forza = Treq;
      v->resistenzaDisponibile = Tav;
    }
    richiesti += Mreq;
    disponibili += Mav;
  }
  double F1 = (Mr + disponibili) / Md;
  if (c >= 0 && c < nRinforzi && dentro(c)) {
    double Mav = 0.0;
    const double Tav = ForzaRinforzo(s, c, &Mav);
    F1 = (Mr + disponibili + Mav) / Md;
    if (RisultatoRinforzoSuperficie* v = Voce(s, slot, c)) {
      v->resistenzaDisponibile = Tav;
      const double braccio = yc - quota(c);
      // Layer c takes the moment still missing, divided by its arm. With Md 100, Mr 70, 18 from
      // the layers before and an arm of 4, that is 12 / 4 = 3.
      v->forza = (Mr + richiesti) / Md <= 1.0 && std::fabs(braccio) >= BRACCIO_NULLO
                     ? Max((Md - Mr - richiesti) / braccio, 0.0)
                     : 0.0;
    }
  }
  // Layer c is included, hence c + 1; past the last layer the callees cap the count. The moment
  // returned replaces the sum so far, since the forces behind it were rewritten.
  if (!ForzeCrescenti(s, c + 1) || s.tipo == SUPERFICIE_SPIRALE) richiesti = RidistribuisciForze(s, c + 1, Mr, Md);
  if (c == nRinforzi) {
    const double rapporto = (Mr + richiesti) / Md;
    if (rapporto < 1.0) {
      // Goes from the last index down, filling each layer before asking the next. With Md 100, Mr
      // 60 and 20 supplied, a layer with arm 2, force 5 and resistance 9 would need 10 more but
      // takes 4; that adds 8, leaving 12 to the next.
      for (int i = nRinforzi - 1; i >= 0 && (Mr + richiesti) / Md < EQUILIBRIO; --i) {
        RisultatoRinforzoSuperficie* v = Voce(s, slot, i);
        const double braccio = yc - quota(i);
        if (!v || std::fabs(braccio) < BRACCIO_NULLO) continue;
        double serve = (Md - Mr - richiesti) / braccio;
        // A layer brought up to its resistance holds exactly that, not a bit more.
        const bool piena = v->forza + serve > v->resistenzaDisponibile;
        if (piena) serve = v->resistenzaDisponibile - v->forza;
        richiesti += serve * braccio;
        v->forza = piena ? v->resistenzaDisponibile : v->forza + serve;
      }
    } else if (rapporto > 1.0 && F0 < 1.0 && richiesti != 0.0) {
      // Scales all forces down in proportion. With Mr 80, Md 100 and 25 supplied, the excess is 5,
      // so each force loses a fifth and the moment falls to 20.
      const double eccesso = std::fabs(Md - Mr - richiesti);
      for (int i = 0; i < nRinforzi; ++i)
        if (RisultatoRinforzoSuperficie* v = Voce(s, slot, i)) v->forza -= v->forza * eccesso / richiesti;
    }
  }
  // Comes after every adjustment, so the totals match the final forces.
  SommaForzeSuperficie(s);
  // Left empty so that later calls of ForzaRinforzo store nothing here.
  forzeRinforzi_.clear();
  momentiRinforzi_.clear();
  if (M0) *M0 = F1 * Md - Mr;
  return F1;
}
