#pragma once
// The canvas every drawing is made on: screen, printer, image, metafile, or a
// recording for tests. Drawing code calls it in logical coordinates; the
// canvas maps them to the device and hands device coordinates to its back end.
//
// Behaviour the drawing code relies on:
// - Mapping: MM_TEXT (logical = device pixels, y down), MM_ISOTROPIC and
//   MM_ANISOTROPIC with window and viewport origins and extents. A negative
//   viewport height makes y point up. In MM_ISOTROPIC the viewport extents are
//   shrunk on one axis, keeping their signs, so both axes have the same scale
//   and the whole window extent stays visible.
// - Pen width is in logical units and scales with the mapping; width 0 is one
//   pixel. Dashed styles apply to pens one pixel wide; wider ones draw solid.
// - Hatched brushes draw only their lines, in the brush colour; what lies under
//   the gaps shows through. A clear brush fills nothing.
// - Text: the font height is in logical units. Glyphs are always upright,
//   never mirrored, whatever the sense of the axes. The base line leaves the
//   anchor at the angle -Escapement/10 degrees measured in logical coordinates:
//   with y down (MM_TEXT) +900 reads upwards, with y up -900 reads upwards. The
//   same escapement gives the same picture on every device, printers included,
//   so vertical texts need no sign of their own when printing.
//   The alignment flags place the anchor on the text's box; in OPAQUE
//   background mode with a solid brush the box is first filled in the brush
//   colour, otherwise only the glyphs are drawn.
// - Arcs run counter-clockwise as seen, from the start radial to the end
//   radial; equal radials draw the whole ellipse.
// - R2_NOT inverts what lies under pen strokes and fills, so drawing the same
//   thing twice restores the picture (rubber bands and drags).
// - GetDeviceCaps(NUMCOLORS): the colours of the device, -1 meaning more than 256.
#include <string>
#include <string_view>
#include <vector>

#include "platform/CanvasTipi.h"

// A point in device pixels (fractional: the back ends draw at sub-pixel precision).
struct PuntoD {
  double x = 0.0;
  double y = 0.0;
};

// Extents of a text in device pixels.
struct MisuraTesto {
  double larghezza = 0.0;
  double ascendente = 0.0;
  double discendente = 0.0;
};

// Text metrics for canvases that cannot measure by themselves (metafile,
// recording). The Qt layer installs its own at start-up; without one, a fixed
// estimate with the proportions of the faces the drawings ask for is used.
class MisuratoreTesto {
public:
  virtual ~MisuratoreTesto() = default;
  // `altezza` in device pixels with the sign convention of TFont::Height.
  virtual MisuraTesto Misura(const TFont& font, double altezza, std::string_view testo) = 0;
};
// Installs a measurer (null: the built-in estimate); returns the previous one.
MisuratoreTesto* ImpostaMisuratoreTesto(MisuratoreTesto* misuratore);
MisuratoreTesto& MisuratoreTestoCorrente();
// The built-in estimate: character height rounded to whole pixels, ascent
// 0.905, descent 0.212 and every character 0.556 of it.
MisuraTesto StimaMisuraTesto(double altezza, std::string_view testo);

// A text laid out on the device, ready for a back end.
struct TestoD {
  std::string testo;
  PuntoD ancora;        // the anchor the caller gave, mapped
  PuntoD origine;       // start of the base line
  double angolo = 0.0;  // degrees, counter-clockwise as seen
  double altezza = 0.0; // device height with the sign convention of TFont::Height
  MisuraTesto misura;
  int allineamento = 0;
  bool sfondo = false;  // fill the text box first
  TColor coloreSfondo = clWhite;
};

class TCanvas {
public:
  TCanvas() = default;
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Drawing, in logical coordinates.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  TPoint PenPos() const { return posizione_; }
  void Polyline(const TPoint* punti, int numero);
  void Polygon(const TPoint* punti, int numero);
  void Rectangle(int x1, int y1, int x2, int y2);
  // The rectangle filled with the brush, no outline.
  void FillRect(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // Arc of the ellipse in the box (x1, y1)-(x2, y2) from the radial through
  // (x3, y3) to the radial through (x4, y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void TextOut(int x, int y, const std::string& testo);
  // Width and height of the text's box in logical units.
  TSize TextExtent(const std::string& testo);
  int TextWidth(const std::string& testo) { return TextExtent(testo).cx; }
  int TextHeight(const std::string& testo) { return TextExtent(testo).cy; }

  // State; each setter returns the previous value.
  int SetTextAlign(int allineamento);
  int GetTextAlign() const { return allineamento_; }
  int SetBkMode(int modo);
  int GetBkMode() const { return modoSfondo_; }
  int SetROP2(int rop);
  int GetROP2() const { return rop2_; }

  // Mapping.
  int SetMapMode(int modo);
  int GetMapMode() const { return modoMappa_; }
  TSize SetWindowExtEx(int x, int y);
  TSize SetViewportExtEx(int x, int y);
  TPoint SetWindowOrgEx(int x, int y);
  TPoint SetViewportOrgEx(int x, int y);
  TSize GetWindowExtEx() const;
  TSize GetViewportExtEx() const;  // after the isotropic adjustment
  TPoint GetWindowOrgEx() const { return origineFinestra_; }
  TPoint GetViewportOrgEx() const { return origineViewport_; }
  // Conversions in place, rounded to the nearest point.
  void DPtoLP(TPoint* punti, int numero) const;
  void LPtoDP(TPoint* punti, int numero) const;
  PuntoD LogicoADispositivo(double x, double y) const;
  // Device pixels per logical unit on each axis, with sign (y < 0 when y points up).
  double ScalaX() const;
  double ScalaY() const;

  // Capabilities: NUMCOLORS, HORZRES, VERTRES (pixels), HORZSIZE, VERTSIZE (mm), LOGPIXELSX/Y.
  int GetDeviceCaps(int indice) const;

protected:
  // Back end: device coordinates, current Pen, Brush and Font, raster operation.
  virtual void DisegnaLinee(const std::vector<PuntoD>& punti) = 0;
  // Filled with the brush and, with `contorno`, outlined with the pen.
  virtual void DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) = 0;
  virtual void DisegnaEllisse(PuntoD a, PuntoD b) = 0;
  // Angles in degrees counter-clockwise as seen, from 3 o'clock; ampiezza > 0.
  virtual void DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) = 0;
  virtual void DisegnaTesto(const TestoD& testo) = 0;
  // Extents of a text in the current font at a device height.
  virtual MisuraTesto MisuraD(const TFont& font, double altezza, std::string_view testo);

  // Device size and capabilities.
  virtual int NumeroColori() const { return -1; }
  virtual TSize DimensionePixel() const { return {0, 0}; }
  virtual int PixelPerPollice() const { return PIXEL_PER_POLLICE; }

  // Pen width in device pixels (at least one), and the style it draws with.
  double LarghezzaPennaD() const;
  TPenStyle StilePennaD() const;
  // Device height of a logical font height, with its sign.
  double AltezzaFontD(int altezzaLogica) const;

private:
  std::vector<PuntoD> Mappa(const TPoint* punti, int numero) const;
  void AggiornaIsotropia();

  TPoint posizione_;
  int allineamento_ = TA_LEFT | TA_TOP;
  int modoSfondo_ = OPAQUE;
  int rop2_ = R2_COPYPEN;
  int modoMappa_ = MM_TEXT;
  TSize estensioneFinestra_{1, 1};
  TSize estensioneViewportRichiesta_{1, 1};
  TSize estensioneViewport_{1, 1};
  TPoint origineFinestra_;
  TPoint origineViewport_;
};
