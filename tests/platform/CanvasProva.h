#pragma once
// Fixtures of the canvas tests: the section mapping they share, the block
// drawn on it, and just enough of the metafile format to read back what a
// metafile canvas wrote.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Canvas.h"

// Logical centimetres with y up: (0, 0)-(1000, 750) on 400 x 300 pixels, 0.4 pixels a unit.
constexpr int LARGHEZZA_SEZIONE = 400, ALTEZZA_SEZIONE = 300;

inline void MappaSezione(TCanvas& c) {
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowExtEx(1000, 750);
  c.SetViewportExtEx(LARGHEZZA_SEZIONE, -ALTEZZA_SEZIONE);
  c.SetViewportOrgEx(0, ALTEZZA_SEZIONE);
}

// A grey block, logical (100, 0)-(400, 500): pixels (40, 300)-(160, 100).
inline void DisegnaBlocco(TCanvas& c) {
  MappaSezione(c);
  c.Brush.Color = RGB(225, 225, 225);
  const TPoint blocco[4] = {{100, 0}, {400, 0}, {400, 500}, {100, 500}};
  c.Polygon(blocco, 4);
}

constexpr uint32_t EMR_HEADER = 1, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_EOF = 14, EMR_SETBKMODE = 18,
                   EMR_SETTEXTALIGN = 22, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39, EMR_ELLIPSE = 42,
                   EMR_ARC = 45, EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84, EMR_POLYGON16 = 86,
                   EMR_POLYLINE16 = 87;

struct RecordEmf {
  uint32_t tipo;
  std::vector<uint8_t> dati;  // the whole record
  int32_t I(size_t at) const {
    int32_t v;
    std::memcpy(&v, &dati[at], 4);
    return v;
  }
  int16_t S(size_t at) const {
    int16_t v;
    std::memcpy(&v, &dati[at], 2);
    return v;
  }
  // Points of a polygon or polyline record, 16- or 32-bit.
  std::vector<TPoint> Punti() const {
    std::vector<TPoint> p;
    const int n = I(24);
    const bool corti = tipo == EMR_POLYGON16 || tipo == EMR_POLYLINE16;
    for (int i = 0; i < n; ++i)
      p.push_back(corti ? TPoint{S(28 + 4 * i), S(30 + 4 * i)} : TPoint{I(28 + 8 * i), I(32 + 8 * i)});
    return p;
  }
  std::u16string Utf16(size_t at, size_t n) const {
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char16_t>(dati[at + 2 * i] | (dati[at + 2 * i + 1] << 8));
    return s;
  }
};

// The records of a metafile, up to the first one that does not fit.
inline std::vector<RecordEmf> LeggiEmf(const std::vector<uint8_t>& f) {
  std::vector<RecordEmf> r;
  size_t at = 0;
  while (at + 8 <= f.size()) {
    uint32_t tipo, n;
    std::memcpy(&tipo, &f[at], 4);
    std::memcpy(&n, &f[at + 4], 4);
    if (n < 8 || at + n > f.size()) break;
    r.push_back({tipo, std::vector<uint8_t>(f.begin() + at, f.begin() + at + n)});
    at += n;
  }
  return r;
}

inline std::vector<RecordEmf> DiTipo(const std::vector<RecordEmf>& r, std::initializer_list<uint32_t> tipi) {
  std::vector<RecordEmf> s;
  for (const RecordEmf& x : r)
    for (uint32_t t : tipi)
      if (x.tipo == t) s.push_back(x);
  return s;
}
