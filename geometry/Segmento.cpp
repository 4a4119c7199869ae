#include "geometry/Segmento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Coordinate.h"
#include "platform/FlussoBinario.h"
#include "geometry/Poligono.h"
#include "geometry/QV_Dxf.h"
#include "platform/Messaggi.h"

namespace {

// Graded subdivision stops once the relative error is below this.
constexpr double TOLL_GRADUATO = 1e-8;

}  // namespace

cSegmento::cSegmento(const PointR& a, double lunghezza, double angolo)
    : A(a), B(a + PointR(std::cos(angolo), std::sin(angolo)) * lunghezza) {}

void cSegmento::SpostaParallelo(double dist) {
  const PointR v = Normale() * -dist;
  A += v;
  B += v;
}

void cSegmento::Allunga(double a, double b) {
  const PointR d = Direzione();
  if (a != 0) A -= d * a;
  if (b != 0) B += d * b;
}

PointR& cSegmento::Estremo(int i) {
  if (i == 1) return B;
  if (i != 0) Messaggio("Errore indici segmento");
  return A;
}

const PointR& cSegmento::Estremo(int i) const { return const_cast<cSegmento*>(this)->Estremo(i); }

PointR cSegmento::PuntoFrazione(double f) const { return A + Direzione() * (f * Lunghezza()); }

std::vector<PointR> cSegmento::Suddividi(int n) const {
  if (n < 1) return {A};
  const PointR d = Direzione();
  const double passo = Lunghezza() / n;
  std::vector<PointR> p;
  p.reserve(static_cast<size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) p.push_back(A + d * (passo * k));
  return p;
}

std::vector<PointR> cSegmento::SuddividiGraduato(double primo, double ultimo, int* nPunti) const {
  const double L = Lunghezza();
  const double quoziente = 2 * L / (primo + ultimo);
  // Not even one part fits, or the parts are not a usable length.
  if (!(quoziente >= 1) || !(quoziente <= SEG_MAX_PARTI)) {
    if (nPunti) *nPunti = 2;
    return {A, B};
  }

  // The search steps k up and down around the best count and keeps going
  // until its round counter reaches k; the sums depend on k alone, so they
  // are kept instead of being added up again every round.
  struct Somma {
    int k;
    double passo, S;
  };
  std::vector<Somma> somme;
  auto somma = [&](int k) -> const Somma& {
    for (const Somma& s : somme)
      if (s.k == k) return s;
    // One part has no step: its length is the first one.
    const double passo = k > 1 ? (ultimo - primo) / (k - 1) : 0.0;
    double S = 0;
    for (int j = 0; j < k; ++j) S += primo + j * passo;
    somme.push_back({k, passo, S});
    return somme.back();
  };

  int k = static_cast<int>(quoziente);
  double migliore = 1e20, passo = 0;
  int parti = 0;
  for (int t = 0; k > t; ++t) {
    const Somma s = somma(k);
    // The stored best is the relative error while the test uses the absolute
    // one: kept, since the layouts already computed depend on it.
    if (std::fabs(s.S - L) < migliore) {
      migliore = std::fabs(s.S - L) / L;
      passo = s.passo;
      parti = k;
      if (migliore < TOLL_GRADUATO) break;
    }
    k = s.S > L ? k - 1 : k + 1;
  }
  if (parti == 0) {
    if (nPunti) *nPunti = 2;
    return {A, B};
  }

  const PointR d = Direzione();
  std::vector<PointR> p;
  p.reserve(static_cast<size_t>(parti) + 1);
  p.push_back(A);
  double h = primo - passo;
  for (int i = 1; i <= parti; ++i) {
    h += passo;
    p.push_back(p.back() + d * h);
  }
  if (nPunti) *nPunti = parti + 1;
  return p;
}

double cSegmento::Angolo() const {
  const PointR d = Direzione();
  if (d.x == 0) return d.y > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  double a = std::atan2(d.y, d.x);
  if (std::fabs(a) < SEG_TOLL_ANGOLO) a = 0;
  if (a < 0) a += 2 * std::numbers::pi;
  return a;
}

void cSegmento::Disegna(QV_Dxf* dc, double scala) const {
  if (dc) dc->LineaR(A, B, scala);
}

PointR cSegmento::CoordinatePunto(const PointR& P) const {
  const PointR d = Direzione();
  const PointR v = P - A;
  return {ProdottoScalare(d, v), ProdottoVettoriale(d, v)};
}

PointR cSegmento::PuntoDaCoordinate(const PointR& st) const {
  const PointR d = Direzione();
  return A + d * st.x + PointR(-d.y, d.x) * st.y;
}

double cSegmento::Ascissa(const PointR& P, int daMezzo) const {
  if (daMezzo == 0) return ProdottoScalare(Direzione(), P - A);
  const PointR M = PuntoMedio();
  if (PuntiCoincidenti(P, M)) return 0;
  const PointR v = P - M;
  return v.Modulo() * ProdottoScalare(v.Versore(), Direzione());
}

double cSegmento::AscissaNormalizzata(const PointR& P, int daMezzo) const {
  const double L = Lunghezza();
  return Ascissa(P, daMezzo) / (daMezzo == 0 ? L : L / 2);
}

double cSegmento::InterpolaLineare(double va, double vb, const PointR& P) const {
  return va + (vb - va) / Lunghezza() * ProdottoScalare(Direzione(), P - A);
}

double cSegmento::DistanzaConSegno(const PointR& P) const { return DistanzaDaRetta(A, B, P); }

bool cSegmento::ProiezioneInterna(const PointR& P) const {
  const double s = ProdottoScalare(Direzione(), P - A);
  return s >= 0 && s <= Lunghezza() + SEG_TOLL_PROIEZIONE;
}

double cSegmento::Distanza(const PointR& P) const {
  return ProiezioneInterna(P) ? std::fabs(DistanzaConSegno(P)) : SEG_NESSUNA_PROIEZIONE;
}

bool cSegmento::Contiene(const PointR& P) const {
  const PointR st = CoordinatePunto(P);
  if (std::fabs(st.y) > SEG_TOLL_FUORI_LINEA) return false;
  const double s = std::fabs(st.x) < SEG_TOLL_ASCISSA_ZERO ? 0.0 : st.x;
  if (s < 0) return false;
  const double L = Lunghezza();
  return std::fabs(s - L) < SEG_TOLL_FINE || s <= L;
}

bool cSegmento::Collineare(const cSegmento& altro) const {
  return std::fabs(std::fabs(ProdottoScalare(altro.Direzione(), Direzione())) - 1) <= SEG_TOLL_COLLINEARE &&
         std::fabs(DistanzaConSegno(altro.A)) < SEG_TOLL_COLLINEARE;
}

bool cSegmento::ContieneConcorde(const cSegmento& altro) const {
  return std::fabs(ProdottoScalare(Direzione(), altro.Direzione()) - 1) <= SEG_TOLL_CONCORDE &&
         Contiene(altro.A) && Contiene(altro.B);
}

bool cSegmento::ContieneSegmento(const cSegmento& altro) const {
  return std::fabs(std::fabs(ProdottoScalare(Direzione(), altro.Direzione())) - 1) <= SEG_TOLL_CONCORDE &&
         Contiene(altro.A) && Contiene(altro.B);
}

double cSegmento::RisultanteTrapezio(double qa, double qb, PointR* punto) const {
  const PointR N = Normale() * -1.0;
  cPoligono diagramma;
  diagramma.AggiungiVertice(A, 1);
  diagramma.AggiungiVertice(B, 1);
  diagramma.AggiungiVertice(B + N * qb, 1);
  // With qa nil the last corner is A itself and the diagram a triangle. It
  // is not offered to the closing rule, which would turn a clockwise
  // triangle round and so make a load drawn on the right positive.
  const PointR ultimo = A + N * qa;
  if ((ultimo - A).Modulo() >= TOLL_CHIUSURA) diagramma.AggiungiVertice(ultimo, 1);
  PointR C;
  const double area = diagramma.Area(&C);
  if (punto) *punto = PuntoDaCoordinate({ProdottoScalare(Direzione(), C - A), 0});
  return area;
}

cSegmento SovrapposizioneSegmenti(const cSegmento& S1, const cSegmento& S2) {
  if (!S1.Collineare(S2)) return {};
  if (S1.ContieneSegmento(S2)) return S2;
  if (S2.ContieneSegmento(S1)) return S1;
  const double L = S1.Lunghezza();
  const double a = S1.Ascissa(S2.A), b = S1.Ascissa(S2.B);
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (lo >= L || hi < 0) return {};
  cSegmento s(S1.PuntoDaCoordinate({std::max(lo, 0.0), 0}), S1.PuntoDaCoordinate({std::min(hi, L), 0}));
  if (ProdottoScalare(s.Direzione(), S1.Direzione()) < 0) s.Inverti();
  return s;
}

void ScriviSegmento(ScrittoreBinario& w, const cSegmento& s) {
  ScriviPunto(w, s.A);
  ScriviPunto(w, s.B);
}

cSegmento LeggiSegmento(LettoreBinario& r) {
  const PointR a = LeggiPunto(r);
  const PointR b = LeggiPunto(r);
  return {a, b};
}
