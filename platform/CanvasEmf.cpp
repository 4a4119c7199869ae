/*
 * Records the device coordinates from `TCanvas` as metafile records in a memory stream, which
 * `Chiudi` then writes to disk in one go. Before each shape or text, the canvas's pen, brush, font
 * and colours are compared with what was last written, and a record is added only for a
 * difference. Those cached values must therefore change together with the records, or later
 * drawing would use the wrong state.
 */
#include "platform/CanvasEmf.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/EmfGdi.h"
#include "platform/File.h"
#include "platform/Utf8.h"

namespace {

constexpr int PS_NULL_EMF = 5;
constexpr int BS_SOLIDO = 0, BS_NULLO = 1, BS_TRATTEGGIO = 2;

int Intero(double v) { return static_cast<int>(std::lround(v)); }

// Flattens points to x, y pairs; the writer is given the number of points, half the length of this
// list.
std::vector<int> Interi(const std::vector<PuntoD>& p) {
  std::vector<int> xy;
  xy.reserve(p.size() * 2);
  for (const PuntoD& q : p) {
    xy.push_back(Intero(q.x));
    xy.push_back(Intero(q.y));
  }
  return xy;
}

std::u16string Utf16(const std::string& s) {
  std::u16string r;
  for (size_t i = 0; i < s.size();) {
    char32_t c = 0;
    size_t n = DecodificaUtf8(s, i, c);
    if (n == 0) {
      // Not UTF-8: the byte read as Latin-1.
      c = static_cast<unsigned char>(s[i]);
      n = 1;
    }
    // Beyond 16 bits a code point becomes a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
    // and 0xDE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      r += static_cast<char16_t>(0xD800 + (c >> 10));
      r += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      r += static_cast<char16_t>(c);
    }
    i += n;
  }
  return r;
}

}  // namespace

TCanvasEmf::TCanvasEmf(std::filesystem::path percorso, TSize dimensione)
    : percorso_(std::move(percorso)), dimensione_(dimensione), emf_(std::make_unique<ScrittoreEmf>()) {
  // Built in memory: the file is written whole, safely, when the picture is complete.
  flusso_ = open_memstream(&memoria_, &lunghezza_);
  // A null `flusso_` marks a canvas that failed to open or is already closed, and makes `Chiudi`
  // report an error.
  if (flusso_ && !emf_->Apri(flusso_, dimensione.cx, dimensione.cy)) {
    std::fclose(flusso_);
    flusso_ = nullptr;
  }
}

TCanvasEmf::~TCanvasEmf() {
  // Without a successful `Chiudi` the picture is simply dropped. The buffer belongs to the stream
  // until `fclose`, so it is freed last.
  if (emf_->Aperto()) emf_->Chiudi();
  if (flusso_) std::fclose(flusso_);
  std::free(memoria_);
}

bool TCanvasEmf::Chiudi(std::string* errore) {
  if (!flusso_ || !emf_->Aperto()) {
    if (errore) *errore = "Impossibile creare il metafile \"" + percorso_.string() + "\".";
    return false;
  }
  const bool completo = emf_->Chiudi();
  // `memoria_` and `lunghezza_` are brought up to date only by a flush or a close, so they are
  // read after both.
  const bool scritto = std::fflush(flusso_) == 0;
  std::fclose(flusso_);
  flusso_ = nullptr;
  if (!completo || !scritto || lunghezza_ == 0) {
    if (errore) *errore = "Impossibile completare il metafile \"" + percorso_.string() + "\".";
    return false;
  }
  return ScriviFileAtomico(percorso_, memoria_, lunghezza_, errore);
}

void TCanvasEmf::AggiornaPenna(bool visibile) {
  Penna p;
  // A fill without outline is drawn with the null pen, since the polygon record strokes and fills
  // together.
  p.stile = visibile ? StilePennaD() : PS_NULL_EMF;
  p.larghezza = Pen.Width <= 0 ? 0 : Intero(LarghezzaPennaD());
  p.colore = Pen.Color;
  if (p.stile != penna_.stile || p.larghezza != penna_.larghezza || p.colore != penna_.colore) {
    emf_->Penna(p.stile, p.larghezza, p.colore);
    penna_ = p;
  }
}

// The background step runs even when the brush is unchanged, because a text drawn in between may
// have set the mode to OPAQUE.
void TCanvasEmf::AggiornaPennello(bool visibile) {
  Pennello b{visibile ? static_cast<int>(Brush.Style) : static_cast<int>(bsClear), Brush.Color};
  if (b.stile != pennello_.stile || b.colore != pennello_.colore) {
    if (b.stile == bsSolid)
      emf_->Pennello(BS_SOLIDO, 0, b.colore);
    else if (b.stile == bsClear)
      emf_->Pennello(BS_NULLO, 0, b.colore);
    else
      emf_->Pennello(BS_TRATTEGGIO, b.stile - bsHorizontal, b.colore);  // same order as the hatch codes
    pennello_ = b;
  }
  // Hatches show what lies under their gaps.
  if (b.stile != bsSolid && b.stile != bsClear) AggiornaSfondo(TRANSPARENT, coloreSfondo_);
}

void TCanvasEmf::AggiornaSfondo(int modo, TColor colore) {
  if (modo != modoSfondo_) {
    emf_->ModoSfondo(modo);
    modoSfondo_ = modo;
  }
  // In transparent mode the colour is neither written nor remembered, so the cached one still
  // matches the metafile.
  if (modo == OPAQUE && colore != coloreSfondo_) {
    emf_->ColoreSfondo(colore);
    coloreSfondo_ = colore;
  }
}

void TCanvasEmf::DisegnaLinee(const std::vector<PuntoD>& punti) {
  AggiornaPenna(true);
  const auto xy = Interi(punti);
  emf_->Polilinea(xy.data(), static_cast<int>(punti.size()));
}

void TCanvasEmf::DisegnaPoligono(const std::vector<PuntoD>& punti, bool contorno) {
  AggiornaPenna(contorno);
  AggiornaPennello(true);
  const auto xy = Interi(punti);
  emf_->Poligono(xy.data(), static_cast<int>(punti.size()));
}

void TCanvasEmf::DisegnaEllisse(PuntoD a, PuntoD b) {
  AggiornaPenna(true);
  AggiornaPennello(true);
  emf_->Ellisse(Intero(a.x), Intero(a.y), Intero(b.x), Intero(b.y));
}

void TCanvasEmf::DisegnaArco(PuntoD a, PuntoD b, double inizio, double ampiezza) {
  AggiornaPenna(true);
  // Radials on a circle around the centre at the two angles (y down).
  const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
  // Longer than any half diagonal, so both points fall outside the ellipse and rounding hardly
  // moves the angle. A 100x60 box gives 161; a start at 90 degrees lands on (50, -131).
  const double r = std::abs(b.x - a.x) + std::abs(b.y - a.y) + 1;
  const double s = inizio * std::numbers::pi / 180, e = (inizio + ampiezza) * std::numbers::pi / 180;
  const int sx = Intero(cx + r * std::cos(s)), sy = Intero(cy - r * std::sin(s));
  int ex = Intero(cx + r * std::cos(e)), ey = Intero(cy - r * std::sin(e));
  // End and start are made identical, because equal radials mean the whole ellipse while a
  // one-pixel rounding difference could leave a sliver.
  if (ampiezza >= 360.0) {
    ex = sx;
    ey = sy;
  }
  emf_->Arco(Intero(a.x), Intero(a.y), Intero(b.x), Intero(b.y), sx, sy, ex, ey);
}

void TCanvasEmf::DisegnaTesto(const TestoD& t) {
  FontEmf f;
  f.altezza = Intero(t.altezza);
  // Height 0 would ask GDI for its default size, so a tiny text keeps one pixel and its sign.
  if (f.altezza == 0) f.altezza = t.altezza < 0 ? -1 : 1;
  // In tenths of a degree, from the device angle and not from `Font.Escapement`, because the
  // records are in device pixels with y down.
  f.escapement = Intero(t.angolo * 10);
  f.peso = (Font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
  f.corsivo = Font.Style & fsItalic;
  f.sottolineato = Font.Style & fsUnderline;
  f.barrato = Font.Style & fsStrikeOut;
  f.set = Font.Charset;
  f.faccia = Font.Name;
  // The flag forces the first record even if the font equals a default `FontEmf`.
  if (!fontScritto_ || !(f == font_)) {
    emf_->Font(f);
    font_ = f;
    fontScritto_ = true;
  }
  if (Font.Color != coloreTesto_) {
    emf_->ColoreTesto(Font.Color);
    coloreTesto_ = Font.Color;
  }
  // TA_UPDATECP would make the viewer place text at its current position and ignore the
  // coordinates given here.
  const int allineamento = t.allineamento & ~TA_UPDATECP;
  if (allineamento != allineamento_) {
    emf_->AllineamentoTesto(allineamento);
    allineamento_ = allineamento;
  }
  AggiornaSfondo(t.sfondo ? OPAQUE : TRANSPARENT, t.coloreSfondo);
  // The anchor goes out, not `origine`: the viewer applies the alignment itself, and using both
  // would shift the text twice.
  emf_->Testo(Intero(t.ancora.x), Intero(t.ancora.y), Utf16(t.testo));
}
