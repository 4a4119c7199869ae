/*
 * Draws pressures as filled polygons to the right of the block, with their end values and
 * resultants. Both diagram functions check their input, save the drawing tools, let Prepara draw
 * the reference lines and fix the Telaio, then draw a static and a seismic pass. The scale comes
 * from the static values alone and also serves the seismic pass and the water triangle, so their
 * widths can be compared. After the static pass x0 moves right to make room for what follows. A
 * negative combination draws both passes as outlines without labels.
 */
#include "drawing/DiagrammiSpinte.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/Unita.h"
#include "drawing/DisegnoCarichi.h"
#include "drawing/DisegnoSezione.h"
#include "drawing/Impaginatore.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "geometry/QV_Dxf.h"
#include "model/Progetto.h"
#include "model/RisultatiSpintaValori.h"

namespace {

constexpr TColor COLORE_ACQUA = 0xFFDCB4;
constexpr TColor COLORE_STATICO = 0x8080E6;
constexpr TColor COLORE_SISMICO = 0xB0FFB0;
constexpr TColor COLORE_STATICO_INTERNO = 0xBBFFFF;
constexpr TColor COLORE_INVILUPPO = RGB(56, 156, 156);
constexpr double SCOSTAMENTO = 0.25;           // m between the block and a diagram
constexpr double SCOSTAMENTO_INTERNO = 0.5;    // m between internal diagrams
constexpr double VALORE_MINIMO = 0.001;        // largest pressure that still draws
constexpr double SPINTA_MINIMA = 0.1;          // thrust that still draws its pass
constexpr double VALORE_IN_CIMA = 1.0;         // top value written above this
constexpr int DISTANZA_DIDASCALIA = 50;        // logical units under a diagram

// Puts pen, brush and font back as they were, whatever happens between.
class StatoPenna {
public:
  // The context must not be null and must outlive this object. Tools it lacks are skipped here and
  // again in the destructor.
  explicit StatoPenna(QV_Dxf* dc) : dc_(dc) {
    if (dc_->Pen) penna_ = *dc_->Pen;
    if (dc_->Brush) pennello_ = *dc_->Brush;
    if (dc_->Canvas) font_ = dc_->Canvas->Font;
    colorePenna_ = dc_->ColorePenna;
    colorePennello_ = dc_->ColorePennello;
    spessore_ = dc_->SpessorePenna;
  }
  ~StatoPenna() {
    if (dc_->Pen) *dc_->Pen = penna_;
    if (dc_->Brush) *dc_->Brush = pennello_;
    if (dc_->Canvas) dc_->Canvas->Font = font_;
    dc_->ColorePenna = colorePenna_;
    dc_->ColorePennello = colorePennello_;
    dc_->SpessorePenna = spessore_;
  }
  // A copy would restore the same state a second time, perhaps after later changes.
  StatoPenna(const StatoPenna&) = delete;
  StatoPenna& operator=(const StatoPenna&) = delete;

private:
  QV_Dxf* dc_;
  TPen penna_;
  TBrush pennello_;
  TFont font_;
  TColor colorePenna_ = clBlack, colorePennello_ = clWhite;
  double spessore_ = 1.0;
};

// An empty list would return the starting value; the polygons passed here have at least three
// points.
double MassimoX(const std::vector<PointR>& p) {
  double m = -1e20;
  for (const PointR& q : p) m = std::max(m, q.x);
  return m;
}
double MinimoX(const std::vector<PointR>& p) {
  double m = 1e20;
  for (const PointR& q : p) m = std::min(m, q.x);
  return m;
}
double MinimoY(const std::vector<PointR>& p) {
  double m = 1e20;
  for (const PointR& q : p) m = std::min(m, q.y);
  return m;
}

// Filled with the colour, then hatched in black; an outline in the envelope.
void Riempi(QV_Dxf* dc, const std::vector<PointR>& p, TColor colore, double scala, bool inviluppo) {
  // For an envelope the brush stays as the caller set it, clear, so only the outline shows.
  if (!inviluppo) ImpostaPennello(dc, colore, bsSolid, 0);
  dc->PoligonoR(p.data(), static_cast<int>(p.size()), scala);
  if (inviluppo) return;
  ImpostaPennello(dc, clBlack, bsHorizontal, 0);
  dc->PoligonoR(p.data(), static_cast<int>(p.size()), scala);
}

std::string Valore(double v, TipoUnita tipo) { return FormattaValore(v, tipo, 2) + " " + NomeUnita(tipo); }

// Without a canvas nothing is written. The canvas's earlier alignment is put back after the text.
void Scrivi(QV_Dxf* dc, double x, double y, const std::string& testo, int allineamento) {
  if (!dc->Canvas) return;
  const int a = dc->Canvas->SetTextAlign(allineamento);
  dc->Testo(static_cast<int>(x), static_cast<int>(y), testo, 0);
  dc->Canvas->SetTextAlign(a);
}

// The values are borrowed, not copied. They are null for a missing seismic pass, so callers must
// test them before drawing it.
struct Passata {
  const double* valori;
  TColor colore;
  const char* etichetta;
  RisultanteDiagramma risultante;
};

// Where a diagram stands and how its values become lengths.
struct Telaio {
  double x0 = 0.0;      // m
  double cima = 0.0;    // ordinate the polygon's ordinates are taken from, m
  double k = 0.0;       // logical units per pressure unit
  // Runs parallel to the values of a Passata: entry j is the ordinate of value j, and the last
  // entry is taken as the bottom.
  std::vector<double> y;  // ordinates of the points, m
};

// One diagram with its labels; its polygon in logical units and, through
// `larghezza`, the width of the bottom value's text.
std::vector<PointR> DisegnaPassata(QV_Dxf* dc, const Telaio& t, const Passata& p, bool inviluppo, int* larghezza) {
  const double s = ScalaDisegno;
  const int n = static_cast<int>(t.y.size());
  const double x0 = t.x0 * s;
  // Goes down the straight side at x0, then back up along the values from last to first. Values 0
  // and 20 with k = 10 and x0 at 300 units reach 300 at the top and 500 at the bottom; a negative
  // value would fall left of x0.
  std::vector<PointR> poligono{{x0, t.cima * s}, {x0, t.y[n - 1] * s}};
  for (int j = n - 1; j >= 0; --j) poligono.emplace_back(x0 + p.valori[j] * t.k, t.y[j] * s);
  Riempi(dc, poligono, p.colore, 1.0, inviluppo);
  *larghezza = 0;
  if (inviluppo) return poligono;
  // Written from the polygon's rightmost abscissa, at its lowest ordinate. The text's width goes
  // back to the caller, which can keep the next diagram clear of it.
  if (p.valori[n - 1] != 0.0)
    *larghezza = ScriviPressione(dc, MassimoX(poligono), MinimoY(poligono), p.valori[n - 1], TA_TOP | TA_LEFT);
  if (std::fabs(p.valori[0]) > VALORE_IN_CIMA)
    ScriviPressione(dc, x0 + p.valori[0] * t.k, t.y[0] * s, p.valori[0], TA_BOTTOM | TA_LEFT);
  Scrivi(dc, x0, t.y[n - 1] * s - DISTANZA_DIDASCALIA,
         std::string(p.etichetta) + " " + Valore(p.risultante.forza, FORZA1) + "    Y = " +
             Valore(p.risultante.ordinata, LUNG1),
         TA_TOP | TA_LEFT);
  return poligono;
}

// What both kinds draw first: font, pens, the profile and the reference line
// at x0; false when the static values cannot set a scale.
bool Prepara(QV_Dxf* dc, Telaio& t, const double* statici, int n, const cPoligono& poligono, PointR primo,
             PointR ultimo) {
  if (dc->Canvas) ImpostaFontRuotato(dc->Canvas, 0, dc->FontTesto ? dc->FontTesto : &dc->Canvas->Font);
  ImpostaPenna(dc, clBlack, psSolid, 0, 0);
  ImpostaPennello(dc, clRed, bsSolid, 0);
  t.x0 = TerraArmata.contorno.Massimo().x + SCOSTAMENTO;
  // Both points are copies, moved to x0 so that the reference line is vertical beside the block;
  // the second line carries it on to ordinate 0.
  primo.x = ultimo.x = t.x0;
  t.cima = primo.y;
  DisegnaProfiloMonte(dc);
  dc->LineaR(primo, ultimo, ScalaDisegno);
  dc->LineaR(ultimo, PointR(t.x0, 0.0), ScalaDisegno);
  double massimo = 0.0, minimo = 0.0;
  EstremiValori(statici, n, &massimo, &minimo);
  // Keeps the division below away from zero. The profile and reference lines are already drawn by
  // now, so they appear even without a diagram.
  if (std::fabs(massimo) < VALORE_MINIMO) return false;
  // A largest static pressure of 40 gives k = 5; a seismic value of 10 is then 50 units wide.
  t.k = LARGHEZZA_DIAGRAMMA / massimo;
  t.y.resize(static_cast<size_t>(n));
  // The polygon's ordinates are relative to the top: -3 under a top at 4 m becomes 1 m.
  for (int j = 0; j < n; ++j) t.y[static_cast<size_t>(j)] = poligono[j]->y + t.cima;
  return true;
}

// The polygon needs at least n vertices because Prepara reads one for each value. Null seismic
// values are allowed and tested later.
bool Valido(QV_Dxf* dc, int n, const double* statici, const cPoligono& poligono) {
  return dc && n > 0 && statici && poligono.NumeroVertici() >= n && TerraArmata.contorno.NumeroVertici() > 0;
}

// Null for the envelope and for an index outside the thrust results. The pointer is valid only
// while Spinte is not resized.
const RisultatiSpinta* Record(int combinazione) {
  if (combinazione < 0 || combinazione >= static_cast<int>(Spinte.size())) return nullptr;
  return &Spinte[static_cast<size_t>(combinazione)];
}

}  // namespace

RisultanteDiagramma Risultante(const double* valori, const double* y, int n) {
  RisultanteDiagramma r;
  if (n <= 0) return r;
  double momento = 0.0;
  for (int j = 0; j + 1 < n; ++j) {
    // The absolute height lets the ordinates run up or down; the direction comes back in the
    // moment below. Values 0 and 20 from y = 3 down to 0 give a force of 30 and d = 2, so the
    // centre is at y = 1.
    const double h = std::fabs(y[j + 1] - y[j]);
    const double a = valori[j], b = valori[j + 1];
    const double f = (a + b) / 2 * h;
    r.forza += f;
    // Centre of a trapezoid measured from y[j] towards y[j + 1].
    const double d = a + b != 0.0 ? h * (a + 2 * b) / (3 * (a + b)) : h / 2;
    momento += f * (y[j] + (y[j + 1] > y[j] ? d : -d));
  }
  // A single point has no strip, so its force stays 0 and its own ordinate is returned.
  r.ordinata = r.forza != 0.0 ? momento / r.forza : y[0];
  return r;
}

double DisegnaSpintaAcqua(QV_Dxf* dc, double x0, double scala) {
  if (!dc || Spinte.empty() || TerraArmata.iFondazione2 < 0 || TerraArmata.iFondazione2 >= TerraArmata.NumeroPunti())
    return x0;
  const double H = AltezzaFalda(Spinte[0]);
  // Written as a negation so that a height that is not a number is refused too.
  if (!(H > 0.0)) return x0;
  const PointR v = TerraArmata.Punto(TerraArmata.iFondazione2);
  const double p = PESO_ACQUA * H;
  const double s = ScalaDisegno;
  // The points are in metres and Riempi multiplies them by s, so the width is divided by s first:
  // p = 30 at 5 units with s = 100 is 1.5 m, drawn 150 units wide.
  const std::vector<PointR> triangolo{{x0, v.y + H}, {x0, v.y}, {x0 + p * scala / s, v.y}};
  int larghezza = 0;
  {
    // The inner block gives the caller its pen and brush back before returning. In an envelope the
    // seismic pass drawn next still needs the clear brush and the envelope colour.
    StatoPenna stato(dc);
    ImpostaPenna(dc, clBlack, psSolid, 0, 0);
    Riempi(dc, triangolo, COLORE_ACQUA, s, false);
    larghezza = ScriviPressione(dc, MassimoX(triangolo) * s, MinimoY(triangolo) * s, p, TA_TOP | TA_LEFT);
  }
  return MassimoX(triangolo) + larghezza / s + SCOSTAMENTO;
}

void DisegnaDiagrammaSpinte(QV_Dxf* dc, int combinazione, int n, const double* statici, const double* sismici,
                            cPoligono poligono) {
  const cPoligono& retro = PoligoniSpinta.LineaPressioniTotali;
  if (!Valido(dc, n, statici, poligono) || retro.NumeroVertici() == 0) return;
  StatoPenna stato(dc);
  Telaio t;
  if (!Prepara(dc, t, statici, n, poligono, *retro[0], *retro[retro.NumeroVertici() - 1])) return;
  const bool inviluppo = combinazione < 0;
  if (inviluppo) {
    ImpostaPennello(dc, clRed, bsClear, 0);
    ImpostaPenna(dc, COLORE_INVILUPPO, psSolid, 0, 0);
  }
  const RisultatiSpinta* r = Record(combinazione);
  // A combination without a record stops here, with only the profile and reference lines drawn.
  if (!inviluppo && !r) return;
  // In the envelope there is no record, so the resultants are 0; they are neither written nor
  // tested there.
  const Passata statica{statici, COLORE_STATICO, "R=", {r ? r->S : 0.0, r ? OrdinataSpinta(*r) : 0.0}};
  const Passata sismica{sismici, COLORE_SISMICO, "Rs=",
                        {r ? r->deltaS : 0.0, r ? OrdinataIncrementoSismico(*r) : 0.0}};
  int larghezza = 0;
  // A static thrust below the minimum also leaves out the water triangle, and the seismic diagram
  // then starts at the first x0.
  if (inviluppo || std::fabs(statica.risultante.forza) >= SPINTA_MINIMA) {
    const std::vector<PointR> p = DisegnaPassata(dc, t, statica, inviluppo, &larghezza);
    // Polygon and text widths are in logical units, so they are divided by ScalaDisegno before the
    // gap in metres is added.
    t.x0 = (MassimoX(p) + larghezza) / ScalaDisegno + SCOSTAMENTO;
    if (DatiProgetto.faldaPresente) t.x0 = DisegnaSpintaAcqua(dc, t.x0, t.k);
  }
  if (sismici && (inviluppo || std::fabs(sismica.risultante.forza) >= SPINTA_MINIMA))
    DisegnaPassata(dc, t, sismica, inviluppo, &larghezza);
}

void DisegnaDiagrammaSpinteInterne(QV_Dxf* dc, int combinazione, int n, const double* statici,
                                   const double* sismici, cPoligono poligono) {
  const cPoligono& facciata = PoligoniSpinta.LineaPressioni;
  const int base = TerraArmata.iFondazione2;
  if (!Valido(dc, n, statici, poligono) || facciata.NumeroVertici() == 0 || base < 0 || base >= TerraArmata.NumeroPunti())
    return;
  StatoPenna stato(dc);
  // The upper corner of the facing's extent, so the top does not depend on the order of its
  // vertices. The lower end is taken from the foundation point.
  const PointR primo = facciata.Massimo();
  Telaio t;
  if (!Prepara(dc, t, statici, n, poligono, primo, PointR(primo.x, TerraArmata.Punto(base).y))) return;
  const bool inviluppo = combinazione < 0;
  if (inviluppo) {
    ImpostaPennello(dc, clRed, bsClear, 0);
    ImpostaPenna(dc, COLORE_INVILUPPO, psSolid, 0, 0);
  }
  // Needs the absolute ordinates that Prepara has just filled in. The resultants come from the
  // values themselves; the combination only tells whether this is an envelope.
  const Passata statica{statici, COLORE_STATICO_INTERNO, "R=", Risultante(statici, t.y.data(), n)};
  const Passata sismica{sismici, COLORE_SISMICO, "Rs=",
                        sismici ? Risultante(sismici, t.y.data(), n) : RisultanteDiagramma{}};
  int larghezza = 0;
  if (inviluppo || std::fabs(statica.risultante.forza) >= SPINTA_MINIMA) {
    const std::vector<PointR> p = DisegnaPassata(dc, t, statica, inviluppo, &larghezza);
    // The shift is the polygon's full width, including any part left of x0, plus the gap between
    // internal diagrams.
    t.x0 += (MassimoX(p) - MinimoX(p)) / ScalaDisegno + SCOSTAMENTO_INTERNO;
  }
  if (sismici && (inviluppo || std::fabs(sismica.risultante.forza) >= SPINTA_MINIMA))
    DisegnaPassata(dc, t, sismica, inviluppo, &larghezza);
}
