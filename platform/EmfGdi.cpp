/*
 * Records a drawing as an enhanced metafile through libEMF. Apri creates the device context, the
 * setters change its pen, brush, font and text state, the drawing calls use whatever is in force
 * at that moment, and Chiudi ends the recording. Handles are kept as integers with 0 for none, and
 * setters and drawing calls do nothing while no context is open.
 */
#include "platform/EmfGdi.h"

#include <cstring>
#include <vector>

// Last: it defines min and max as macros.
#include <libEMF/emf.h>

namespace {

HDC Dc(uintptr_t h) { return static_cast<HDC>(h); }
HGDIOBJ Oggetto(uintptr_t h) { return static_cast<HGDIOBJ>(h); }

// `n` counts points, so 2 * n integers are read from `xy`.
std::vector<POINT> Punti(const int* xy, int n) {
  std::vector<POINT> p(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = {xy[2 * i], xy[2 * i + 1]};
  return p;
}

}  // namespace

ScrittoreEmf::~ScrittoreEmf() {
  if (dc_) Chiudi();
}

bool ScrittoreEmf::Apri(FILE* f, int larghezza, int altezza) {
  // A second Apri is refused while a metafile is open, so the current context is not overwritten.
  if (dc_ || !f) return false;
  // The frame is in hundredths of a millimetre.
  RECT cornice{0, 0, larghezza * 2540 / 96, altezza * 2540 / 96};
  // Both sides must be positive for a frame: 192 x 96 pixels give 5080 x 2540, that is 50.8 x 25.4
  // mm.
  const bool conCornice = larghezza > 0 && altezza > 0;
  // The description is two strings, each ended by a zero, and the literal's own terminator adds
  // the further zero that closes the list.
  HDC dc = CreateEnhMetaFileWithFILEA(0, f, conCornice ? &cornice : nullptr, "Velmo\0Disegno\0");
  dc_ = static_cast<uintptr_t>(dc);
  return dc_ != 0;
}

bool ScrittoreEmf::Chiudi() {
  if (!dc_) return false;
  HDC dc = Dc(dc_);
  // Stock objects back in before ours are deleted.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  for (uintptr_t* h : {&penna_, &pennello_, &font_}) {
    if (*h) DeleteObject(Oggetto(*h));
    *h = 0;
  }
  HENHMETAFILE m = CloseEnhMetaFileWithFILE(dc);
  dc_ = 0;
  if (!m) return false;
  DeleteEnhMetaFile(m);
  return true;
}

void ScrittoreEmf::Sostituisci(uintptr_t& corrente, uintptr_t nuovo) {
  // The new object is selected before the old one is deleted, because GDI objects must not be
  // deleted while a context still uses them.
  SelectObject(Dc(dc_), Oggetto(nuovo));
  if (corrente) DeleteObject(Oggetto(corrente));
  corrente = nuovo;
}

void ScrittoreEmf::Penna(int stile, int larghezza, int32_t colore) {
  if (!dc_) return;
  Sostituisci(penna_, static_cast<uintptr_t>(CreatePen(stile, larghezza, static_cast<COLORREF>(colore))));
}

void ScrittoreEmf::Pennello(int stile, int tratteggio, int32_t colore) {
  if (!dc_) return;
  LOGBRUSH b{};
  // Every style other than 0 and 1 is hatched; `tratteggio` matters only then.
  b.lbStyle = stile == 0 ? BS_SOLID : stile == 1 ? BS_NULL : BS_HATCHED;
  b.lbColor = static_cast<COLORREF>(colore);
  b.lbHatch = tratteggio;
  Sostituisci(pennello_, static_cast<uintptr_t>(CreateBrushIndirect(&b)));
}

void ScrittoreEmf::Font(const FontEmf& f) {
  if (!dc_) return;
  LOGFONTA lf{};
  lf.lfHeight = f.altezza;
  lf.lfEscapement = f.escapement;
  // The orientation repeats the escapement, as GDI's default graphics mode expects the two to be
  // equal.
  lf.lfOrientation = f.escapement;
  lf.lfWeight = f.peso;
  lf.lfItalic = f.corsivo;
  lf.lfUnderline = f.sottolineato;
  lf.lfStrikeOut = f.barrato;
  lf.lfCharSet = static_cast<BYTE>(f.set);
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfPitchAndFamily = VARIABLE_PITCH;
  // At most LF_FACESIZE - 1 bytes are copied into a zeroed record, so a longer name is cut but
  // still terminated.
  std::strncpy(lf.lfFaceName, f.faccia.c_str(), LF_FACESIZE - 1);
  Sostituisci(font_, static_cast<uintptr_t>(CreateFontIndirectA(&lf)));
}

void ScrittoreEmf::ModoSfondo(int modo) {
  if (dc_) SetBkMode(Dc(dc_), modo);
}

void ScrittoreEmf::ColoreSfondo(int32_t colore) {
  if (dc_) SetBkColor(Dc(dc_), static_cast<COLORREF>(colore));
}

void ScrittoreEmf::ColoreTesto(int32_t colore) {
  if (dc_) SetTextColor(Dc(dc_), static_cast<COLORREF>(colore));
}

void ScrittoreEmf::AllineamentoTesto(int allineamento) {
  if (dc_) SetTextAlign(Dc(dc_), static_cast<UINT>(allineamento));
}

void ScrittoreEmf::Polilinea(const int* xy, int n) {
  // Besides skipping a lone point, this keeps a negative count from becoming a huge vector size in
  // Punti.
  if (!dc_ || n < 2) return;
  const auto p = Punti(xy, n);
  Polyline(Dc(dc_), p.data(), n);
}

void ScrittoreEmf::Poligono(const int* xy, int n) {
  if (!dc_ || n < 2) return;
  const auto p = Punti(xy, n);
  Polygon(Dc(dc_), p.data(), n);
}

void ScrittoreEmf::Ellisse(int x1, int y1, int x2, int y2) {
  if (dc_) Ellipse(Dc(dc_), x1, y1, x2, y2);
}

void ScrittoreEmf::Arco(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // The first two points are the corners of the ellipse's box; the last two only set the
  // directions from its centre where the arc starts and ends.
  if (dc_) Arc(Dc(dc_), x1, y1, x2, y2, x3, y3, x4, y4);
}

void ScrittoreEmf::Testo(int x, int y, const std::u16string& testo) {
  if (!dc_ || testo.empty()) return;
  // Copied unit by unit, so the length passed on counts UTF-16 units: a character outside the
  // basic plane counts as 2.
  std::vector<WCHAR> w(testo.begin(), testo.end());
  ExtTextOutW(Dc(dc_), x, y, 0, nullptr, w.data(), static_cast<UINT>(w.size()), nullptr);
}
