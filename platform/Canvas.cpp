/*
 * Turns logical drawing calls into device coordinates and passes them to the virtual back-end
 * methods. Points go through `LogicoADispositivo`, which takes its scales from the window and
 * viewport extents, so a change of mapping affects only later calls. Pen width and font height are
 * scaled the same way, but without the sign of the axis. Text is first measured, by the installed
 * measurer unless a back end overrides `MisuraD`, then laid out as a `TestoD` before it is drawn.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Proportions of the faces the drawings ask for (Arial and its metric twin).
constexpr double ASCENDENTE_STIMATO = 0.905;
constexpr double DISCENDENTE_STIMATO = 0.212;
constexpr double LARGHEZZA_CARATTERE_STIMATA = 0.556;
// A font asked with height 0 gets this logical height.
constexpr int ALTEZZA_FONT_PREDEFINITA = -12;

// Shared by all canvases and not owned: an installed measurer must stay alive until another one,
// or null, replaces it.
MisuratoreTesto* misuratoreCorrente = nullptr;

class MisuratoreStimato final : public MisuratoreTesto {
public:
  MisuraTesto Misura(const TFont&, double altezza, std::string_view testo) override {
    return StimaMisuraTesto(altezza, testo);
  }
};
MisuratoreStimato misuratoreStimato;

// The product is formed in double, so it cannot overflow int before the division; halves round
// away from zero.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

int Segno(int v) { return v < 0 ? -1 : 1; }

int Arrotonda(double v) { return static_cast<int>(std::lround(v)); }

double Gradi(double radianti) { return radianti * 180.0 / std::numbers::pi; }

}  // namespace

int TFont::Size() const { return -MulDiv(Height, 72, PIXEL_PER_POLLICE); }

// Points become a negative height, the character-height form. At 96 pixels per inch, 10 points
// give 13.33, stored as -13, and `Size` turns that back into 9.75, rounded to 10.
void TFont::SetSize(int punti) { Height = -MulDiv(punti, PIXEL_PER_POLLICE, 72); }

MisuratoreTesto* ImpostaMisuratoreTesto(MisuratoreTesto* misuratore) {
  MisuratoreTesto* precedente = misuratoreCorrente;
  misuratoreCorrente = misuratore;
  return precedente;
}

MisuratoreTesto& MisuratoreTestoCorrente() {
  return misuratoreCorrente ? *misuratoreCorrente : misuratoreStimato;
}

MisuraTesto StimaMisuraTesto(double altezza, std::string_view testo) {
  // A negative height is the character height itself; a positive one covers ascent plus descent,
  // so it is divided by 1.117: 20 gives 17.9, rounded to 18. With -12, ascent is 11, descent 3 and
  // four characters are 26.688 wide.
  double em = altezza < 0 ? -altezza : altezza / (ASCENDENTE_STIMATO + DISCENDENTE_STIMATO);
  em = std::max(1.0, std::round(em));
  int caratteri = 0;
  for (const char c : testo)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caratteri;  // UTF-8 lead bytes only
  return {caratteri * LARGHEZZA_CARATTERE_STIMATA * em, std::round(ASCENDENTE_STIMATO * em),
          std::round(DISCENDENTE_STIMATO * em)};
}

// ---- mapping ----

int TCanvas::SetMapMode(int modo) {
  const int precedente = modoMappa_;
  // An unknown mode is ignored. The isotropic adjustment is redone in either case, because
  // entering the mode shrinks the viewport and leaving it must bring back the requested extents.
  if (modo == MM_TEXT || modo == MM_ISOTROPIC || modo == MM_ANISOTROPIC) modoMappa_ = modo;
  AggiornaIsotropia();
  return precedente;
}

// MM_TEXT reports 1:1 without touching the stored extents, so they apply again when a scaled mode
// returns.
TSize TCanvas::GetWindowExtEx() const { return modoMappa_ == MM_TEXT ? TSize{1, 1} : estensioneFinestra_; }

TSize TCanvas::GetViewportExtEx() const { return modoMappa_ == MM_TEXT ? TSize{1, 1} : estensioneViewport_; }

TSize TCanvas::SetWindowExtEx(int x, int y) {
  const TSize precedente = GetWindowExtEx();
  // A zero extent is refused because both extents end up as divisors, in `ScalaX` and `ScalaY` or
  // in `DPtoLP`.
  if (modoMappa_ != MM_TEXT && x != 0 && y != 0) {
    estensioneFinestra_ = {x, y};
    AggiornaIsotropia();
  }
  return precedente;
}

TSize TCanvas::SetViewportExtEx(int x, int y) {
  const TSize precedente = GetViewportExtEx();
  if (modoMappa_ != MM_TEXT && x != 0 && y != 0) {
    // The request is kept apart from the extents in use, so each adjustment starts from what the
    // caller asked for and not from an already shrunk value.
    estensioneViewportRichiesta_ = {x, y};
    AggiornaIsotropia();
  }
  return precedente;
}

TPoint TCanvas::SetWindowOrgEx(int x, int y) {
  const TPoint precedente = origineFinestra_;
  origineFinestra_ = {x, y};
  return precedente;
}

TPoint TCanvas::SetViewportOrgEx(int x, int y) {
  const TPoint precedente = origineViewport_;
  origineViewport_ = {x, y};
  return precedente;
}

// In MM_ISOTROPIC the axis with the larger scale is brought down to the other's.
void TCanvas::AggiornaIsotropia() {
  estensioneViewport_ = estensioneViewportRichiesta_;
  if (modoMappa_ != MM_ISOTROPIC) return;
  const TSize w = estensioneFinestra_;
  TSize& v = estensioneViewport_;
  // With window 100x100 and viewport 200x100 the scales are 2 and 1, so the viewport width drops
  // to 100. The signs are left out of the comparison and put back on the result; the minimum of 1
  // keeps a tiny extent from rounding to zero.
  const double sx = std::abs(static_cast<double>(v.cx) / w.cx);
  const double sy = std::abs(static_cast<double>(v.cy) / w.cy);
  if (sx > sy)
    v.cx = Segno(v.cx) * std::max(1, Arrotonda(std::abs(static_cast<double>(w.cx)) * sy));
  else if (sy > sx)
    v.cy = Segno(v.cy) * std::max(1, Arrotonda(std::abs(static_cast<double>(w.cy)) * sx));
}

double TCanvas::ScalaX() const {
  const TSize w = GetWindowExtEx(), v = GetViewportExtEx();
  return static_cast<double>(v.cx) / w.cx;
}

double TCanvas::ScalaY() const {
  const TSize w = GetWindowExtEx(), v = GetViewportExtEx();
  return static_cast<double>(v.cy) / w.cy;
}

PuntoD TCanvas::LogicoADispositivo(double x, double y) const {
  return {(x - origineFinestra_.x) * ScalaX() + origineViewport_.x,
          (y - origineFinestra_.y) * ScalaY() + origineViewport_.y};
}

void TCanvas::LPtoDP(TPoint* punti, int numero) const {
  for (int i = 0; i < numero; ++i) {
    const PuntoD d = LogicoADispositivo(punti[i].x, punti[i].y);
    punti[i] = {Arrotonda(d.x), Arrotonda(d.y)};
  }
}

void TCanvas::DPtoLP(TPoint* punti, int numero) const {
  const double sx = ScalaX(), sy = ScalaY();
  for (int i = 0; i < numero; ++i) {
    punti[i] = {Arrotonda((punti[i].x - origineViewport_.x) / sx + origineFinestra_.x),
                Arrotonda((punti[i].y - origineViewport_.y) / sy + origineFinestra_.y)};
  }
}

std::vector<PuntoD> TCanvas::Mappa(const TPoint* punti, int numero) const {
  std::vector<PuntoD> d;
  // Null or an empty count gives an empty list, which the drawing methods still pass on, so a back
  // end must accept one.
  if (!punti || numero <= 0) return d;
  d.reserve(static_cast<size_t>(numero));
  for (int i = 0; i < numero; ++i) d.push_back(LogicoADispositivo(punti[i].x, punti[i].y));
  return d;
}

// ---- state ----

int TCanvas::SetTextAlign(int allineamento) {
  const int precedente = allineamento_;
  allineamento_ = allineamento;
  return precedente;
}

int TCanvas::SetBkMode(int modo) {
  const int precedente = modoSfondo_;
  if (modo == TRANSPARENT || modo == OPAQUE) modoSfondo_ = modo;
  return precedente;
}

int TCanvas::SetROP2(int rop) {
  const int precedente = rop2_;
  if (rop >= R2_BLACK && rop <= R2_WHITE) rop2_ = rop;
  return precedente;
}

double TCanvas::LarghezzaPennaD() const {
  if (Pen.Width <= 0) return 1.0;
  // The horizontal scale alone sets the width: 3 units at scale 0.5 make 1.5 pixels, and nothing
  // goes below one pixel.
  return std::max(1.0, Pen.Width * std::abs(ScalaX()));
}

TPenStyle TCanvas::StilePennaD() const {
  if (Pen.Style == psInsideFrame) return psSolid;
  // The test is on the logical width, before scaling; a clear pen stays clear at any width.
  if (Pen.Width > 1 && Pen.Style != psClear) return psSolid;
  return Pen.Style;
}

double TCanvas::AltezzaFontD(int altezzaLogica) const {
  if (altezzaLogica == 0) altezzaLogica = ALTEZZA_FONT_PREDEFINITA;
  // Only the size of the scale counts: -12 at a vertical scale of -2 gives -24, still a character
  // height. The sign has to survive because measurers read it.
  return altezzaLogica * std::abs(ScalaY());
}

int TCanvas::GetDeviceCaps(int indice) const {
  const TSize d = DimensionePixel();
  const int ppi = PixelPerPollice();
  switch (indice) {
    case NUMCOLORS: return NumeroColori();
    case HORZRES: return d.cx;
    case VERTRES: return d.cy;
    case LOGPIXELSX:
    case LOGPIXELSY: return ppi;
    // Pixels to millimetres: 960 pixels at 96 per inch are 254 mm. A resolution of zero or less
    // answers 0 instead of dividing.
    case HORZSIZE: return ppi > 0 ? Arrotonda(d.cx * 25.4 / ppi) : 0;
    case VERTSIZE: return ppi > 0 ? Arrotonda(d.cy * 25.4 / ppi) : 0;
    default: return 0;
  }
}

MisuraTesto TCanvas::MisuraD(const TFont& font, double altezza, std::string_view testo) {
  return MisuratoreTestoCorrente().Misura(font, altezza, testo);
}

// ---- drawing ----

void TCanvas::MoveTo(int x, int y) { posizione_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  // The current position is kept in logical units, so both ends are mapped with the mapping in
  // force now, even if it changed since `MoveTo`.
  const TPoint p[2] = {posizione_, {x, y}};
  DisegnaLinee(Mappa(p, 2));
  posizione_ = {x, y};
}

void TCanvas::Polyline(const TPoint* punti, int numero) {
  if (numero < 2) return;
  DisegnaLinee(Mappa(punti, numero));
}

void TCanvas::Polygon(const TPoint* punti, int numero) {
  if (numero < 2) return;
  DisegnaPoligono(Mappa(punti, numero), true);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const TPoint p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  DisegnaPoligono(Mappa(p, 4), true);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
  const TPoint p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  DisegnaPoligono(Mappa(p, 4), false);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  DisegnaEllisse(LogicoADispositivo(x1, y1), LogicoADispositivo(x2, y2));
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // Angles are taken after mapping, so the arc runs counter-clockwise as seen even when an axis is
  // flipped.
  const PuntoD a = LogicoADispositivo(x1, y1), b = LogicoADispositivo(x2, y2);
  const PuntoD c{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const PuntoD s = LogicoADispositivo(x3, y3), e = LogicoADispositivo(x4, y4);
  // Device y grows downwards: negate it for angles as seen.
  const double inizio = Gradi(std::atan2(-(s.y - c.y), s.x - c.x));
  const double fine = Gradi(std::atan2(-(e.y - c.y), e.x - c.x));
  // Adding 720 keeps the dividend positive, since the difference is never below -360: from 90 to 0
  // degrees gives 630, so a sweep of 270. Coinciding radials give 0, which the next step makes a
  // full turn.
  double ampiezza = std::fmod(fine - inizio + 720.0, 360.0);
  if (ampiezza < 1e-9) ampiezza = 360.0;
  DisegnaArco(a, b, inizio, ampiezza);
}

TSize TCanvas::TextExtent(const std::string& testo) {
  // Measured at device size and divided back by the scales, so the result follows the mapping.
  // Escapement plays no part: this is the box of the unrotated text.
  const MisuraTesto m = MisuraD(Font, AltezzaFontD(Font.Height), testo);
  return {Arrotonda(m.larghezza / std::abs(ScalaX())), Arrotonda((m.ascendente + m.discendente) / std::abs(ScalaY()))};
}

void TCanvas::TextOut(int x, int y, const std::string& testo) {
  TestoD t;
  t.testo = testo;
  t.ancora = LogicoADispositivo(x, y);
  t.altezza = AltezzaFontD(Font.Height);
  t.misura = MisuraD(Font, t.altezza, testo);
  t.allineamento = allineamento_;
  // The base line in logical coordinates, carried to the device.
  const double logico = -Font.Escapement / 10.0 * std::numbers::pi / 180.0;
  // Each axis is scaled before the angle is taken, so the sense of the axes enters here.
  // Escapement 900 with y down and -900 with y up both give (0, -1), an angle of 90 degrees.
  const double dx = std::cos(logico) * ScalaX(), dy = std::sin(logico) * ScalaY();
  t.angolo = Gradi(std::atan2(-dy, dx));
  const double a = t.angolo * std::numbers::pi / 180.0;
  const PuntoD u{std::cos(a), -std::sin(a)};   // along the base line
  const PuntoD v{-std::sin(a), -std::cos(a)};  // towards the top of the glyphs
  double lungo = 0.0;
  // In the GDI values the bits of TA_RIGHT are part of TA_CENTER, so the whole field is compared,
  // not a single bit.
  if ((allineamento_ & TA_CENTER) == TA_CENTER)
    lungo = -t.misura.larghezza / 2;
  else if ((allineamento_ & TA_CENTER) == TA_RIGHT)
    lungo = -t.misura.larghezza;
  double su = 0.0;
  if ((allineamento_ & TA_BASELINE) == TA_BASELINE)
    su = 0.0;
  else if (allineamento_ & TA_BOTTOM)
    su = t.misura.discendente;
  else
    su = -t.misura.ascendente;
  t.origine = {t.ancora.x + lungo * u.x + su * v.x, t.ancora.y + lungo * u.y + su * v.y};
  t.sfondo = modoSfondo_ == OPAQUE && Brush.Style == bsSolid;
  t.coloreSfondo = Brush.Color;
  DisegnaTesto(t);
}
