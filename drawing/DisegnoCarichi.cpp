/*
 * Draws the loads on the ground profile and works out the soil pressure under the foundation.
 * DisegnaCarichi picks the loads of a condition and passes them to DisegnaCarico, which sets pen
 * and brush, draws either single arrows or a trapezoid with arrows, and puts the tools back; the
 * value labels follow when the graphic options ask for them. The pressure functions draw nothing:
 * they rebuild the base geometry from TerraArmata at each call and combine it with the results of
 * the external checks.
 */
#include "drawing/DisegnoCarichi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "controls/Unita.h"
#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/Freccia.h"
#include "geometry/Numerica.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"

namespace {

constexpr TColor COLORE_CARICO = 0x008000;
// A load scale of 0 stands for this one.
constexpr double SCALA_CARICHI_PREDEFINITA = 1000.0;
// Arrow angles turn against the usual sense: y grows upwards, yet +pi/2 points down.
constexpr double GIU = std::numbers::pi / 2;
constexpr double SU = -std::numbers::pi / 2;

// Callers divide by the result, so the 0 must be replaced here.
double ScalaCarichi(double scala) { return scala == 0.0 ? SCALA_CARICHI_PREDEFINITA : scala; }

std::string TestoValore(double valore, TipoUnita tipo) { return FormattaValore(valore, tipo, 0) + " " + NomeUnita(tipo); }

// Writes a text with the dimension font turned by the escapement.
void ScriviConFont(QV_Dxf* dc, int x, int y, const std::string& testo, int escapement, int allineamento) {
  TCanvas& c = *dc->Canvas;
  const TFont prima = c.Font;
  // Without a dimension font, the saved copy of the current one is turned instead; the copy also
  // serves to restore the canvas.
  ImpostaFontRuotato(&c, escapement, dc->FontQuote ? dc->FontQuote : &prima);
  const int a = c.SetTextAlign(allineamento);
  dc->Testo(x, y, testo, 0);
  c.SetTextAlign(a);
  c.Font = prima;
}

void Freccia(QV_Dxf* dc, const PointR& base, double lunghezza, double angolo, double scala) {
  PointR punti[5];
  PuntiFreccia(punti, base, lunghezza, angolo);
  // The scale applies to the finished points: concentrated loads arrive already in logical units
  // and pass 1.0, distributed ones arrive in metres and pass the drawing scale.
  dc->PoligonoR(punti, 5, scala);
}

void DisegnaConcentrato(QV_Dxf* dc, const CaricoProfilo& q) {
  const double s = ScalaDisegno;
  const double scala = ScalaCarichi(OpzioniGrafiche.ScalaCarichiConcentrati);
  const PointR p(q.x * s, q.quota * s);
  PointR baseV = p, baseH = p;
  if (q.fv != 0.0) {
    // Force over load scale is a length in metres: 2000 at the default 1000 gives an arrow of 2 m,
    // then scaled. A positive force starts above the point and comes down onto it; a negative one
    // starts at the point and goes up.
    const double l = std::fabs(q.fv) / scala * s;
    baseV = q.fv > 0 ? PointR(p.x, p.y + l) : p;
    Freccia(dc, baseV, l, q.fv > 0 ? GIU : SU, 1.0);
  }
  if (q.fh != 0.0) {
    const double l = std::fabs(q.fh) / scala * s;
    // The base lies on the side the force comes from, so the tip meets the load point for either
    // sign.
    baseH = q.fh > 0 ? PointR(p.x + l, p.y) : PointR(p.x - l, p.y);
    Freccia(dc, baseH, l, q.fh > 0 ? std::numbers::pi : 0.0, 1.0);
  }
  if (OpzioniGrafiche.MostraValoriCarichi) ScriviValoriCaricoConcentrato(dc, q, baseH.PuntoSchermo(), baseV.PuntoSchermo());
}

void DisegnaDistribuito(QV_Dxf* dc, const CaricoProfilo& q) {
  if (q.qi == 0.0 && q.qf == 0.0) return;
  const double s = ScalaDisegno;
  const double scala = ScalaCarichi(OpzioniGrafiche.ScalaCarichiDistribuiti);
  const double hi = std::fabs(q.qi) / scala, hf = std::fabs(q.qf) / scala, y = q.quota;
  // The base line first, then the top from right to left, so the outline does not cross itself.
  // The labels below rely on this order: corner 3 is above xi, corner 2 above xf.
  const PointR trapezio[4] = {{q.xi, y}, {q.xf, y}, {q.xf, y + hf}, {q.xi, y + hi}};
  dc->PoligonoR(trapezio, 4, s);
  // A reversed or absurdly long stretch still gets a bounded number of arrows.
  const double spazi = std::clamp((q.xf - q.xi) * s / PASSO_FRECCE_DISTRIBUITO, 0.0, MASSIMO_FRECCE_DISTRIBUITO);
  // The added 1 keeps the divisor below above zero. A stretch 150 units wide has 10 spacings, so n
  // is 11 and the loop, counting both ends, draws 12 arrows.
  const int n = Arrotonda(spazi, 1) + 1;
  const double dx = (q.xf - q.xi) / n;
  for (int i = 0; i <= n; ++i) {
    // The height goes linearly from hi to hf, so each arrow starts on the sloping top and its
    // length brings it down to the base line.
    const double h = hi + (hf - hi) * i / n;
    Freccia(dc, PointR(q.xi + i * dx, y + h), h, GIU, s);
  }
  if (OpzioniGrafiche.MostraValoriCarichi)
    ScriviValoriCaricoDistribuito(dc, q.qi, q.qf, trapezio[3].PuntoSchermo(s), trapezio[2].PuntoSchermo(s));
}

}  // namespace

void DisegnaCarico(QV_Dxf* dc, const CaricoProfilo& carico) {
  if (!dc) return;
  if (dc->Canvas) dc->Canvas->Brush.Style = bsClear;
  ImpostaPenna(dc, clBlack, psSolid, 0, 1);
  ImpostaPennello(dc, COLORE_CARICO, bsClear, 1);
  if (carico.tipo == 1) DisegnaConcentrato(dc, carico);
  else DisegnaDistribuito(dc, carico);
  RipristinaPennaPennello(dc, 1, 1);
}

void DisegnaCarichi(QV_Dxf* dc, int condizione) {
  for (const CaricoProfilo& q : Carichi)
    if (condizione == -1 || q.condizione == condizione) DisegnaCarico(dc, q);
}

void ScriviValoriCaricoConcentrato(QV_Dxf* dc, const CaricoProfilo& carico, TPoint baseOrizzontale,
                                   TPoint baseVerticale) {
  // Labels need a canvas for font and alignment; the shapes themselves go through dc and are drawn
  // without one.
  if (!dc || !dc->Canvas) return;
  if (carico.fv != 0.0)
    ScriviConFont(dc, baseVerticale.x, baseVerticale.y, TestoValore(carico.fv, FORZA1), EscapementVerticale(),
                  TA_BOTTOM | TA_LEFT);
  if (carico.fh != 0.0)
    ScriviConFont(dc, baseOrizzontale.x, baseOrizzontale.y, TestoValore(carico.fh, FORZA1), 0, TA_BOTTOM | TA_RIGHT);
}

void ScriviValoriCaricoDistribuito(QV_Dxf* dc, double qi, double qf, TPoint altoSinistra, TPoint altoDestra) {
  if (!dc || !dc->Canvas) return;
  if (qi != 0.0)
    ScriviConFont(dc, altoSinistra.x, altoSinistra.y, TestoValore(qi, QLINEARE), EscapementVerticale(),
                  TA_BOTTOM | TA_LEFT);
  // Intensities of 100 and 100.5 share the first label; 100 and 120 get one each.
  if (qf != 0.0 && std::fabs(qi - qf) > DIFFERENZA_ETICHETTA_Q)
    ScriviConFont(dc, altoDestra.x, altoDestra.y, TestoValore(qf, QLINEARE), EscapementVerticale(), TA_TOP | TA_LEFT);
}

void DisegnaFrecciaPunti(QV_Dxf* dc, TPoint a, TPoint b) {
  if (!dc || a == b) return;
  TPoint punti[5];
  PuntiFrecciaSchermo(a, b, punti);
  dc->Poligono(punti, 5);
}

double EstremiValori(const double* valori, int n, double* massimo, double* minimo) {
  double mx = 0.0, mn = 0.0;
  for (int i = 0; i < n; ++i) {
    // The first value seeds both extremes, so a set of negative values does not report 0 as its
    // largest.
    if (i == 0 || valori[i] > mx) mx = valori[i];
    if (i == 0 || valori[i] < mn) mn = valori[i];
  }
  if (massimo) *massimo = mx;
  if (minimo) *minimo = mn;
  // Zero counts as positive. Values 2 and 5 give 5; -3 and 4 lie on both sides of zero and give
  // the full range, 7.
  if ((mx >= 0) == (mn >= 0)) return Max(std::fabs(mx), std::fabs(mn));
  return mx - mn;
}

int ScriviPressione(QV_Dxf* dc, double x, double y, double valore, int allineamento) {
  if (!dc || !dc->Canvas) return 0;
  const std::string testo = FormattaValore(valore, PRESS2, 2) + " " + NomeUnita(PRESS2);
  TCanvas& c = *dc->Canvas;
  const int a = c.SetTextAlign(allineamento);
  dc->Testo(static_cast<int>(x), static_cast<int>(y), testo, 0);
  c.SetTextAlign(a);
  return c.TextWidth(testo);
}

namespace {

// Base geometry in metres: B is the horizontal width from toe to heel, c the cosine that relates
// horizontal distances to lengths along the base. The defaults stand when there is no foundation,
// and c = 1 keeps the division by it valid.
struct BaseFondazione {
  PointR V;  // toe
  PointR M;  // heel
  double c = 1.0;
  double B = 0.0;
};

BaseFondazione Base() {
  BaseFondazione b;
  if (TerraArmata.iFondazione1 < 0 || TerraArmata.iFondazione2 < 0) return b;
  b.V = TerraArmata.PuntoBaseValle();
  b.M = TerraArmata.PuntoBaseMonte();
  b.B = b.M.x - b.V.x;
  // The slope ratio taken as an angle: kept as the program always read it.
  const double s = b.B != 0.0 ? (b.V.y - b.M.y) / b.B : 0.0;
  b.c = std::cos(s);
  return b;
}

// Pressure of one combination; false where the effective width is not positive.
bool PressioneCombinazione(const BaseFondazione& b, double x, const RisultatiVerificheEsterne& r, double* p) {
  const double Bp = r.Lr, qm = r.Pm, qv = r.Pv;
  // Written as a negation so that a NaN width is refused as well.
  if (!(Bp > 0.0)) return false;
  // The pressure falls linearly from the edge with the larger value. With B and Bp 4, c 1, toe 200
  // and heel 100, x = 1 gives 200 - 100 * 1 / 4 = 175. Past a shorter effective width the line
  // goes on and may turn negative.
  const double xp = x / b.c;
  *p = qv >= qm ? qv + (qm - qv) * xp / Bp : qm + (qv - qm) * (b.B - xp) / Bp;
  return true;
}

}  // namespace

double PressioneFondazione(double x, int combinazione, int nonLimitato) {
  const BaseFondazione b = Base();
  // Results may be fewer than the combinations, so only indices present in both lists are used.
  const int n = Min(static_cast<int>(CombinazioniCalcolo.size()), static_cast<int>(VerificheEsterne.size()));
  double p = 0.0;
  if (combinazione >= 0) {
    if (combinazione >= n || !PressioneCombinazione(b, x, VerificheEsterne[static_cast<size_t>(combinazione)], &p))
      return 0.0;
  } else {
    // The running maximum starts at 0, so `nonLimitato` makes a difference only for a single
    // combination.
    for (int i = 0; i < n; ++i) {
      double pi = 0.0;
      if (!PressioneCombinazione(b, x, VerificheEsterne[static_cast<size_t>(i)], &pi)) return 0.0;
      p = Max(p, pi);
    }
  }
  return nonLimitato ? p : Max(p, 0.0);
}

void EstensionePressioni(double* x1, double* x2, double d, double L) {
  const BaseFondazione b = Base();
  // A value of d from 0 up measures the stretch from the toe, a negative one back from the heel
  // but not beyond the toe: toe 0, heel 4 and a projected length of 5 give [0, 4].
  if (d >= 0) {
    *x1 = b.V.x;
    *x2 = b.V.x + b.c * L;
  } else {
    *x2 = b.M.x;
    *x1 = Max(b.M.x - b.c * L, b.V.x);
  }
}
